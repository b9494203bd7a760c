/*
 * Starts a live results server on the loopback address, sends it HTTP requests and compares the
 * statuses, the bodies and the scores that reach the working file. Send does the round trip and
 * waits in a local event loop; the longer waits poll in the same way, because replies and timers
 * need a running loop. The fixture's server runs in each test, and two tests start live results of
 * their own beside it. Scores are checked by record number, while requests name players by id.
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
#include <QTimer>

#include "live/qt_live_dialog.h"
#include "live/qt_live_server.h"
#include "live/score_queue.h"
#include "records/system_calls.h"
#include "reports/report_fixture.h"

namespace vernmark::testing {
namespace {

// A status of 0 means that no HTTP answer came, since the reply then has no status attribute to
// convert.
struct Answer {
  int status = 0;
  QByteArray body;
  QByteArray csp;
};

// Every request goes to this machine's loopback address only.
class LiveServerTest : public ReportTest {
 protected:
  // The base SetUp has to come first, as it prepares the working file that the records go into.
  // Port 0 lets the system choose a free port, so the tests don't depend on a fixed one;
  // server_.port() tells which it was.
  void SetUp() override {
    ReportTest::SetUp();
    AddGroup(1, "Early");  // record 2
    TournamentRecord group = ReadWorking(2);
    GroupRecord(group).setEntryCode("AAAABBBB");
    ASSERT_EQ(FileWrite(App().workingFile, group.data(), kTournamentRecordSize, 2), kOk);
    AddPlayer({"Ames", "Bo", kMale, {}, 0, 1});   // id 1, record 3
    AddPlayer({"Lee", "Ng", kFemale, {}, 0, 1});  // id 2, record 4
    AddPlayer({"Ruiz", "Al", kMale, {}, 0, 0});   // id 3, record 5, no group
    QString error;
    ASSERT_TRUE(server_.Listen(QHostAddress::LocalHost, 0, error)) << error.toStdString();
  }

  // Sends one request and returns when its reply has finished or after 5 seconds. A missing answer
  // is reported with EXPECT_TRUE, because the ASSERT macros can't be used in a function that
  // returns a value.
  Answer Send(const QByteArray& method, const QString& path, const QByteArray& body = {}) {
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_.port()).arg(path)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    QNetworkReply* reply = network_.sendCustomRequest(request, method, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The loop is the timer's receiver, so a timer still pending when the loop goes out of scope
    // is dropped with it.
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
  // Takes a record number, not a player id: player 1 is record 3 and player 2 is record 4.
  HoleArray ScoresOf(RecordNumber n) { return ConstPlayerRecord(ReadWorking(n)).scores(); }

  LiveServer server_;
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
  }
  for (const char* path : {"/index.html", "/../live.qrc", "/help/contents.html", "/api"}) {
    EXPECT_EQ(Send("GET", QString::fromLatin1(path)).status, 404) << path;
  }
  // The path exists but takes no POST, hence 405 and not 404.
  EXPECT_EQ(Send("POST", "/").status, 405);
}

TEST_F(LiveServerTest, ScoresAnswerWithEveryStatusAndReachTheBoard) {
  // Asking for the board before any score makes the later wait test the refresh of a board already
  // given out, not its first build.
  const Answer before = Send("GET", "/api/leaderboard");
  ASSERT_EQ(before.status, 200);
  EXPECT_EQ(Score(R"({"code":"aaaa-bbbb","player":2,"hole":4,"strokes":5})").status, 200);
  EXPECT_EQ(ScoresOf(4), Holes({0, 0, 0, 5}));
  // The board follows within 2 s (it is looked at again every half second).
  QJsonArray entries;
  QElapsedTimer clock;
  clock.start();
  // Repeats while the first entry has no hole played. Lee's one score puts her first with thru 1,
  // which ends the loop; otherwise it gives up after 2 seconds and the checks below fail.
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
  // Strokes of 0 are valid and clear the hole, so the first case takes back the 5 stored above.
  // The others fail by group, by range, by a fraction, by a wrong JSON type or by broken JSON.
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
  // A score that is otherwise valid, padded by an extra field to more than 4100 bytes, so that its
  // size is what gets it refused.
  QByteArray large = R"({"code":"AAAABBBB","player":1,"hole":1,"strokes":4,"x":")";
  large += QByteArray(4100, 'x') + "\"}";
  EXPECT_EQ(Score(large).status, 413);

  // The card is marked as checked directly in the file. Phones can then no longer change it, but
  // the group's card can still be read.
  TournamentRecord lee = ReadWorking(4);
  PlayerRecord(lee).setChecked(true);
  ASSERT_EQ(FileWrite(App().workingFile, lee.data(), kTournamentRecordSize, 4), kOk);
  EXPECT_EQ(Score(R"({"code":"AAAABBBB","player":2,"hole":1,"strokes":4})").status, 409);
  EXPECT_EQ(ScoresOf(4), HoleArray{});
  EXPECT_EQ(Send("GET", "/api/group?code=AAAABBBB").status, 200);
}

TEST_F(LiveServerTest, TenWrongCodesRefuseTheAddressForTheRestOfTheMinute) {
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(Score(R"({"code":"ZZZZZZZZ","player":1,"hole":1,"strokes":4})").status, 403);
  }
  // The tenth wrong code comes by the other route, which shows that scores and group cards share
  // one count.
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
  // The zero timer fires once exec() runs its loop, so the score is sent while the dialog is open.
  // Send's own loop runs nested inside the dialog's.
  QTimer::singleShot(0, &dialog, [&] {
    queued = Score(R"({"code":"AAAABBBB","player":1,"hole":2,"strokes":6})");
    std::vector<PhoneScore> waiting;
    // The score is in the queue and the player's record is still empty, which is what the 202
    // below stands for.
    waitedOnDisk = QueuedScores(waiting) == kOk && waiting.size() == 1 &&
                   ScoresOf(3) == HoleArray{};
    dialog.done(0);
  });
  dialog.exec();
  EXPECT_EQ(queued.status, 202);
  EXPECT_TRUE(waitedOnDisk);
  QElapsedTimer clock;
  clock.start();
  // The queue is applied from the event loop some time after the dialog closes. The file's
  // disappearance is the sign that it is done.
  while (sys::PathExists(ScoreQueueFileName()) && clock.elapsed() < 5000) {
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
  }
  EXPECT_EQ(ScoresOf(3), Holes({0, 6}));
  EXPECT_FALSE(sys::PathExists(ScoreQueueFileName()));
  ASSERT_FALSE(server_.received().empty());
  EXPECT_EQ(server_.received().front().state, QStringLiteral("stored after the dialog"));
  EXPECT_EQ(server_.received().front().player, QStringLiteral("Ames, Bo"));
}

TEST_F(LiveServerTest, APortInUseSaysSo) {
  LiveServer second;
  QString error;
  EXPECT_FALSE(second.Listen(QHostAddress::LocalHost, server_.port(), error));
  EXPECT_EQ(error, QStringLiteral("Port %1 is in use.").arg(server_.port()));
}

TEST_F(LiveServerTest, LiveResultsStopWhenTheTournamentIsClosed) {
  LiveResults live;
  QString error;
  ASSERT_TRUE(live.Start(QHostAddress::LocalHost, 0, error)) << error.toStdString();
  QString why;
  QObject::connect(&live, &LiveResults::Stopped, [&why](const QString& text) { why = text; });
  // Creating a new tournament empties the working file.
  std::filesystem::resize_file(App().workingFileName, 0);
  QElapsedTimer clock;
  clock.start();
  // Nothing here calls Stop(): live results have to notice the emptied file themselves while the
  // loop runs, and server() then becomes null.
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
  // The refused values lack a port, name a host that is no address, or give a port above 65535.
  for (const Case c : {Case{"127.0.0.1:0", true}, Case{"127.0.0.1", false},
                       Case{"nowhere:8080", false}, Case{"127.0.0.1:70000", false}}) {
    qputenv(kLiveVariable, c.value);
    EXPECT_EQ(StartLiveResultsFromEnvironment(), c.started) << c.value;
    // TheLiveResults() is shared by the whole process, so a server left running would carry over
    // into the next case.
    TheLiveResults().Stop();
  }
  qunsetenv(kLiveVariable);
}

}  // namespace
}  // namespace vernmark::testing
