// What a user types is kept or refused out loud: a character the tournament
// file cannot hold stays in an editor's text field, is named under it while
// it is there and makes OK refuse the field; elsewhere it is left out and
// named under its field as it is typed or pasted; and a handicap that is no
// whole number keeps the player editor open and the player's handicap as it
// was.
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
#include "editing/qt_unstorable_notes.h"
#include "editing/text_record_editor.h"
#include "entry_gui_fixture.h"
#include "platform/dialog_button_ids.h"
#include "platform/qt_dialog_builder.h"
#include "platform/qt_simple_combo_box.h"
#include "platform/qt_windows1252_validator.h"
#include "tournament/current_tournament.h"

namespace vernmark::testing {
namespace {

// Covers two ways of treating a character outside Windows-1252. A field of a plain dialog drops it
// and shows a passing notice, while a field of an entity editor keeps it, shows a note and lets OK
// refuse. Text gets in by simulated keys, by the clipboard or by setText, because each path has to
// be caught. For the modal editors the expected boxes and the dialog handler are registered before
// the blocking call, and the record or the working file is checked after it.
const QString kWhy = QStringLiteral(" (not in the Windows character set).");

QLineEdit* EditOf(QDialog& dialog, int id) {
  return ControlAs<QLineEdit>(&dialog, id);
}

// A field without a visible notice gives a null text, so a test can compare with QString() to say
// that nothing is shown.
QString NoticeOf(const QWidget* field) {
  const QLabel* notice = VisibleLeftOutNotice(field);
  return notice ? notice->text() : QString();
}

// Types the text key by key, as a keyboard layout with these letters would
// (QTest::keyClicks takes ASCII only).
void Type(QWidget* field, const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    // A character outside the BMP takes two QChars, a high and a low surrogate. Both go into one
    // key event, as a half alone would be no character; U+1F600 is thus sent once and i skips its
    // second half.
    const qsizetype length = text[i].isHighSurrogate() ? 2 : 1;
    const QString key = text.mid(i, length);
    i += length - 1;
    // The key code is unknown on purpose of the event's meaning: the field takes the character
    // from the event's text.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, key);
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
  // At most five characters are named; a sixth turns the rest into "and others". For a password
  // the text tells one from several but quotes none, since that would show part of it.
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

TEST_F(TypedEntry, ElsewhereACharacterTheFileCannotHoldIsLeftOutAndNamedUnderItsField) {
  auto dialog = BuildDialog(QStringLiteral("COPYTOURNAMENTDIALOG"), nullptr);  // the new name
  ASSERT_TRUE(dialog);
  dialog->show();
  dialog->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
  QLineEdit* name = EditOf(*dialog, 1140);
  name->setFocus();
  // Each key is judged alone, so the notice names the last one dropped and no longer the first.
  // The storable keys typed after it, " Open", leave the notice up.
  Type(name, QStringLiteral("\u0141\u00F3d\u017A Open"));
  EXPECT_EQ(name->text(), QStringLiteral("\u00F3d Open"));
  EXPECT_EQ(NoticeOf(name), "\"\u017A\" cannot be kept" + kWhy) << "the last key's";
  const QLabel* notice = VisibleLeftOutNotice(name);
  ASSERT_TRUE(notice);
  // The expected place is in screen coordinates, so the notice must be a window of its own and
  // takes no room in the dialog.
  EXPECT_EQ(notice->pos(), name->mapToGlobal(QPoint(0, name->height()))) << "just under the field";
  ControlById(dialog.get(), 1)->setFocus();
  EXPECT_EQ(NoticeOf(name), QString()) << "the notice goes with the focus";
  name->setFocus();
  // A paste is judged as a whole, so both dropped characters share one notice. The three spaces
  // around them remain, which explains the gap before the 2.
  QGuiApplication::clipboard()->setText(QStringLiteral(" \U0001F600 \u0141 2"));
  name->paste();
  EXPECT_EQ(name->text(), QStringLiteral("\u00F3d Open   2"));
  EXPECT_EQ(NoticeOf(name), "\"\U0001F600\" and \"\u0141\" cannot be kept" + kWhy);
}

TEST_F(TypedEntry, ANameTheFileCannotHoldStaysInItsFieldWithANoteAndOkRefusesIt) {
  RecordNumber unused = 0;
  ASSERT_EQ(FindNthRecord(kPlayerKind, 0, unused, edited_), kOk);  // a new player
  const QString note = QStringLiteral(" cannot be stored (not in the Windows character set).");
  // The boxes come in this order because OK stops at the first bad field: the last name is not
  // reported until the first name is corrected.
  host_
      .Expect("Edit Players",
              "Player First Name holds \"\u0141\" and \"\U0001F600\", which the tournament "
              "file cannot store.")
      .Expect("Edit Players",
              "Player Last Name holds \"\u0159\", which the tournament file cannot store.");
  InNextDialog([this, &note](QDialog& editor) {
    QLineEdit* first = EditOf(editor, kPlayerFirstNameEdit);
    QLineEdit* last = EditOf(editor, kPlayerLastNameEdit);
    QWidget* handicap = ControlById(&editor, kPlayerHandicapEdit);
    QWidget* ok = ControlById(&editor, kOkButton);
    // Places and size are taken before any note exists, to measure the shift and to prove at the
    // end that it is undone.
    const QRect handicapPlace = handicap->geometry();
    const QRect okPlace = ok->geometry();
    const QSize size = editor.size();
    editor.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));

    last->setFocus();
    Type(last, QStringLiteral("Zo\u00EB"));
    EXPECT_EQ(VisibleUnstorableNote(*last), nullptr) << "a character of the code page says nothing";
    Type(last, QStringLiteral(" Dvo\u0159\u00E1k"));
    EXPECT_EQ(last->text(), QStringLiteral("Zo\u00EB Dvo\u0159\u00E1k")) << "nothing typed is lost";
    const QLabel* lastNote = VisibleUnstorableNote(*last);
    ASSERT_TRUE(lastNote);
    EXPECT_EQ(lastNote->text(), "\"\u0159\"" + note);
    // The note has room of its own under the field: the fields below move
    // down, the buttons beside stay, and the dialog grows.
    EXPECT_GT(lastNote->geometry().top(), last->geometry().bottom());
    EXPECT_GT(handicap->geometry().top(), lastNote->geometry().bottom());
    EXPECT_EQ(ok->geometry(), okPlace);
    // The dialog grows by exactly the distance the fields below the note moved down, so nothing is
    // cut off at the bottom.
    EXPECT_EQ(editor.height(), size.height() + handicap->y() - handicapPlace.y());

    // Pasted text, a character outside the BMP among it, kept whole; the
    // last name's note stays with the focus elsewhere.
    first->setFocus();
    // The first letter occurs twice here, yet the note names it once.
    QGuiApplication::clipboard()->setText(QStringLiteral("\u0141ukasz \U0001F600 \u0141"));
    first->paste();
    EXPECT_EQ(first->text(), QStringLiteral("\u0141ukasz \U0001F600 \u0141"));
    ASSERT_TRUE(VisibleUnstorableNote(*first));
    EXPECT_EQ(VisibleUnstorableNote(*first)->text(), "\"\u0141\" and \"\U0001F600\"" + note);
    // The same label as before, not a new one, so the shift of the other fields did not rebuild
    // it.
    EXPECT_EQ(VisibleUnstorableNote(*last), lastNote);
    EXPECT_GT(last->geometry().top(), VisibleUnstorableNote(*first)->geometry().bottom());

    // OK refuses the first field that holds one, naming it and the
    // characters, and keeps the focus there.
    ClickControl(&editor, kOkButton);
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.focusWidget(), first);
    // The box text quotes characters that Windows-1252 lacks, so it has to be marked as UTF-8 to
    // be shown correctly.
    EXPECT_NE(host_.boxes().back().style & kBoxTextUtf8, 0u);
    // Text set by code is checked like typed text, and the note goes at once, without waiting for
    // OK.
    first->setText(QStringLiteral("Lukasz"));
    EXPECT_EQ(VisibleUnstorableNote(*first), nullptr);
    ClickControl(&editor, kOkButton);
    EXPECT_EQ(editor.focusWidget(), last);
    last->setText(QStringLiteral("Zo\u00EB Dvor\u00E1k"));
    EXPECT_EQ(VisibleUnstorableNote(*last), nullptr);
    EXPECT_EQ(handicap->geometry(), handicapPlace) << "all back in place";
    EXPECT_EQ(editor.size(), size);
    ClickControl(&editor, kOkButton);
  });
  EXPECT_EQ(RunPlayerEditor(nullptr, 0, edited_, CurrentTournament()), kEditorOk);
  EXPECT_TRUE(host_.scriptDone());
  // The refused text left no trace: the record holds the corrected names, with one byte for each
  // accented letter.
  EXPECT_EQ(ConstPlayerRecord(edited_).firstName(), "Lukasz");
  EXPECT_EQ(ConstPlayerRecord(edited_).lastName(), "Zo\xEB Dvor\xE1k");
}

TEST_F(TypedEntry, EveryTextFieldOfTheFlightAndGroupEditorsRefusesWhatTheFileCannotHold) {
  struct Case {
    const TextRecordEditor& editor;
    // The required name is filled first, so that an empty name cannot be the reason for the
    // refusal. Where both ids are equal, the bad text simply replaces it.
    int nameField;  // must be filled in
    int field;
    const char* caption;
    const char* label;
  };
  const Case cases[] = {
      {kFlightEditor, kFlightNameEdit, kFlightNameEdit, "Edit Flights", "Flight Name"},
      {kFlightEditor, kFlightNameEdit, kFlightOtherInfoEdit, "Edit Flights", "Other Information"},
      {kGroupEditor, kGroupNameEdit, kGroupNameEdit, "Edit Groups", "Group Name"},
      {kGroupEditor, kGroupNameEdit, kGroupStartingHoleEdit, "Edit Groups", "Starting Hole"},
      {kGroupEditor, kGroupNameEdit, kGroupTeeTimeEdit, "Edit Groups", "Tee Time"},
      {kGroupEditor, kGroupNameEdit, kGroupOtherInfoEdit, "Edit Groups", "Other Information"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // edited_ belongs to the fixture and is shared by the rounds, so each one starts from an empty
    // record.
    edited_ = TournamentRecord{};
    host_.Expect(c.caption, std::string(c.label) +
                                " holds \"\u0150\", which the tournament file cannot store.");
    InNextDialog([&c](QDialog& editor) {
      EditOf(editor, c.nameField)->setText(QStringLiteral("Red"));
      QLineEdit* field = EditOf(editor, c.field);
      field->setText(QStringLiteral("Sz\u0150ke"));
      EXPECT_EQ(field->text(), QStringLiteral("Sz\u0150ke"));
      EXPECT_TRUE(VisibleUnstorableNote(*field));
      ClickControl(&editor, kOkButton);
      EXPECT_EQ(editor.focusWidget(), field);
      // OK was refused and the dialog is still open; without Cancel the call below would not
      // return.
      ClickControl(&editor, kCancelButton);
    });
    EXPECT_EQ(RunTextRecordEditor(c.editor, nullptr, edited_), kEditorCancelled);
    EXPECT_TRUE(host_.scriptDone());
  }
}

TEST_F(TypedEntry, AHandicapOf12Point4IsRefusedAndThePlayerKeepsTheOldOne) {
  Append(PlayerOf({.last = "Cole", .first = "Ann", .gender = 0, .handicap = 9, .id = 1}));
  const Bytes before = WorkingFileBytes();
  host_.Expect("Edit Players", "Player Handicap must be a whole number from 0 to 65535.");
  InNextDialog([](QDialog& chooser) {
    // The Edit button blocks until the editor closes, so the inner handler must be registered
    // before the click further down.
    InNextDialog([](QDialog& editor) {
      QLineEdit* handicap = EditOf(editor, kPlayerHandicapEdit);
      EXPECT_EQ(handicap->text(), "9");
      handicap->selectAll();
      QTest::keyClicks(handicap, "12.4");
      ClickControl(&editor, kOkButton);
      EXPECT_TRUE(editor.isVisible());
      EXPECT_EQ(editor.focusWidget(), handicap);
      EXPECT_EQ(handicap->text(), "12.4") << "what was typed stays for the user to correct";
      ClickControl(&editor, kCancelButton);
    });
    // Picks the player explicitly, as Edit works on the chosen line.
    ControlAs<SimpleComboBox>(&chooser, kSelectionList)->list()->setCurrentRow(0);
    ClickControl(&chooser, kSelectionEditButton);
    ClickControl(&chooser, kCancelButton);
  });
  EXPECT_EQ(RunSelectionDialog(nullptr, kSelectPlayers, CurrentTournament()), 0);
  EXPECT_TRUE(host_.scriptDone());
  // Comparing the whole file also catches a change to another record or a needless rewrite that
  // altered bytes.
  EXPECT_EQ(WorkingFileBytes(), before);
  EXPECT_EQ(ConstPlayerRecord(ReadWorking(2)).handicap(), 9);
}

}  // namespace
}  // namespace vernmark::testing
