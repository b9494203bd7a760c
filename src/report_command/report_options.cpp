/*
 * Checks the loaded tournament against the request and works out the options a report is built
 * with. CheckReportCanRun makes the refusals; the three functions for score, team and player list
 * options lay the command line's values over the stored ones, which they read only when the
 * request leaves something open; ChoosePlayers marks player records in the working store. They
 * share the current tournament, which must be loaded before a call. A refusal leaves as an
 * exception from FailWithData or FailWithUsage, so a caller that gets a result back can go on with
 * it.
 */
#include "report_command/report_options.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "platform/blanks.h"
#include "platform/windows1252.h"
#include "records/data_paths.h"
#include "records/record_file.h"
#include "records/system_calls.h"
#include "report_command/command_failure.h"
#include "reports/player_list_build.h"
#include "reports/return_report.h"
#include "reports/score_report_build.h"
#include "scoring/scoring_method.h"
#include "scoring/team_play.h"
#include "tournament/current_tournament.h"
#include "tournament/entity_records.h"
#include "tournament/name_order.h"
#include "tournament/tournament_record.h"
#include "tournament/working_store.h"

namespace vernmark {
namespace {

// The stored record as the options dialog reads it. A misc file that does
// not exist reads as zeros, and is not created as opening it would. (The
// exact name is tested: the record layer opens no other.)
MiscRecord StoredOptions(std::int32_t recordNumber, CommandHost& host) {
  MiscRecord record;
  const std::string path = MakeDataPath("%s", kMiscFileName);
  sys::PathFacts facts;
  if (!sys::LookUpPath(path, facts)) {
    FailWithData("cannot read the stored report options in " + path + ": " +
                 std::strerror(errno != 0 ? errno : EIO));
  }
  // Only a file known to be absent counts as having no stored options; a lookup that failed has
  // already ended the command above.
  if (!facts.exists) return record;
  if (ReadMiscRecord(record, recordNumber) != kOk) {
    FailWithData("cannot read the stored report options in " + path + ": " +
                 OneLine(host.TakeMessages()));
  }
  return record;
}

// True for name, gross and net. The range test needs the values of these three to stay next to
// each other.
bool BringsItsOwnSecondary(std::uint16_t primary) {
  return primary >= kSortByPlayerName && primary <= kSortByNetScore;
}

const char* ScoreSortWord(std::uint16_t primary) {
  static const char* const kWords[] = {"", "gender", "group", "flight", "name", "gross", "net"};
  // The sort value is the index, so 4 gives "name"; a value past the table gives an empty word
  // instead of a read beyond the array.
  return primary <= kSortByNetScore ? kWords[primary] : "";
}

std::string TournamentName() {
  return Windows1252ToUtf8(ConstHeaderRecord(CurrentTournament().header).tournamentName());
}

// The two ways a player is named: "Last, First" and "First Last".
bool NamedAs(ConstPlayerRecord player, const std::string& name) {
  const std::string first = player.firstName();
  const std::string last = player.lastName();
  // With one part missing the other stands alone, without a space, so a player who has only a last
  // name is found by it.
  const std::string inOrder = first.empty() || last.empty() ? first + last : first + " " + last;
  return CompareNames(PlayerDisplayName(player), name) == 0 || CompareNames(inOrder, name) == 0;
}

}  // namespace

// Ends at the first refusal, so the order of the tests decides which message is shown when several
// apply. The board is judged as the scores report.
void CheckReportCanRun(const ReportRequest& request) {
  const ReportKind report =
      request.report == ReportKind::kBoard ? ReportKind::kScores : request.report;
  const ConstHeaderRecord header(CurrentTournament().header);
  const bool ranked = report == ReportKind::kScores || report == ReportKind::kTeams;
  if (ranked && FindScoringMethod(header.scoringMethod()) == nullptr) {
    FailWithData("Scoring Method must be selected.");
  }
  if (report == ReportKind::kTeams && TeamFormatOf(header) == nullptr)
    FailWithData(kNoTeamFormatRefusal);
  if (ranked) {
    if (const std::string refusal = TeamMethodRefusal(header); !refusal.empty())
      FailWithData(refusal);
  }
  std::string missing;
  // The player list, the start sheet and gross skins ask nothing of the course; the default case
  // takes the reports whose needs follow from the scoring method.
  switch (report) {
    case ReportKind::kPlayers:
    case ReportKind::kStartSheet:
      break;
    case ReportKind::kSkins:
      if (request.netSkins) missing = MissingCourseNeed(kNeedsMenStrokeIndexes, header);
      break;
    case ReportKind::kReturn:
      missing = ReturnRefusal(header);
      break;
    default:
      missing = MissingCourseNeed(MethodOf(header), header);
      break;
  }
  if (!missing.empty()) FailWithData(missing);
  if (Counts().players == 0) FailWithData("Players must be defined.");
  if (report == ReportKind::kTeams) {
    std::string refusal;
    // Two results are kept apart: a status other than kOk means the teams could not be read, a
    // filled refusal that they were read but cannot be reported on.
    if (TeamReportRefusal(header, refusal) != kOk)
      FailWithData("cannot read the teams: could not read the working file");
    if (!refusal.empty()) FailWithData(refusal);
  }
}

TeamReportOptions TeamOptionsFor(const ReportRequest& request, CommandHost& host) {
  TeamReportOptions options;
  options.byName = request.teamsByName.value_or(false);
  // The switch comes from the score report's stored record, which is read only when the command
  // line does not settle it.
  options.countback =
      request.countback
          ? *request.countback
          : ScoreReportOptionsFrom(StoredOptions(kScoreReportOptionsRecord, host)).countback;
  return options;
}

ScoreReportOptions ScoreOptionsFor(const ReportRequest& request, CommandHost& host) {
  ScoreReportOptions options;
  // "--sort net --countback" settles everything, so an unreadable misc file cannot stop it;
  // "--sort group --countback" still lacks the secondary order and needs the stored record.
  const bool needStored = !request.primarySort || !request.countback ||
                          (!BringsItsOwnSecondary(*request.primarySort) && !request.secondarySort);
  if (needStored) {
    options = ScoreReportOptionsFrom(StoredOptions(kScoreReportOptionsRecord, host));
  }
  if (request.countback) options.countback = *request.countback;
  if (request.primarySort) options.primarySort = *request.primarySort;
  if (BringsItsOwnSecondary(options.primarySort)) {
    // Name, gross and net stand three above their own secondary orders: name, 4 in ScoreSortWord's
    // table, gives 1. A --then that says the same passes. Another one is refused here and not in
    // the parser, because the primary order may be a stored one.
    const auto own = static_cast<std::uint16_t>(options.primarySort - 3);
    if (request.secondarySort && *request.secondarySort != own) {
      FailWithUsage(std::string("--then needs --sort gender, group or flight (the sort is by ") +
                    ScoreSortWord(options.primarySort) + ")");
    }
    options.secondarySort = own;
  } else if (request.secondarySort) {
    options.secondarySort = *request.secondarySort;
  }
  // Tests the order as finally settled, so a stored group order is refused too when the tournament
  // has no groups.
  if (options.primarySort == kSortByGroup && Counts().groups == 0) {
    FailWithData("No groups have been defined.  Select a different Primary Sort Order.");
  }
  if (options.primarySort == kSortByFlight && Counts().flights == 0) {
    FailWithData("No flights have been defined.  Select a different Primary Sort Order.");
  }
  return options;
}

PlayerListOptions PlayerListOptionsFor(const ReportRequest& request, CommandHost& host) {
  PlayerListOptions options;
  if (!request.primarySort || !request.groupDetail || !request.flightDetail) {
    options = PlayerListOptionsFrom(StoredOptions(kPlayerListOptionsRecord, host));
  }
  if (request.primarySort) options.sortOrder = *request.primarySort;
  if (request.groupDetail) options.includeGroupDetail = *request.groupDetail;
  if (request.flightDetail) options.includeFlightDetail = *request.flightDetail;
  if (options.sortOrder == kListByGroup && Counts().groups == 0) {
    FailWithData("No groups have been defined. Selected a different Sort Order.");
  }
  if (options.sortOrder == kListByFlight && Counts().flights == 0) {
    FailWithData("No flights have been defined. Selected a different Sort Order.");
  }
  return options;
}

void ChoosePlayers(const ReportRequest& request, CommandHost& host) {
  // The names as record texts; one the code page cannot hold matches no one.
  std::vector<std::string> names;
  for (const std::string& given : request.players) {
    const Windows1252Text name = Utf8ToWindows1252(TrimBlanks(given));
    // An empty entry keeps names in step with request.players, so that index k still finds the
    // right name for the error below.
    names.push_back(name.complete() ? name.bytes : std::string());
  }
  std::vector<bool> matched(names.size(), false);
  // Writes 1 or 0 to every player, so earlier marks do not stay. The inner loop has no early exit:
  // one player may answer to several given names, and one name may mark several players.
  const Status status = WithWorkingStore([&](RecordStore& store) {
    return ScanEntityRecords(store, [&](RecordNumber r, const TournamentRecord& each) {
      if (each.kind() != kPlayerKind) return ScanStep::kNext;
      TournamentRecord record = each;
      bool chosen = names.empty();
      for (std::size_t k = 0; k < names.size(); ++k) {
        if (names[k].empty() || !NamedAs(ConstPlayerRecord(record), names[k])) continue;
        matched[k] = true;
        chosen = true;
      }
      PlayerRecord(record).setReportSelected(chosen ? 1 : 0);
      return WriteRecord(store, r, record) == kOk ? ScanStep::kNext : ScanStep::kFail;
    });
  });
  if (status != kOk) FailWithData("cannot choose the players: " + OneLine(host.TakeMessages()));
  // Names are checked after the whole scan, and the first unmatched one in the order given is
  // reported.
  for (std::size_t k = 0; k < names.size(); ++k) {
    if (!matched[k]) {
      FailWithData("no player is named \"" + request.players[k] + "\" in " + TournamentName());
    }
  }
}

}  // namespace vernmark
