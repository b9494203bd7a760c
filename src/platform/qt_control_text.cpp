#include "platform/qt_control_text.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "platform/qt_template_surface.h"
#include "platform/qt_text_fit.h"
#include "platform/qt_windows1252.h"

namespace vernmark {

void SetControlText(const QWidget* surface, int controlId, const std::string& text) {
  QWidget* control = ControlById(surface, controlId);
  const QString shown = FromWindows1252(text);
  if (auto* label = qobject_cast<QLabel*>(control)) {
    label->setText(shown);
    FitControlText(label);
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    button->setText(shown);
  } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    edit->setText(shown);
  } else if (auto* box = qobject_cast<QGroupBox*>(control)) {
    box->setTitle(shown);
  }
}

std::string ControlText(const QWidget* surface, int controlId) {
  QWidget* control = ControlById(surface, controlId);
  if (auto* edit = qobject_cast<QLineEdit*>(control)) return ToWindows1252(edit->text());
  if (auto* label = qobject_cast<QLabel*>(control)) return ToWindows1252(label->text());
  if (auto* button = qobject_cast<QAbstractButton*>(control)) return ToWindows1252(button->text());
  if (auto* box = qobject_cast<QGroupBox*>(control)) return ToWindows1252(box->title());
  return {};
}

void FocusControl(const QWidget* surface, int controlId) {
  if (QWidget* control = ControlById(surface, controlId)) control->setFocus(Qt::OtherFocusReason);
}

}  // namespace vernmark
