// The program's message boxes on QMessageBox: a box style (the icon and
// button values of host.h) gives the icon and the buttons, and the button
// pressed gives the result 1 (OK), 2 (Cancel), 6 (Yes) or 7 (No).
#pragma once

#include <QMessageBox>
#include <QString>
#include <memory>

namespace vernmark {

// The box for a style, not yet shown: 0x10 stop icon, 0x20 question,
// 0x30 exclamation, 0x40 information; buttons OK (0x00), OK and Cancel
// (0x01), Yes, No and Cancel (0x03) or Yes and No (0x04). The first button
// is the default. Modal to the owner, or to the whole program without one.
std::unique_ptr<QMessageBox> CreateMessageBox(QWidget* owner, const QString& text,
                                              const QString& caption, unsigned style);

// Shows the box until a button is pressed and returns the button's result.
// Escape and the close box give the result of Cancel when the box has one,
// of No in a Yes and No box, and of OK in an OK box.
int RunMessageBox(QMessageBox& box);

}  // namespace vernmark
