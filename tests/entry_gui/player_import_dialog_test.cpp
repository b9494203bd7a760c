// Import Players on screen: the file dialog, the preview box with its OK,
// Cancel and F1, and the working file after each answer.
#include "editing/qt_player_import.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QLabel>
#include <QTest>

#include "editing/player_import.h"
#include "entry_gui_fixture.h"
#include "platform/dialog_button_ids.h"
#include "platform/qt_help_index.h"
#include "support/file_dialog_helper.h"

namespace vernmark::testing {
namespace {

// Runs the import against a real working file and answers its modal windows from code.
// RunPlayerImport blocks while a window is open, so each test registers its handlers before the
// call, in the order the windows will appear: the file dialog, then the preview. The handlers
// write into locals of the test, which reads them after the call returns. Results are judged by
// the return value, the bytes or layout of the working file, and what host_ recorded.
class PlayerImportDialog : public EntryDialogTest {
 protected:
  std::string WriteCsv(const std::string& bytes) {
    const std::string path = Temp("club roster.csv");
    WriteAllBytes(path, Bytes(bytes.begin(), bytes.end()));
    return path;
  }
};

// Picks the file in the next file dialog.
void ChooseInNextFileDialog(const std::string& path) {
  // The path is captured by value because the handler runs later, when the import opens its file
  // dialog.
  OnNextModal([path](QWidget* modal) { AcceptFileInDialog(modal, path); });
}

// Acts on the preview box once it is open, after remembering its text.
void InPreview(QString* shown, int pressedId) {
  // The handler writes through the pointer while the import call is running, so the QString must
  // outlive that call. The first label overwrites old text, which lets a test pass the same string
  // twice.
  OnNextModal([shown, pressedId](QWidget* preview) {
    if (auto* text = ControlAs<QLabel>(preview, kImportPreviewText)) *shown = text->text();
    if (auto* rows = ControlAs<QLabel>(preview, kImportPreviewRows)) *shown += "\n" + rows->text();
    ClickControl(preview, pressedId);
  });
}

TEST_F(PlayerImportDialog, CancelInThePreviewImportsNothingAndOkImportsTheRows) {
  // The header is row 1, so ";;Late" is row 4: it has no name, is skipped, and its group is not
  // created. "early" joins "Early" despite the case, hence one new group.
  const std::string path = WriteCsv(
      "First Name;Last Name;Group\nAnn;Cole;Early\nBob;;\n;;Late\nZo\xC3\xAB;\xC3\x96st;early\n");
  const Bytes before = WorkingFileBytes();

  QString shown;
  ChooseInNextFileDialog(path);
  InPreview(&shown, kCancelButton);
  EXPECT_FALSE(RunPlayerImport(nullptr, CurrentTournament().remembered));
  EXPECT_EQ(shown, QStringLiteral("3 players will be imported, 1 new group and 0 new flights "
                                  "created.\n1 row will be skipped:\nRow 4: Player First and/or "
                                  "Last Name must be entered."));
  EXPECT_EQ(WorkingFileBytes(), before);

  ChooseInNextFileDialog(path);
  InPreview(&shown, kOkButton);
  EXPECT_TRUE(RunPlayerImport(nullptr, CurrentTournament().remembered));
  // Both names arrive as two-byte UTF-8 and are stored with one Windows-1252 byte for each
  // accented letter.
  EXPECT_EQ(Layout(),
            (std::vector<std::string>{"4:Early", "3:Bob", "3:Cole, Ann", "3:\xD6st, Zo\xEB"}));
}

TEST_F(PlayerImportDialog, CancelInTheFileDialogAsksNothingMore) {
  const Bytes before = WorkingFileBytes();
  OnNextModal([](QWidget* modal) {
    auto* files = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(files, nullptr) << "the modal widget is not a file dialog";
    files->reject();
  });
  EXPECT_FALSE(RunPlayerImport(nullptr, CurrentTournament().remembered));
  // No message box may follow a cancelled file dialog.
  EXPECT_TRUE(host_.boxes().empty());
  EXPECT_EQ(WorkingFileBytes(), before);
}

TEST_F(PlayerImportDialog, ThePreviewBoxAnswersOkCancelEscapeAndF1) {
  const std::string preview =
      "1 player will be imported, 0 new groups and 0 new flights created.";
  OnNextModal([](QWidget* box) {
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Import Players"));
    QTest::keyClick(box->focusWidget(), Qt::Key_F1);
    QCoreApplication::processEvents();  // the Help button's click follows the key
    EXPECT_TRUE(box->isVisible()) << "help leaves the box open";
    ClickControl(box, kOkButton);
  });
  EXPECT_TRUE(ConfirmPlayerImport(nullptr, preview));
  // Exactly one request, so the key and the button click it causes must not both ask for help.
  ASSERT_EQ(host_.helpRequests().size(), 1u);
  EXPECT_EQ(host_.helpRequests()[0].command, HelpCommand::kContext);
  EXPECT_EQ(host_.helpRequests()[0].context, kPlayerImportHelpContext);
  const HelpIndex index = HelpIndex::Load();  // holds the topic
  const HelpTopic* topic = index.TopicForContext(kPlayerImportHelpContext);
  ASSERT_TRUE(topic);
  EXPECT_EQ(topic->title, QStringLiteral("Import Players"));

  OnNextModal([](QWidget* box) { QTest::keyClick(box->focusWidget(), Qt::Key_Escape); });
  EXPECT_FALSE(ConfirmPlayerImport(nullptr, preview));
}

}  // namespace
}  // namespace vernmark::testing
