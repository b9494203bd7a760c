// Mnemonics of a dialog's labels: "&" marks the letter that, with Alt,
// moves the focus; "&&" is an ampersand shown as one.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "platform/qt_dialog_template.h"

namespace vernmark {

// True for a text with a mnemonic: an "&" that is not doubled.
bool HasMnemonic(const QString& text);

// The text as shown with no mnemonic: "&&" gives "&", a single "&" goes.
QString WithoutMnemonic(const QString& text);

// Gives every static text and group box whose text has a mnemonic the next
// control after it that takes the focus (widgets[i] is the widget of
// control i). A label whose mnemonic has no such control shows its text
// without the mark.
void ConnectMnemonics(const DialogTemplate& dialog, const std::vector<QWidget*>& widgets);

}  // namespace vernmark
