#include "platform/qt_message_box.h"

#include <QAbstractButton>

#include "platform/host.h"

namespace vernmark {
namespace {

QMessageBox::Icon IconOf(unsigned style) {
  switch (style & kBoxIconMask) {
    case 0x10:
      return QMessageBox::Critical;
    case 0x20:
      return QMessageBox::Question;
    case 0x30:
      return QMessageBox::Warning;
    case 0x40:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

QMessageBox::StandardButtons ButtonsOf(unsigned style) {
  switch (style & kBoxButtonMask) {
    case kBoxOkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case kBoxYesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case kBoxYesNo:
      return QMessageBox::Yes | QMessageBox::No;
    default:
      return QMessageBox::Ok;
  }
}

int ResultOf(QMessageBox::StandardButton button) {
  switch (button) {
    case QMessageBox::Cancel:
      return kIdCancel;
    case QMessageBox::Yes:
      return kIdYes;
    case QMessageBox::No:
      return kIdNo;
    default:
      return kIdOk;
  }
}

QMessageBox::StandardButton EscapeButtonOf(QMessageBox::StandardButtons buttons) {
  if (buttons.testFlag(QMessageBox::Cancel)) return QMessageBox::Cancel;
  if (buttons.testFlag(QMessageBox::No)) return QMessageBox::No;
  return QMessageBox::Ok;
}

}  // namespace

std::unique_ptr<QMessageBox> CreateMessageBox(QWidget* owner, const QString& text,
                                              const QString& caption, unsigned style) {
  const QMessageBox::StandardButtons buttons = ButtonsOf(style);
  auto box = std::make_unique<QMessageBox>(IconOf(style), caption, text, buttons, owner);
  box->setTextFormat(Qt::PlainText);
  box->setDefaultButton(buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok);
  box->setEscapeButton(EscapeButtonOf(buttons));
  box->setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
  return box;
}

int RunMessageBox(QMessageBox& box) {
  box.exec();
  QAbstractButton* clicked = box.clickedButton();
  const QMessageBox::StandardButton button =
      clicked ? box.standardButton(clicked) : EscapeButtonOf(box.standardButtons());
  return ResultOf(button);
}

}  // namespace vernmark
