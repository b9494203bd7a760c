// A draw made ready to be kept: each group with its start, in start order,
// the group record it goes into, and the groups it leaves without players.
// The groups the draw keeps (Keep groups, or the groups with players when
// only players without a group are drawn) stay in their own records; every
// other group of the draw takes over an existing group record that no kept
// group holds, in start order, and keeps its name and entry code; the rest
// are new records named by their start. Existing groups that end without
// players are deleted.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "editing/draw.h"
#include "editing/draw_field.h"
#include "editing/tee_start.h"

namespace vernmark {

struct PlannedGroup {
  std::vector<std::size_t> players;   // the field's players, in name order
  std::optional<std::size_t> record;  // the field's group whose record it takes; none: new
  std::string name;
  std::string startingHole;
  std::string teeTime;
};

struct DrawPlan {
  std::vector<PlannedGroup> groups;  // in start order
  std::vector<std::size_t> emptied;  // the field's groups to delete
};

// The groups with their start (a start that StartComplaint accepts).
DrawPlan PlanDraw(const DrawField& field, const std::vector<DrawnGroup>& drawn,
                  const StartChoice& start);

}  // namespace vernmark
