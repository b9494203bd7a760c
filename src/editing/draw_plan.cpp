#include "editing/draw_plan.h"

#include <algorithm>
#include <numeric>

namespace vernmark {

DrawPlan PlanDraw(const DrawField& field, const std::vector<DrawnGroup>& drawn,
                  const StartChoice& start) {
  const std::vector<GroupStart> starts = GroupStarts(drawn.size(), start, field.par);
  std::vector<std::size_t> order(drawn.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return StartBefore(starts[a], starts[b]); });

  std::vector<bool> taken(field.groups.size(), false);
  for (const DrawnGroup& group : drawn) {
    if (group.existing) taken[*group.existing] = true;
  }
  std::size_t nextFree = 0;
  auto takeFree = [&]() -> std::optional<std::size_t> {
    while (nextFree < field.groups.size() && taken[nextFree]) ++nextFree;
    if (nextFree == field.groups.size()) return std::nullopt;
    taken[nextFree] = true;
    return nextFree++;
  };

  DrawPlan plan;
  for (const std::size_t g : order) {
    PlannedGroup planned;
    planned.players = drawn[g].players;
    planned.record = drawn[g].existing ? drawn[g].existing : takeFree();
    planned.name = planned.record ? field.groups[*planned.record].name : starts[g].name;
    planned.startingHole = starts[g].startingHole;
    planned.teeTime = starts[g].teeTime;
    plan.groups.push_back(std::move(planned));
  }
  for (std::size_t g = 0; g < field.groups.size(); ++g) {
    if (!taken[g]) plan.emptied.push_back(g);
  }
  return plan;
}

}  // namespace vernmark
