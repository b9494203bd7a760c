/*
 * Formats the line first, then opens, appends to and closes the trace file within one call, so no
 * handle stays open between two lines.
 */
#include "base/trace.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "base/app_context.h"
#include "base/messages.h"

namespace vernmark {

void TraceWrite(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string line = FormatMessageTextV(format, args);
  va_end(args);

  std::FILE* file = std::fopen(App().traceFile.c_str(), "ab");
  if (file == nullptr) return;
  std::fputs(line.c_str(), file);
  std::fputs("\r\n", file);
  std::fclose(file);
}

}  // namespace vernmark
