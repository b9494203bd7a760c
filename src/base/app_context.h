// The program's own state in one run: its main window, the instances
// running, its directories, its switches and its working file. The open
// tournament's state is the tournament layer's (tournament/current_tournament.h).
#pragma once

#include <cstdint>
#include <string>

#include "base/file_handle.h"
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
};

AppContext& App();
// Puts every field back to its initial value (used between test cases and
// before start-up).
void ResetAppContext();

}  // namespace vernmark
