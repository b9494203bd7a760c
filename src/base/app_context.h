// The process-wide state of one run: directories, switches, the working file
// and the header of the current tournament held in memory.
#pragma once

#include <cstdint>
#include <string>

#include "base/file_handle.h"
#include "base/record_bytes.h"
#include "platform/host.h"

namespace vernmark {

struct AppContext {
  WindowHandle mainWindow = nullptr;  // owner of the program's dialogs and boxes
  int instanceCount = 1;              // running instances, this one included
  std::string moduleDirectory;        // ends in a separator
  std::string dataDirectory;          // module directory + "DATA/"
  std::string tempDirectory;          // module directory + "TEMP/"
  std::string helpFile;
  std::string traceFile;  // set only in trace mode
  bool debugMode = false;
  bool traceMode = false;
  std::string workingFileName;
  FileHandle workingFile = kNoFile;
  std::string tournamentFileName;  // empty while the tournament was never saved
  TournamentRecord header;         // plain form
  // The current tournament's identity (never 0 once a tournament is
  // current); the header holds it too, except for a tournament loaded from
  // a file written before identities, until its first save.
  std::uint64_t tournamentIdentity = 0;
  // The tournament file as this instance last loaded or saved it and the
  // tournament name and identity its record 1 held then (0 for a file
  // without one): a save replaces that file only while it still holds that
  // tournament.
  std::string knownTournamentFile;
  std::string knownTournamentName;
  std::uint64_t knownTournamentIdentity = 0;
  std::uint16_t rememberedFlight = 0;
  std::uint16_t rememberedGroup = 0;
};

AppContext& App();
// Puts every field back to its initial value (used between test cases and
// before start-up).
void ResetAppContext();

}  // namespace vernmark
