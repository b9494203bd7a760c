/*
 * Gives editor dialogs their shared OK, Cancel and Help behaviour. Cancel and Help are dealt with
 * here, while OK goes to the editor's own callback, whose outcome can then either end the dialog
 * or send the focus to a control.
 */
#include "platform/qt_editor_dialog.h"

#include <utility>

#include "platform/dialog_button_ids.h"
#include "platform/host.h"
#include "platform/qt_control_text.h"
#include "platform/qt_host.h"
#include "platform/qt_key_filter.h"

namespace vernmark {

void ConnectEditorButtons(TemplateDialog& dialog, unsigned helpContext, std::function<void()> ok,
                          int cancelResult) {
  TemplateDialog* editor = &dialog;
  QObject::connect(editor, &TemplateDialog::Command, editor,
                   [editor, helpContext, ok = std::move(ok), cancelResult](int id) {
                     switch (id) {
                       case kOkButton:
                         // Nothing here closes the dialog after OK; it stays open unless the
                         // callback ends it.
                         ok();
                         break;
                       case kCancelButton:
                         editor->done(cancelResult);
                         break;
                       case kHelpButton:
                         CurrentHost().Help(HandleOf(editor), HelpCommand::kContext, helpContext);
                         break;
                       default:
                         break;
                     }
                   });
}

void ApplyOkOutcome(TemplateDialog& dialog, const OkOutcome& outcome) {
  // Ending the dialog takes precedence: a focus control in the same outcome is then ignored.
  if (outcome.endDialog) {
    dialog.done(0);
    return;
  }
  if (outcome.focusControl != kKeepFocus) FocusControl(&dialog, outcome.focusControl);
}

}  // namespace vernmark
