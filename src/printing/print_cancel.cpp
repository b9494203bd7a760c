/*
 * Keeps the one job state that the cancel box sets and the printing code polls through
 * PrintAbortProc between drawing steps.
 */
#include "printing/print_cancel.h"

#include "records/text_copy.h"

namespace vernmark {
namespace {

constexpr std::size_t kMaxCancelTextLength = 99;

}  // namespace

PrintJobState& PrintJob() {
  static PrintJobState state;
  return state;
}

std::string CancelBoxText(const std::string& tournamentName) {
  std::string text = "Printing \"" + tournamentName + "\" ...";
  TruncateString(text, kMaxCancelTextLength);
  return text;
}

void CancelBoxCommand(PrintJobPlatform& platform) {
  PrintJob().printCancelled = true;
  platform.EnablePreview(true);
  platform.DestroyCancelBox();
  PrintJob().cancelBoxOpen = false;
}

bool PrintAbortProc(PrintJobPlatform& platform) {
  // Handling events may run CancelBoxCommand, so the flag is read again afterwards; a cancel stops
  // the very call that noticed it.
  if (!PrintJob().printCancelled) platform.ProcessPendingEvents();
  return !PrintJob().printCancelled;
}

}  // namespace vernmark
