// The Live Results window: built from its template beside the main window
// (never modal, or every phone score would wait for it), it draws per score
// only the score's own line, lists refused scores with their reason, keeps
// the groups in start order, and stops the server when another tournament
// is open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "live/qt_live_dialog.h"
#include "live/qt_live_server.h"
#include "platform/qt_template_surface.h"
#include "reports/report_fixture.h"
#include "tournament/current_tournament.h"
#include "tournament/tournament_identity.h"

namespace vernmark::testing {
namespace {

constexpr int kSeen = Qt::UserRole + 7;

class LiveResultsDialogTest : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    AddGroup(1, "Late", "1", "9:00");    // record 2
    AddGroup(2, "Early", "10", "8:00");  // record 3
    AddGroup(3, "First", "1A", "8:00");  // record 4
    AddPlayer({"Ames", "Bo", kMale, {}, 0, 2});   // id 1, record 5
    AddPlayer({"Lee", "Ng", kFemale, {}, 0, 2});  // id 2, record 6
    AddPlayer({"Ruiz", "Al", kMale, {}, 0, 1});   // id 3, record 7
    QString error;
    ASSERT_TRUE(
        TheLiveResults().Start(CurrentTournament().header, QHostAddress::LocalHost, 0, error))
        << error.toStdString();
    window_ = ShowLiveResultsDialog(nullptr, CurrentTournament().header);
    ASSERT_NE(window_, nullptr);
    groups_ = ControlAs<QTableWidget>(window_, kLiveGroupTable);
    received_ = ControlAs<QTableWidget>(window_, kLiveReceivedTable);
    ASSERT_NE(groups_, nullptr);
    ASSERT_NE(received_, nullptr);
  }

  void TearDown() override {
    delete window_.data();
    TheLiveResults().Stop();
    ReportTest::TearDown();
  }

  int Score(const QByteArray& body) {
    const QUrl url(QStringLiteral("http://127.0.0.1:%1/api/scores")
                       .arg(TheLiveResults().server()->port()));
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    QNetworkReply* reply = network_.post(request, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    reply->deleteLater();
    return status;
  }

  static void Wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
  }

  // Marks every item of a table, so that an item made afresh shows.
  static void MarkItems(QTableWidget* table) {
    for (int r = 0; r < table->rowCount(); ++r) {
      for (int c = 0; c < table->columnCount(); ++c) table->item(r, c)->setData(kSeen, true);
    }
  }
  static int ItemsMadeAfresh(QTableWidget* table) {
    int made = 0;
    for (int r = 0; r < table->rowCount(); ++r) {
      for (int c = 0; c < table->columnCount(); ++c) made += !table->item(r, c)->data(kSeen).toBool();
    }
    return made;
  }
  std::vector<qint64> QrCodes() const {
    return {ControlAs<QLabel>(window_, kLivePhoneQrCode)->pixmap().cacheKey(),
            ControlAs<QLabel>(window_, kLiveScreenQrCode)->pixmap().cacheKey()};
  }
  // A column's texts, one line each.
  std::string Column(QTableWidget* table, int column) const {
    QStringList texts;
    for (int r = 0; r < table->rowCount(); ++r) texts << table->item(r, column)->text();
    return texts.join(u'\n').toStdString();
  }

  QPointer<QWidget> window_;
  QTableWidget* groups_ = nullptr;
  QTableWidget* received_ = nullptr;
  QNetworkAccessManager network_;
};

TEST_F(LiveResultsDialogTest, IsBuiltFromItsTemplateAndLeavesTheProgramFreeForScores) {
  EXPECT_TRUE(IsTemplateSurface(window_));
  EXPECT_EQ(window_->windowTitle(), QStringLiteral("Live Results"));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  for (const int id : {kLiveAddressList, kLivePortEdit, kLiveStartButton, kLiveStopButton,
                       kLiveStateText, kLivePhoneAddress, kLiveScreenAddress, kLivePhoneQrCode,
                       kLiveScreenQrCode, kLiveNewCodeButton, kLivePrintCodesButton}) {
    EXPECT_NE(ControlById(window_, id), nullptr) << id;
  }
  EXPECT_FALSE(ControlById(window_, kLiveStartButton)->isEnabled());
  EXPECT_TRUE(ControlAs<QLabel>(window_, kLivePhoneAddress)->text().endsWith(
      QStringLiteral(":%1/").arg(TheLiveResults().server()->port())));
  EXPECT_FALSE(ControlAs<QLabel>(window_, kLivePhoneQrCode)->pixmap().isNull());
  // A score arrives at once, not queued behind the window.
  EXPECT_EQ(Score(R"({"code":"","player":1,"hole":1,"strokes":4})"), 403);
  // Stop clears the codes and the list; Escape closes the window.
  ControlAs<QPushButton>(window_, kLiveStopButton)->click();
  EXPECT_TRUE(ControlAs<QLabel>(window_, kLivePhoneQrCode)->pixmap().isNull());
  EXPECT_EQ(received_->rowCount(), 0);
  EXPECT_TRUE(ControlById(window_, kLiveStartButton)->isEnabled());
  QMetaObject::invokeMethod(window_, "reject");
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window_.isNull());
}

// Each score adds its own line and draws nothing else again: neither the
// QR codes, nor the groups, nor the lines already listed; the groups are
// read again after the scores' writes but, being the same, not redrawn.
TEST_F(LiveResultsDialogTest, AScoreAddsItsLineAndRedrawsNothingElse) {
  ASSERT_EQ(received_->rowCount(), 0);
  MarkItems(groups_);
  const std::vector<qint64> codes = QrCodes();
  const std::string code = ConstGroupRecord(ReadWorking(3)).entryCode();
  for (int hole = 1; hole <= 3; ++hole) {
    MarkItems(received_);
    ASSERT_EQ(Score(QByteArray::fromStdString(R"({"code":")" + code +
                                              R"(","player":1,"hole":)" + std::to_string(hole) +
                                              R"(,"strokes":5})")),
              200);
    EXPECT_EQ(received_->rowCount(), hole);
    EXPECT_EQ(ItemsMadeAfresh(received_), received_->columnCount()) << "hole " << hole;
    EXPECT_EQ(received_->item(0, 3)->text(), QString::number(hole));
    EXPECT_EQ(QrCodes(), codes);
  }
  Wait(kLiveGroupLookMs + 300);
  EXPECT_EQ(ItemsMadeAfresh(groups_), 0);
  // A group renamed meanwhile is shown at the next look.
  TournamentRecord late = ReadWorking(2);
  GroupRecord(late).setName("Later");
  ASSERT_EQ(FileWrite(App().workingFile, late.data(), kTournamentRecordSize, 2), kOk);
  Wait(kLiveGroupLookMs + 300);
  EXPECT_EQ(Column(groups_, 0), "First\nEarly\nLater");
}

// The list keeps at most its length of lines, the newest first.
TEST_F(LiveResultsDialogTest, ListsTheLastScoresOnly) {
  const std::string code = ConstGroupRecord(ReadWorking(3)).entryCode();
  for (int i = 0; i < kLiveReceivedLines + 5; ++i) {
    ASSERT_EQ(Score(QByteArray::fromStdString(R"({"code":")" + code + R"(","player":2,"hole":)" +
                                              std::to_string(i % 18 + 1) + R"(,"strokes":4})")),
              200);
  }
  EXPECT_EQ(received_->rowCount(), kLiveReceivedLines);
  EXPECT_EQ(received_->item(0, 3)->text(), QString::number((kLiveReceivedLines + 4) % 18 + 1));
}

// A refused score is listed with its status and reason, as the phone was
// answered.
TEST_F(LiveResultsDialogTest, ListsRefusedScoresWithTheirReason) {
  const std::string code = ConstGroupRecord(ReadWorking(3)).entryCode();
  TournamentRecord lee = ReadWorking(6);
  PlayerRecord(lee).setChecked(true);
  ASSERT_EQ(FileWrite(App().workingFile, lee.data(), kTournamentRecordSize, 6), kOk);
  struct Case {
    std::string body;
    int status;
    const char* group;
    const char* player;
    const char* hole;
    const char* state;
  };
  const Case cases[] = {
      {R"({"code":")" + code + R"(","player":1,"hole":2,"strokes":0})", 200, "Early", "Ames, Bo",
       "2", "stored"},
      {R"({"code":")" + code + R"(","player":3,"hole":2,"strokes":4})", 403, "Early", "", "2",
       "refused (403): player not in this group"},
      {R"({"code":")" + code + R"(","player":2,"hole":7,"strokes":4})", 409, "Early", "Lee, Ng",
       "7", "refused (409): card checked"},
      {R"({"code":"ZZZZZZZZ","player":1,"hole":3,"strokes":4})", 403, "", "", "3",
       "refused (403): unknown code"},
      {R"({"code":")" + code + R"(","player":1,"hole":19,"strokes":4})", 400, "", "", "",
       "refused (400): malformed"},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(Score(QByteArray::fromStdString(c.body)), c.status) << c.body;
    const QStringList line = {received_->item(0, 1)->text(), received_->item(0, 2)->text(),
                              received_->item(0, 3)->text(), received_->item(0, 5)->text()};
    EXPECT_EQ(line, (QStringList{c.group, c.player, c.hole, c.state})) << c.body;
  }
  EXPECT_EQ(received_->item(0, 4)->text(), QString());  // no strokes told
  EXPECT_EQ(received_->item(4, 4)->text(), QStringLiteral("cleared"));
  EXPECT_NE(received_->item(0, 0)->foreground(), received_->item(4, 0)->foreground());
}

// The groups in start order, each with its start, code and players; New
// Code gives the selected group, and only it, a new code and keeps it
// selected.
TEST_F(LiveResultsDialogTest, ShowsTheGroupsInStartOrderAndRenewsTheSelectedCode) {
  EXPECT_EQ(Column(groups_, 0), "First\nEarly\nLate");
  EXPECT_EQ(Column(groups_, 1), "8:00\n8:00\n9:00");
  EXPECT_EQ(Column(groups_, 2), "1A\n10\n1");
  EXPECT_EQ(Column(groups_, 4), "\nAmes, Bo; Lee, Ng\nRuiz, Al");
  auto codes = [&] {
    return ConstGroupRecord(ReadWorking(4)).entryCode() + "\n" +
           ConstGroupRecord(ReadWorking(3)).entryCode() + "\n" +
           ConstGroupRecord(ReadWorking(2)).entryCode();
  };
  const std::string before = codes();
  EXPECT_EQ(Column(groups_, 3), before);
  groups_->setCurrentCell(1, 0);
  ControlAs<QPushButton>(window_, kLiveNewCodeButton)->click();
  const std::string after = codes();
  EXPECT_EQ(Column(groups_, 3), after);
  EXPECT_EQ(after.substr(0, 9), before.substr(0, 9));
  EXPECT_NE(after.substr(9, 8), before.substr(9, 8));
  EXPECT_EQ(after.substr(18), before.substr(18));
  EXPECT_EQ(groups_->currentRow(), 1);
}

// Results final is the organiser's for the tournament open: the server's
// board follows the check, and another tournament starts without it.
TEST_F(LiveResultsDialogTest, ResultsFinalIsSetForTheTournamentOpen) {
  auto* check = ControlAs<QCheckBox>(window_, kLiveResultsFinalCheck);
  ASSERT_NE(check, nullptr);
  EXPECT_EQ(check->text(), QStringLiteral("Results &final"));
  EXPECT_FALSE(check->isChecked());
  check->click();
  EXPECT_TRUE(TheLiveResults().resultsFinal());
  EXPECT_TRUE(TheLiveResults().server()->resultsFinal());
  // Kept across a stop and a start.
  TheLiveResults().Stop();
  QString error;
  ASSERT_TRUE(
      TheLiveResults().Start(CurrentTournament().header, QHostAddress::LocalHost, 0, error));
  EXPECT_TRUE(TheLiveResults().server()->resultsFinal());
  EXPECT_TRUE(check->isChecked());

  TheLiveResults().Stop();
  TakeTournamentIdentity(0);
  EXPECT_FALSE(TheLiveResults().resultsFinal());
  ASSERT_TRUE(
      TheLiveResults().Start(CurrentTournament().header, QHostAddress::LocalHost, 0, error));
  EXPECT_FALSE(TheLiveResults().server()->resultsFinal());
  EXPECT_FALSE(check->isChecked());
}

// The server stops once another tournament is open: the working file
// emptied or put in another's place, or another tournament identity in the
// header; a tournament getting its first identity stays open.
TEST_F(LiveResultsDialogTest, StopsWhenAnotherTournamentIsOpen) {
  auto setIdentity = [](std::uint8_t first) {
    CurrentTournament().header.bytes[HeaderRecord::kIdentityOffset] = first;
  };
  const std::string path = App().workingFileName;
  struct Case {
    const char* what;
    std::uint8_t identityAtStart;
    std::function<void()> change;
    bool stops;
  };
  const Case cases[] = {
      {"a first identity", 0, [&] { setIdentity(7); }, false},
      {"another identity", 7, [&] { setIdentity(8); }, true},
      {"another file", 0,
       [&] {
         std::filesystem::copy_file(path, path + ".new");
         std::filesystem::rename(path + ".new", path);
       },
       true},
      {"the file emptied", 0, [&] { std::filesystem::resize_file(path, 0); }, true},
  };
  for (const Case& c : cases) {
    TheLiveResults().Stop();
    setIdentity(c.identityAtStart);
    QString error;
    ASSERT_TRUE(
        TheLiveResults().Start(CurrentTournament().header, QHostAddress::LocalHost, 0, error))
        << c.what;
    c.change();
    Wait(1200);
    EXPECT_EQ(TheLiveResults().server() == nullptr, c.stops) << c.what;
    if (c.stops) {
      EXPECT_EQ(ControlAs<QLabel>(window_, kLiveStateText)->text(),
                QStringLiteral("Stopped: the tournament was closed."))
          << c.what;
    }
  }
}

}  // namespace
}  // namespace vernmark::testing
