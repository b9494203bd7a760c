// The texts of a dialog's controls as the core holds them (Windows-1252
// bytes): labels, buttons, group box titles and edit fields, found by id.
#pragma once

#include <QWidget>
#include <string>

namespace vernmark {

// Shows the text in the control; a surface without that control is left
// as it is. A static that its text does not fit grows (qt_text_fit.h).
void SetControlText(const QWidget* surface, int controlId, const std::string& text);

// What the control holds; empty when the surface has no such control.
std::string ControlText(const QWidget* surface, int controlId);

// Gives the control the keyboard focus.
void FocusControl(const QWidget* surface, int controlId);

}  // namespace vernmark
