// The preview window as a user handles it: the wheel over the lines and the
// scrolling keys move the view by the scroll bars' own steps, the window
// opens as wide as the report when the screen has the room, and at any size
// the frame of the line area takes the room while the ranges follow it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <functional>

#include "platform/qt_template_surface.h"
#include "printing/qt_report_printing.h"
#include "reports/player_cards_report.h"
#include "reports/preview_geometry.h"
#include "reports/qt_report_dialog.h"
#include "reports/report_fixture.h"
#include "reports/score_report.h"
#include "support/modal_helper.h"
#include "tournament/current_tournament.h"

namespace vernmark::testing {
namespace {

void Turn(QWidget* target, QPoint angle, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  const QPointF at(target->width() / 2.0, target->height() / 2.0);
  QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), angle, Qt::NoButton, modifiers,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(target, &wheel);
}

class PreviewWindowTest : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    // By name: one line per player, no ranks.
    StoreMisc(kScoreReportOptionsRecord, ScoreReportOptionsRecord({4, 1}));
  }
  void AddField(int players) {
    for (int i = 10; i < 10 + players; ++i) AddPlayer({.last = "Player " + std::to_string(i)});
  }
  void AddLongName() { AddPlayer({.last = std::string(50, 'W'), .first = std::string(50, 'F')}); }
  // Cards of players 10, 11, ... and one of a name of 102 characters: the
  // cards' lines never give way, so a long one keeps the report wider than
  // the window.
  void AddWideCards(int players) {
    for (int i = 10; i < 10 + players; ++i)
      AddPlayer({.last = "Player " + std::to_string(i), .reportSelected = 1});
    AddPlayer({.last = std::string(50, 'W'), .first = std::string(50, 'F'), .reportSelected = 1});
  }

  // The window at its smallest, the template's size, narrower than the
  // cards of a long name.
  static void Smallest(QDialog& preview) {
    preview.resize(preview.minimumSize());
    QApplication::processEvents();
  }

  // Runs the scores preview (or the report's), hands the built window to
  // act, and closes it.
  void InPreview(std::function<void(QDialog&)> act) { InPreview(report_, act); }
  template <typename Report>
  void InPreview(Report& report, std::function<void(QDialog&)> act) {
    OnNextModal([this, act](QWidget* modal) {
      QCoreApplication::sendPostedEvents();
      QPointer<QDialog> dialog = qobject_cast<QDialog*>(modal);
      ASSERT_TRUE(dialog);
      vertical_ = ControlAs<QScrollBar>(dialog, kPreviewVerticalScrollBar);
      horizontal_ = ControlAs<QScrollBar>(dialog, kPreviewHorizontalScrollBar);
      ASSERT_TRUE(vertical_ && horizontal_);
      act(*dialog);
      if (dialog && dialog->isVisible()) dialog->reject();
    });
    RunReportPreview(nullptr, report, report, PrintReportFromPreview);
    EXPECT_EQ(TempFiles(), (std::vector<std::string>{"00000000.TMP"}));
  }
  int WholeLines() const {
    return WholeLinesIn(report_.state().bodyArea, report_.state().metrics.lineHeight);
  }

  ScoreReport report_{CurrentTournament().header};
  PlayerCardsReport cards_{CurrentTournament().header};
  QScrollBar* vertical_ = nullptr;
  QScrollBar* horizontal_ = nullptr;
};

TEST_F(PreviewWindowTest, TheWheelOverTheLinesScrollsDownAndWithShiftAcross) {
  AddWideCards(20);
  InPreview(cards_, [this](QDialog& preview) {
    Smallest(preview);
    QWidget* frame = ControlById(&preview, kPreviewLineFrame);
    QWidget* canvas = preview.findChild<PreviewCanvas*>();
    ASSERT_TRUE(frame && canvas);
    const int notch = QApplication::wheelScrollLines();
    ASSERT_GT(vertical_->maximum(), 2 * notch);
    ASSERT_GT(horizontal_->maximum(), 2 * notch);
    struct Step {
      QWidget* over;
      QPoint angle;
      Qt::KeyboardModifiers modifiers;
      int down;
      int across;
    };
    const Step steps[] = {
        {frame, {0, -120}, Qt::NoModifier, notch, 0},       // a notch towards the user
        {canvas, {0, -120}, Qt::NoModifier, 2 * notch, 0},  // over the canvas too
        {frame, {0, 120}, Qt::NoModifier, notch, 0},        // and back
        {frame, {0, -60}, Qt::NoModifier, notch, 0},        // half a notch waits
        {frame, {0, -60}, Qt::NoModifier, 2 * notch, 0},    // for its other half
        {frame, {0, -120}, Qt::ShiftModifier, 2 * notch, notch},
        {frame, {-120, 0}, Qt::NoModifier, 2 * notch, 2 * notch},  // a sideways turn
        {frame, {0, 1200}, Qt::NoModifier, 0, 2 * notch},          // far past the top
    };
    for (const Step& step : steps) {
      Turn(step.over, step.angle, step.modifiers);
      EXPECT_EQ(vertical_->value(), step.down) << step.angle.x() << "," << step.angle.y();
      EXPECT_EQ(cards_.state().vScrollPos, step.down);
      EXPECT_EQ(horizontal_->value(), step.across) << step.angle.x() << "," << step.angle.y();
      EXPECT_EQ(cards_.state().hScrollPos, step.across);
    }
  });
}

TEST_F(PreviewWindowTest, TheKeysScrollAsTheScrollBarsStepsWhereverTheFocusIs) {
  AddWideCards(30);
  InPreview(cards_, [this](QDialog& preview) {
    Smallest(preview);
    QWidget* close = ControlById(&preview, kPreviewCloseButton);
    QWidget* print = ControlById(&preview, kPreviewPrintButton);
    ASSERT_TRUE(close && print);
    const int page = WholeLinesIn(cards_.state().bodyArea, cards_.state().metrics.lineHeight);
    const int bottom = vertical_->maximum();
    ASSERT_GT(bottom, page + 1);
    struct Step {
      QWidget* focus;
      Qt::Key key;
      int down;
      int across;
    };
    const Step steps[] = {
        {close, Qt::Key_Down, 1, 0},     {close, Qt::Key_PageDown, 1 + page, 0},
        {print, Qt::Key_Up, page, 0},    {close, Qt::Key_PageUp, 0, 0},
        {close, Qt::Key_End, bottom, 0}, {vertical_, Qt::Key_Home, 0, 0},
        {close, Qt::Key_Right, 0, 1},    {print, Qt::Key_Right, 0, 2},
        {close, Qt::Key_Left, 0, 1},
    };
    for (const Step& step : steps) {
      step.focus->setFocus();
      QTest::keyClick(step.focus, step.key);
      EXPECT_EQ(vertical_->value(), step.down) << "key " << step.key;
      EXPECT_EQ(horizontal_->value(), step.across) << "key " << step.key;
    }
    // Enter still presses Close.
    close->setFocus();
    QTest::keyClick(close, Qt::Key_Return);
    EXPECT_FALSE(preview.isVisible());
  });
}

TEST_F(PreviewWindowTest, ItOpensAsWideAsTheReportWhenTheScreenHasTheRoom) {
  AddField(3);
  AddPlayer({.last = std::string(35, 'W')});  // wider than the template, narrower than the screen
  InPreview([this](QDialog& preview) {
    EXPECT_GT(preview.width(), preview.minimumWidth());
    // The content ends at the line area's right edge: the one character
    // of range that every report has.
    EXPECT_EQ(horizontal_->maximum(), 1);
    EXPECT_TRUE(preview.screen()->availableGeometry().contains(preview.frameGeometry()));
  });
}

TEST_F(PreviewWindowTest, AReportWiderThanTheScreenOpensAtTheScreensSizeWithItsNamesShortened) {
  AddLongName();
  AddPlayer({.last = std::string(50, 'M'), .first = std::string(50, 'W')});
  InPreview([this](QDialog& preview) {
    EXPECT_EQ(preview.frameGeometry(), preview.screen()->availableGeometry());
    // The columns fit the line area: the names gave way, so the view has
    // no more than the one character of range across.
    EXPECT_LE(horizontal_->maximum(), 1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    auto* canvas = preview.findChild<PreviewCanvas*>();
    ASSERT_NE(canvas, nullptr);
    std::vector<std::string> names;
    std::vector<int> rights;
    const QFontMetrics metrics(preview.font());
    DeviceRect lineArea;
    canvas->setDrawObserver(
        [&](const std::string& text, int x, int, TextAlign, const DeviceRect& clip) {
          if (clip.top == 0) return;  // the headings
          lineArea = clip;
          rights.push_back(x + metrics.horizontalAdvance(QString::fromLatin1(text.c_str())));
          if (text.size() > 20) names.push_back(text);
        });
    canvas->repaint();
    canvas->setDrawObserver({});
    ASSERT_EQ(names.size(), 2u);
    for (const std::string& name : names) EXPECT_TRUE(name.ends_with("...")) << name;
    for (const int right : rights) EXPECT_LE(right, lineArea.right);
  });
}

TEST_F(PreviewWindowTest, AtEverySizeTheFrameTakesTheRoomAndTheRangesFollow) {
  AddField(80);
  AddLongName();
  InPreview([this](QDialog& preview) {
    QWidget* frame = ControlById(&preview, kPreviewLineFrame);
    QWidget* close = ControlById(&preview, kPreviewCloseButton);
    ASSERT_TRUE(frame && close);
    // Down to the template's size, which is also the smallest.
    preview.resize(preview.minimumSize());
    QApplication::processEvents();
    const QRect frameBefore = frame->geometry();
    const QRect barBefore = vertical_->geometry();
    const QRect acrossBefore = horizontal_->geometry();
    const QRect closeBefore = close->geometry();
    const int linesBefore = WholeLines();

    preview.resize(preview.size() + QSize(100, 160));
    QApplication::processEvents();
    EXPECT_EQ(frame->geometry(), frameBefore.adjusted(0, 0, 100, 160));
    EXPECT_EQ(vertical_->geometry(), barBefore.translated(100, 0).adjusted(0, 0, 0, 160));
    EXPECT_EQ(horizontal_->geometry(), acrossBefore.translated(0, 160).adjusted(0, 0, 100, 0));
    EXPECT_EQ(close->geometry(), closeBefore.translated(50, 160));
    const PreviewState& state = report_.state();
    EXPECT_GT(WholeLines(), linesBefore);
    EXPECT_EQ(state.vScrollMax, state.lineCount - WholeLines());
    EXPECT_EQ(vertical_->maximum(), state.vScrollMax);
    EXPECT_EQ(vertical_->pageStep(), WholeLines());
    EXPECT_EQ(horizontal_->maximum(), state.hScrollMax);

    // At the bottom, a taller window keeps the last line at the bottom.
    vertical_->triggerAction(QAbstractSlider::SliderToMaximum);
    preview.resize(preview.size() + QSize(0, 80));
    QApplication::processEvents();
    EXPECT_EQ(vertical_->value(), state.vScrollMax);
    EXPECT_EQ(state.vScrollPos, state.lineCount - WholeLines());
  });
}

}  // namespace
}  // namespace vernmark::testing
