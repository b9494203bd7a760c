#include "scoring/score_entry_editor.h"

#include <string>
#include <vector>

#include "sample_cards.h"
#include "support/core_fixture.h"
#include "tournament/entity_records.h"

namespace vernmark::testing {
namespace {

constexpr int kHole11Field = kHole1Field + 10;

class ScoreEntryEditorTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    Header().setPar(sample::kCoursePar);
    Header().setSelectedHoles(sample::kPeoriaSelection);
    player_.setKind(kPlayerKind);
    Player().setFirstName("Ann");
    Player().setLastName("Cole");
    Player().setScores(sample::kPlayerAScores);
    Player().setHandicap(18);
  }
  HeaderRecord Header() { return HeaderRecord(header_); }
  PlayerRecord Player() { return PlayerRecord(player_); }
  // Score entry as the dialog opens it on the player.
  ScoreEntryEditor Opened() { return ScoreEntryEditor(ConstHeaderRecord(header_), player_); }

  TournamentRecord header_;
  TournamentRecord player_;
};

TEST_F(ScoreEntryEditorTest, TheStatusLineFollowsEveryKeystrokeUnderEachMethod) {
  struct Case {
    std::uint16_t method;
    std::string opened;   // player A: gross 90
    std::string cleared;  // hole 11 emptied: gross 86
    std::string typed8;   // 8 on hole 11 (par 3): gross 94
  };
  const Case cases[] = {
      {kScratch, "Par: 72     Player Score: 90", "Par: 72     Player Score: 86",
       "Par: 72     Player Score: 94"},
      {kHandicap, "Par: 72     Gross: 90     Handicap: 18     Net: 72",
       "Par: 72     Gross: 86     Handicap: 18     Net: 68",
       "Par: 72     Gross: 94     Handicap: 18     Net: 76"},
      {kPeoriaRules, "Par: 72     Gross: 90     Handicap: 21     Net: 69",
       "Par: 72     Gross: 86     Handicap: 9     Net: 77",
       "Par: 72     Gross: 94     Handicap: 27     Net: 67"},
      {kCallawayRules, "Par: 72     Gross: 90     Handicap: 15     Net: 75",
       "Par: 72     Gross: 86     Handicap: 11     Net: 75",
       "Par: 72     Gross: 94     Handicap: 19     Net: 75"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    Header().setScoringMethod(c.method);
    Player().setScores(sample::kPlayerAScores);
    ScoreEntryEditor entry = Opened();
    EXPECT_EQ(entry.Form().statusLine, c.opened);
    EXPECT_EQ(entry.FieldChanged(kHole11Field, ""), c.cleared);
    EXPECT_EQ(entry.FieldChanged(kHole11Field, "8"), c.typed8);
    EXPECT_EQ(Player().scores()[10], 8);
  }
}

TEST_F(ScoreEntryEditorTest, WithoutParsTheLineBeginsWithTheFiveBlanks) {
  Header().setPar(sample::kNoHoles);
  Header().setScoringMethod(kHandicap);
  Player().setHandicap(100);
  EXPECT_EQ(Opened().StatusText(), "     Gross: 90     Handicap: 100     Net: 0");
  Header().setScoringMethod(kScratch);
  EXPECT_EQ(Opened().StatusText(), "     Player Score: 90");
}

TEST_F(ScoreEntryEditorTest, TheCaptionNameLabelsAndFootnoteFollowTheMethodAndSelection) {
  struct Case {
    std::uint16_t method;
    HoleArray selected;
    std::string caption;
    std::vector<int> starred;
    std::string footnote;
  };
  const Case cases[] = {
      {kScratch, sample::kPeoriaSelection, "Edit Scores - No Handicap", {}, ""},
      {kHandicap, sample::kPeoriaSelection, "Edit Scores - With Handicap", {}, ""},
      {kCallawayRules, sample::kPeoriaSelection, "Edit Scores - Callaway Rules", {}, ""},
      {kPeoriaRules,
       sample::kPeoriaSelection,
       "Edit Scores - Peoria Rules",
       {3, 4, 5, 11, 12, 13},
       "*Handicap based upon scores for 6 selected holes."},
      {kPeoriaRules,
       sample::WithHole(HoleArray{}, 5, 1),
       "Edit Scores - Peoria Rules",
       {5},
       "*Handicap based upon score for selected hole."},
      {kPeoriaRules, HoleArray{}, "Edit Scores - Peoria Rules", {}, ""},
      {kNoMethod, HoleArray{}, "Edit Scores", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption + " " + c.footnote);
    Header().setScoringMethod(c.method);
    Header().setSelectedHoles(c.selected);
    const ScoreEntryForm form = Opened().Form();
    EXPECT_EQ(form.caption, c.caption);
    EXPECT_EQ(form.footnote, c.footnote);
    HoleTexts labels;
    for (std::size_t i = 0; i < kHoleCount; ++i) labels[i] = std::to_string(i + 1);
    for (int hole : c.starred) labels[static_cast<std::size_t>(hole - 1)] += '*';
    EXPECT_EQ(form.holeLabels, labels);
  }
  EXPECT_EQ(Opened().Form().playerName, "Ann Cole");
  EXPECT_EQ(Opened().Form().scores[0], "5");
  Player().setFirstName("");
  Player().setScores(sample::WithHole(sample::kPlayerAScores, 1, 0));
  EXPECT_EQ(Opened().Form().playerName, " Cole");
  EXPECT_EQ(Opened().Form().scores[0], "");
}

TEST_F(ScoreEntryEditorTest, OkReadsEveryFieldAsAnUnsignedNumber) {
  ScoreEntryEditor entry = Opened();
  HoleTexts fields = entry.Form().scores;
  fields[0] = "x";
  fields[1] = "";
  fields[17] = "12";
  entry.StoreFields(fields);
  HoleArray expected = sample::kPlayerAScores;
  expected[0] = 0;
  expected[1] = 0;
  expected[17] = 12;
  EXPECT_EQ(Player().scores(), expected);
  EXPECT_EQ(Player().handicap(), 18);
  EXPECT_EQ(Player().firstName(), "Ann");
}

}  // namespace
}  // namespace vernmark::testing
