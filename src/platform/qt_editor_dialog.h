// What the editing dialogs share: their OK, Cancel and Help buttons, the
// end of an OK that the core accepted or the focus on the field it refused,
// (work to do once the dialog is on screen: platform/qt_dialog_run.h).
#pragma once

#include <functional>

#include "platform/ok_outcome.h"
#include "platform/qt_dialog_run.h"
#include "platform/qt_template_surface.h"

namespace vernmark {

// OK (1) runs ok; Cancel (2, also the Escape key and the close box) ends the
// dialog with cancelResult; Help (19) opens the help topic of the context
// and leaves the dialog open.
void ConnectEditorButtons(TemplateDialog& dialog, unsigned helpContext, std::function<void()> ok,
                          int cancelResult);

// An accepted OK ends the dialog with 0; a refused one leaves it open with
// the focus on the field complained about, if the core named one.
void ApplyOkOutcome(TemplateDialog& dialog, const OkOutcome& outcome);

}  // namespace vernmark
