#include "scoring/scoring_method.h"

#include <algorithm>
#include <array>

#include "scoring/holes_played.h"
#include "scoring/par_bogey.h"
#include "scoring/score_computation.h"
#include "scoring/stableford.h"

namespace vernmark {
namespace {

// The texts of the "net score" buttons of Print Tournament Scores for a
// method that ranks by the net score.
constexpr const char* kNetPrimarySort = "Sort by &net score";
constexpr const char* kNetSecondarySort = "Sort by ne&t score";

// clang-format off
constexpr std::array<ScoringMethodRow, 6> kMethods{{
    {.id = kScratch, .name = "Scratch", .buttonText = "Scr&atch", .buttonId = 12,
     .scoreEntryCaption = "Edit Scores - No Handicap", .rankedBy = RankedBy::kFewerStrokes,
     .handicap = NoHandicap, .takesHandicapIndex = false, .usesSelectedHoles = false,
     .courseNeeds = kNeedsNothing, .recommendedAllowance = 0, .column = ResultColumn::kScore,
     .statusLabel = "Player Score: ", .primarySortText = kNetPrimarySort,
     .secondarySortText = kNetSecondarySort, .holeRule = nullptr, .playsAsTeams = true},
    {.id = kHandicap, .name = "Handicap", .buttonText = "Ha&ndicap", .buttonId = 13,
     .scoreEntryCaption = "Edit Scores - With Handicap", .rankedBy = RankedBy::kFewerStrokes,
     .handicap = TypedHandicap, .takesHandicapIndex = true, .usesSelectedHoles = false,
     .courseNeeds = kNeedsNothing, .recommendedAllowance = 95, .column = ResultColumn::kNet,
     .statusLabel = "Net: ", .primarySortText = kNetPrimarySort,
     .secondarySortText = kNetSecondarySort, .holeRule = nullptr, .playsAsTeams = true},
    {.id = kPeoriaRules, .name = "Peoria Rules", .buttonText = "Peo&ria Rules", .buttonId = 14,
     .scoreEntryCaption = "Edit Scores - Peoria Rules", .rankedBy = RankedBy::kFewerStrokes,
     .handicap = SelectedHolesHandicap, .takesHandicapIndex = false, .usesSelectedHoles = true,
     .courseNeeds = kNeedsEighteenHoles, .recommendedAllowance = 0, .column = ResultColumn::kNet,
     .statusLabel = "Net: ", .primarySortText = kNetPrimarySort,
     .secondarySortText = kNetSecondarySort, .holeRule = nullptr, .playsAsTeams = false},
    {.id = kCallawayRules, .name = "Callaway Rules", .buttonText = "Calla&way Rules",
     .buttonId = 15, .scoreEntryCaption = "Edit Scores - Callaway Rules",
     .rankedBy = RankedBy::kFewerStrokes, .handicap = WorstHolesHandicap,
     .takesHandicapIndex = false, .usesSelectedHoles = false, .courseNeeds = kNeedsEighteenHoles,
     .recommendedAllowance = 0, .column = ResultColumn::kNet, .statusLabel = "Net: ",
     .primarySortText = kNetPrimarySort, .secondarySortText = kNetSecondarySort,
     .holeRule = nullptr, .playsAsTeams = false},
    {.id = kStableford, .name = "Stableford", .buttonText = "Sta&bleford", .buttonId = 24,
     .scoreEntryCaption = "Edit Scores - Stableford", .rankedBy = RankedBy::kMorePoints,
     .handicap = TypedHandicap, .takesHandicapIndex = true, .usesSelectedHoles = false,
     .courseNeeds = kNeedsMenStrokeIndexes | kNeedsAllPars, .recommendedAllowance = 95,
     .column = ResultColumn::kPoints, .statusLabel = "Points: ",
     .primarySortText = "Sort by poi&nts", .secondarySortText = "Sort by poin&ts",
     .holeRule = StablefordHoleRule, .playsAsTeams = true},
    {.id = kParBogey, .name = "Par/Bogey", .buttonText = "Par/&Bogey", .buttonId = 25,
     .scoreEntryCaption = "Edit Scores - Par/Bogey", .rankedBy = RankedBy::kMorePoints,
     .handicap = TypedHandicap, .takesHandicapIndex = true, .usesSelectedHoles = false,
     .courseNeeds = kNeedsMenStrokeIndexes | kNeedsAllPars, .recommendedAllowance = 95,
     .column = ResultColumn::kResult, .statusLabel = "Result: ",
     .primarySortText = "Sort by res&ult", .secondarySortText = "Sort by resul&t",
     .holeRule = ParBogeyHoleRule, .playsAsTeams = true},
}};
// clang-format on

constexpr bool IdsRunFromOne() {
  for (std::size_t i = 0; i < kMethods.size(); ++i) {
    if (kMethods[i].id != i + 1) return false;
  }
  return true;
}
static_assert(IdsRunFromOne(), "a method's id is its place in the table, from 1");

constexpr bool ButtonsDiffer() {
  for (std::size_t i = 0; i < kMethods.size(); ++i) {
    for (std::size_t k = i + 1; k < kMethods.size(); ++k) {
      if (kMethods[i].buttonId == kMethods[k].buttonId) return false;
    }
  }
  return true;
}
static_assert(ButtonsDiffer(), "each method has a button of its own");

// A new tournament starts at the allowance every method that takes a
// Handicap Index is recommended to be played at.
constexpr bool AllowancesAgree() {
  for (const ScoringMethodRow& method : kMethods) {
    if (method.takesHandicapIndex && method.recommendedAllowance != kNewTournamentAllowance)
      return false;
  }
  return true;
}
static_assert(AllowancesAgree(), "a new tournament's allowance is the recommended one");

// What the course must hold, in the order the refusals are given: a
// course with neither stroke indexes nor pars is refused for its indexes.
struct CourseNeedRow {
  CourseNeed need;
  bool (*met)(ConstHeaderRecord header);
  const char* refusal;
};

bool MenStrokeIndexesEntered(ConstHeaderRecord header) {
  return StrokeIndexesComplete(header.strokeIndexes(kMale));
}

bool AllParsEntered(ConstHeaderRecord header) {
  const HoleArray par = header.par();
  const PlayedHoles holes = PlayedHolesOf(header);
  return std::find(par.begin() + static_cast<std::ptrdiff_t>(holes.first),
                   par.begin() + static_cast<std::ptrdiff_t>(holes.end()),
                   0) == par.begin() + static_cast<std::ptrdiff_t>(holes.end());
}

bool PlayedOverEighteenHoles(ConstHeaderRecord header) {
  return !PlayedHolesOf(header).nine();
}

constexpr std::array<CourseNeedRow, 3> kCourseNeeds{{
    {kNeedsEighteenHoles, PlayedOverEighteenHoles,
     "Peoria Rules and Callaway Rules are scored over 18 holes."},
    {kNeedsMenStrokeIndexes, MenStrokeIndexesEntered, "Stroke indexes must be entered."},
    {kNeedsAllPars, AllParsEntered, "Pars must be entered."},
}};

}  // namespace

// clang-format off
const ScoringMethodRow kNoScoringMethod{
    .id = kNoMethod, .name = "", .buttonText = "", .buttonId = 0,
    .scoreEntryCaption = "Edit Scores", .rankedBy = RankedBy::kFewerStrokes,
    .handicap = NoHandicap, .takesHandicapIndex = false, .usesSelectedHoles = false,
    .courseNeeds = kNeedsNothing, .recommendedAllowance = 0, .column = ResultColumn::kNet,
    .statusLabel = "Net: ", .primarySortText = kNetPrimarySort,
    .secondarySortText = kNetSecondarySort, .holeRule = nullptr, .playsAsTeams = false};
// clang-format on

std::span<const ScoringMethodRow> ScoringMethods() {
  return kMethods;
}

const ScoringMethodRow* FindScoringMethod(std::uint16_t id) {
  if (id < 1 || id > kMethods.size()) return nullptr;
  return &kMethods[id - 1];
}

const ScoringMethodRow* FindScoringMethodByName(std::string_view name) {
  for (const ScoringMethodRow& method : kMethods) {
    if (name == method.name) return &method;
  }
  return nullptr;
}

const ScoringMethodRow& MethodOf(std::uint16_t id) {
  const ScoringMethodRow* method = FindScoringMethod(id);
  return method != nullptr ? *method : kNoScoringMethod;
}

const ScoringMethodRow& MethodOf(ConstHeaderRecord header) {
  return MethodOf(header.scoringMethod());
}

std::string MissingCourseNeed(const ScoringMethodRow& method, ConstHeaderRecord header) {
  return MissingCourseNeed(method.courseNeeds, header);
}

std::string MissingCourseNeed(unsigned needs, ConstHeaderRecord header) {
  for (const CourseNeedRow& row : kCourseNeeds) {
    if ((needs & row.need) != 0 && !row.met(header)) return row.refusal;
  }
  return {};
}

const char* ResultColumnHeading(ResultColumn column) {
  switch (column) {
    case ResultColumn::kScore:
      return "SCORE";
    case ResultColumn::kPoints:
      return "POINTS";
    case ResultColumn::kResult:
      return "RESULT";
    case ResultColumn::kNet:
      break;
  }
  return "NET";
}

std::string ResultText(std::int32_t result) {
  return result > 0 ? "+" + std::to_string(result) : std::to_string(result);
}

}  // namespace vernmark
