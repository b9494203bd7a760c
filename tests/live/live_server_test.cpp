/*
 * Runs a live score server on loopback and checks its HTTP answers together with what reaches the
 * working file and the score queue. Whole requests go through Send, while RawConnection writes the
 * bytes itself where the test needs exact headers, several requests on one connection or a source
 * address of its own. The client sockets live in the test's thread, so waiting means running an
 * event loop; a plain sleep would stop the traffic. The fixture puts two players in the group with
 * code AAAABBBB and leaves a third without a group. Stored scores are read back by record number,
 * which here is the player's id plus 2.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <filesystem>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpSocket>
#include <QTimer>
#include <QHostInfo>
#include <map>
#include <zlib.h>

#include "live/qt_live_dialog.h"
#include "live/qt_live_server.h"
#include "live/score_queue.h"
#include "records/system_calls.h"
#include "reports/report_fixture.h"
#include "tournament/current_tournament.h"

namespace vernmark::testing {
namespace {

struct Answer {
  int status = 0;
  QByteArray body;
  QByteArray csp;
};

// Waits, handling events, until the condition holds or the time is up.
template <typename Condition>
bool WaitFor(Condition condition, int ms = 5000) {
  // The condition is tested before the clock, so it runs at least once even with a limit of 0. It
  // is called again on each pass, so a condition that sends requests sends one per pass. One that
  // waits itself can overrun the limit.
  QElapsedTimer clock;
  clock.start();
  for (;;) {
    if (condition()) return true;
    if (clock.elapsed() >= ms) return false;
    // A short nested loop rather than a sleep: sockets and timers of this thread deliver their
    // signals only while events are handled.
    QEventLoop loop;
    QTimer::singleShot(5, &loop, &QEventLoop::quit);
    loop.exec();
  }
}

// Reading a missing name from the fields with [] yields an empty value, so a check for an absent
// header fails without a crash.
struct RawAnswer {
  int status = 0;
  std::map<QByteArray, QByteArray> fields;  // names in lower case
  QByteArray body;
};

// A connection of its own, as a phone's browser keeps one, from a
// loopback address of the test's choice.
class RawConnection {
 public:
  // Returns before the connection stands; it is completed once an event loop runs. The readyRead
  // handler holds this object's address, so the object must stay where it was made, which is why
  // the tests keep several of them through unique_ptr.
  explicit RawConnection(quint16 port, const QString& from = QString()) {
    QObject::connect(&socket_, &QTcpSocket::readyRead, [this] { received_ += socket_.readAll(); });
    // Binding has to come before connecting, because it sets the source address that the server
    // sees and counts wrong codes by.
    if (!from.isEmpty()) socket_.bind(QHostAddress(from));
    socket_.connectToHost(QHostAddress::LocalHost, port);
  }
  // Only queues the bytes, also while still connecting; they leave when a later wait handles
  // events.
  void Send(const QByteArray& bytes) { socket_.write(bytes); }
  // The next whole answer; status 0 when none came in time.
  RawAnswer Answer(int ms = 5000) {
    RawAnswer answer;
    WaitFor([&] { return Take(answer); }, ms);
    return answer;
  }
  // Also used the other way round: a false result after a short limit shows that the server kept
  // the connection open for that long.
  bool Closed(int ms = 5000) {
    return WaitFor([&] { return socket_.state() == QAbstractSocket::UnconnectedState; }, ms);
  }
  QTcpSocket& socket() { return socket_; }

 private:
  // Takes one answer off the front of the received bytes, or returns false and changes nothing
  // while it is incomplete. WaitFor can therefore call it repeatedly as the bytes trickle in.
  bool Take(RawAnswer& answer) {
    const qsizetype headEnd = received_.indexOf("\r\n\r\n");
    if (headEnd < 0) return false;
    // Splitting at the line feed leaves a carriage return on the lines, which trimmed() removes
    // below. From "HTTP/1.1 200 OK" the second word, 200, becomes the status.
    const QList<QByteArray> lines = received_.left(headEnd).split('\n');
    RawAnswer read;
    read.status = lines[0].split(' ').value(1).toInt();
    for (qsizetype i = 1; i < lines.size(); ++i) {
      const qsizetype colon = lines[i].indexOf(':');
      read.fields[lines[i].left(colon).trimmed().toLower()] = lines[i].mid(colon + 1).trimmed();
    }
    // A missing Content-Length reads as 0, so such an answer counts as whole as soon as its head
    // is there.
    const qsizetype length = read.fields["content-length"].toLongLong();
    // The 4 is the blank line's "\r\n\r\n". With the head ending at 100 and a body of 20, at least
    // 124 bytes must have arrived.
    if (received_.size() < headEnd + 4 + length) return false;
    read.body = received_.mid(headEnd + 4, length);
    // Only this answer's bytes go; those of a following answer stay for the next call, which keeps
    // answers to requests sent together in order.
    received_.remove(0, headEnd + 4 + length);
    answer = read;
    return true;
  }

  QTcpSocket socket_;
  // Bytes received but not yet taken as an answer.
  QByteArray received_;
};

// Each extra field must bring its own "\r\n", since the blank line that ends the head follows
// directly.
QByteArray Get(quint16 port, const QByteArray& path, const QByteArray& fields = {}) {
  return "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) + "\r\n" +
         fields + "\r\n";
}

// The Content-Type is left to the caller, so that a test can send a wrong one or none.
QByteArray PostScore(quint16 port, const QByteArray& body, const QByteArray& fields) {
  return "POST /api/scores HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) +
         "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n" + fields +
         "\r\n" + body;
}

// Counts the whole process, so both the server's and the test's ends of a connection are in it.
// The listing's own descriptor is in each count alike and cancels out when two are compared.
std::size_t OpenDescriptors() {
  return static_cast<std::size_t>(std::distance(
      std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator{}));
}

QByteArray Gunzip(const QByteArray& gzip) {
  z_stream stream{};
  // 15 is the largest window and the added 16 makes zlib expect a gzip header and trailer instead
  // of its own format.
  EXPECT_EQ(inflateInit2(&stream, 15 + 16), Z_OK);
  // Z_FINISH unpacks in a single call, so the whole text must fit into these 8 MiB; a larger one
  // would not end in Z_STREAM_END.
  QByteArray out(8 << 20, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gzip.constData()));
  stream.avail_in = static_cast<uInt>(gzip.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
  out.resize(static_cast<qsizetype>(stream.total_out));
  inflateEnd(&stream);
  return out;
}

// Every request goes to this machine's loopback address only.
class LiveServerTest : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    AddGroup(1, "Early");  // record 2
    // A fixed code replaces the group's own, so that the tests can write it into their requests as
    // plain text. It must be in the working file before a request arrives.
    TournamentRecord group = ReadWorking(2);
    GroupRecord(group).setEntryCode("AAAABBBB");
    ASSERT_EQ(FileWrite(App().workingFile, group.data(), kTournamentRecordSize, 2), kOk);
    AddPlayer({"Ames", "Bo", kMale, {}, 0, 1});   // id 1, record 3
    AddPlayer({"Lee", "Ng", kFemale, {}, 0, 1});  // id 2, record 4
    AddPlayer({"Ruiz", "Al", kMale, {}, 0, 0});   // id 3, record 5, no group
    QString error;
    // Port 0 lets the system pick a free port; requests must therefore ask server_.port() for the
    // number.
    ASSERT_TRUE(server_.Listen(QHostAddress::LocalHost, 0, error)) << error.toStdString();
  }

  // Blocks until the reply is finished or 5 s have passed. Without an HTTP answer the status
  // attribute is empty and reads as 0. The JSON content type goes with each request, because
  // scores sent without it are refused with 415.
  Answer Send(const QByteArray& method, const QString& path, const QByteArray& body = {}) {
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_.port()).arg(path)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    QNetworkReply* reply = network_.sendCustomRequest(request, method, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    Answer answer;
    EXPECT_TRUE(reply->isFinished()) << "no answer to " << path.toStdString();
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.body = reply->readAll();
    answer.csp = reply->rawHeader("Content-Security-Policy");
    reply->deleteLater();
    return answer;
  }
  Answer Score(const QByteArray& body) { return Send("POST", "/api/scores", body); }
  // Takes the record number, not the player's id: id 1 is record 3. It reads the working file
  // anew, so it shows what was really written.
  HoleArray ScoresOf(RecordNumber n) { return ConstPlayerRecord(ReadWorking(n)).scores(); }

  // Constructed with the fixture, before SetUp runs, but it listens only from the end of SetUp.
  LiveServer server_{CurrentTournament().header};
  QNetworkAccessManager network_;
};

TEST_F(LiveServerTest, ServesOnlyItsPagesWithAPolicy) {
  for (const char* path : {"/", "/tv", "/score", "/board.js", "/score.js", "/live.css"}) {
    const Answer page = Send("GET", QString::fromLatin1(path));
    EXPECT_EQ(page.status, 200) << path;
    EXPECT_FALSE(page.body.isEmpty()) << path;
    EXPECT_TRUE(page.csp.contains("default-src 'none'")) << path;
    // Nothing is loaded from elsewhere.
    EXPECT_FALSE(page.body.contains("http://") || page.body.contains("https://")) << path;
    // The board's and the players' texts become text, never markup.
    for (const char* markup : {"innerHTML", "outerHTML", "insertAdjacentHTML", "document.write"}) {
      EXPECT_FALSE(page.body.contains(markup)) << path << " " << markup;
    }
  }
  for (const char* path : {"/index.html", "/../live.qrc", "/help/contents.html", "/api"}) {
    EXPECT_EQ(Send("GET", QString::fromLatin1(path)).status, 404) << path;
  }
  // A known path with the wrong method is 405, unlike the unknown paths above with 404.
  EXPECT_EQ(Send("POST", "/").status, 405);
}

TEST_F(LiveServerTest, ScoresAnswerWithEveryStatusAndReachTheBoard) {
  // The board is fetched once before the score, so the loop below has to see a board change that
  // was already served.
  const Answer before = Send("GET", "/api/leaderboard");
  ASSERT_EQ(before.status, 200);
  // The code is accepted in lower case and with a hyphen: "aaaa-bbbb" stands for AAAABBBB. Hole 4
  // is the fourth place in the array, and player 2 is record 4.
  EXPECT_EQ(Score(R"({"code":"aaaa-bbbb","player":2,"hole":4,"strokes":5})").status, 200);
  EXPECT_EQ(ScoresOf(4), Holes({0, 0, 0, 5}));
  // The board follows within 2 s (it is looked at again every half second).
  QJsonArray entries;
  QElapsedTimer clock;
  clock.start();
  // Ends when the first entry has a hole played, when the number of entries is not 3, or after 2
  // s; the checks below tell these apart.
  do {
    entries = QJsonDocument::fromJson(Send("GET", "/api/leaderboard").body)
                  .object()["entries"].toArray();
  } while (entries.size() == 3 && entries[0].toObject()["thru"].toInt() == 0 &&
           clock.elapsed() < 2000);
  ASSERT_EQ(entries.size(), 3);
  EXPECT_EQ(entries[0].toObject()["player"].toString(), QStringLiteral("Lee, Ng"));
  EXPECT_EQ(entries[0].toObject()["thru"].toInt(), 1);

  struct Case {
    const char* body;
    int status;
  };
  // The first case clears the 5 stored above, since 0 strokes removes a score. The others must
  // store nothing, which the two empty cards after the loop confirm.
  const Case cases[] = {
      {R"({"code":"AAAABBBB","player":2,"hole":4,"strokes":0})", 200},
      {R"({"code":"AAAABBBB","player":3,"hole":1,"strokes":4})", 403},  // not in the group
      {R"({"code":"AAAABBBB","player":1,"hole":19,"strokes":4})", 400},
      {R"({"code":"AAAABBBB","player":1,"hole":1,"strokes":100})", 400},
      {R"({"code":"AAAABBBB","player":1,"hole":1.5,"strokes":4})", 400},
      {R"({"code":"AAAABBBB","player":"1","hole":1,"strokes":4})", 400},
      {R"({"code":7,"player":1,"hole":1,"strokes":4})", 400},
      {R"([1,2])", 400},
      {R"({"code":"AAAABBBB","player":1,"hole":1,)", 400},
  };
  for (const Case& c : cases) EXPECT_EQ(Score(c.body).status, c.status) << c.body;
  EXPECT_EQ(ScoresOf(4), HoleArray{});
  EXPECT_EQ(ScoresOf(3), HoleArray{});
  // The text stays well-formed JSON and its score is valid, so only its length of more than 4100
  // bytes can lead to 413.
  QByteArray large = R"({"code":"AAAABBBB","player":1,"hole":1,"strokes":4,"x":")";
  large += QByteArray(4100, 'x') + "\"}";
  EXPECT_EQ(Score(large).status, 413);

  // Once the card is checked, a valid code and score get 409 and the card stays empty, yet the
  // group can still be read.
  TournamentRecord lee = ReadWorking(4);
  PlayerRecord(lee).setChecked(true);
  ASSERT_EQ(FileWrite(App().workingFile, lee.data(), kTournamentRecordSize, 4), kOk);
  EXPECT_EQ(Score(R"({"code":"AAAABBBB","player":2,"hole":1,"strokes":4})").status, 409);
  EXPECT_EQ(ScoresOf(4), HoleArray{});
  EXPECT_EQ(Send("GET", "/api/group?code=AAAABBBB").status, 200);
}

TEST_F(LiveServerTest, TenWrongCodesRefuseTheAddressForTheRestOfTheMinute) {
  // Nine wrong codes by POST and one by GET make ten, so both paths feed one count. The tenth is
  // still answered 403; the refusal with 429 starts at the request after it.
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(Score(R"({"code":"ZZZZZZZZ","player":1,"hole":1,"strokes":4})").status, 403);
  }
  EXPECT_EQ(Send("GET", "/api/group?code=YYYYYYYY").status, 403);
  // Now even the right code waits, and the board still answers.
  EXPECT_EQ(Score(R"({"code":"AAAABBBB","player":1,"hole":1,"strokes":4})").status, 429);
  EXPECT_EQ(Send("GET", "/api/group?code=AAAABBBB").status, 429);
  EXPECT_EQ(Send("GET", "/api/leaderboard").status, 200);
  EXPECT_EQ(ScoresOf(3), HoleArray{});
}

TEST_F(LiveServerTest, AScoreSentUnderADialogWaitsOnDiskUntilItCloses) {
  QDialog dialog;
  Answer queued;
  bool waitedOnDisk = false;
  // exec() below blocks, so the zero timer is what runs this code inside the dialog's own event
  // loop, while the dialog is open. The captured locals outlive it, because exec() returns only
  // after done().
  QTimer::singleShot(0, &dialog, [&] {
    queued = Score(R"({"code":"AAAABBBB","player":1,"hole":2,"strokes":6})");
    std::vector<PhoneScore> waiting;
    // Checked before the dialog closes: one score is in the queue and the player's card is still
    // empty.
    waitedOnDisk = QueuedScores(waiting) == kOk && waiting.size() == 1 &&
                   ScoresOf(3) == HoleArray{};
    dialog.done(0);
  });
  dialog.exec();
  EXPECT_EQ(queued.status, 202);
  EXPECT_TRUE(waitedOnDisk);
  QElapsedTimer clock;
  clock.start();
  // The queue file disappears when the waiting score has been dealt with, so its absence is the
  // sign to look at the card.
  while (sys::PathExists(ScoreQueueFileName()) && clock.elapsed() < 5000) {
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
  }
  EXPECT_EQ(ScoresOf(3), Holes({0, 6}));
  EXPECT_FALSE(sys::PathExists(ScoreQueueFileName()));
  // Must stop the test here, because front() of an empty list is undefined.
  ASSERT_FALSE(server_.received().empty());
  EXPECT_EQ(server_.received().front().state, QStringLiteral("stored after the dialog"));
  EXPECT_EQ(server_.received().front().player, QStringLiteral("Ames, Bo"));
}

TEST_F(LiveServerTest, IdleAndHalfSentConnectionsAreClosedAndTheCapAnswers503) {
  // A second server with short limits, so that closing takes tenths of a second and the fixture's
  // server keeps its own limits.
  LiveServer small(CurrentTournament().header);
  ConnectionLimits limits;
  limits.connections = 4;
  limits.idle = std::chrono::milliseconds(400);
  limits.request = std::chrono::milliseconds(400);
  QString error;
  ASSERT_TRUE(small.Listen(QHostAddress::LocalHost, 0, error, limits)) << error.toStdString();
  // Counted after Listen and before the first phone, so the listening socket is part of the base
  // and each connection adds to it.
  const std::size_t descriptors = OpenDescriptors();
  std::vector<std::unique_ptr<RawConnection>> phones;
  for (int i = 0; i < 4; ++i) phones.push_back(std::make_unique<RawConnection>(small.port()));
  ASSERT_TRUE(WaitFor([&] { return small.OpenConnections() == 4; }));
  // Past the cap: answered 503 and closed, the program's own files untouched.
  RawConnection fifth(small.port());
  // The fifth connection is answered without having sent a request.
  EXPECT_EQ(fifth.Answer().status, 503);
  EXPECT_TRUE(fifth.Closed());
  EXPECT_EQ(small.OpenConnections(), 4);
  // A request begun and never finished, and connections that send nothing.
  phones[0]->Send("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ");
  // Served once and then silent, so it must be closed as idle just like phones 2 and 3, which
  // never send; phone 0 hangs in the middle of its head.
  phones[1]->Send(Get(small.port(), "/live.css"));
  EXPECT_EQ(phones[1]->Answer().status, 200);
  for (auto& phone : phones) EXPECT_TRUE(phone->Closed(3000));
  EXPECT_TRUE(WaitFor([&] { return small.OpenConnections() == 0; }));
  // The test's own sockets must go before the count, as they are descriptors of the same process.
  phones.clear();
  // Every descriptor is given back, and the next phone is served.
  EXPECT_TRUE(WaitFor([&] { return OpenDescriptors() <= descriptors; }));
  RawConnection next(small.port());
  next.Send(Get(small.port(), "/"));
  EXPECT_EQ(next.Answer().status, 200);
}

TEST_F(LiveServerTest, ConnectionCloseIsHonouredAndOtherwiseTheConnectionStays) {
  RawConnection kept(server_.port());
  // Two requests at once: answered in order on the one connection.
  kept.Send(Get(server_.port(), "/live.css") + Get(server_.port(), "/api/leaderboard"));
  // The content type tells which request was answered first: the style sheet, not the JSON board.
  RawAnswer first = kept.Answer();
  EXPECT_EQ(first.status, 200);
  EXPECT_TRUE(first.fields["content-type"].startsWith("text/css"));
  EXPECT_EQ(kept.Answer().status, 200);
  EXPECT_FALSE(kept.Closed(300));

  // Two ways to ask for one answer only: the header in HTTP/1.1, and HTTP/1.0, where closing is
  // the default.
  for (const QByteArray& request :
       {Get(server_.port(), "/api/leaderboard", "Connection: close\r\n"),
        QByteArray("GET / HTTP/1.0\r\n\r\n")}) {
    RawConnection once(server_.port());
    once.Send(request);
    RawAnswer answer = once.Answer();
    EXPECT_EQ(answer.status, 200) << request.toStdString();
    EXPECT_EQ(answer.fields["connection"], "close") << request.toStdString();
    EXPECT_TRUE(once.Closed()) << request.toStdString();
  }
  // What cannot be read as a request is answered and the connection closed.
  RawConnection broken(server_.port());
  // A space is not allowed in a field name, so the head is complete but unreadable.
  broken.Send("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nBad Name: x\r\n\r\n");
  EXPECT_EQ(broken.Answer().status, 400);
  EXPECT_TRUE(broken.Closed());
}

TEST_F(LiveServerTest, AnotherSitesPageOrANameOfAnotherMachineIsRefused) {
  const QByteArray port = QByteArray::number(server_.port());
  const QByteArray score = R"({"code":"AAAABBBB","player":1,"hole":1,"strokes":4})";
  const QByteArray json = "Content-Type: application/json\r\n";
  const QByteArray name = QHostInfo::localHostName().toLatin1();
  struct Case {
    QByteArray request;
    int status;
  };
  const Case cases[] = {
      {"GET /api/leaderboard HTTP/1.1\r\nHost: evil.example:" + port + "\r\n\r\n", 403},
      {"GET / HTTP/1.1\r\nHost: 10.9.9.9:" + port + "\r\n\r\n", 403},
      {"GET /api/player?id=1 HTTP/1.1\r\nHost: evil.example:" + port + "\r\n\r\n", 403},
      {"GET /api/player?id=1 HTTP/1.1\r\nHost: 127.0.0.1:" + port +
           "\r\nOrigin: http://evil.example\r\n\r\n", 403},
      {"GET / HTTP/1.1\r\nHost: localhost:" + port + "\r\n\r\n", 200},
      {"GET / HTTP/1.1\r\nHost: " + name + ":" + port + "\r\n\r\n", 200},
      {PostScore(server_.port(), score, json + "Origin: http://evil.example\r\n"), 403},
      {PostScore(server_.port(), score, json + "Origin: null\r\n"), 403},
      {PostScore(server_.port(), score, json + "Origin: http://localhost:" + port + "\r\n"), 403},
      {PostScore(server_.port(), score, "Content-Type: text/plain\r\n"), 415},
      {PostScore(server_.port(), score, "Content-Type: application/x-www-form-urlencoded\r\n"), 415},
      {PostScore(server_.port(), score, ""), 415},
  };
  for (const Case& c : cases) {
    // A new connection for each case, so that one closed after a refusal cannot affect the next.
    RawConnection phone(server_.port());
    phone.Send(c.request);
    EXPECT_EQ(phone.Answer().status, c.status) << c.request.left(120).toStdString();
  }
  EXPECT_EQ(ScoresOf(3), HoleArray{});
  // The server's own page may send it.
  RawConnection own(server_.port());
  // A charset after the media type is accepted, and the Origin equals the Host with its port.
  own.Send(PostScore(server_.port(), score,
                     "Content-Type: application/json; charset=utf-8\r\nOrigin: http://127.0.0.1:" +
                         port + "\r\n"));
  EXPECT_EQ(own.Answer().status, 200);
  EXPECT_EQ(ScoresOf(3), Holes({4}));
}

TEST_F(LiveServerTest, AHundredWrongCodesInAllRefuseWrongCodesButServeTheRightOnes) {
  // Eleven addresses, ten guesses each: no address alone reaches its limit.
  std::vector<std::unique_ptr<RawConnection>> guessers;
  for (int a = 0; a < 11; ++a) {
    guessers.push_back(std::make_unique<RawConnection>(server_.port(),
                                                       QStringLiteral("127.0.0.%1").arg(a + 2)));
    QByteArray requests;
    // The ten requests go out together, so any spacing of the answers comes from the server and
    // not from the client.
    for (int i = 0; i < 10; ++i) requests += Get(server_.port(), "/api/group?code=ZZZZZZZZ");
    guessers.back()->Send(requests);
  }
  QElapsedTimer clock;
  clock.start();
  // An answer that never came would be counted under status 0, so the totals of 100 and 10 also
  // prove that none was lost.
  std::map<int, int> statuses;
  for (auto& guesser : guessers) {
    for (int i = 0; i < 10; ++i) ++statuses[guesser->Answer(8000).status];
  }
  EXPECT_EQ(statuses[403], 100);
  EXPECT_EQ(statuses[429], 10);
  // One connection's wrong codes come no faster than every 200 ms.
  EXPECT_GE(clock.elapsed(), 9 * 200 - 50);
  // This address has no wrong codes of its own, so the 429 comes from the total. Unlike the limit
  // for one address, the total still lets the right code through.
  RawConnection fresh(server_.port(), QStringLiteral("127.0.0.20"));
  fresh.Send(Get(server_.port(), "/api/group?code=YYYYYYYY"));
  EXPECT_EQ(fresh.Answer().status, 429);
  fresh.Send(Get(server_.port(), "/api/group?code=AAAABBBB"));
  EXPECT_EQ(fresh.Answer().status, 200);
}

TEST_F(LiveServerTest, TheBoardHasAnETagA304GzipAndParts) {
  RawConnection phone(server_.port());
  phone.Send(Get(server_.port(), "/api/leaderboard"));
  RawAnswer plain = phone.Answer();
  ASSERT_EQ(plain.status, 200);
  EXPECT_EQ(plain.fields["cache-control"], "no-cache");
  const QByteArray tag = plain.fields["etag"];
  EXPECT_TRUE(tag.startsWith("W/\""));
  phone.Send(Get(server_.port(), "/api/leaderboard", "Accept-Encoding: gzip, deflate\r\n"));
  RawAnswer packed = phone.Answer();
  EXPECT_EQ(packed.fields["content-encoding"], "gzip");
  // The packed and the plain board share one tag, which works because "W/" marks it as weak: same
  // content, not same bytes.
  EXPECT_EQ(packed.fields["etag"], tag);
  EXPECT_EQ(Gunzip(packed.body), plain.body);
  phone.Send(Get(server_.port(), "/api/leaderboard", "If-None-Match: " + tag + "\r\n"));
  RawAnswer same = phone.Answer();
  EXPECT_EQ(same.status, 304);
  EXPECT_TRUE(same.body.isEmpty());

  const QJsonArray all = QJsonDocument::fromJson(plain.body).object()["entries"].toArray();
  ASSERT_EQ(all.size(), 3);
  // Counting starts at 0, so from=1 with count=1 is the second of the three entries, while total
  // still tells the full number.
  phone.Send(Get(server_.port(), "/api/leaderboard?from=1&count=1"));
  const QJsonObject part = QJsonDocument::fromJson(phone.Answer().body).object();
  EXPECT_EQ(part["total"].toInt(), 3);
  EXPECT_EQ(part["entries"].toArray(), QJsonArray({all[1]}));
  EXPECT_EQ(part["tournament"], QJsonDocument::fromJson(plain.body).object()["tournament"]);
  for (const char* wrong : {"?from=x", "?from=1&count=0", "?count=-2"}) {
    phone.Send(Get(server_.port(), QByteArray("/api/leaderboard") + wrong));
    EXPECT_EQ(phone.Answer().status, 400) << wrong;
  }

  // A score changes the board: the old tag is answered in full again.
  EXPECT_EQ(Score(R"({"code":"AAAABBBB","player":2,"hole":4,"strokes":5})").status, 200);
  RawAnswer changed;
  // The board follows a score with a delay, so the request is repeated until it is no longer 304.
  // Each pass takes the answer to its own request, which keeps the two paired. A time-out shows in
  // the check below.
  WaitFor([&] {
    phone.Send(Get(server_.port(), "/api/leaderboard", "If-None-Match: " + tag + "\r\n"));
    changed = phone.Answer();
    return changed.status == 200;
  });
  EXPECT_EQ(changed.status, 200);
  EXPECT_NE(changed.fields["etag"], tag);
}

// A phone that lost its answer sends the score again with the same id: it
// is answered "duplicate" and stored once, so that an organiser's
// correction meanwhile stays. Under a dialog the id waits with the score.
TEST_F(LiveServerTest, AScoreSentAgainWithItsIdIsStoredOnce) {
  const QByteArray sent = R"({"code":"AAAABBBB","player":1,"hole":2,"strokes":5,"id":"p1-0001"})";
  Answer answer = Score(sent);
  EXPECT_EQ(answer.status, 200);
  EXPECT_EQ(answer.body, R"({"status":"stored"})");
  // Remembered to show that a duplicate adds no line to the received list.
  const std::size_t listed = server_.received().size();
  // Stands for the organiser's correction from 5 to 4, written straight to the file. Storing the
  // repeated score again would put the 5 back.
  TournamentRecord ames = ReadWorking(3);
  PlayerRecord(ames).setScores(Holes({0, 4}));
  ASSERT_EQ(FileWrite(App().workingFile, ames.data(), kTournamentRecordSize, 3), kOk);
  answer = Score(sent);
  EXPECT_EQ(answer.status, 200);
  EXPECT_EQ(answer.body, R"({"status":"duplicate"})");
  EXPECT_EQ(ScoresOf(3), Holes({0, 4}));
  EXPECT_EQ(server_.received().size(), listed);
  // Another id is another score.
  EXPECT_EQ(Score(R"({"code":"AAAABBBB","player":1,"hole":2,"strokes":6,"id":"p1-0002"})").body,
            R"({"status":"stored"})");
  EXPECT_EQ(ScoresOf(3), Holes({0, 6}));

  // Refused are an empty id, one of 37 characters, a space, an underscore, a number and null.
  // Leaving the id out is allowed, as other tests do, but null is not the same as leaving it out.
  for (const char* id : {R"("")", R"("0123456789012345678901234567890123456")", R"("a b")",
                         R"("a_b")", "7", "null"}) {
    const QByteArray body =
        QByteArray(R"({"code":"AAAABBBB","player":1,"hole":3,"strokes":4,"id":)") + id + "}";
    EXPECT_EQ(Score(body).status, 400) << id;
  }
  EXPECT_EQ(ScoresOf(3), Holes({0, 6}));

  QDialog dialog;
  Answer queued;
  Answer again;
  std::size_t waiting = 0;
  QTimer::singleShot(0, &dialog, [&] {
    const QByteArray body = R"({"code":"AAAABBBB","player":1,"hole":3,"strokes":4,"id":"p1-0003"})";
    // The first sending is queued with 202. The second finds the id still waiting and is answered
    // 200 as a duplicate, so the queue holds one score.
    queued = Score(body);
    again = Score(body);
    std::vector<PhoneScore> scores;
    if (QueuedScores(scores) == kOk) waiting = scores.size();
    dialog.done(0);
  });
  dialog.exec();
  EXPECT_EQ(queued.status, 202);
  EXPECT_EQ(again.status, 200);
  EXPECT_EQ(again.body, R"({"status":"duplicate"})");
  EXPECT_EQ(waiting, 1u);
  EXPECT_TRUE(WaitFor([&] { return ScoresOf(3) == Holes({0, 6, 4}); }));
  // The id is still known after its score has moved from the queue to the card.
  EXPECT_EQ(Score(R"({"code":"AAAABBBB","player":1,"hole":3,"strokes":4,"id":"p1-0003"})").body,
            R"({"status":"duplicate"})");
}

TEST_F(LiveServerTest, APlayersCardIsServedByIdWithItsTag) {
  EXPECT_EQ(Score(R"({"code":"AAAABBBB","player":1,"hole":1,"strokes":5})").status, 200);
  RawConnection phone(server_.port());
  phone.Send(Get(server_.port(), "/api/player?id=1"));
  RawAnswer card = phone.Answer();
  ASSERT_EQ(card.status, 200);
  const QJsonObject object = QJsonDocument::fromJson(card.body).object();
  EXPECT_EQ(object["player"].toString(), QStringLiteral("Ames, Bo"));
  EXPECT_EQ(object["group"].toString(), QStringLiteral("Early"));
  const QJsonArray holes = object["holes"].toArray();
  ASSERT_EQ(holes.size(), 18);
  EXPECT_EQ(holes[0].toObject()["strokes"].toInt(), 5);
  // A hole without a score is null in the card, not 0, and the list has 18 holes even when one is
  // played.
  EXPECT_TRUE(holes[1].toObject()["strokes"].isNull());
  const QByteArray tag = card.fields["etag"];
  EXPECT_FALSE(tag.isEmpty());
  phone.Send(Get(server_.port(), "/api/player?id=1", "If-None-Match: " + tag + "\r\n"));
  EXPECT_EQ(phone.Answer().status, 304);

  // 99 is a possible id that no player has, hence 404; the others are missing, not whole numbers
  // or out of range, hence 400.
  const std::pair<const char*, int> asked[] = {
      {"/api/player?id=99", 404}, {"/api/player?id=0", 400},     {"/api/player?id=x", 400},
      {"/api/player", 400},       {"/api/player?id=70000", 400}, {"/api/player?id=1.5", 400}};
  for (const auto& [path, status] : asked) {
    phone.Send(Get(server_.port(), path));
    EXPECT_EQ(phone.Answer().status, status) << path;
  }
  EXPECT_EQ(Send("POST", "/api/player?id=1").status, 405);

  // The card follows the scores as the board does.
  EXPECT_EQ(Score(R"({"code":"AAAABBBB","player":1,"hole":2,"strokes":3})").status, 200);
  EXPECT_TRUE(WaitFor([&] {
    const QJsonObject later = QJsonDocument::fromJson(Send("GET", "/api/player?id=1").body).object();
    return later["holes"].toArray()[1].toObject()["strokes"].toInt() == 3;
  }));
}

// The organiser's Results final turns the board final before every card is
// complete.
TEST_F(LiveServerTest, ResultsFinalMakesTheBoardFinal) {
  EXPECT_EQ(Score(R"({"code":"AAAABBBB","player":1,"hole":1,"strokes":5})").status, 200);
  auto final = [&] {
    return QJsonDocument::fromJson(Send("GET", "/api/leaderboard").body).object().value("final");
  };
  // Compared as a JSON value on purpose: a missing "final" is undefined and does not equal false,
  // whereas toBool() would turn it into false.
  EXPECT_EQ(final(), QJsonValue(false));
  server_.SetResultsFinal(true);
  EXPECT_TRUE(WaitFor([&] { return final() == QJsonValue(true); }));
  // The setting can be taken back, and the board follows again.
  server_.SetResultsFinal(false);
  EXPECT_TRUE(WaitFor([&] { return final() == QJsonValue(false); }));
}

TEST_F(LiveServerTest, APortInUseSaysSo) {
  LiveServer second(CurrentTournament().header);
  QString error;
  // The same address and port as the fixture's server, which is still listening, so the call must
  // fail and fill in the error.
  EXPECT_FALSE(second.Listen(QHostAddress::LocalHost, server_.port(), error));
  EXPECT_EQ(error, QStringLiteral("Port %1 is in use.").arg(server_.port()));
}

TEST_F(LiveServerTest, LiveResultsStopWhenTheTournamentIsClosed) {
  // Runs its own server beside the fixture's, again on a free port.
  LiveResults live;
  QString error;
  ASSERT_TRUE(live.Start(CurrentTournament().header, QHostAddress::LocalHost, 0, error))
      << error.toStdString();
  QString why;
  QObject::connect(&live, &LiveResults::Stopped, [&why](const QString& text) { why = text; });
  // Creating a new tournament empties the working file.
  std::filesystem::resize_file(App().workingFileName, 0);
  QElapsedTimer clock;
  clock.start();
  // Nobody calls Stop here; the server has to notice the emptied file by itself while events are
  // handled.
  while (live.server() != nullptr && clock.elapsed() < 5000) {
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
  }
  EXPECT_EQ(live.server(), nullptr);
  EXPECT_EQ(why, QStringLiteral("Stopped: the tournament was closed."));
}

TEST_F(LiveServerTest, TheEnvironmentNamesAddressAndPort) {
  struct Case {
    const char* value;
    bool started;
  };
  // Port 0 is valid and means a free one. Refused are a missing port, a name that is no address,
  // and 70000, which is above the highest port, 65535.
  for (const Case c : {Case{"127.0.0.1:0", true}, Case{"127.0.0.1", false},
                       Case{"nowhere:8080", false}, Case{"127.0.0.1:70000", false}}) {
    qputenv(kLiveVariable, c.value);
    EXPECT_EQ(StartLiveResultsFromEnvironment(CurrentTournament().header), c.started) << c.value;
    // Frees the shared instance before the next case, so that a server started by one value cannot
    // influence the result of another.
    TheLiveResults().Stop();
  }
  // The environment belongs to the whole process, so a value left behind would reach later tests.
  qunsetenv(kLiveVariable);
}

}  // namespace
}  // namespace vernmark::testing
