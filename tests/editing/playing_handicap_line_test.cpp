// The player editor's Playing Handicap line for what the form holds, with
// the ratings and pars of the tournament in memory.
#include <string>

#include "editing/editing_fixture.h"
#include "editing/player_editor.h"
#include "tournament/current_tournament.h"

namespace vernmark::testing {
namespace {

using PlayingHandicapLineTest = EditingTest;

TEST_F(PlayingHandicapLineTest, ShowsThePlayingHandicapOfTheTypedIndexOrWhyThereIsNone) {
  TournamentRecord record;  // the editors' record
  struct Case {
    const char* name;
    std::uint16_t womenRating, womenSlope;  // the men's are 71.2 and 128
    bool allPars;
    int genderButton;
    const char* typedIndex;
    const char* line;
  };
  const Case cases[] = {
      {"a man", 0, 0, true, kPlayerMaleButton, "12.4", "Playing handicap: 13"},
      {"a plus index", 0, 0, true, kPlayerMaleButton, "+1,2", "Playing handicap: +2"},
      {"a woman where only the men's ratings are entered", 0, 0, true, kPlayerFemaleButton, "12.4",
       "Playing handicap: 13"},
      {"a woman with her own ratings", 734, 125, true, kPlayerFemaleButton, "20.0",
       "Playing handicap: 22"},
      {"a woman without her slope", 734, 0, true, kPlayerFemaleButton, "20.0",
       "Playing handicap: none (no ratings for women)"},
      {"neither button: the stored gender, a woman", 734, 125, true, kNoGenderButton, "20",
       "Playing handicap: 22"},
      {"a par missing", 0, 0, false, kPlayerMaleButton, "12.4",
       "Playing handicap: none (not all 18 pars entered)"},
      {"no index", 0, 0, true, kPlayerMaleButton, "", "Playing handicap: none (no Handicap Index)"},
      {"text that is no index", 0, 0, true, kPlayerMaleButton, "12.4.",
       "Playing handicap: none (not a Handicap Index)"},
  };
  const HeaderRecord header(CurrentTournament().header);
  header.setCourseRating(kMale, 712);
  header.setSlopeRating(kMale, 128);
  header.setAllowance(95);
  PlayerRecord(record).setGender(kFemale);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    header.setCourseRating(kFemale, c.womenRating);
    header.setSlopeRating(kFemale, c.womenSlope);
    HoleArray pars;
    pars.fill(4);
    if (!c.allPars) pars[17] = 0;
    header.setPar(pars);
    PlayerForm form;
    form.genderButton = c.genderButton;
    form.handicapIndex = c.typedIndex;
    EXPECT_EQ(PlayingHandicapLineOf(ConstHeaderRecord(CurrentTournament().header), record, form),
              c.line);
  }

  header.setCourseRating(kMale, 0);
  PlayerForm man;
  man.genderButton = kPlayerMaleButton;
  man.handicapIndex = "12.4";
  EXPECT_EQ(PlayingHandicapLineOf(ConstHeaderRecord(CurrentTournament().header), record, man),
            "Playing handicap: none (no ratings for men)");
}

}  // namespace
}  // namespace vernmark::testing
