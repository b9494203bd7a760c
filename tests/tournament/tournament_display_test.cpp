#include "tournament/tournament_display.h"

#include "tournament/current_tournament.h"
#include "tournament/main_window_texts.h"
#include "tournament_fixture.h"

namespace vernmark::testing {
namespace {

TEST(MainWindowTexts, TheTitleNamesTheTournamentAndASecondInstance) {
  struct Case {
    int instanceCount;
    std::string name;
    std::string title;
  };
  // In the last case "<3> Vernmark - " takes 15 characters, which leaves room for 60 of the 80
  // N's.
  const Case cases[] = {
      {1, "", "Vernmark - [new tournament]"},
      {1, "Spring Open", "Vernmark - Spring Open"},
      {2, "Spring Open", "<2> Vernmark - Spring Open"},
      {12, "", "<12> Vernmark - [new tournament]"},
      {3, std::string(80, 'N'), "<3> Vernmark - " + std::string(60, 'N')},  // 75 at most
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MainWindowTitle(c.instanceCount, c.name), c.title);
  }
}

TEST(MainWindowTexts, TheCountsLineNamesPlayersGroupsAndFlightsInThatOrder) {
  // The three counts differ, so a swapped pair would show; the text puts groups before flights,
  // unlike the fields.
  EXPECT_EQ(CountsLineText(RecordCounts{.players = 12, .flights = 2, .groups = 3}),
            "Players:  12     Groups:  3     Flights:  2");
}

class ReadFormTest : public TournamentTest {};

TEST_F(ReadFormTest, TheFormBecomesTheHeaderAndNoCheckedButtonKeepsTheMethod) {
  TournamentRecord& header = CurrentTournament().header;
  HeaderRecord(header).setScoringMethod(kPeoriaRules);
  HeaderRecord(header).setCourseName("Old Course");
  display_.name = std::string(60, 'n');
  display_.method = kNoMethod;
  ReadFormIntoHeader();
  EXPECT_EQ(header.kind(), kHeaderKind);
  EXPECT_TRUE(HasTournamentSignature(header));
  EXPECT_EQ(ConstHeaderRecord(header).tournamentName(), std::string(50, 'n'));
  EXPECT_EQ(ConstHeaderRecord(header).scoringMethod(), kPeoriaRules);
  EXPECT_EQ(ConstHeaderRecord(header).courseName(), "Old Course");

  display_.method = kCallawayRules;
  ReadFormIntoHeader();
  EXPECT_EQ(ConstHeaderRecord(header).scoringMethod(), kCallawayRules);
}

TEST_F(ReadFormTest, TheTitleFollowsTheNameField) {
  App().instanceCount = 2;
  Type("Spring", kNoMethod);
  EXPECT_EQ(display_.title, "<2> Vernmark - Spring");
  Type("", kNoMethod);
  EXPECT_EQ(display_.title, "<2> Vernmark - [new tournament]");
}

}  // namespace
}  // namespace vernmark::testing
