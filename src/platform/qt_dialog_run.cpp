/*
 * Runs a template dialog modally from building it to its result, with helpers for work that must
 * wait for the event loop and for Enter in a list. Handlers are connected and the first fill is
 * queued before exec() blocks.
 */
#include "platform/qt_dialog_run.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMetaObject>

#include "platform/qt_dialog_builder.h"

namespace vernmark {
namespace {

class EnterActivates : public QObject {
 public:
  EnterActivates(QObject* parent, std::function<void()> activate)
      : QObject(parent), activate_(std::move(activate)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        activate_();
        // Reports the key as handled, so it goes no further and cannot press the default button as
        // well.
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> activate_;
};

}  // namespace

int RunTemplateDialog(const QString& templateName, QWidget* owner,
                      const std::function<void(TemplateDialog&, int)>& onCommand,
                      const std::function<void(TemplateDialog&)>& afterShown, int fallback) {
  std::unique_ptr<TemplateDialog> dialog = BuildDialog(templateName, owner);
  if (!dialog) return fallback;
  TemplateDialog& shown = *dialog;
  // Capturing the handlers by reference works because exec() returns before this function's
  // arguments go away.
  QObject::connect(&shown, &TemplateDialog::Command, &shown,
                   [&shown, &onCommand](int id) { onCommand(shown, id); });
  if (afterShown) RunWhenShown(&shown, [&shown, &afterShown] { afterShown(shown); });
  return shown.exec();
}

void RunWhenShown(QWidget* dialog, std::function<void()> action) {
  QMetaObject::invokeMethod(dialog, std::move(action), Qt::QueuedConnection);
}

void ActivateListOnEnter(QWidget* list, const std::function<void()>& activate) {
  // The list is the filter's parent and deletes it; a null list is ignored.
  if (list != nullptr) list->installEventFilter(new EnterActivates(list, activate));
}

}  // namespace vernmark
