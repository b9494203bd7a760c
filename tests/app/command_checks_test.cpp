/*
 * Tests the checks that run before the scoring and printing commands, the recount after a chooser,
 * and the memory figures. Each check draws on the method typed into the form, the current header
 * and the players in the working file, so the tests set these up first. An expected refusal is
 * scripted in host_ before the check is called; the check must then return false and use up the
 * script.
 */
#include "app/command_checks.h"

#include <functional>

#include "app/system_facts.h"
#include "tournament/current_tournament.h"
#include "tournament/entity_records.h"
#include "tournament/tournament_fixture.h"

namespace vernmark::testing {
namespace {

class CommandChecksTest : public TournamentTest {
 protected:
  // Writes straight to record 2, the first after the header, without updating the counts; the
  // recount test relies on that.
  void AddPlayer() { WriteWorkingRecord(PlayerOf(1, "Smith"), 2); }
};

TEST_F(CommandChecksTest, EachCommandRefusesWithItsOwnMessageInOrder) {
  struct Case {
    // Only labels the trace of a failing row.
    const char* command;
    std::function<bool()> check;
    std::uint16_t method;
    bool players;
    const char* caption;  // nullptr: the command goes on
    const char* text;
  };
  // Rows that lack several things fix the order of the checks: with neither method nor players,
  // the scores command names the method first, and once a method is set it names the players. The
  // Peoria row goes on without players, and the player list without a method.
  const Case cases[] = {
      {"scores", CheckScoresCommand, 0, false, "Edit Scores",
       "Scoring Method must be selected before scores can be entered."},
      {"scores", CheckScoresCommand, kHandicap, false, "Edit Scores",
       "Players must be defined before scores can be entered."},
      {"scores", CheckScoresCommand, kHandicap, true, nullptr, ""},
      {"selected holes", CheckSelectedHolesCommand, kCallawayRules, true, "Edit Selected Holes",
       "Holes need to be selected only when playing under Peoria rules."},
      {"selected holes", CheckSelectedHolesCommand, kPeoriaRules, false, nullptr, ""},
      {"scores report", CheckScoresReportCommand, 0, true, "Print Tournament Scores",
       "Scoring Method must be selected."},
      // A word that no method has, as a file may hold, is no method.
      {"scores report", CheckScoresReportCommand, kParBogey + 1, true, "Print Tournament Scores",
       "Scoring Method must be selected."},
      {"scores report", CheckScoresReportCommand, kScratch, false, "Print Tournament Scores",
       "Players must be defined."},
      {"player list", CheckPlayerListCommand, 0, false, "Print Player List",
       "Players must be defined."},
      {"player list", CheckPlayerListCommand, 0, true, nullptr, ""},
      {"individual", CheckIndividualReportCommand, 0, false, "Print Individual Player",
       "Players must be defined."},
      // Stableford without stroke indexes (a cleared header has none).
      {"scores", CheckScoresCommand, kStableford, true, "Edit Scores",
       "Stroke indexes must be entered."},
      {"scores report", CheckScoresReportCommand, kStableford, true, "Print Tournament Scores",
       "Stroke indexes must be entered."},
      {"individual", CheckIndividualReportCommand, kStableford, true, "Print Individual Player",
       "Stroke indexes must be entered."},
      {"scores", CheckScoresCommand, kParBogey, true, "Edit Scores",
       "Stroke indexes must be entered."},
      {"scores report", CheckScoresReportCommand, kParBogey, true, "Print Tournament Scores",
       "Stroke indexes must be entered."},
  };
  // The same refusals, for the pars, once the stroke indexes are entered.
  const StrokeIndexes indexes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " with method " + std::to_string(c.method));
    // Each row starts from an empty working file, or a player added by an earlier row would
    // satisfy a row that expects none. The file is closed before it is emptied by name, then
    // opened again for the check.
    ASSERT_EQ(FileClose(App().workingFile), kOk);
    ASSERT_EQ(FileClearContents(App().workingFileName), kOk);
    ASSERT_EQ(FileOpen(App().workingFileName, App().workingFile, kOpenReadWrite), kOk);
    CurrentTournament().header.clear();  // an unchecked form keeps the method the header holds
    if (c.players) AddPlayer();
    Type("Open", c.method);
    if (c.caption != nullptr) host_.Expect(c.caption, c.text);
    EXPECT_EQ(c.check(), c.caption == nullptr);
    // The return value alone would not show that the message appeared; a finished script does.
    EXPECT_TRUE(host_.scriptDone());
    if (std::string(c.text) != "Stroke indexes must be entered.") continue;
    // The pars are still missing from the cleared header, so the same command must now refuse for
    // them. This shows that stroke indexes are checked before pars, and that the men's set alone
    // satisfies the first check.
    HeaderRecord(CurrentTournament().header).setStrokeIndexes(kMale, indexes);
    host_.Expect(c.caption, "Pars must be entered.");
    EXPECT_FALSE(c.check());
    EXPECT_TRUE(host_.scriptDone());
  }
}

TEST_F(CommandChecksTest, StablefordAndParBogeyGoOnWithEveryParAndTheStrokeIndexes) {
  AddPlayer();
  for (const std::uint16_t method : {kStableford, kParBogey}) {
    Type("Open", method);
    // The const object is a view: its setters write into the current tournament's header, which
    // the checks then read.
    const HeaderRecord header(CurrentTournament().header);
    // All 18 holes have a par, 36 for each nine.
    header.setPar({4, 4, 3, 5, 4, 4, 3, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5, 4});
    header.setStrokeIndexes(kMale,
                            {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18});
    EXPECT_TRUE(CheckScoresCommand()) << method;
    EXPECT_TRUE(CheckScoresReportCommand()) << method;
    EXPECT_TRUE(CheckIndividualReportCommand()) << method;
  }
}

TEST_F(CommandChecksTest, OnlyAChangingChooserRecounts) {
  AddPlayer();
  RecountAfterSelection(0);
  // The player is already in the file, so a count of 0 shows that a selection result of 0 reads
  // nothing again.
  EXPECT_EQ(Counts().players, 0);
  RecountAfterSelection(1);
  EXPECT_EQ(Counts().players, 1);
  EXPECT_EQ(display_.countsLine, "Players:  1     Groups:  0     Flights:  0");
}

TEST(SystemFacts, FreeMemoryIsAPercentageOfAllMemory) {
  // The share comes from MemAvailable, 720 of 1000; MemFree would have given less than 1 percent.
  EXPECT_EQ(FreeMemoryPercent("MemTotal:  1000 kB\nMemFree: 5 kB\nMemAvailable:   720 kB\n"), 72u);
  // Without a MemAvailable line there is no figure at all, rather than 0.
  EXPECT_EQ(FreeMemoryPercent("MemTotal: 1000 kB\n"), std::nullopt);
  EXPECT_EQ(SystemResourcesLine(72), "System Resources: 72% free");
  // This reads the machine the test runs on, so only the upper bound can be checked.
  EXPECT_LE(FreeMemoryPercentNow(), 100u);
}

}  // namespace
}  // namespace vernmark::testing
