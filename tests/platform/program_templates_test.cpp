// The templates compiled into the program: present, well formed, built into
// dialogs whose every control is found by its id.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <set>

#include "platform/qt_dialog_builder.h"
#include "platform/qt_program_resources.h"
#include "platform/qt_simple_combo_box.h"
#include "platform/qt_windows1252_validator.h"

namespace vernmark {
namespace {

const QStringList kRequiredTemplates = {
    QStringLiteral("MAINDIALOG"),           QStringLiteral("ABOUTDIALOG"),
    QStringLiteral("CLEANUPDIALOG"),        QStringLiteral("LOADTOURNAMENTDIALOG"),
    QStringLiteral("COPYTOURNAMENTDIALOG"), QStringLiteral("ENTERPASSWORDDIALOG"),
    QStringLiteral("PASSWORDDIALOG"),
};

DialogTemplate Load(const QString& name) {
  QString error;
  auto dialog = LoadDialogTemplate(name, &error);
  EXPECT_TRUE(dialog) << error.toStdString();
  return dialog ? *dialog : DialogTemplate{};
}

TEST(ProgramTemplates, EveryTemplateIsWellFormedNamedAfterItsFileAndHasItsIcons) {
  const QStringList names = DialogTemplateNames();
  for (const QString& required : kRequiredTemplates)
    EXPECT_TRUE(names.contains(required)) << required.toStdString();
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    const DialogTemplate dialog = Load(name);
    EXPECT_EQ(dialog.name, name);
    std::set<int> ids;
    for (const ControlTemplate& control : dialog.controls) {
      if (control.id != kNoControlId) {
        EXPECT_TRUE(ids.insert(control.id).second) << "id " << control.id << " twice";
      }
      if (control.kind == ControlKind::kIcon) {
        EXPECT_FALSE(LoadIconPixmap(control.text).isNull()) << control.text.toStdString();
      }
    }
  }
  EXPECT_FALSE(LoadIconPixmap(QStringLiteral("MainIcon")).isNull());  // the window's icon
  EXPECT_TRUE(LoadIconPixmap(QStringLiteral("NOSUCHICON")).isNull());
}

// Whether the widget is what a control of that kind becomes, with its text.
bool IsWidgetOf(const ControlTemplate& control, QWidget* widget) {
  auto buttonText = [&] { return qobject_cast<QAbstractButton*>(widget)->text() == control.text; };
  switch (control.kind) {
    case ControlKind::kStatic:
      return qobject_cast<QLabel*>(widget) &&
             qobject_cast<QLabel*>(widget)->textFormat() == Qt::PlainText;
    case ControlKind::kIcon:
      return qobject_cast<QLabel*>(widget) && !qobject_cast<QLabel*>(widget)->pixmap().isNull();
    case ControlKind::kFrame:
      return qobject_cast<QFrame*>(widget) != nullptr;
    case ControlKind::kEdit:
      return qobject_cast<QLineEdit*>(widget) && qobject_cast<const Windows1252Validator*>(
                                                     qobject_cast<QLineEdit*>(widget)->validator());
    case ControlKind::kPushButton:
      return qobject_cast<QPushButton*>(widget) && buttonText() &&
             !qobject_cast<QPushButton*>(widget)->isDefault();
    case ControlKind::kDefaultButton:
      return qobject_cast<QPushButton*>(widget) && buttonText() &&
             qobject_cast<QPushButton*>(widget)->isDefault();
    case ControlKind::kGroupBox:
      return qobject_cast<QGroupBox*>(widget) &&
             qobject_cast<QGroupBox*>(widget)->title() == control.text;
    case ControlKind::kAutoRadio:
      return qobject_cast<QRadioButton*>(widget) && buttonText();
    case ControlKind::kAutoCheckBox:
      return qobject_cast<QCheckBox*>(widget) && buttonText();
    case ControlKind::kListBox:
      return qobject_cast<QListWidget*>(widget) != nullptr;
    case ControlKind::kComboBox:
      return qobject_cast<QComboBox*>(widget) || qobject_cast<SimpleComboBox*>(widget);
    case ControlKind::kHorizontalScrollBar:
    case ControlKind::kVerticalScrollBar:
      return qobject_cast<QScrollBar*>(widget) != nullptr;
  }
  return false;
}

TEST(ProgramTemplates, BuiltDialogsFindEveryControlByIdAsTheWidgetOfItsKind) {
  for (const QString& name : DialogTemplateNames()) {
    SCOPED_TRACE(name.toStdString());
    const DialogTemplate dialog = Load(name);
    auto built = BuildDialog(name, nullptr);
    ASSERT_TRUE(built);
    EXPECT_EQ(built->windowTitle(), dialog.caption);
    for (const ControlTemplate& control : dialog.controls) {
      if (control.id == kNoControlId) continue;
      QWidget* widget = ControlById(built.get(), control.id);
      ASSERT_TRUE(widget) << "no control " << control.id;
      EXPECT_EQ(ControlId(widget), control.id);
      EXPECT_TRUE(IsWidgetOf(control, widget))
          << "control " << control.id << " is a " << widget->metaObject()->className();
    }
  }
}

TEST(ProgramTemplates, PasswordEntriesAreInCapitalsAndOnlyTheGateHidesThem) {
  struct Case {
    const char* templateName;
    QLineEdit::EchoMode echo;
  };
  const Case cases[] = {{"ENTERPASSWORDDIALOG", QLineEdit::Password},
                        {"PASSWORDDIALOG", QLineEdit::Normal}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.templateName);
    auto dialog = BuildDialog(QString::fromLatin1(c.templateName), nullptr);
    auto* edit = ControlAs<QLineEdit>(dialog.get(), 1003);
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->echoMode(), c.echo);
    edit->insert(QStringLiteral("golf"));
    EXPECT_EQ(edit->text(), QStringLiteral("GOLF"));
  }
}

TEST(ProgramTemplates, CleanUpQuestionHasNoCloseBoxAndOtherDialogsDo) {
  auto cleanUp = BuildDialog(QStringLiteral("CLEANUPDIALOG"), nullptr);
  EXPECT_TRUE(cleanUp->windowFlags().testFlag(Qt::WindowTitleHint));
  EXPECT_FALSE(cleanUp->windowFlags().testFlag(Qt::WindowCloseButtonHint));
  auto load = BuildDialog(QStringLiteral("LOADTOURNAMENTDIALOG"), nullptr);
  EXPECT_TRUE(load->windowFlags().testFlag(Qt::WindowCloseButtonHint));
  EXPECT_EQ(load->minimumSize(), load->maximumSize());  // a dialog frame does not size
}

}  // namespace
}  // namespace vernmark
