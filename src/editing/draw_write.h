// Keeping a draw: its groups written into the working file as the group
// and player editors would write them, in one working-file session. Each
// group record gets its starting hole and tee time (a new one also its id,
// the smallest free, and its name); each player whose group changed gets
// the group's id; the groups left without players are deleted; the groups
// are sorted by name as the editors keep them. A failure stops at the
// failing step, after the file layer's message.
#pragma once

#include <vector>

#include "base/file_handle.h"
#include "editing/draw_field.h"
#include "editing/draw_plan.h"

namespace vernmark {

Status WriteDraw(const DrawField& field, const DrawPlan& plan);

// The same draw kept in records in memory (a tournament's flights, players
// and groups in record order, the field read from them by DrawFieldOf): the
// records end as the working file would after WriteDraw, the new groups
// appended, the emptied ones taken out, the groups in name order among the
// places groups take. kFailed after "No group id is free for the draw's new
// groups." (a tournament of tens of thousands of groups).
Status ApplyDraw(const DrawField& field, const DrawPlan& plan,
                 std::vector<TournamentRecord>& records);

}  // namespace vernmark
