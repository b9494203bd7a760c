// The cancel box of a print job and the abort procedure that lets it
// answer while the job prints. One job runs at a time, so the job's state
// is one set for the whole program.
#pragma once

#include <string>

#include "printing/print_job_platform.h"

namespace vernmark {

struct PrintJobState {
  bool printCancelled = false;  // set by the cancel box
  bool cancelBoxOpen = false;   // the cancel box is on the screen
};

PrintJobState& PrintJob();

// "Printing "<tournament name>" ...", at most 99 characters.
std::string CancelBoxText(const std::string& tournamentName);

// Any command of the cancel box (its Cancel button, Esc or Enter): the job
// is cancelled, the preview enabled again and the box destroyed.
void CancelBoxCommand(PrintJobPlatform& platform);

// Handles the waiting events unless the job is cancelled; true to go on
// printing, false once the job is cancelled.
bool PrintAbortProc(PrintJobPlatform& platform);

}  // namespace vernmark
