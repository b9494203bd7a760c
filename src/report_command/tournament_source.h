// The saved tournament that vernmark-report reports on: found by its name
// as the Load Tournament list shows it, or by the path of its file, and
// copied into the session's working file (the saved file is only read).
#pragma once

#include <string>

#include "report_command/command_host.h"

namespace vernmark {

// The path of the tournament file that TOURNAMENT names. An argument that
// holds a '/', or that ends in ".DAT" in any case and names a file, is a
// path; any other is the name of a saved tournament in DATA, matched as
// the duplicate-name test matches names (A to Z in any case) against the
// Load Tournament list. Fails with a data error when no file or no
// tournament, or more than one, matches, or a file cannot be read.
std::string FindTournamentFile(const std::string& argument, CommandHost& host);

// Copies the tournament file into the working file, reads its header into
// the context and counts its players, flights and groups. Fails with a
// data error when the file cannot be read or is not a tournament file.
void LoadTournamentForReport(const std::string& path, CommandHost& host);

}  // namespace vernmark
