#include "platform/qt_mnemonic_group_box.h"

#include <QEvent>

namespace vernmark {

MnemonicGroupBox::MnemonicGroupBox(const QString& title, QWidget* parent)
    : QGroupBox(title, parent) {}

bool MnemonicGroupBox::event(QEvent* event) {
  if (event->type() == QEvent::Shortcut && buddy_) {
    buddy_->setFocus(Qt::ShortcutFocusReason);
    return true;
  }
  return QGroupBox::event(event);
}

}  // namespace vernmark
