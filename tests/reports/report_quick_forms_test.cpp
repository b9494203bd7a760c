// The quick forms of the report builds change nothing: random fields (equal
// scores, players without scores or not playing, groups and flights that
// are gone or empty, every scoring method, 18 holes or a nine) built record
// by record and in the quick forms under every order, and the skins and the
// handicap return, from an open working file and from one an
// earlier failure left closed, give the same work files byte for byte, the
// same widths and, after the individual players report, the same working
// file.
#include <filesystem>
#include <random>

#include "records/record_file.h"
#include "report_fixture.h"
#include "reports/event_report.h"
#include "reports/merit_report.h"
#include "reports/player_cards_build.h"
#include "reports/player_list_build.h"
#include "reports/return_report.h"
#include "reports/score_report_build.h"
#include "reports/skins_report.h"
#include "reports/team_report_build.h"
#include "scoring/team_format.h"
#include "tournament/current_tournament.h"
#include "tournament/tournament_catalogue.h"

namespace vernmark::testing {
namespace {

const char* const kNames[] = {"Smith", "smith", "Adams", "Brown", "Zed", "\xC4ngel", ""};

class ReportQuickFormsTest : public ReportTest {
 protected:
  // A field of a few groups and flights and up to 40 players, each kind in
  // record order as drawn (the builds take the file's order as it is).
  void DrawField(std::mt19937& random) {
    ASSERT_EQ(FileClose(App().workingFile), kOk);
    ASSERT_EQ(FileClearContents(App().workingFileName), kOk);
    ASSERT_EQ(FileOpen(App().workingFileName, App().workingFile, kOpenReadWrite), kOk);
    lastPlayerId_ = 0;
    const std::uint16_t methods[] = {kScratch, kHandicap, kPeoriaRules, kCallawayRules};
    SetHeader("Spring Cup", methods[random() % std::size(methods)]);
    HeaderRecord(CurrentTournament().header).setSelectedHoles(Holes({1, 0, 1, 0, 1, 1, 0, 0, 1}));
    HeaderRecord(CurrentTournament().header)
        .setPar(Holes({4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5}));
    const HeaderRecord header(CurrentTournament().header);
    header.setStrokeIndexes(kMale, {9, 3, 15, 1, 13, 7, 17, 5, 11, 10, 4, 16, 2, 14, 8, 18, 6, 12});
    header.setCourseRating(kMale, 723);
    header.setSlopeRating(kMale, 135);
    header.setNineHoleCourseRating(kMale, 361);
    header.setNineHoleSlopeRating(kMale, 130);
    header.setHolesPlayed(static_cast<std::uint16_t>(random() % 3));
    const int groups = static_cast<int>(random() % 4);
    const int flights = static_cast<int>(random() % 4);
    for (int id = 1; id <= groups; ++id) {
      AddGroup(static_cast<std::uint16_t>(id), kNames[random() % std::size(kNames)], "1",
               random() % 2 ? "8:10" : "", random() % 3 ? "" : "shotgun");
    }
    for (int id = 1; id <= flights; ++id) {
      AddFlight(static_cast<std::uint16_t>(id), kNames[random() % std::size(kNames)],
                random() % 2 ? "" : "blue tees");
    }
    const int players = static_cast<int>(random() % 41);
    for (int i = 0; i < players; ++i) {
      PlayerFields wanted;
      wanted.last = kNames[random() % std::size(kNames)];
      wanted.first = kNames[random() % std::size(kNames)];
      wanted.gender = random() % 3 == 0 ? kFemale : kMale;
      // Few distinct totals, so that equal keys are common; some without
      // any score.
      if (random() % 5 != 0) wanted.scores = GrossOf(70 + random() % 6);
      if (random() % 7 == 0) wanted.scores[17] = 0;
      wanted.handicap = static_cast<std::uint16_t>(random() % 4 * 3);
      wanted.groupId = static_cast<std::uint16_t>(random() % (groups + 2));  // one that is gone
      wanted.flightId = static_cast<std::uint16_t>(random() % (flights + 2));
      wanted.reportSelected = random() % 2;
      const RecordNumber r = AddPlayer(wanted);
      // Some with an index, some not playing.
      TournamentRecord record = ReadWorking(r);
      const PlayerRecord player(record);
      if (random() % 2 == 0)
        player.setHandicapIndex(static_cast<std::int16_t>(random() % 300) - 20);
      if (random() % 6 == 0) player.setStatus(static_cast<std::uint16_t>(1 + random() % 3));
      ASSERT_EQ(FileWrite(App().workingFile, record.data(), kTournamentRecordSize, r), kOk);
    }
  }

  // Runs the build in one form into a new work file; the work file's bytes
  // and what the build collected, as text.
  // With closedFirst the working file starts closed, as an earlier failure
  // can leave it: the build opens it again in either form.
  template <typename Build>
  std::pair<Bytes, std::string> BuildIn(bool quick, Build build, bool closedFirst = false) {
    const std::string path = Temp("report.TMP");
    FileHandle workFile = kNoFile;
    EXPECT_EQ(FileOpen(path, workFile, kOpenReadWrite), kOk);
    if (closedFirst) {
      EXPECT_EQ(FileClose(App().workingFile), kOk);
    }
    SetQuickFormsEnabled(quick);
    const std::string collected = build(workFile);
    SetQuickFormsEnabled(true);
    EXPECT_EQ(FileClose(workFile), kOk);
    const Bytes lines = ReadAllBytes(path);
    std::filesystem::remove(path);
    return {lines, collected};
  }

  template <typename Build>
  void ExpectSameInBothForms(const std::string& what, Build build) {
    SCOPED_TRACE(what);
    const auto slow = BuildIn(false, build);
    const auto quick = BuildIn(true, build);
    EXPECT_EQ(quick.first, slow.first);
    EXPECT_EQ(quick.second, slow.second);
    for (const bool inQuickForm : {false, true}) {
      SCOPED_TRACE(inQuickForm ? "closed working file, quick form" : "closed working file");
      const auto reopened = BuildIn(inQuickForm, build, true);
      EXPECT_EQ(reopened.first, slow.first);
      EXPECT_EQ(reopened.second, slow.second);
      EXPECT_NE(App().workingFile, kNoFile);
    }
  }
};

TEST_F(ReportQuickFormsTest, EveryOrderBuildsTheSameLinesInBothForms) {
  std::mt19937 random(5);
  for (int round = 0; round < 25; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    DrawField(random);
    for (std::uint16_t primary = 1; primary <= 6; ++primary) {
      for (std::uint16_t secondary = 1; secondary <= 3; ++secondary) {
        const ScoreReportOptions orders{primary, secondary};
        ExpectSameInBothForms(
            "scores " + std::to_string(primary) + "/" + std::to_string(secondary),
            [&](FileHandle workFile) {
              ScoreReportWidths widths;
              const Status status =
                  BuildScoreReport(orders, CurrentTournament().header, workFile, widths);
              return std::to_string(status) + " " + std::to_string(widths.nameWidth) + " " +
                     std::to_string(widths.groupWidth) + " " + std::to_string(widths.flightWidth) +
                     " " + std::to_string(widths.ranked);
            });
      }
    }
    for (std::uint16_t order = 1; order <= 3; ++order) {
      for (const bool details : {false, true}) {
        const PlayerListOptions options{order, details, !details};
        ExpectSameInBothForms("list " + std::to_string(order), [&](FileHandle workFile) {
          PlayerListBuild build;
          std::string collected = std::to_string(BuildPlayerList(options, workFile, build));
          for (const std::uint16_t width : build.widths) collected += " " + std::to_string(width);
          return collected + " " + std::to_string(build.unassigned);
        });
      }
    }
    for (const bool net : {false, true}) {
      ExpectSameInBothForms(net ? "net skins" : "skins", [&](FileHandle workFile) {
        SkinsReport report(CurrentTournament().header);
        report.SetOptions({net, round % 2 == 0});
        return std::to_string(report.Build(workFile));
      });
    }
    ExpectSameInBothForms("return", [&](FileHandle workFile) {
      ReturnReport report(CurrentTournament().header);
      report.SetPcc(round % 5 - 1);
      return std::to_string(report.Build(workFile));
    });
    // The cards, and the choice cleared afterwards in the working file.
    const Bytes chosen = ReadAllBytes(App().workingFileName);
    Bytes clearedBy[2];
    for (const bool quick : {false, true}) {
      ASSERT_EQ(FileClose(App().workingFile), kOk);
      WriteAllBytes(App().workingFileName, chosen);
      ASSERT_EQ(FileOpen(App().workingFileName, App().workingFile, kOpenReadWrite), kOk);
      ExpectSameInBothForms("cards", [&](FileHandle workFile) {
        std::uint16_t longest = 0;
        return std::to_string(BuildPlayerCards(CurrentTournament().header, workFile, longest)) +
               " " + std::to_string(longest);
      });
      // The choice is cleared from a closed working file as well.
      if (round % 2 == 1) {
        ASSERT_EQ(FileClose(App().workingFile), kOk);
      }
      SetQuickFormsEnabled(quick);
      EXPECT_EQ(ClearPlayerChoice(), kOk);
      SetQuickFormsEnabled(true);
      EXPECT_TRUE(host_.texts().empty());
      clearedBy[quick] = ReadAllBytes(App().workingFileName);
    }
    EXPECT_EQ(clearedBy[1], clearedBy[0]);
  }
}

// In trace mode the builds read and write record by record whatever the
// quick forms would do: the trace is the same with them allowed and off.
TEST_F(ReportQuickFormsTest, TraceModeShowsEveryReadAndWriteOfTheBuilds) {
  std::mt19937 random(9);
  DrawField(random);
  const Bytes field = ReadAllBytes(App().workingFileName);
  std::string traces[2];
  for (const bool allowed : {true, false}) {
    ASSERT_EQ(FileClose(App().workingFile), kOk);
    WriteAllBytes(App().workingFileName, field);
    ASSERT_EQ(FileOpen(App().workingFileName, App().workingFile, kOpenReadWrite), kOk);
    std::filesystem::remove(App().traceFile);
    App().traceMode = true;
    SetQuickFormsEnabled(allowed);
    FileHandle workFile = kNoFile;
    ASSERT_EQ(FileOpen(Temp("report.TMP"), workFile, kOpenReadWrite), kOk);
    ScoreReportWidths widths;
    EXPECT_EQ(BuildScoreReport({kSortByGroup, kThenByNetScore}, CurrentTournament().header,
                               workFile, widths),
              kOk);
    PlayerListBuild build;
    EXPECT_EQ(BuildPlayerList({kListByFlight, true, true}, workFile, build), kOk);
    std::uint16_t longest = 0;
    EXPECT_EQ(BuildPlayerCards(CurrentTournament().header, workFile, longest), kOk);
    EXPECT_EQ(ClearPlayerChoice(), kOk);
    ASSERT_EQ(FileClose(workFile), kOk);
    std::filesystem::remove(Temp("report.TMP"));
    App().traceMode = false;
    SetQuickFormsEnabled(true);
    traces[allowed] = ReadText(App().traceFile);
  }
  EXPECT_EQ(traces[1], traces[0]);
  EXPECT_NE(traces[0].find("FileWrite()"), std::string::npos);
}

// The team scores, and the scores under a team's allowance, in both forms:
// random teams of the random fields under each format.
TEST_F(ReportQuickFormsTest, TheTeamScoresBuildTheSameLinesInBothForms) {
  std::mt19937 random(11);
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    DrawField(random);
    const HeaderRecord header(CurrentTournament().header);
    header.setScoringMethod(random() % 2 ? kScratch : kHandicap);
    header.setTeamFormat(static_cast<std::uint16_t>(1 + random() % 4));
    header.setTeamCountingScores(static_cast<std::uint16_t>(random() % 5));
    RecordCount count = 0;
    ASSERT_EQ(FileRecs(App().workingFile, kTournamentRecordSize, count), kOk);
    for (RecordNumber r = 2; r <= count; ++r) {
      TournamentRecord record = ReadWorking(r);
      if (record.kind() != kPlayerKind) continue;
      PlayerRecord(record).setTeam(static_cast<std::uint16_t>(random() % 8));
      ASSERT_EQ(FileWrite(App().workingFile, record.data(), kTournamentRecordSize, r), kOk);
    }
    for (const TeamReportOptions& options :
         {TeamReportOptions{}, TeamReportOptions{false, true, true},
          TeamReportOptions{true, true, false}}) {
      ExpectSameInBothForms("teams", [&](FileHandle workFile) {
        TeamReportWidths widths;
        const Status status = BuildTeamReport(ConstHeaderRecord(CurrentTournament().header),
                                              options, workFile, widths);
        return std::to_string(status) + " " + std::to_string(widths.countback);
      });
    }
    ExpectSameInBothForms("scores", [&](FileHandle workFile) {
      ScoreReportWidths widths;
      return std::to_string(BuildScoreReport({}, CurrentTournament().header, workFile, widths));
    });
  }
}

// The event's reports and the order of merit read the saved rounds of an
// event and the open one in its place: a field drawn is saved as round 1
// and stays open, changed, as round 2 never saved. Their lines are the
// same in both forms.
TEST_F(ReportQuickFormsTest, TheEventsReportsAndTheMeritBuildTheSameLinesInBothForms) {
  std::mt19937 random(11);
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    DrawField(random);
    const HeaderRecord header(CurrentTournament().header);
    header.setEventName("Club Championship");
    header.setRoundNumber(1);
    header.setPlayDate(20250614);
    WriteWorkingRecord(CurrentTournament().header, 1);
    ASSERT_EQ(FileClose(App().workingFile), kOk);
    ASSERT_EQ(FileCopy(TournamentFilePath(1), App().workingFileName), kOk);
    ASSERT_EQ(FileOpen(App().workingFileName, App().workingFile, kOpenReadWrite), kOk);
    header.setTournamentName("Spring Cup Day 2");
    header.setRoundNumber(2);
    header.setPlayDate(20250615);
    WriteWorkingRecord(CurrentTournament().header, 1);
    AddPlayer({.last = "Late", .first = "Entry", .scores = GrossOf(71)});
    CurrentTournament().tournamentFileName.clear();

    const EventReportOptions options{
        .eclectic = false, .net = random() % 2 == 0, .standings = {.countback = random() % 2 == 0}};
    ExpectSameInBothForms("event scores", [&](FileHandle workFile) {
      EventScoresReport report;
      report.SetEvent("club championship", &CurrentTournament());
      report.SetOptions(options);
      return std::to_string(report.Build(workFile));
    });
    ExpectSameInBothForms("eclectic", [&](FileHandle workFile) {
      EclecticReport report;
      report.SetEvent("Club Championship", &CurrentTournament());
      report.SetOptions(options);
      return std::to_string(report.Build(workFile));
    });
    ExpectSameInBothForms("order of merit", [&](FileHandle workFile) {
      MeritReport report;
      report.SetOptions({.from = 20250101, .to = 20251231});
      report.UseOpenTournament(&CurrentTournament());
      return std::to_string(report.Build(workFile)) + "/" + std::to_string(report.undated());
    });
  }
}

}  // namespace
}  // namespace vernmark::testing
