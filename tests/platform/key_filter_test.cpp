#include "platform/qt_key_filter.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>

#include "platform/dialog_button_ids.h"
#include "platform/qt_dialog_builder.h"
#include "platform/qt_dialog_template_parser.h"

namespace vernmark {
namespace {

// A small grid: the 18 hole fields, a default OK button and Help (19).
DialogTemplate GridTemplate() {
  QString text = QStringLiteral("DIALOG GRIDDIALOG 0 0 240 80\nSTYLE caption sysmenu\n");
  for (int hole = 0; hole < 18; ++hole) {
    text += QStringLiteral("CONTROL edit %1 \"\" %2 %3 20 12\n")
                .arg(kFirstHoleFieldId + hole)
                .arg(5 + (hole % 9) * 25)
                .arg(hole < 9 ? 5 : 25);
  }
  text += QStringLiteral(
      "CONTROL defbutton 1 \"&OK\" 5 50 50 14\n"
      "CONTROL button 19 \"&Help\" 60 50 50 14\n");
  return *ParseDialogTemplate(text);
}

class KeyFilterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qApp->installEventFilter(&filter_);
    dialog_ = BuildDialog(GridTemplate(), nullptr);
    dialog_->show();
    for (int id = kFirstHoleFieldId; id <= kLastHoleFieldId; ++id)
      Field(id)->setText(QString::number(id - 1021));
  }
  void TearDown() override { qApp->removeEventFilter(&filter_); }

  QLineEdit* Field(int id) const { return ControlAs<QLineEdit>(dialog_.get(), id); }
  // Presses a key in a widget that has the focus of its window.
  void PressIn(QWidget* widget, Qt::Key key) {
    widget->setFocus();
    QTest::keyClick(widget, key);
  }
  int CommandsWith(const QSignalSpy& spy, int id) const {
    int count = 0;
    for (const auto& arguments : spy) count += arguments[0].toInt() == id ? 1 : 0;
    return count;
  }

  DialogKeyFilter filter_;
  std::unique_ptr<TemplateDialog> dialog_;
};

TEST_F(KeyFilterTest, F1ActsAsTheHelpButtonOfTheDialogThatHasTheFocus) {
  QSignalSpy commands(dialog_.get(), &TemplateDialog::Command);
  PressIn(Field(1025), Qt::Key_F1);
  EXPECT_EQ(commands.count(), 0);  // the click follows once the key is handled
  QCoreApplication::processEvents();
  EXPECT_EQ(CommandsWith(commands, kHelpButton), 1);

  PressIn(ControlById(dialog_.get(), 1), Qt::Key_F1);  // from a button as well
  QCoreApplication::processEvents();
  EXPECT_EQ(CommandsWith(commands, kHelpButton), 2);
}

TEST_F(KeyFilterTest, F1InTheMainWindowFormActsAsItsHelpButton) {
  QWidget window;
  TemplateForm* form = BuildForm(GridTemplate(), &window);
  window.show();
  QSignalSpy commands(form, &TemplateForm::Command);
  PressIn(ControlById(form, 1030), Qt::Key_F1);
  QCoreApplication::processEvents();
  EXPECT_EQ(CommandsWith(commands, kHelpButton), 1);
}

TEST_F(KeyFilterTest, F1InAMessageBoxOverTheDialogLeavesTheDialogsHelpAlone) {
  QSignalSpy commands(dialog_.get(), &TemplateDialog::Command);
  QMessageBox box(QMessageBox::Information, QStringLiteral("Vernmark"), QStringLiteral("text"),
                  QMessageBox::Ok, dialog_.get());
  box.show();
  PressIn(box.button(QMessageBox::Ok), Qt::Key_F1);
  QCoreApplication::processEvents();
  EXPECT_EQ(CommandsWith(commands, kHelpButton), 0);
}

TEST_F(KeyFilterTest, EnterInAHoleFieldOfAGridMovesToTheNextFieldWithItsTextSelected) {
  RegisterHoleGrid(dialog_.get());
  QSignalSpy commands(dialog_.get(), &TemplateDialog::Command);
  const std::pair<int, int> steps[] = {{1022, 1023}, {1030, 1031}, {1031, 1032}, {1039, 1022}};
  for (const auto& [from, to] : steps) {
    SCOPED_TRACE(from);
    PressIn(Field(from), Qt::Key_Return);
    EXPECT_EQ(dialog_->focusWidget(), Field(to));
    EXPECT_EQ(Field(to)->selectedText(), Field(to)->text());
    EXPECT_TRUE(Field(to)->hasSelectedText());
  }
  PressIn(Field(1026), Qt::Key_Enter);  // the keypad's Enter too
  EXPECT_EQ(dialog_->focusWidget(), Field(1027));
  QCoreApplication::processEvents();
  EXPECT_EQ(CommandsWith(commands, kOkButton), 0);  // never the default button
}

TEST_F(KeyFilterTest, EnterKeepsItsMeaningOutsideARegisteredGrid) {
  QSignalSpy commands(dialog_.get(), &TemplateDialog::Command);
  PressIn(Field(1030), Qt::Key_Return);  // never registered
  EXPECT_EQ(dialog_->focusWidget(), Field(1030));
  EXPECT_EQ(CommandsWith(commands, kOkButton), 1);

  RegisterHoleGrid(dialog_.get());
  PressIn(ControlById(dialog_.get(), 19), Qt::Key_Return);  // not a hole field
  EXPECT_EQ(CommandsWith(commands, kHelpButton), 1);
}

TEST_F(KeyFilterTest, AltAndALabelsLetterMovesTheFocusPastTheFilter) {
  // Alt and a letter reaches the filter as a shortcut, not as a key press.
  const auto labelled =
      ParseDialogTemplate(QStringLiteral("DIALOG LABELDIALOG 0 0 120 40\nSTYLE caption sysmenu\n"
                                         "CONTROL edit 10 \"\" 5 5 50 12\n"
                                         "CONTROL static -1 \"&Select\" 5 20 40 8\n"
                                         "CONTROL edit 11 \"\" 50 20 50 12\n"));
  auto dialog = BuildDialog(*labelled, nullptr);
  dialog->show();
  dialog->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
  auto* first = ControlAs<QLineEdit>(dialog.get(), 10);
  first->setFocus();
  QTest::keyClick(dialog->windowHandle(), Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(dialog->focusWidget(), ControlById(dialog.get(), 11));
}

}  // namespace
}  // namespace vernmark
