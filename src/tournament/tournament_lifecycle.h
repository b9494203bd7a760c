// The life of the current tournament between the header in memory, the
// working file in TEMP and its tournament file in DATA: new, load, save,
// the unsaved-changes test, delete, and the tournament remembered across
// runs; and the main window's Create, Load, Save, Delete and Exit commands.
// Every operation returns kOk or kFailed; a failure has shown its message.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/file_handle.h"
#include "tournament/tournament_record.h"

namespace vernmark {

// Empties the working file and makes a new, never saved tournament, with an
// identity of its own, current; the changes queued for the tournament before
// are dropped with it. Once the working file is empty the tournament is new,
// even when opening the file again then fails.
Status ClearAndDisplayTournament();
// Copies the tournament file at path into the working file and makes it
// current: its name, its header, its identity and the window (the changes
// queued for the tournament before are dropped once it is replaced). A file larger than any
// tournament file is refused with "Cannot read source file." before
// anything is copied. After a failure (and its
// message) one tournament is current throughout: the one before, when the
// working file had not been replaced yet; the loaded one, when its header
// was read; else a new, empty one.
Status LoadTournament(const std::string& path);
// Reads the form, checks it, and copies the working file with the header in
// record 1 to the tournament file; a first save takes the lowest free
// number (isNew is then 1). The working file is open again afterwards
// whenever this save closed it, also when the copy failed.
//
// A save replaces only the tournament this instance loaded or last saved,
// told by its identity (saved_file_check.h): when its file now holds another
// tournament (another instance deleted this one and saved a new one under
// the freed number, of the same name or not), the tournament is saved
// under the lowest free number as at a first save, the other file is left
// as it is, the save says so in a message of its own, and isNew is
// kSavedAsNewTournament. A file that is gone is written anew as a new
// file: under its own number while that is free, else (and then with that
// message) under the lowest free one. A save under the name the tournament
// had at its load or last save is never refused as a duplicate. The first
// save of a tournament without an identity in its header writes its
// identity there.
constexpr std::uint16_t kSavedAsNewTournament = 2;
Status SaveTournament(std::uint16_t& isNew);
// 1 when the working file (with the form's header written into record 1)
// differs from the tournament file, or the tournament file is gone; 0 for
// a tournament never saved. When the two cannot be compared the answer is
// 1, so that nothing is discarded without the user's word. It never
// creates a file.
std::uint16_t ChangesNotSaved();
// kFailed after its message when the name field is too long or the name
// empty (checkName only), when the Date field holds no date, when the
// Event and Round fields are refused (tournament/event_fields.h), or when no
// scoring method is chosen.
Status CheckTournamentHeader(std::uint16_t captionCode, bool checkName);
// Writes a copy of the header as record 1 of the working file; the header
// given stays in plain form.
Status WriteHeaderRecord(const TournamentRecord& header);
// Misc record 3: the name of the current tournament file, or empty.
Status TrackPreviousTournamentFile();
// Sets the tournament file name from misc record 3; empty when none is
// remembered, when the record holds anything but a name of the form
// VRNTnnnn.DAT (letters in any case), when the file no longer exists, or
// when there is no misc file.
Status GetPreviousTournamentFile();

enum class SaveQuestion {
  kNamed,       // "Do you wish to save your changes to "name"?"
  kBeforeExit,  // "Do you wish to save your changes before exiting?"
};
// Asks whether to save when there are unsaved changes; true to go on (no
// changes, No, or Yes and a successful save), false to stop (Cancel, or a
// failed save). The changes queued for the tournament (queued_changes.h)
// are stored first, and the question is asked again when more came while
// it was open; one that cannot be stored stops too.
bool AskToSaveChanges(SaveQuestion question);

// After the saved tournaments have been replaced under the open one (a
// restore): it is loaded again from its file while that file holds it,
// else (the file holds another tournament, is gone or cannot be read, or
// the load fails) a new one starts, so that nothing written afterwards
// puts the old tournament back. A tournament never saved stays as it is.
Status ReloadTournamentAfterRestore();

void CreateTournamentCommand();
// chooseTournament runs the Load Tournament dialog: the number chosen, or
// -1 when the user cancelled.
void LoadTournamentCommand(const std::function<int()>& chooseTournament);
void SaveTournamentCommand();
void DeleteTournamentCommand();
// The first part of closing the program; true when closing may go on.
bool ExitSaveCheck();
// The file side of closing: closes and deletes the working file and
// remembers the current tournament file in misc record 3.
Status CloseWorkingFileForExit();

}  // namespace vernmark
