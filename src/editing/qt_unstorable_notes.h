// The editors' text fields on screen: each keeps every character typed or
// pasted, and while one holds characters that a record text cannot (see
// unstorable_text.h), a note under it names them. The controls below the
// field, in its column, move down to make room for the note and the dialog
// grows; when the field holds none any more, the note goes and they move
// back. OK then refuses such a field with its message.
#pragma once

#include <QLabel>
#include <QWidget>
#include <span>

#include "editing/unstorable_text.h"

namespace vernmark {

// Sets the fields of the editor up so: their template's validator, which
// leaves such characters out, is taken off them.
void KeepUnstorableCharactersNoted(QWidget& editor, std::span<const NamedTextField> fields);

// What the fields hold that a record text cannot, by edit id.
UnstorableCharacters UnstorableCharactersIn(const QWidget& editor,
                                            std::span<const NamedTextField> fields);

// The note under a field while it shows, else nullptr.
QLabel* VisibleUnstorableNote(const QWidget& field);

}  // namespace vernmark
