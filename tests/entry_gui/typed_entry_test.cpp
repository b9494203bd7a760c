// What a user types is kept or refused out loud: a character the tournament
// file cannot hold is named under its field as it is typed or pasted, and a
// handicap that is no whole number keeps the player editor open and the
// player's handicap as it was.
#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "editing/player_editor.h"
#include "editing/qt_entity_editors.h"
#include "editing/qt_selection_dialog.h"
#include "entry_gui_fixture.h"
#include "platform/dialog_button_ids.h"
#include "platform/qt_simple_combo_box.h"
#include "platform/qt_windows1252_validator.h"

namespace vernmark::testing {
namespace {

// The common end of each notice text; it starts with a space because it is appended to "cannot be
// kept".
const QString kWhy = QStringLiteral(" (not in the Windows character set).");

QLineEdit* EditOf(QDialog& dialog, int id) {
  return ControlAs<QLineEdit>(&dialog, id);
}

// An empty result means that no notice is visible for the field, so comparing with QString()
// checks for silence.
QString NoticeOf(const QWidget* field) {
  const QLabel* notice = VisibleLeftOutNotice(field);
  return notice ? notice->text() : QString();
}

// Types the text key by key, as a keyboard layout with these letters would
// (QTest::keyClicks takes ASCII only).
void Type(QWidget* field, const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    // A character outside the BMP takes two QChars and must arrive in one key event, or the field
    // would see two broken halves. The index then moves on by both: once below and once in the
    // loop header.
    const qsizetype length = text[i].isHighSurrogate() ? 2 : 1;
    const QString key = text.mid(i, length);
    i += length - 1;
    // The field inserts the text of the event, so the key code can stay unknown.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, key);
    // sendEvent delivers at once, so the field's text and notice can be checked as soon as Type
    // returns.
    QApplication::sendEvent(field, &press);
    QApplication::sendEvent(field, &release);
  }
}

class TypedEntry : public EntryDialogTest {};

TEST(LeftOutNotice, NamesTheCharactersLeftOutButNotThoseOfAPassword) {
  struct Case {
    QStringList characters;
    bool password;
    QString text;
  };
  // Up to five characters are named, and a sixth turns the end into "and others". For a password
  // no character is shown; the wording tells only whether it was one or several.
  const Case cases[] = {
      {{"\u0159"}, false, "\"\u0159\" cannot be kept" + kWhy},
      {{"\u0141", "\u0150"}, false, "\"\u0141\" and \"\u0150\" cannot be kept" + kWhy},
      {{"a", "b", "c", "d", "e", "f"},
       false,
       "\"a\", \"b\", \"c\", \"d\", \"e\" and others cannot be kept" + kWhy},
      {{"\u0159"}, true, "A character cannot be kept" + kWhy},
      {{"\u0159", "\u0141"}, true, "Some characters cannot be kept" + kWhy},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LeftOutNoticeText(c.characters, c.password), c.text);
  }
}

TEST_F(TypedEntry, ACharacterTheFileCannotHoldIsNamedUnderItsFieldAsItIsTypedOrPasted) {
  RecordNumber unused = 0;
  ASSERT_EQ(FindNthRecord(kPlayerKind, 0, unused), kOk);  // a new player
  InNextDialog([](QDialog& editor) {
    QLineEdit* last = EditOf(editor, kPlayerLastNameEdit);
    QLineEdit* first = EditOf(editor, kPlayerFirstNameEdit);
    // The notice depends on the keyboard focus, which a field has only in the active window.
    editor.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    last->setFocus();
    Type(last, QStringLiteral("Zo\u00EB"));
    EXPECT_EQ(NoticeOf(last), QString()) << "a character of the code page says nothing";
    // Only the ř is dropped. The á and k typed after it are accepted, and the notice about the ř
    // still stands after them.
    Type(last, QStringLiteral(" Dvo\u0159\u00E1k"));
    EXPECT_EQ(last->text(), QStringLiteral("Zo\u00EB Dvo\u00E1k"));
    EXPECT_EQ(NoticeOf(last), "\"\u0159\" cannot be kept" + kWhy);
    const QLabel* notice = VisibleLeftOutNotice(last);
    ASSERT_TRUE(notice);
    // The position is compared in screen coordinates: the field's lower left corner, mapped from
    // (0, height).
    EXPECT_EQ(notice->pos(), last->mapToGlobal(QPoint(0, last->height())))
        << "just under the field";

    // Pasted text, a character outside the BMP among it, named whole.
    first->setFocus();
    EXPECT_EQ(NoticeOf(last), QString()) << "the notice goes with the focus";
    // Ł occurs twice but is named once. With both of them and the emoji gone, the two spaces
    // around the emoji remain, which gives "ukasz" and two spaces.
    QGuiApplication::clipboard()->setText(QStringLiteral("\u0141ukasz \U0001F600 \u0141"));
    first->paste();
    EXPECT_EQ(first->text(), QStringLiteral("ukasz  "));
    EXPECT_EQ(NoticeOf(first), "\"\u0141\" and \"\U0001F600\" cannot be kept" + kWhy);
    ClickControl(&editor, kCancelButton);
  });
  EXPECT_EQ(RunPlayerEditor(nullptr, 0), kEditorCancelled);
}

TEST_F(TypedEntry, AHandicapOf12Point4IsRefusedAndThePlayerKeepsTheOldOne) {
  TournamentRecord record;
  record.setKind(kPlayerKind);
  // Each temporary PlayerRecord writes through to record, so the values are still there when
  // record is appended.
  PlayerRecord(record).setId(1);
  PlayerRecord(record).setFirstName("Ann");
  PlayerRecord(record).setLastName("Cole");
  PlayerRecord(record).setHandicap(9);
  Append(record);
  const Bytes before = WorkingFileBytes();
  // The box comes up during the click on OK inside the editor, so it has to be expected before any
  // dialog opens.
  host_.Expect("Edit Players", "Player Handicap must be a whole number from 0 to 65535.");
  InNextDialog([](QDialog& chooser) {
    // The editor opens from the chooser's Edit button further down and blocks that click, so its
    // handler is queued first.
    InNextDialog([](QDialog& editor) {
      QLineEdit* handicap = EditOf(editor, kPlayerHandicapEdit);
      EXPECT_EQ(handicap->text(), "9");
      // With the old 9 selected, typing replaces it instead of adding to it.
      handicap->selectAll();
      QTest::keyClicks(handicap, "12.4");
      ClickControl(&editor, kOkButton);
      // A refused OK must leave the editor open with the focus in the field at fault; the Cancel
      // below is what closes it.
      EXPECT_TRUE(editor.isVisible());
      EXPECT_EQ(editor.focusWidget(), handicap);
      EXPECT_EQ(handicap->text(), "12.4") << "what was typed stays for the user to correct";
      ClickControl(&editor, kCancelButton);
    });
    ControlAs<SimpleComboBox>(&chooser, kSelectionList)->list()->setCurrentRow(0);
    ClickControl(&chooser, kSelectionEditButton);
    ClickControl(&chooser, kCancelButton);
  });
  // No editors are passed, so the program's own player editor runs. The 0 says that nothing was
  // written.
  EXPECT_EQ(RunSelectionDialog(nullptr, kSelectPlayers), 0);
  EXPECT_TRUE(host_.scriptDone());
  EXPECT_EQ(WorkingFileBytes(), before);
  EXPECT_EQ(ConstPlayerRecord(Read(2)).handicap(), 9);
}

}  // namespace
}  // namespace vernmark::testing
