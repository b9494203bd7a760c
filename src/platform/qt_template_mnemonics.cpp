#include "platform/qt_template_mnemonics.h"

#include <QLabel>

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
  for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
    const ControlTemplate& control = dialog.controls[i];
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
