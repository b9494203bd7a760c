// The saved tournaments: the files VRNT0000.DAT to VRNT9999.DAT in the data
// directory, with no index beside them. Lists them for the Load Tournament
// dialog, finds a free number, refuses a name another file holds, and
// copies the current tournament into a new file.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_handle.h"
#include "platform/host.h"
#include "tournament/event_catalogue.h"
#include "tournament/tournament_record.h"

namespace vernmark {

// Data directory + "VRNTnnnn.DAT".
std::string TournamentFilePath(int tournamentNumber);

struct SavedTournament {
  int number = 0;    // 0 to 9999
  std::string name;  // the tournament name of its record 1, as stored
};

// The saved tournaments in the order the Load Tournament dialog lists them
// (file name order). Nothing in the files is checked: a blank or missing
// record 1 gives an empty name. A file that cannot be opened or read is
// left out after its message; when that happens to the first file the list
// stays empty. Names whose four characters after "VRNT" are not digits
// cannot be loaded by number and are left out. A data directory that
// cannot be listed gives an empty list after "Cannot access file.".
std::vector<SavedTournament> ListSavedTournaments();

// OK of the Load Tournament dialog with no entry selected: "There are no
// existing tournaments to load." for an empty list, else "Select a
// tournament from the list.".
void ShowNoTournamentSelected(WindowHandle dialog, bool listIsEmpty);

// The path of the lowest free tournament number; kFailed after "Too many
// tournaments created." when all 10,000 are taken, or after "Cannot access
// file." when the data directory cannot be searched.
Status FindFreeTournamentFile(WindowHandle owner, std::uint16_t captionCode, std::string& path);

// Copies the working file into the new tournament file at path (found free
// by FindFreeTournamentFile and checked for the name). The file is created
// complete in one step that never replaces an existing file; when another
// instance has taken the number meanwhile, the next free number is
// taken, checked again for the name, and path follows. kFailed after a
// message; nothing is written then.
Status CopyWorkingFileToNewTournamentFile(WindowHandle owner, std::uint16_t captionCode,
                                          std::string& path, std::string_view name);

// A new tournament file holding the tournament given (its header as record
// 1, then its records), made as a copy is: the lowest free number, the name
// checked against the other files, and the file complete in one step that
// never replaces an existing file (the records are first written whole
// into a file of TEMP, which is removed again). The messages have the
// caption given. path is the new file's. kFailed after a message; no
// tournament file is made then.
Status CreateTournamentFile(WindowHandle owner, const std::string& caption,
                            const TournamentData& data, std::string& path);

// kFailed after "Duplicate tournament name." when a tournament file other
// than ownPath holds a proper header with that name in any letter case, or
// after a file that cannot be read (its message was shown).
Status CheckForDuplicateTournamentName(WindowHandle owner, std::uint16_t captionCode,
                                       const std::string& ownPath, std::string_view name);

// Copy Tournament: reads the form and opens the dialog (through
// runCopyDialog) only when a scoring method is chosen, else shows "Scoring
// Method must be selected." with the caption "Copy Tournament".
void CopyTournamentCommand(const std::function<void()>& runCopyDialog);

// The text the Copy Tournament dialog shows for the tournament copied.
std::string CopySourceText(const TournamentRecord& header);

// OK of the Copy Tournament dialog. copyBuffer is the header as it was when
// the dialog opened; newName is the dialog's edit field. Writes every record
// of the working file under the new name into the lowest free tournament
// file and says "New tournament ... has been created.". The current
// tournament, its file and its header stay as they were. kFailed after a
// message: the dialog stays open with the focus on the name.
Status CopyTournament(WindowHandle dialog, const TournamentRecord& copyBuffer,
                      const std::string& newName);

}  // namespace vernmark
