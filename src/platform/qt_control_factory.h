// Makes the widget of one control of a dialog template, with the styles of
// its kind; placing it, grouping and mnemonics are the builder's.
#pragma once

#include <QWidget>

#include "platform/qt_dialog_template.h"

namespace vernmark {

// The new control, a child of the surface, carrying its id:
//   static -> QLabel (plain text, top-aligned, word-wrapped)
//   frame -> QFrame, icon -> QLabel with the named icon
//   edit -> QLineEdit with a Windows1252Validator
//   button, defbutton -> QPushButton, groupbox -> MnemonicGroupBox
//   autoradio -> QRadioButton, autocheckbox -> QCheckBox
//   listbox -> QListWidget
//   combobox -> QComboBox (dropdown, dropdownlist) or SimpleComboBox (simple)
//   hscrollbar, vscrollbar -> QScrollBar
QWidget* CreateControl(const ControlTemplate& control, QWidget* surface);

// Whether a control of this kind takes the keyboard focus, and so can be
// the target of a label's mnemonic.
bool TakesFocus(ControlKind kind);

}  // namespace vernmark
