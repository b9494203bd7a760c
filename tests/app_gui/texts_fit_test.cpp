// The tournament dialogs with the longest names a tournament can have: the
// names show whole, and no control comes to overlap another.
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include "support/modal_helper.h"
#include "tournament/current_tournament.h"
#include "tournament/qt_tournament_dialogs.h"
#include "tournament/tournament_fixture.h"

namespace vernmark::testing {
namespace {

class TextsFitTest : public TournamentTest {};

// No two controls of the dialog overlap and all lie inside it.
void ExpectApartAndInside(const QWidget* dialog) {
  const QList<QWidget*> controls = ControlsOf(dialog);
  for (qsizetype i = 0; i < controls.size(); ++i) {
    EXPECT_TRUE(dialog->rect().contains(controls[i]->geometry())) << ControlId(controls[i]);
    for (qsizetype j = i + 1; j < controls.size(); ++j) {
      EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
          << ControlId(controls[i]) << " and " << ControlId(controls[j]);
    }
  }
}

TEST_F(TextsFitTest, CopyShowsAFiftyCharacterNameOfWideLettersWhole) {
  const std::string name = "MWMWMWMWM WMWMWMWMW MWMWMWMWM WMWMWMWMW MWMWMWMWMW";
  ASSERT_EQ(name.size(), 50u);
  HeaderRecord(CurrentTournament().header).setTournamentName(name);
  OnNextModal([&](QWidget* dialog) {
    auto* label = ControlAs<QLabel>(dialog, 10);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text().toStdString(), name);
    const QFontMetrics metrics(label->font());
    EXPECT_LE(metrics.horizontalAdvance(label->text()), label->contentsRect().width());
    EXPECT_LE(label->heightForWidth(label->width()), label->height());
    ExpectApartAndInside(dialog);
    ClickControl(dialog, 2);
  });
  EXPECT_EQ(RunCopyTournamentDialog(nullptr), 0);
}

TEST_F(TextsFitTest, LoadShowsTwoNamesThatDifferOnlyAtTheirEndWhole) {
  const std::string common = "The Annual Northern Counties Open Championship ";
  WriteTournamentFile(0, common + "2023");
  WriteTournamentFile(1, common + "2024");
  OnNextModal([](QWidget* dialog) {
    auto* list = ControlAs<QListWidget>(dialog, 1004);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 2);
    for (int row = 0; row < list->count(); ++row) {
      const QRect shown = list->visualItemRect(list->item(row));
      EXPECT_GE(shown.left(), 0);
      EXPECT_LE(shown.right(), list->viewport()->width() - 1) << row;
      EXPECT_GE(shown.width(), list->sizeHintForIndex(list->model()->index(row, 0)).width());
    }
    EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);  // nothing to scroll to
    ExpectApartAndInside(dialog);
    ClickControl(dialog, 2);
  });
  EXPECT_EQ(RunLoadTournamentDialog(nullptr), -1);
}

}  // namespace
}  // namespace vernmark::testing
