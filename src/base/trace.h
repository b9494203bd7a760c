// The trace file: one line per record file operation and start-up milestone,
// appended and closed again for every line.
#pragma once

namespace vernmark {

// Appends one formatted line (at most 249 characters) and a carriage return
// and line feed to the trace file of the run. When the file cannot be
// opened the line is dropped silently. Callers test trace mode first.
void TraceWrite(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace vernmark
