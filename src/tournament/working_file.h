// The working file of this run, held open READ/WRITE in the context. An
// operation that closes it and fails to open it again leaves it closed;
// every operation that needs it opens it first when it is closed, so that
// one failure never keeps the tournament from being edited or saved.
#pragma once

#include "base/file_handle.h"

namespace vernmark {

// Opens the working file READ/WRITE into the context's handle.
Status OpenWorkingFile();
// The same, only when it is closed; kOk at once when it is open.
Status OpenWorkingFileIfClosed();

}  // namespace vernmark
