// Keeping a draw: its groups written into the working file as the group
// and player editors would write them, in one working-file session. Each
// group record gets its starting hole and tee time (a new one also its id,
// the smallest free, and its name); each player whose group changed gets
// the group's id; the groups left without players are deleted; the groups
// are sorted by name as the editors keep them. A failure stops at the
// failing step, after the file layer's message.
#pragma once

#include "base/file_handle.h"
#include "editing/draw_field.h"
#include "editing/draw_plan.h"

namespace vernmark {

Status WriteDraw(const DrawField& field, const DrawPlan& plan);

}  // namespace vernmark
