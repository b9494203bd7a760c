#include "platform/qt_template_mnemonics.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QShortcutEvent>

#include "platform/qt_control_factory.h"
#include "platform/qt_mnemonic_group_box.h"

namespace vernmark {
namespace {

// The first control after position `index` that takes the focus.
QWidget* NextFocusTarget(const DialogTemplate& dialog, const std::vector<QWidget*>& widgets,
                         std::size_t index) {
  for (std::size_t next = index + 1; next < dialog.controls.size(); ++next) {
    if (TakesFocus(dialog.controls[next].kind)) return widgets[next];
  }
  return nullptr;
}

void ConnectMnemonic(const ControlTemplate& control, QWidget* widget, QWidget* target) {
  if (control.kind == ControlKind::kGroupBox) {
    static_cast<MnemonicGroupBox*>(widget)->setBuddy(target);
    return;
  }
  auto* label = qobject_cast<QLabel*>(widget);
  if (!label) return;
  if (target) {
    label->setBuddy(target);
  } else {
    label->setText(WithoutMnemonic(control.text));
  }
}

// A button's own mnemonic (Alt and its letter) clicks it at once, as a
// dialog's button does; Qt's button would first show itself pressed for
// 100 ms. A letter that more than one control claims still only moves the
// focus from one to the next, as Qt does it.
class ImmediateMnemonicClick : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Shortcut) return QObject::eventFilter(watched, event);
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (button == nullptr || static_cast<QShortcutEvent*>(event)->isAmbiguous())
      return QObject::eventFilter(watched, event);
    // A check box or radio button takes the focus, as Qt's click gives it.
    if (button->isCheckable() && (button->focusPolicy() & Qt::ClickFocus))
      button->setFocus(Qt::ShortcutFocusReason);
    button->click();
    return true;
  }
};

bool IsButton(ControlKind kind) {
  return kind == ControlKind::kPushButton || kind == ControlKind::kDefaultButton ||
         kind == ControlKind::kAutoRadio || kind == ControlKind::kAutoCheckBox;
}

}  // namespace

bool HasMnemonic(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != u'&') continue;
    if (text[i + 1] != u'&') return true;
    ++i;
  }
  return false;
}

QString WithoutMnemonic(const QString& text) {
  QString shown;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'&' && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  return shown;
}

void ConnectMnemonics(const DialogTemplate& dialog, const std::vector<QWidget*>& widgets) {
  ImmediateMnemonicClick* clicks = nullptr;
  for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
    const ControlTemplate& control = dialog.controls[i];
    if (IsButton(control.kind) && HasMnemonic(control.text) && widgets[i] != nullptr) {
      if (clicks == nullptr) clicks = new ImmediateMnemonicClick(widgets[i]->parentWidget());
      widgets[i]->installEventFilter(clicks);
      continue;
    }
    const bool labelKind =
        control.kind == ControlKind::kStatic || control.kind == ControlKind::kGroupBox;
    if (!labelKind || control.styles.testFlag(ControlStyle::kNoPrefix) ||
        !control.text.contains(u'&')) {
      continue;
    }
    QWidget* target = HasMnemonic(control.text) ? NextFocusTarget(dialog, widgets, i) : nullptr;
    ConnectMnemonic(control, widgets[i], target);
  }
}

}  // namespace vernmark
