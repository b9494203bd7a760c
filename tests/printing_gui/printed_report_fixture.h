// A report printed as a user prints it: a tournament in the working file,
// a main window on screen whose title names the document, the main
// window's Print command with its options dialog, the preview and its
// Print button, the printer chosen in the printer selection dialog.
#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <functional>
#include <optional>
#include <string>

#include "printing/qt_report_commands.h"
#include "printing_gui_fixture.h"
#include "reports/report_fixture.h"
#include "reports/report_preview.h"
#include "support/modal_helper.h"

namespace vernmark::testing {

class PrintedReportTest : public ReportTest {
 protected:
  // With ownHome, the test's home folder (for the documents folder) is a
  // folder of its own.
  explicit PrintedReportTest(bool ownHome = true) : ownHome_(ownHome) {}

  void SetUp() override {
    ReportTest::SetUp();
    if (ownHome_) home_.emplace(dir_.path() + "home");
    shownMainWindow_.setWindowTitle("Vernmark - Spring Cup");
    App().mainWindow = &shownMainWindow_;
    shownMainWindow_.show();
  }
  void TearDown() override {
    home_.reset();
    ReportTest::TearDown();
  }

  // Players "Player 001" to "Player n" with nets 61, 62, ... in name
  // order: ranks 1 to n in one block of the results by net score.
  void AddRankedField(int players) {
    for (int i = 1; i <= players; ++i) {
      const std::string number = std::to_string(1000 + i).substr(1);
      AddPlayer({.last = "Player " + number, .scores = GrossOf(60 + i)});
    }
    ASSERT_EQ(CountRecords(), kOk);
  }

  // The main window's Print commands, for the tournament of the test.
  static void ScoresCommand(QWidget* mainWindow) {
    RunTournamentScoresReport(mainWindow, CurrentTournament().header, Counts());
  }
  static void PlayerListCommand(QWidget* mainWindow) {
    RunPlayerListReport(mainWindow, CurrentTournament().header, Counts());
  }
  static void CardsCommand(QWidget* mainWindow) {
    RunIndividualPlayersReport(mainWindow, CurrentTournament().header);
  }

  // Runs the Print command; in its options dialog does what choose does
  // and presses the button okId; in the preview, once it is built, presses
  // Print and chooses the printer's entry (then runs next on the dialog
  // that follows, as the save dialog of "PDF File"), and closes the
  // preview when the job is done.
  void PrintFromCommand(void (*command)(QWidget*), std::function<void(QDialog&)> choose, int okId,
                        const QString& printer, std::function<void(QWidget*)> next = {}) {
    bool printed = false;
    OnNextModal([choose, okId, printer, next, &printed](QWidget* modal) {
      QCoreApplication::sendPostedEvents();  // the dialog fills its lists
      auto* options = qobject_cast<QDialog*>(modal);
      ASSERT_NE(options, nullptr);
      if (choose) choose(*options);
      OnNextModal([printer, next, &printed](QWidget* preview) {
        QCoreApplication::sendPostedEvents();  // the preview builds once shown
        ChoosePrinterOnNextModal(printer, next);
        ClickControl(preview, kPreviewPrintButton);
        printed = true;
        ClickControl(preview, kPreviewCloseButton);
      });
      ClickControl(options, okId);
    });
    command(&shownMainWindow_);
    EXPECT_TRUE(printed);
  }
  void PrintToPdf(void (*command)(QWidget*), std::function<void(QDialog&)> choose, int okId,
                  const std::string& pdf) {
    PrintFromCommand(command, std::move(choose), okId, kPdfFileEntry, SaveAs(pdf));
  }

  std::string Path(const std::string& name) const { return dir_.path() + name; }

  bool ownHome_;
  std::optional<OwnHome> home_;
  QWidget shownMainWindow_;
};

}  // namespace vernmark::testing
