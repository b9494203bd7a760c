/*
 * Opens the run's working file for reading and writing, leaving an open handle in the context as
 * it is.
 */
#include "tournament/working_file.h"

#include "base/app_context.h"
#include "records/record_file.h"

namespace vernmark {

Status OpenWorkingFile() {
  return FileOpen(App().workingFileName, App().workingFile, kOpenReadWrite);
}

Status OpenWorkingFileIfClosed() {
  if (App().workingFile != kNoFile) return kOk;
  return OpenWorkingFile();
}

}  // namespace vernmark
