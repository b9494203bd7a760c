// The list of the chooser (combo box 1131 of the simple kind) as a user
// works it: typing in the edit field above the list picks the entry, and
// the list grows with the dialog.
#pragma once

#include <QDialog>

#include "platform/qt_simple_combo_box.h"

namespace vernmark {

// The first entry that begins with the text, letter case ignored; -1 when
// none does or the text is empty.
int FirstEntryStartingWith(const TextList& list, const QString& text);

// Typing in the edit field selects the first entry that begins with what it
// holds, as a combo box's edit field does, so that Enter then opens that
// entry; the field keeps what was typed. While no entry begins so, nothing
// is selected. Up, Down, Page Up and Page Down in the field move the
// selection in the list (from the first entry when none is selected).
void SelectEntriesAsTyped(SimpleComboBox& combo);

// Lets the user make the dialog larger than its template, never smaller:
// the list (and the label above it, as wide as the list) grows with the
// dialog, and the controls to the right of the list keep their distance
// from its right edge. When the program itself widens the dialog to fit a
// text, that size becomes the smallest.
void GrowListWithDialog(QDialog& dialog, QWidget& listControl);

}  // namespace vernmark
