// The editors that the chooser opens, as the window program runs them: the
// player, flight and group editors and score entry, each a modal dialog
// owned by the chooser.
#pragma once

#include <cstdint>

#include "editing/entity_edit.h"

namespace vernmark {

class QtEditorRunner : public EditorRunner {
 public:
  int RunEditor(EditorDialog editor, WindowHandle owner, std::uint16_t ordinal) override;
};

}  // namespace vernmark
