// What a working file belongs to, kept beside it in TEMP as nnnnnnnn.OWN
// (the number of the working file nnnnnnnn.TMP), so that the next start
// can tell what the working file of an instance that did not end normally
// holds: the tournament file it was loaded from or last saved to (none for
// a tournament never saved), the tournament's identity (and whether that
// file's record 1 held it then) and the tournament name that file's record
// 1 held then. It is written when a tournament is loaded, created or saved
// and removed with the working file.
//
// It is written with plain system calls, outside the record file layer, so
// it shows no debug box and writes no trace line. Writing it is a help to a
// later start, not part of the operation: a failure shows nothing and
// changes nothing of the tournament, but never leaves an owner file that
// names another tournament than the working file holds.
#pragma once

#include <cstdint>
#include <string>

namespace vernmark {

struct WorkingFileOwner {
  std::string tournamentFile;  // "VRNT0042.DAT", or empty: never saved
  bool savedNameKnown = false;
  std::string savedName;  // record 1's tournament name of that file, as loaded or saved
  std::uint64_t identity = 0;  // the tournament's; 0 in an owner file written before identities
  bool savedIdentityKnown = false;  // that file's record 1 held the identity at the load or save
};

// TEMP/nnnnnnnn.OWN for TEMP/nnnnnnnn.TMP.
std::string OwnerFilePath(const std::string& workingFileName);

// The owner of the current tournament's working file, from the context.
WorkingFileOwner CurrentWorkingFileOwner();
// Writes the current owner beside the working file (complete, or not at
// all and the old one removed).
void RecordWorkingFileOwner();
// Removes the owner file of the working file.
void ForgetWorkingFileOwner();

// Reads the owner file beside a working file; false when there is none or
// it is not one the program wrote.
bool ReadWorkingFileOwner(const std::string& workingFileName, WorkingFileOwner& owner);

// Removes the owner files and the queued changes (tournament/queued_changes.h)
// in TEMP whose working file is gone. Only an instance that runs alone may
// call it.
void RemoveFilesOfGoneWorkingFiles(const std::string& tempDirectory);

}  // namespace vernmark
