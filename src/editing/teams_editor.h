// The Teams dialog (TEAMSDIALOG, Edit > Teams): the team format, the best
// scores counted on each hole and the team allowance of the header in
// memory, and the players' team numbers, which its three commands form
// ("Each group is a team", "Pairs in each group", "Clear teams"). The
// commands change a plan that the list of teams shows; OK checks the
// fields, puts them into the header and writes the players whose team
// changed into the working file. Cancel keeps everything as it was.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/file_handle.h"
#include "platform/host.h"
#include "platform/list_view.h"
#include "platform/ok_outcome.h"
#include "records/record_file.h"
#include "tournament/tournament_record.h"

namespace vernmark {

constexpr int kTeamFormatList = 1241;
constexpr int kTeamCountingEdit = 1242;
constexpr int kTeamAllowanceEdit = 1244;
constexpr int kTeamAllowanceNote = 1245;
constexpr int kEachGroupIsATeamButton = 1246;
constexpr int kPairsInEachGroupButton = 1247;
constexpr int kClearTeamsButton = 1248;
constexpr int kTeamList = 1249;
constexpr int kTeamSummary = 1250;
constexpr unsigned kTeamsHelpContext = 1081;
constexpr const char* kTeamsCaption = "Teams";

struct TeamsForm {
  std::uint16_t format = 0;  // the list's entry: 0 individual play, then the table's formats
  std::string counting;      // edit 1242: "1" to "4"
  std::string allowance;     // edit 1244: "1" to "100", empty for the recommended one
};

// Which of the fields the chosen format uses.
struct TeamsFieldsInUse {
  bool counting = false;
  bool allowance = false;
};
TeamsFieldsInUse FieldsInUse(std::uint16_t format);

// The entries of list 1241: "Individual play", then each format's name.
std::vector<std::string> TeamFormatEntries();

// Static 1245 for what the form holds: the recommended allowance of the
// format (by team size and the scores counted), or the shares of a format
// whose allowance they are.
std::string TeamAllowanceNote(const TeamsForm& form);

// The players' team numbers as the commands make them, one per player of
// the working file: its record number, name order key and group.
struct TeamPlanEntry {
  RecordNumber record = 0;
  TournamentRecord player;
  std::uint16_t team = 0;  // the plan's number
};

class TeamsEditor {
 public:
  // Reads the players and groups of the working file. kFailed after the
  // file layer's message.
  Status Open();

  TeamsForm Form(ConstHeaderRecord header) const;

  // List 1249 ("1: Ames / Brown") and static 1250 for the plan.
  std::vector<std::string> TeamLines() const;
  std::string SummaryText() const;

  // The commands. Each group's players in name order; teams numbered from 1
  // in the groups' order; a player without a group gets no team. False
  // after a message refused it (a group of more than 4 players, more teams
  // than 999): the plan is as it was.
  bool EachGroupIsATeam(WindowHandle dialog);
  bool PairsInEachGroup(WindowHandle dialog);
  void ClearTeams();

  // OK: the first field in use that holds no number in its range is
  // refused with the focus on it, and nothing is stored; otherwise the
  // fields go into the header and the players whose team the plan changed
  // are written (kFailed of a write keeps the dialog open after the file
  // layer's message).
  OkOutcome Ok(WindowHandle dialog, const TeamsForm& form, const HeaderRecord& header);

  const std::vector<TeamPlanEntry>& plan() const { return plan_; }

 private:
  bool FormOfGroups(WindowHandle dialog, bool inPairs);

  std::vector<TeamPlanEntry> plan_;
  std::vector<std::uint16_t> groupIds_;  // in file order
  std::vector<std::string> groupNames_;
};

// Forms the teams of a plan as the command of that name does: each
// group's players one team (refused for a group of more than 4), or each
// group's players in pairs. The message a refusal shows, or empty.
std::string FormTeamsOfGroups(std::vector<TeamPlanEntry>& plan,
                              const std::vector<std::uint16_t>& groupIds,
                              const std::vector<std::string>& groupNames, bool inPairs);

}  // namespace vernmark
