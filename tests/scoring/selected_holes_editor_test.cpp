#include "scoring/selected_holes_editor.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "sample_cards.h"
#include "support/core_fixture.h"
#include "tournament/current_tournament.h"

namespace vernmark::testing {
namespace {

using SelectedHolesEditorTest = CoreTest;

const char* const kCountSix = "WARNING: Peoria rules recommend that 6 holes be selected.  ";
const char* const kEachNine = "WARNING: Peoria rules recommend selecting 3 holes from each nine.";
const char* const kParMix =
    "WARNING: Peoria rules recommend selecting two par 3's, two par 4's and two par 5's.";

HoleChecks Checks(std::initializer_list<int> holes) {
  HoleChecks checks{};
  for (int hole : holes) checks[static_cast<std::size_t>(hole - 1)] = true;
  return checks;
}

HoleArray Words(const HoleChecks& checks) {
  HoleArray words{};
  for (std::size_t i = 0; i < kHoleCount; ++i) words[i] = checks[i] ? 1 : 0;
  return words;
}

TEST_F(SelectedHolesEditorTest, OkAsksTheWarningsInOrderAndEachCancelGoesBackToTheBoxes) {
  using Answers = std::vector<std::pair<std::string, int>>;
  struct Case {
    const char* what;
    HoleArray par;
    HoleChecks selected;
    Answers answers;  // the boxes in order, with the button pressed
    bool endsDialog;
  };
  const HoleChecks recommended = Checks({3, 4, 5, 11, 12, 13});
  const HoleChecks firstSix = Checks({1, 2, 3, 4, 5, 6});
  const HoleChecks five = Checks({3, 4, 5, 11, 12});
  const std::string fiveText = std::string(kCountSix) + "You have selected 5 holes.";
  const Case cases[] = {
      {"recommended", sample::kCoursePar, recommended, {}, true},
      {"holes 1 to 6", sample::kCoursePar, firstSix, {{kEachNine, kIdOk}, {kParMix, kIdOk}}, true},
      {"holes 1 to 6, back", sample::kCoursePar, firstSix, {{kEachNine, kIdCancel}}, false},
      {"holes 1 to 6, back at par",
       sample::kCoursePar,
       firstSix,
       {{kEachNine, kIdOk}, {kParMix, kIdCancel}},
       false},
      {"five", sample::kCoursePar, five, {{fiveText, kIdOk}}, true},
      {"five, back", sample::kCoursePar, five, {{fiveText, kIdCancel}}, false},
      {"none",
       sample::kCoursePar,
       HoleChecks{},
       {{std::string(kCountSix) + "You have selected 0 holes.", kIdOk}},
       true},
      {"no pars, holes 1 to 6", sample::kNoHoles, firstSix, {{kEachNine, kIdOk}}, true},
      {"no pars, recommended", sample::kNoHoles, recommended, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host_.clear();
    HeaderRecord header(CurrentTournament().header);
    header.setPar(c.par);
    header.setSelectedHoles(sample::kPeoriaSelection);
    for (const auto& [text, answer] : c.answers) host_.Expect("Edit Selected Holes", text, answer);
    EXPECT_EQ(SelectedHolesOk(nullptr, c.selected, CurrentTournament().header), c.endsDialog);
    EXPECT_TRUE(host_.scriptDone());
    for (const RecordedBox& box : host_.boxes()) {
      EXPECT_EQ(box.style, unsigned{kBoxIconInformation | kBoxOkCancel});
    }
    // The selection is in the header from OK on, whatever the answers.
    EXPECT_EQ(header.selectedHoles(), Words(c.selected));
  }
}

TEST_F(SelectedHolesEditorTest, TheDialogShowsTheCourseTheParsAndEveryNonZeroWordAsChecked) {
  HeaderRecord header(CurrentTournament().header);
  header.setCourseName("Old Links");
  header.setPar(sample::WithHole(sample::kCoursePar, 2, 0));
  header.setSelectedHoles(sample::WithHole(sample::WithHole(HoleArray{}, 1, 1), 18, 7));
  const SelectedHolesForm form =
      LoadSelectedHolesForm(ConstHeaderRecord(CurrentTournament().header));
  EXPECT_EQ(form.courseName, "Old Links");
  EXPECT_EQ(form.par[0], "4");
  EXPECT_EQ(form.par[1], "");
  EXPECT_EQ(form.selected, Checks({1, 18}));
}

}  // namespace
}  // namespace vernmark::testing
