// The three Print commands on screen: each options dialog, then the preview
// over a small tournament, with what the preview draws in its line area,
// its scroll bars, Help, and the work file gone after Close or the close
// box.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <functional>

#include "platform/dialog_button_ids.h"
#include "platform/qt_template_surface.h"
#include "printing/qt_report_commands.h"
#include "printing/qt_report_printing.h"
#include "reports/qt_report_dialog.h"
#include "reports/report_fixture.h"
#include "reports/return_report.h"
#include "reports/score_report.h"
#include "reports/skins_report.h"
#include "reports/week_report_options.h"
#include "support/modal_helper.h"
#include "tournament/current_tournament.h"
#include "tournament/entity_records.h"

namespace vernmark::testing {
namespace {

// Acts on the next modal dialog once the work it posts to itself is done;
// a dialog left open after a failed check is closed so the test goes on.
void InNextDialog(std::function<void(QDialog&)> act) {
  // The handler takes its own copy of act, because it runs only when the modal dialog appears,
  // after this call has returned. So a test arms it first and then makes the call or click that
  // opens the dialog.
  OnNextModal([act](QWidget* modal) {
    QCoreApplication::sendPostedEvents();
    // A QPointer turns null if act leads to the dialog's destruction, so the check after act never
    // touches a deleted window.
    QPointer<QDialog> dialog = qobject_cast<QDialog*>(modal);
    if (!dialog) {
      ADD_FAILURE() << "the modal widget is not a dialog";
      return;
    }
    act(*dialog);
    // A failed ASSERT inside act returns from act alone and may skip its closing click; the
    // dialog's event loop would then hold the test for good. HasFailure looks at the whole test so
    // far, so an earlier failure also closes the dialog here.
    if (dialog && dialog->isVisible() && ::testing::Test::HasFailure()) dialog->reject();
  });
}

void Click(QDialog& dialog, int id) {
  auto* button = ControlAs<QAbstractButton>(&dialog, id);
  // The ASSERT leaves only this function: the caller goes on after a missing button, with the
  // failure recorded.
  ASSERT_TRUE(button) << "no button " << id;
  button->click();
}

bool Checked(QDialog& dialog, int id) {
  auto* button = ControlAs<QAbstractButton>(&dialog, id);
  // A missing button reads as unchecked, so only an expectation of true also proves that the
  // control exists.
  return button && button->isChecked();
}

// What the preview draws when it is painted, split into the heading strip
// (clipped from the top of the window) and the line area.
struct Drawing {
  std::vector<std::string> headings;
  std::vector<std::string> lines;
  std::vector<int> lineX;
  // The clip of the last text drawn among the lines; it keeps its initial value when no line is
  // drawn.
  DeviceRect lineArea;
};

Drawing Paint(QDialog& dialog) {
  Drawing drawing;
  // A window paints only once it is on screen.
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  auto* canvas = dialog.findChild<PreviewCanvas*>();
  if (!canvas) {
    ADD_FAILURE() << "the preview has no canvas";
    return drawing;
  }
  canvas->setDrawObserver(
      [&drawing](const std::string& text, int x, int, TextAlign, const DeviceRect& clip) {
        // The clip tells the two areas apart: the heading strip's begins at the window's top edge,
        // the line area's lies below it.
        if (clip.top == 0) {
          drawing.headings.push_back(text);
        } else {
          drawing.lines.push_back(text);
          drawing.lineX.push_back(x);
          drawing.lineArea = clip;
        }
      });
  // repaint draws before it returns, where update would only queue the painting, so drawing is
  // complete on the next line.
  canvas->repaint();
  // The observer holds a reference to the local drawing and must be gone before this function
  // returns, or a later paint would write to a dead object.
  canvas->setDrawObserver({});
  return drawing;
}

using Texts = std::vector<std::string>;

// The first text of the line area and its x, after a fresh paint.
std::string FirstLine(QDialog& dialog) {
  const Drawing drawing = Paint(dialog);
  return drawing.lines.empty() ? std::string() : drawing.lines.front();
}
int FirstX(QDialog& dialog) {
  const Drawing drawing = Paint(dialog);
  // A view scrolled across can draw its first text at a negative x, so the mark for "nothing
  // drawn" is a value far outside the window.
  return drawing.lineX.empty() ? -9999 : drawing.lineX.front();
}

// Three players chosen to differ: Adams has a group and no flight, nets 80 - 10 = 70; Baker has a
// flight and no group, nets 77 - 5 = 72; Clark has a handicap but no score. The expected texts and
// the count of players without a group below rest on these values.
class ReportDialogs : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    AddGroup(1, "Blue");
    AddFlight(1, "Gold");
    AddPlayer({.last = "Adams", .scores = GrossOf(80), .handicap = 10, .groupId = 1});
    AddPlayer(
        {.last = "Baker", .gender = kFemale, .scores = GrossOf(77), .handicap = 5, .flightId = 1});
    AddPlayer({.last = "Clark", .handicap = 8});
    // Counted after the group, the flight and the players are stored. A fatal failure here keeps
    // the test body from running.
    ASSERT_EQ(CountRecords(), kOk);
  }
  // The one name allowed is that of the tournament's working file; a report's work file left
  // behind would add a second.
  void ExpectOnlyTheWorkingFileInTemp() { EXPECT_EQ(TempFiles(), (Texts{"00000000.TMP"})); }
};

TEST_F(ReportDialogs, TournamentScoresRankTheFieldByNetScore) {
  InNextDialog([](QDialog& options) {
    EXPECT_EQ(options.windowTitle(), "Print Tournament Scores");
    EXPECT_TRUE(Checked(options, 1153));
    EXPECT_TRUE(Checked(options, 1156));
    EXPECT_FALSE(ControlById(&options, 1154)->isEnabled());
    Click(options, 1149);  // by group: the block's own order may be chosen
    EXPECT_TRUE(ControlById(&options, 1154)->isEnabled());
    Click(options, 1153);
    EXPECT_FALSE(ControlById(&options, 1154)->isEnabled());
    // Armed before OK is clicked, since that click does not return until the preview has closed.
    InNextDialog([](QDialog& preview) {
      EXPECT_EQ(preview.windowTitle(), "Tournament Scores");
      const Drawing drawing = Paint(preview);
      EXPECT_EQ(drawing.headings,
                (Texts{"RANK", "PLAYER", "M/F", "GROUP", "FLIGHT", "GROSS", "HANDICAP", "NET"}));
      // The order is by net: Baker's gross of 77 beats Adams's 80, but her 72 net comes after his
      // 70. Empty cells draw no text, so the rows differ in length: Adams has no flight, Baker no
      // group.
      EXPECT_EQ(drawing.lines, (Texts{"1", "Adams", "Blue", "80", "10", "70",      //
                                      "2", "Baker", "F", "Gold", "77", "5", "72",  //
                                      "Clark", "0", "8", "0"}));  // no score, no rank
      // Button 19 asks for help and leaves the preview open; the request is checked once the
      // command has returned.
      Click(preview, 19);
      Click(preview, kCancelButton);
    });
    Click(options, kOkButton);
  });
  RunTournamentScoresReport(nullptr, CurrentTournament().header, Counts());
  EXPECT_EQ(host_.helpRequests().at(0).context, 1040u);
  ExpectOnlyTheWorkingFileInTemp();
}

TEST_F(ReportDialogs, TheScoreOptionsSayResultUnderParBogey) {
  // Set before the command runs, since the options dialog takes its wording from the scoring
  // method.
  HeaderRecord(CurrentTournament().header).setScoringMethod(kParBogey);
  InNextDialog([](QDialog& options) {
    EXPECT_EQ(ControlAs<QAbstractButton>(&options, 1153)->text(), "Sort by res&ult");
    EXPECT_EQ(ControlAs<QAbstractButton>(&options, 1156)->text(), "Sort by resul&t");
    // Gross keeps the word "score" under this method. The texts are compared with their
    // ampersands, so the access keys u, t and s are checked too.
    EXPECT_EQ(ControlAs<QAbstractButton>(&options, 1152)->text(), "Sort by gro&ss score");
    Click(options, kCancelButton);
  });
  RunTournamentScoresReport(nullptr, CurrentTournament().header, Counts());
  ExpectOnlyTheWorkingFileInTemp();
}

TEST_F(ReportDialogs, ThePlayerListByGroupWarnsOfThePlayersWithoutAGroup) {
  // The two are Baker and Clark; only Adams was given a group.
  host_.Expect("Print Player List",
               "WARNING: 2 players in this tournament have not been assigned to a group and "
               "therefore do not appear on this report.");
  InNextDialog([](QDialog& options) {
    EXPECT_EQ(options.windowTitle(), "Print Player List");
    EXPECT_TRUE(Checked(options, 1144));
    Click(options, 1145);
    InNextDialog([](QDialog& preview) {
      EXPECT_EQ(preview.windowTitle(), "Player List");
      const Drawing drawing = Paint(preview);
      EXPECT_EQ(drawing.headings, (Texts{"PLAYER"}));
      EXPECT_EQ(drawing.lines, (Texts{"Blue", "Adams"}));
      preview.close();  // the close box
    });
    Click(options, kOkButton);
  });
  RunPlayerListReport(nullptr, CurrentTournament().header, Counts());
  // Choosing 1145 is kept as sort word 2 in the stored options record, read back here after the
  // run.
  EXPECT_EQ(ReadMisc(kPlayerListOptionsRecord).sortWord(), 2);
  ExpectOnlyTheWorkingFileInTemp();
}

TEST_F(ReportDialogs, TheCardsOfTheChosenPlayersFollowEachOtherUnderTheTournamentName) {
  InNextDialog([](QDialog& choice) {
    EXPECT_EQ(choice.windowTitle(), "Print Individual Player");
    auto* list = ControlAs<QListWidget>(&choice, 1131);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text(), "Adams");
    // Rows 0 and 2 are Adams and Clark; Baker between them is left out to show that only chosen
    // players get a card.
    list->item(0)->setSelected(true);
    list->item(2)->setSelected(true);
    InNextDialog([](QDialog& preview) {
      EXPECT_EQ(preview.windowTitle(), "Individual Players");
      const Drawing drawing = Paint(preview);
      EXPECT_EQ(drawing.headings, (Texts{"Spring Cup"}));
      ASSERT_GE(drawing.lines.size(), 9u);
      EXPECT_EQ(drawing.lines[0], "NAME: Adams");
      EXPECT_EQ(drawing.lines[1], "GROUP: Blue");
      // The last line belongs to Clark's card, whose missing score gives a net of 0 and not 0 less
      // the handicap.
      EXPECT_EQ(drawing.lines.back(), "NET SCORE: 0");
      EXPECT_EQ(std::count(drawing.lines.begin(), drawing.lines.end(), "NAME: Clark"), 1);
      EXPECT_EQ(std::count(drawing.lines.begin(), drawing.lines.end(), "NAME: Baker"), 0);
      Click(preview, kCancelButton);
    });
    Click(choice, 1075);
  });
  RunIndividualPlayersReport(nullptr, CurrentTournament().header);
  // The marks set for the chosen players are cleared again by the end of the run.
  EXPECT_EQ(ReportSelectedFlags(), (std::vector<std::uint16_t>{0, 0, 0}));
  ExpectOnlyTheWorkingFileInTemp();
}

TEST_F(ReportDialogs, TheScrollBarsMoveTheViewByTheirOwnRules) {
  // More lines than fit on the screen the preview may grow to.
  for (int i = 10; i < 80; ++i) AddPlayer({.last = "Player " + std::to_string(i)});
  AddPlayer({.last = std::string(50, 'W'), .first = std::string(50, 'F')});  // wider than the view
  // Stored before the preview builds its lines. Without ranks the first text of a line is the
  // player's name, which FirstLine relies on.
  StoreMisc(kScoreReportOptionsRecord, ScoreReportOptionsRecord({4, 1}));
  InNextDialog([](QDialog& preview) {
    auto* vertical = ControlAs<QScrollBar>(&preview, 1073);
    auto* horizontal = ControlAs<QScrollBar>(&preview, 1074);
    ASSERT_TRUE(vertical && horizontal);
    const Drawing top = Paint(preview);
    ASSERT_FALSE(top.lines.empty());
    ASSERT_EQ(top.lines.front(), "Adams");
    EXPECT_GT(vertical->maximum(), 5);

    vertical->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(vertical->value(), 1);
    EXPECT_EQ(FirstLine(preview), "Baker");

    // Dragging the vertical thumb moves the lines at once; its release
    // changes nothing.
    vertical->setSliderDown(true);
    // Position 4 is the fifth line: Adams 0, Baker 1, Clark 2, Player 10 at 3, Player 11 at 4.
    vertical->setSliderPosition(4);
    EXPECT_EQ(FirstLine(preview), "Player 11");
    vertical->setSliderDown(false);
    EXPECT_EQ(vertical->value(), 4);
    EXPECT_EQ(FirstLine(preview), "Player 11");

    vertical->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(vertical->value(), 0);

    // The horizontal thumb moves the lines only when it is released.
    ASSERT_GE(horizontal->maximum(), 1);
    // The x of the unscrolled view, against which the later paints are compared; scrolling across
    // moves the text left, to a smaller x.
    const int x = top.lineX.front();
    horizontal->setSliderDown(true);
    horizontal->setSliderPosition(1);
    EXPECT_EQ(FirstX(preview), x);
    horizontal->setSliderDown(false);
    EXPECT_LT(FirstX(preview), x);
    EXPECT_EQ(horizontal->value(), 1);
    // One step back undoes the single character of the drag, so the first text returns to exactly
    // its old x.
    horizontal->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(FirstX(preview), x);
    Click(preview, kCancelButton);
  });
  ScoreReport report(CurrentTournament().header);
  RunReportPreview(nullptr, report, report, PrintReportFromPreview);
  ExpectOnlyTheWorkingFileInTemp();
}

// Skins: net refused without stroke indexes (the dialog stays open,
// nothing kept); gross with carry-over at first, the choice offered again.
TEST_F(ReportDialogs, SkinsRefuseNetWithoutStrokeIndexesAndKeepTheChoiceForTheRun) {
  host_.Expect("Print Skins", "Stroke indexes must be entered.");
  InNextDialog([](QDialog& options) {
    EXPECT_EQ(options.windowTitle(), "Print Skins");
    EXPECT_TRUE(Checked(options, 1161));
    EXPECT_TRUE(Checked(options, 1163));
    Click(options, 1162);
    // No preview handler is armed for this click, because the refusal must keep the preview from
    // opening.
    Click(options, kOkButton);
    EXPECT_TRUE(options.isVisible());
    Click(options, 1161);
    Click(options, 1163);  // no carry-over
    InNextDialog([](QDialog& preview) {
      EXPECT_EQ(preview.windowTitle(), "Skins");
      const Drawing drawing = Paint(preview);
      EXPECT_EQ(drawing.headings, (Texts{"HOLE", "PAR", "WINNER", "SCORE", "SKINS"}));
      // 4s to hole 17 for both with a score; Adams's 12 on 18, Baker's 9.
      ASSERT_GE(drawing.lines.size(), 4u);
      // Hole 1 is tied at 4, so no winner's name is drawn and the row is shorter than that of a
      // hole won.
      EXPECT_EQ(Texts(drawing.lines.begin(), drawing.lines.begin() + 3), (Texts{"1", "0", "0"}));
      Click(preview, kCancelButton);
    });
    Click(options, kOkButton);
  });
  RunSkinsReport(nullptr, CurrentTournament().header);
  // The second run shows what the first OK that was taken left behind: gross, and carry-over off.
  // The refused net choice has left no trace.
  InNextDialog([](QDialog& options) {
    EXPECT_TRUE(Checked(options, 1161));
    EXPECT_FALSE(Checked(options, 1163));
    Click(options, kCancelButton);
  });
  RunSkinsReport(nullptr, CurrentTournament().header);
  // The remembered choice outlives the dialogs and this fixture's objects, so it is put back for
  // tests that expect the defaults.
  RememberedSkinsOptions() = {};
  ExpectOnlyTheWorkingFileInTemp();
}

TEST_F(ReportDialogs, TheReturnRefusesAPccOutOfRangeAndKeepsTheOneTaken) {
  host_.Expect("Print Handicap Return", "PCC must be a whole number from -1 to 3.");
  InNextDialog([](QDialog& options) {
    EXPECT_EQ(options.windowTitle(), "Print Handicap Return");
    auto* pcc = ControlAs<QLineEdit>(&options, kPccEdit);
    ASSERT_TRUE(pcc);
    EXPECT_EQ(pcc->text(), "0");
    // One above the highest value taken, 3; the dialog must stay open so that the entry can be
    // corrected.
    pcc->setText("4");
    Click(options, kOkButton);
    EXPECT_TRUE(options.isVisible());
    // A leading plus sign is accepted: "+1" is remembered as 1.
    pcc->setText("+1");
    InNextDialog([](QDialog& preview) {
      EXPECT_EQ(preview.windowTitle(), "Handicap Return");
      const Drawing drawing = Paint(preview);
      EXPECT_EQ(drawing.headings.front(), "PLAYER");
      EXPECT_TRUE(drawing.lines.empty());  // nobody has a Handicap Index
      Click(preview, kCancelButton);
    });
    Click(options, kOkButton);
  });
  RunHandicapReturnReport(nullptr, CurrentTournament().header);
  EXPECT_EQ(RememberedPcc(), 1);
  // Back to 0, the value this test itself expects to find in the field when the dialog opens.
  RememberedPcc() = 0;
  ExpectOnlyTheWorkingFileInTemp();
}

}  // namespace
}  // namespace vernmark::testing
