// Running one of the program's dialogs from its template: builds it owned by
// the given window, hands every command (button id, 2 for Escape) to the
// dialog's own handler, and returns the value the handler ended it with.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

#include "platform/qt_template_surface.h"

namespace vernmark {

// The handler ends the dialog with dialog.done(result); a command it does
// not end the dialog on leaves it open. afterShown runs once the dialog is
// on screen (the fill of its lists). Returns fallback when the template
// cannot be built.
int RunTemplateDialog(const QString& templateName, QWidget* owner,
                      const std::function<void(TemplateDialog&, int)>& onCommand,
                      const std::function<void(TemplateDialog&)>& afterShown = {},
                      int fallback = -1);

// Runs the action from the dialog's own event loop, once the dialog is on
// screen (the fill of its lists); call it before exec().
void RunWhenShown(QWidget* dialog, std::function<void()> action);

// Lets Enter in a list act as a double click on it, as the program's lists
// that open something always have: calls activate instead of the dialog's
// default button.
void ActivateListOnEnter(QWidget* list, const std::function<void()>& activate);

}  // namespace vernmark
