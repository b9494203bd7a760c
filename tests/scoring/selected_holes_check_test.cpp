#include "scoring/selected_holes_check.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "sample_cards.h"

namespace vernmark {
namespace {

using sample::kCoursePar;
using sample::kNoHoles;
using sample::kPeoriaSelection;
using Code = SelectedHolesWarningCode;

const HoleArray kFirstSixHoles{1, 1, 1, 1, 1, 1};

TEST(SelectedHolesCountTest, CountsEachNineAndEachPar) {
  EXPECT_EQ(CountSelectedHolesOfNine(kPeoriaSelection, Nine::kFront), 3);
  EXPECT_EQ(CountSelectedHolesOfNine(kPeoriaSelection, Nine::kBack), 3);
  EXPECT_EQ(CountSelectedHolesOfNine(kFirstSixHoles, Nine::kFront), 6);
  EXPECT_EQ(CountSelectedHolesOfNine(kFirstSixHoles, Nine::kBack), 0);
  // Any non-zero word selects; only hole 10 and hole 18 are in the back nine.
  const HoleArray edgesOfBackNine{0, 0, 0, 0, 0, 0, 0, 0, 9, 2, 0, 0, 0, 0, 0, 0, 0, 65535};
  EXPECT_EQ(CountSelectedHolesOfNine(edgesOfBackNine, Nine::kFront), 1);
  EXPECT_EQ(CountSelectedHolesOfNine(edgesOfBackNine, Nine::kBack), 2);

  // The sample course has four par 3's, ten par 4's and four par 5's.
  struct ParCount {
    std::uint16_t par;
    int onCourse;
    int amongSelected;
  };
  for (const ParCount& c : {ParCount{3, 4, 2}, ParCount{4, 10, 2}, ParCount{5, 4, 2},
                            ParCount{0, 0, 0}, ParCount{6, 0, 0}}) {
    EXPECT_EQ(CountHolesOfPar(kCoursePar, kPeoriaSelection, c.par, HoleScope::kAllHoles),
              c.onCourse)
        << "par " << c.par;
    EXPECT_EQ(CountHolesOfPar(kCoursePar, kPeoriaSelection, c.par, HoleScope::kSelectedHoles),
              c.amongSelected)
        << "par " << c.par;
  }
  EXPECT_EQ(CountHolesOfPar(kNoHoles, kNoHoles, 0, HoleScope::kAllHoles), 18);
}

const std::string kHolesPerNineText =
    "WARNING: Peoria rules recommend selecting 3 holes from each nine.";
const std::string kParMixText =
    "WARNING: Peoria rules recommend selecting two par 3's, two par 4's and two par 5's.";

std::string HoleCountText(int selected) {
  return "WARNING: Peoria rules recommend that 6 holes be selected.  You have selected " +
         std::to_string(selected) + " holes.";
}

struct WarningCase {
  std::string name;
  HoleArray par;
  HoleArray selectedHoles;
  std::vector<SelectedHolesWarning> expected;
};

// Test names and failure messages show the case by its name.
void PrintTo(const WarningCase& c, std::ostream* os) {
  *os << c.name;
}

class SelectedHolesWarningsTest : public ::testing::TestWithParam<WarningCase> {};

TEST_P(SelectedHolesWarningsTest, ListsTheWarningsInTheOrderAsked) {
  const WarningCase& c = GetParam();
  EXPECT_EQ(SelectedHolesWarnings(c.par, c.selectedHoles), c.expected);
}

// Three holes from each nine on the sample course, but pars 4, 4, 3 and
// 4, 3, 5: six holes, wrong mix.
const HoleArray kRightNinesWrongPars{1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1};
// Holes 1 to 6 of a course with par 3, 4, 5 twice each there: wrong nines,
// right mix.
const HoleArray kTwoOfEachParUpFront{3, 3, 4, 4, 5, 5, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
// A course with only one par 5: the par mix can never be followed.
const HoleArray kOneParFive{4, 4, 3, 4, 4, 4, 3, 5, 4, 4, 3, 4, 4, 4, 3, 4, 4, 4};
const HoleArray kFiveHoles{0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1};
const HoleArray kSevenHoles{1, 0, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1};

INSTANTIATE_TEST_SUITE_P(
    Selections, SelectedHolesWarningsTest,
    ::testing::Values(
        WarningCase{"RecommendedSelection", kCoursePar, kPeoriaSelection, {}},
        WarningCase{"FirstSixHolesWrongNinesThenWrongPars",
                    kCoursePar,
                    kFirstSixHoles,
                    {{Code::kHolesPerNine, kHolesPerNineText}, {Code::kParMix, kParMixText}}},
        WarningCase{"WrongNinesOnly",
                    kTwoOfEachParUpFront,
                    kFirstSixHoles,
                    {{Code::kHolesPerNine, kHolesPerNineText}}},
        WarningCase{
            "WrongParsOnly", kCoursePar, kRightNinesWrongPars, {{Code::kParMix, kParMixText}}},
        WarningCase{
            "FiveHolesCountOnly", kCoursePar, kFiveHoles, {{Code::kHoleCount, HoleCountText(5)}}},
        WarningCase{
            "SevenHolesCountOnly", kCoursePar, kSevenHoles, {{Code::kHoleCount, HoleCountText(7)}}},
        WarningCase{"NoHoleSelected", kCoursePar, kNoHoles, {{Code::kHoleCount, HoleCountText(0)}}},
        WarningCase{"ParsNeverEnteredNoParWarning",
                    kNoHoles,
                    kFirstSixHoles,
                    {{Code::kHolesPerNine, kHolesPerNineText}}},
        WarningCase{"CourseWithoutTwoParFivesNoParWarning", kOneParFive, kRightNinesWrongPars, {}}),
    [](const auto& info) { return info.param.name; });

TEST(SelectedHolesWarningsTest, ReadsParAndSelectionFromTheHeader) {
  const sample::TournamentCards cards(kPeoriaRules, kCoursePar, kFirstSixHoles, kNoHoles, 0);
  const std::vector<SelectedHolesWarning> warnings = SelectedHolesWarnings(cards.header());
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_EQ(warnings[0].code, Code::kHolesPerNine);
  EXPECT_EQ(warnings[1].code, Code::kParMix);
}

}  // namespace
}  // namespace vernmark
