// The preview box of Import Players shows the summary (counts, unused
// columns, how many rows are skipped) apart from the skipped rows, in the
// file's own characters.
#include <QAbstractButton>
#include <QLabel>

#include "editing/qt_player_import.h"
#include "entry_gui_fixture.h"
#include "platform/dialog_button_ids.h"

namespace vernmark::testing {
namespace {

class ImportPreviewBox : public EntryDialogTest {};

TEST_F(ImportPreviewBox, ShowsTheSummaryAboveTheSkippedRowsInTheFilesCharacters) {
  const std::string summary =
      "2 players will be imported, 1 new group and 0 new flights created.\n"
      "The column \"Handicap Index\" is not used.\n"
      "2 rows will be skipped (1 duplicate):";
  const std::string rows =
      "Row 3: Last Name of \"Dvo\xC5\x99\xC3\xA1k, Anton\xC3\xADn\" holds \"\xC5\x99\", which the "
      "tournament file cannot store.\n"
      "Row 5: \"Cole, Ann\" is already in row 2.";
  struct Case {
    std::string preview;
    QString summary;
    QString rows;  // empty: no list of rows
  };
  const Case cases[] = {
      {summary + "\n" + rows, QString::fromUtf8(summary), QString::fromUtf8(rows)},
      {"1 player will be imported, 0 new groups and 0 new flights created.",
       QStringLiteral("1 player will be imported, 0 new groups and 0 new flights created."),
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.preview);
    QString shownSummary;
    QString shownRows;
    OnNextModal([&](QWidget* box) {
      if (auto* label = ControlAs<QLabel>(box, kImportPreviewText)) shownSummary = label->text();
      if (auto* label = ControlAs<QLabel>(box, kImportPreviewRows)) shownRows = label->text();
      if (auto* cancel = ControlAs<QAbstractButton>(box, kCancelButton)) cancel->click();
    });
    EXPECT_FALSE(ConfirmPlayerImport(nullptr, c.preview));
    EXPECT_EQ(shownSummary, c.summary);
    EXPECT_EQ(shownRows, c.rows);
  }
}

}  // namespace
}  // namespace vernmark::testing
