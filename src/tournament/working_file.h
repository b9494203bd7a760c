// The working file of this run, held open READ/WRITE in the context. An
// operation that closes it and fails to open it again leaves it closed;
// every operation that needs it opens it first when it is closed, so that
// one failure never keeps the tournament from being edited or saved.
#pragma once

#include <vector>

#include "base/file_handle.h"
#include "tournament/tournament_record.h"

namespace vernmark {

// Opens the working file READ/WRITE into the context's handle.
Status OpenWorkingFile();
// The same, only when it is closed; kOk at once when it is open.
Status OpenWorkingFileIfClosed();

// The quick forms of going through the working file record by record (see
// QuickFormsAllowed); the callers take them only when the quick forms are
// allowed.
//
// Every whole record of the working file in plain form, record 1 first,
// read at once. The working file is opened first when it is closed.
Status ReadWorkingRecords(std::vector<TournamentRecord>& records);
// Makes the working file hold `wanted` where it holds `current` (both
// record 1 first, of the same length): every record that differs is
// written, runs of neighbouring ones at once. When a write fails, every
// record written so far (the failed run included) gets its content from
// `current` back, so that the file holds each of its records exactly once
// as before; kFailed after the write's message.
Status WriteChangedRecords(const std::vector<TournamentRecord>& current,
                           const std::vector<TournamentRecord>& wanted);

}  // namespace vernmark
