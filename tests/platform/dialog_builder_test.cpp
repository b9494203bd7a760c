/*
 * Builds widgets from dialog template texts and checks what the user would see and what the owner
 * would be told. Each test parses a template, hands it to BuildDialog or BuildForm, then finds the
 * controls again by id and compares geometry, focus or check state, or drives them with clicks and
 * keys. Expected sizes are worked out separately by Pixels from the font that the built dialog
 * reports. Clicks, Escape and the close box are observed through the Command signal, which carries
 * a control id.
 */
#include "platform/qt_dialog_builder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <cmath>

#include "platform/dialog_button_ids.h"
#include "platform/qt_dialog_template_parser.h"
#include "support/modal_helper.h"

namespace vernmark {
namespace {

// A text that does not parse records a failure with the parser's message and yields an empty
// template, so the calling test goes on to its own checks instead of reading an absent result.
DialogTemplate Parse(const char* text) {
  QString error;
  auto dialog = ParseDialogTemplate(QString::fromUtf8(text), &error);
  EXPECT_TRUE(dialog) << error.toStdString();
  return dialog ? *dialog : DialogTemplate{};
}

// Pixels of dialog units: a quarter of the average letter width across, an
// eighth of the font height down.
QRect Pixels(const QFont& font, int x, int y, int width, int height) {
  // With letters averaging 8 pixels and a font height of 16, one unit is 2 pixels each way, so a
  // control at 6, 15 lands at 12, 30. Fractional metrics matter here: a unit is small, and an
  // early rounding would be multiplied by every coordinate.
  const QFontMetricsF metrics(font);
  const double across = metrics.horizontalAdvance(QStringLiteral(
                            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                        52 / 4;
  const double down = (metrics.ascent() + metrics.descent()) / 8;
  // Position and size are rounded each on its own, not as the difference of rounded edges. The
  // tests compare rectangles exactly, so the builder has to round in the same way.
  return QRect(std::lround(x * across), std::lround(y * down), std::lround(width * across),
               std::lround(height * down));
}

// The two markers take the point size and the face name, and have to be filled in before the text
// is parsed.
const char* const kListDialog =
    "DIALOG LISTDIALOG 50 15 167 83\n"
    "CAPTION \"List\"\n"
    "FONT %1 \"%2\"\n"
    "STYLE popup caption sysmenu modalframe\n"
    "CONTROL listbox 1004 \"\" 6 15 100 60 border vscroll notify\n"
    "CONTROL defbutton 1 \"&OK\" 112 20 50 14 group\n"
    "CONTROL button 19 \"&Help\" 112 34 50 14\n";

TEST(DialogBuilder, PlacesControlsAndTheDialogInUnitsOfTheDialogFont) {
  struct Case {
    int points;
    const char* face;
  };
  // The face "System" stands for the application's own font, whatever point size is given with it.
  // For the other face only the geometry is checked, against the font the dialog ended up with, so
  // the test does not depend on that face being installed.
  const Case cases[] = {{8, "System"}, {20, "DejaVu Sans"}};
  QWidget owner;
  // Away from the screen's corner, a dialog placed relative to the screen instead of to its owner
  // would fail the position check below.
  owner.move(120, 90);
  owner.resize(400, 300);
  owner.show();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.face);
    const QString text =
        QString::fromUtf8(kListDialog).arg(c.points).arg(QString::fromUtf8(c.face));
    auto dialog = BuildDialog(*ParseDialogTemplate(text), &owner);
    const QFont font = dialog->font();
    if (QString::fromUtf8(c.face) == QStringLiteral("System")) {
      EXPECT_EQ(font, QApplication::font());
    }
    EXPECT_EQ(ControlById(dialog.get(), 1004)->geometry(), Pixels(font, 6, 15, 100, 60));
    EXPECT_EQ(ControlById(dialog.get(), 19)->geometry(), Pixels(font, 112, 34, 50, 14));
    EXPECT_EQ(dialog->size(), Pixels(font, 0, 0, 167, 83).size());
    EXPECT_EQ(dialog->pos(),
              owner.mapToGlobal(QPoint(0, 0)) + Pixels(font, 50, 15, 0, 0).topLeft());
    EXPECT_EQ(dialog->parentWidget(), &owner);
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
  }
}

// The label has 100 of the dialog's 120 units. If its text needs 600 pixels, a unit across has to
// become 6 pixels, which makes the dialog about 720 wide and the 50-unit button about 300. Units
// down keep the size the font gives them.
TEST(DialogBuilder, ALabelTooNarrowForItsTextWidensTheWholeDialog) {
  const QString text =
      QStringLiteral("There are some temporary files on your computer that were left behind");
  auto dialog =
      BuildDialog(*ParseDialogTemplate(QStringLiteral("DIALOG D 0 0 120 40\n"
                                                      "CONTROL static -1 \"%1\" 10 5 100 8\n"
                                                      "CONTROL button 2 \"&Cancel\" 10 20 50 14\n")
                                           .arg(text)),
                  nullptr);
  auto* label = dialog->findChild<QLabel*>();
  const int textWidth = QFontMetrics(label->font()).horizontalAdvance(text);
  // Guards the premise: if the text fitted anyway, the checks below would pass without any
  // widening.
  ASSERT_GT(textWidth,
            Pixels(dialog->font(), 0, 0, 100, 0).width());  // the unwidened unit is too narrow
  EXPECT_GE(label->width(), textWidth);
  // The upper bound keeps the widening to what the text needs, with one pixel left for rounding.
  EXPECT_LE(label->width(), textWidth + 1);
  // The label's width is already rounded, and scaling it up by 120/100 enlarges that error, hence
  // the tolerance of 2 pixels.
  EXPECT_NEAR(dialog->width(), label->width() * 120.0 / 100, 2);  // everything across grew alike
  EXPECT_NEAR(ControlById(dialog.get(), 2)->width(), label->width() * 50.0 / 100, 2);
  EXPECT_EQ(label->height(), Pixels(dialog->font(), 0, 0, 0, 8).height());  // nothing down did
}

// Four actions have to give four commands in the same order. Escape and the close box both arrive
// as kCancelButton even though this template has no such button, and neither hides the dialog by
// itself.
TEST(DialogBuilder, ButtonsEscapeAndTheCloseBoxArriveAsCommandsAndTheOwnerEndsTheDialog) {
  auto dialog = BuildDialog(Parse("DIALOG D 0 0 100 50\n"
                                  "STYLE caption sysmenu\n"
                                  "CONTROL defbutton 1 \"&OK\" 5 5 40 14\n"
                                  "CONTROL button 19 \"&Help\" 50 5 40 14\n"
                                  "CONTROL autocheckbox 30 \"&Detail\" 5 25 60 10\n"),
                            nullptr);
  QSignalSpy commands(dialog.get(), &TemplateDialog::Command);
  dialog->show();
  testing::ClickControl(dialog.get(), 19);
  testing::ClickControl(dialog.get(), 30);
  QTest::keyClick(dialog.get(), Qt::Key_Escape);
  dialog->close();
  ASSERT_EQ(commands.count(), 4);
  EXPECT_EQ(commands[0][0].toInt(), 19);
  EXPECT_EQ(commands[1][0].toInt(), 30);
  EXPECT_EQ(commands[2][0].toInt(), kCancelButton);
  EXPECT_EQ(commands[3][0].toInt(), kCancelButton);
  EXPECT_TRUE(dialog->isVisible());  // nothing ends it but its owner

  // The dialog is hidden first because exec() shows it anew as a modal one. Connecting Command to
  // done() makes the owner's decision explicit: the id of the pressed button becomes the result
  // that exec() returns.
  dialog->hide();
  QObject::connect(dialog.get(), &TemplateDialog::Command, dialog.get(), &QDialog::done);
  // Has to be arranged before exec(), which does not return until the dialog is done.
  testing::PressOnNextModal(19);
  EXPECT_EQ(dialog->exec(), 19);
}

// A control marked "group" starts a new group that runs up to the next one so marked. So 11, 12
// and 13 belong together although a static stands between them, while 21 and 22, not marked
// themselves, fall into the group that the second group box starts.
TEST(DialogBuilder, RadioButtonsFormTheGroupsThatTheirGroupStartsGive) {
  auto dialog = BuildDialog(Parse("DIALOG D 0 0 200 100\n"
                                  "CONTROL groupbox -1 \" Primary \" 2 2 90 60 group\n"
                                  "CONTROL autoradio 11 \"One\" 5 10 60 10 group\n"
                                  "CONTROL autoradio 12 \"Two\" 5 22 60 10\n"
                                  "CONTROL static -1 \"between\" 5 34 60 8\n"
                                  "CONTROL autoradio 13 \"Three\" 5 46 60 10\n"
                                  "CONTROL groupbox -1 \" Secondary \" 100 2 90 60 group\n"
                                  "CONTROL autoradio 21 \"Four\" 105 10 60 10\n"
                                  "CONTROL autoradio 22 \"Five\" 105 22 60 10\n"),
                            nullptr);
  auto radio = [&](int id) { return ControlAs<QRadioButton>(dialog.get(), id); };
  radio(11)->click();
  radio(21)->click();
  radio(13)->click();  // the same group as 11, across the static between them
  EXPECT_FALSE(radio(11)->isChecked());
  EXPECT_TRUE(radio(13)->isChecked());
  EXPECT_TRUE(radio(21)->isChecked());
  radio(22)->click();
  EXPECT_FALSE(radio(21)->isChecked());
  EXPECT_TRUE(radio(13)->isChecked());
  radio(13)->click();  // clicking the checked button keeps it checked
  EXPECT_TRUE(radio(13)->isChecked());

  // Checks 12 and clears the others from 11 to 13, in one call.
  CheckRadioButton(dialog.get(), 11, 13, 12);
  EXPECT_TRUE(radio(12)->isChecked());
  EXPECT_FALSE(radio(13)->isChecked());
  // The id 0 lies outside the range, so all three are cleared. Button 22 is outside the range too
  // and keeps its check.
  CheckRadioButton(dialog.get(), 11, 13, 0);  // none: what an exclusive group cannot do itself
  EXPECT_FALSE(radio(11)->isChecked() || radio(12)->isChecked() || radio(13)->isChecked());
  EXPECT_TRUE(radio(22)->isChecked());
}

// Shows a form whose order of controls is what the tests rely on: a mnemonic on a label or group
// box leads to the first control after it in the template that accepts the focus. The icon, and
// the static after "Fish && &Chips", are there to be skipped.
class MnemonicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form_.reset(BuildForm(Parse("DIALOG F 0 0 200 120\n"
                                "CONTROL static -1 \"&Name\" 5 5 60 8\n"
                                "CONTROL icon -1 \"LOCKANDKEYICON\" 70 5 18 20\n"
                                "CONTROL edit 10 \"\" 5 30 80 12\n"
                                "CONTROL groupbox -1 \" &Par\" 5 45 150 40\n"
                                "CONTROL edit 1022 \"\" 10 60 20 12\n"
                                "CONTROL static -1 \"Fish && &Chips\" 5 90 80 8\n"
                                "CONTROL static -1 \"no mnemonic &&\" 90 90 80 8\n"
                                "CONTROL button 20 \"E&xit\" 5 100 40 14\n"
                                "CONTROL static -1 \"&Orphan\" 90 100 80 8\n"),
                          nullptr));
    // Key presses with Alt and the focus widget depend on the form being the active window, so no
    // test starts before it is.
    form_->show();
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  }
  // Compares with the stored text, ampersands included, so "&Name" is found only while the label
  // still has its mnemonic. Gives null when no label matches.
  QLabel* LabelWithText(const QString& text) {
    for (auto* label : form_->findChildren<QLabel*>()) {
      if (label->text() == text) return label;
    }
    return nullptr;
  }
  // The form is built without a parent, so the fixture owns it.
  std::unique_ptr<TemplateForm> form_;
};

TEST_F(MnemonicTest, LabelAndGroupBoxMnemonicsMoveTheFocusToTheNextControlThatTakesIt) {
  QWidget* name = ControlById(form_.get(), 10);
  QWidget* par = ControlById(form_.get(), 1022);
  ASSERT_TRUE(LabelWithText(QStringLiteral("&Name")));
  EXPECT_EQ(LabelWithText(QStringLiteral("&Name"))->buddy(), name);  // past the icon
  // The doubled ampersand is a literal one and the mnemonic is C. The next static cannot take the
  // focus, so the buddy is button 20.
  EXPECT_EQ(LabelWithText(QStringLiteral("Fish && &Chips"))->buddy(), ControlById(form_.get(), 20));

  // P comes before N so that the focus is on the group box's field when N is pressed, and the
  // second check sees a real move.
  QTest::keyClick(form_.get(), Qt::Key_P, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), par);
  QTest::keyClick(form_.get(), Qt::Key_N, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), name);
}

// A QLabel without a buddy draws its ampersands as they are. "&Orphan" is the last control, with
// nothing after it to focus, so the ampersand has to be taken out; "&&" without a mnemonic
// likewise has to become a single "&".
TEST_F(MnemonicTest, AMnemonicWithNothingToFocusIsShownAsPlainText) {
  EXPECT_TRUE(LabelWithText(QStringLiteral("Orphan")));
  EXPECT_TRUE(LabelWithText(QStringLiteral("no mnemonic &")));
}

// A QLabel left to guess the format could take text with angle brackets for markup and drop part
// of it. The text is set after building, so the plain format has to be fixed on the label itself.
TEST(DialogBuilder, StaticTextsShowMarkupAsTyped) {
  auto dialog = BuildDialog(
      Parse("DIALOG D 0 0 100 50\nCONTROL static 1012 \"\" 5 5 90 8 center\n"), nullptr);
  auto* counts = ControlAs<QLabel>(dialog.get(), 1012);
  counts->setText(QStringLiteral("<2> Vernmark"));
  EXPECT_EQ(counts->textFormat(), Qt::PlainText);
  EXPECT_TRUE(counts->alignment().testFlag(Qt::AlignHCenter));
}

}  // namespace
}  // namespace vernmark
