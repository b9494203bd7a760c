#include <gtest/gtest.h>
#include <zlib.h>

#include "live/board_answer.h"
#include "live/http_request.h"

namespace vernmark::testing {
namespace {

using State = HttpRequestReader::State;

TEST(HttpRequestTest, ReadsRequestsAsTheyComeAndOneAfterAnother) {
  HttpRequestReader reader;
  const std::string two =
      "POST /api/scores HTTP/1.1\r\nHost: 127.0.0.1:8080\r\nContent-Type: application/json\r\n"
      "Content-Length: 7\r\n\r\n{\"a\":1}"
      "GET /api/group?code=AB%2DCD HTTP/1.0\r\nHost: x\r\nConnection: keep-alive\r\n\r\n";
  // Byte by byte, as a slow phone sends them.
  State state = State::kNeedMore;
  std::size_t at = 0;
  while (state == State::kNeedMore && at < two.size()) state = reader.Add(two.substr(at++, 1));
  ASSERT_EQ(state, State::kComplete);
  EXPECT_EQ(reader.request().method, "POST");
  EXPECT_EQ(reader.request().path, "/api/scores");
  EXPECT_EQ(reader.request().body, "{\"a\":1}");
  EXPECT_EQ(reader.request().Field("content-type").value_or(""), "application/json");
  EXPECT_TRUE(reader.request().KeepsAlive());
  reader.Add(two.substr(at));
  ASSERT_EQ(reader.Next(), State::kComplete);
  EXPECT_EQ(reader.request().path, "/api/group");
  EXPECT_EQ(QueryValue(reader.request().query, "code").value_or(""), "AB-CD");
  EXPECT_TRUE(reader.request().KeepsAlive());
  EXPECT_EQ(reader.Next(), State::kNeedMore);
  EXPECT_FALSE(reader.Started());
}

TEST(HttpRequestTest, RefusesWhatBreaksTheRulesOrTheLimits) {
  const std::string host = "Host: h\r\n";
  struct Case {
    std::string request;
    int status;  // 0: read
  };
  const Case cases[] = {
      {"GET / HTTP/1.1\r\n" + host + "\r\n", 0},
      {"GET / HTTP/1.0\r\n\r\n", 0},  // HTTP/1.0 needs no Host
      {"\r\nGET / HTTP/1.1\r\n" + host + "\r\n", 0},
      {"GET / HTTP/1.1\r\n\r\n", 400},  // no Host
      {"GET / HTTP/1.1\r\n" + host + host + "\r\n", 400},
      {"GET http://h/ HTTP/1.1\r\n" + host + "\r\n", 400},
      {"GET / HTTP/2.0\r\n" + host + "\r\n", 505},
      {"GET / HTTP/1.1 x\r\n" + host + "\r\n", 400},
      {"G(T / HTTP/1.1\r\n" + host + "\r\n", 400},
      {"GET / HTTP/1.1\r\n" + host + " folded: on\r\n\r\n", 400},
      {"GET / HTTP/1.1\r\n" + host + "Name : x\r\n\r\n", 400},
      {"GET / HTTP/1.1\r\n" + host + "X: a\rb\r\n\r\n", 400},
      {"POST / HTTP/1.1\r\n" + host + "Content-Length: 5\r\nContent-Length: 6\r\n\r\n", 400},
      {"POST / HTTP/1.1\r\n" + host + "Content-Length: -1\r\n\r\n", 400},
      {"POST / HTTP/1.1\r\n" + host + "Content-Length: 4097\r\n\r\n", 413},
      {"POST / HTTP/1.1\r\n" + host + "Content-Length: 99999999999999\r\n\r\n", 413},
      {"POST / HTTP/1.1\r\n" + host + "Transfer-Encoding: chunked\r\n\r\n", 501},
      {"GET /" + std::string(3000, 'a') + " HTTP/1.1\r\n" + host + "\r\n", 414},
      {"GET / HTTP/1.1\r\n" + host + "X: " + std::string(9000, 'a') + "\r\n\r\n", 431},
  };
  for (const Case& c : cases) {
    HttpRequestReader reader;
    const State state = reader.Add(c.request);
    EXPECT_EQ(state, c.status == 0 ? State::kComplete : State::kRefused) << c.request.substr(0, 60);
    if (c.status != 0) EXPECT_EQ(reader.refusal(), c.status) << c.request.substr(0, 60);
  }
  // A head that never ends is refused once it passes the limit.
  HttpRequestReader endless;
  State state = endless.Add("GET / HTTP/1.1\r\n");
  for (int i = 0; i < 2000 && state == State::kNeedMore; ++i) state = endless.Add("X-A: b\r\n");
  EXPECT_EQ(state, State::kRefused);
  EXPECT_EQ(endless.refusal(), 431);
}

TEST(HttpRequestTest, TheFieldsTheServerGoesBy) {
  HttpRequestReader reader;
  ASSERT_EQ(reader.Add("GET / HTTP/1.1\r\nHost: h\r\nConnection: Keep-Alive, Close\r\n\r\n"),
            State::kComplete);
  EXPECT_FALSE(reader.request().KeepsAlive());
  HttpRequestReader old;
  ASSERT_EQ(old.Add("GET / HTTP/1.0\r\n\r\n"), State::kComplete);
  EXPECT_FALSE(old.request().KeepsAlive());

  struct Accept {
    const char* value;
    bool gzip;
  };
  for (const Accept& a : {Accept{"gzip, deflate, br", true}, Accept{"deflate", false},
                          Accept{"GZIP;q=0.5", true}, Accept{"gzip;q=0", false},
                          Accept{"gzip; q=0.000", false}, Accept{"*", true},
                          Accept{"*, gzip;q=0", false}, Accept{"", false}}) {
    EXPECT_EQ(AcceptsGzip(a.value), a.gzip) << a.value;
  }
  EXPECT_TRUE(TagMatches("W/\"ab\"", "W/\"ab\""));
  EXPECT_TRUE(TagMatches("\"x\", \"ab\"", "W/\"ab\""));  // compared weakly
  EXPECT_TRUE(TagMatches("*", "W/\"ab\""));
  EXPECT_FALSE(TagMatches("W/\"abc\"", "W/\"ab\""));
  EXPECT_FALSE(TagMatches("", "W/\"ab\""));
  EXPECT_EQ(MediaType(" Application/JSON ; charset=utf-8"), "application/json");
  EXPECT_EQ(QueryValue("from=2&count=3", "count").value_or(""), "3");
  EXPECT_FALSE(QueryValue("counter=3", "count"));
  EXPECT_EQ(WholeNumberText("12"), std::optional<std::size_t>(12));
  EXPECT_FALSE(WholeNumberText("-1"));
  EXPECT_FALSE(WholeNumberText("1e3"));
  EXPECT_FALSE(WholeNumberText("9999999999"));
}

LiveBoard ThreeEntries() {
  LiveBoard board;
  board.tournament = "Cup";
  board.method = "Handicap";
  for (std::uint16_t id = 1; id <= 3; ++id) {
    BoardEntry entry;
    entry.id = id;
    entry.player = "P" + std::to_string(id);
    board.entries.push_back(entry);
  }
  return board;
}

std::string Gunzip(const std::string& gzip) {
  z_stream stream{};
  EXPECT_EQ(inflateInit2(&stream, 15 + 16), Z_OK);
  std::string out(1 << 20, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gzip.data()));
  stream.avail_in = static_cast<uInt>(gzip.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
  out.resize(stream.total_out);
  inflateEnd(&stream);
  return out;
}

TEST(BoardAnswerTest, PartsAreTheBoardsOwnEntriesWithTheTotal) {
  const LiveBoard board = ThreeEntries();
  const BoardAnswer answer = MakeBoardAnswer(board);
  EXPECT_EQ(answer.json, BoardJson(board));
  EXPECT_EQ(Gunzip(answer.gzip), answer.json);
  EXPECT_EQ(answer.total(), 3u);
  const std::string head =
      "{\"tournament\":\"Cup\",\"method\":\"Handicap\",\"updated\":\"\",\"columns\":[],"
      "\"ranking\":\"\",\"final\":false,\"birdies\":[],";
  auto entry = [](int id) {
    return "{\"block\":1,\"rank\":\"\",\"id\":" + std::to_string(id) + ",\"player\":\"P" +
           std::to_string(id) +
           "\",\"gender\":\"\",\"group\":\"\",\"flight\":\"\",\"thru\":0,\"gross\":0,"
           "\"handicap\":\"\",\"net\":0,\"points\":0,\"result\":\"\",\"to_par\":null,"
           "\"position\":\"\",\"finished\":false}";
  };
  EXPECT_EQ(BoardPartJson(answer, 1, 1), head + "\"total\":3,\"entries\":[" + entry(2) + "]}");
  EXPECT_EQ(BoardPartJson(answer, 1, 50),
            head + "\"total\":3,\"entries\":[" + entry(2) + "," + entry(3) + "]}");
  EXPECT_EQ(BoardPartJson(answer, 0, 3), head + "\"total\":3,\"entries\":[" + entry(1) + "," +
                                             entry(2) + "," + entry(3) + "]}");
  EXPECT_EQ(BoardPartJson(answer, 7, 2), head + "\"total\":3,\"entries\":[]}");
  EXPECT_EQ(BoardPartJson(MakeBoardAnswer(LiveBoard{}), 0, 5),
            "{\"tournament\":\"\",\"method\":\"\",\"updated\":\"\",\"columns\":[],"
            "\"ranking\":\"\",\"final\":false,\"birdies\":[],\"total\":0,\"entries\":[]}");

  // The same board gives the same tag; any change another; each part its own.
  EXPECT_EQ(MakeBoardAnswer(ThreeEntries()).tag, answer.tag);
  LiveBoard changed = ThreeEntries();
  changed.entries[2].thru = 1;
  EXPECT_NE(MakeBoardAnswer(changed).tag, answer.tag);
  EXPECT_NE(BoardPartTag(answer, 0, 2), BoardPartTag(answer, 0, 3));
  EXPECT_NE(BoardPartTag(answer, 0, 2), answer.tag);
}

}  // namespace
}  // namespace vernmark::testing
