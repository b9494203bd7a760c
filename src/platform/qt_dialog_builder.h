// Turns a dialog template into widgets: a modal TemplateDialog for a dialog
// box, or a TemplateForm for a dialog-based window. Controls are placed from
// dialog units with the metrics of the dialog's font, are found by id
// (ControlById), and their clicks arrive as the surface's Command signal.
// Where the font is wider than the one the template was laid out for, the
// whole dialog grows across until every one-line label, radio button and
// check box shows its template text in full. Texts set later, while the
// dialog runs, are kept fitting too (platform/qt_text_fit.h).
//
// A static text or group box title with a mnemonic ("&Tournament Name")
// moves the focus to the next control after it that takes the focus. The
// automatic radio buttons between one group start and the next form one
// exclusive group.
#pragma once

#include <QString>
#include <QWidget>
#include <memory>

#include "platform/qt_dialog_template.h"
#include "platform/qt_template_surface.h"

namespace vernmark {

// A dialog modal to its owner (window-modal, so that a parentless help
// window stays usable), placed at the template's position relative to the
// owner's client area (relative to the screen without an owner), its client
// area of the template's size, with the caption, font and frame styles of
// the template.
std::unique_ptr<TemplateDialog> BuildDialog(const DialogTemplate& dialog, QWidget* owner);
// The same from the program's resources; nullptr (and a warning on the log)
// when the template is missing or malformed.
std::unique_ptr<TemplateDialog> BuildDialog(const QString& templateName, QWidget* owner);

// The window frame that a template's styles ask for: a caption bar, a close
// box with the system menu, minimize and maximize boxes. A main window built
// on a TemplateForm passes Qt::Window.
Qt::WindowFlags TemplateWindowFlags(const DialogTemplate& dialog, Qt::WindowType type);

// The controls of a template on a new form of the template's size; the form
// is a plain child widget (for example a main window's central widget). Its
// caption is the form's window title.
TemplateForm* BuildForm(const DialogTemplate& dialog, QWidget* parent);

}  // namespace vernmark
