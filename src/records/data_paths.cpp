#include "records/data_paths.h"

#include <array>
#include <cstdarg>
#include <cstdio>

#include "base/app_context.h"
#include "records/file_pattern.h"
#include "records/record_file.h"

namespace vernmark {

std::string MakeDataPath(const char* format, ...) {
  std::array<char, kMaxPathLength + 1> name{};
  va_list args;
  va_start(args, format);
  std::vsnprintf(name.data(), name.size(), format, args);
  va_end(args);
  name[kMaxPathLength] = '\0';
  return App().dataDirectory + name.data();
}

Status MakeTempFileName(std::string& destination) {
  constexpr unsigned kLastNumber = 99999999;
  for (unsigned k = 0; k <= kLastNumber; ++k) {
    std::array<char, 16> digits{};
    std::snprintf(digits.data(), digits.size(), "%8.8u.TMP", k);
    destination = App().tempDirectory + digits.data();
    // A TEMP directory that cannot be read shows no name to be free: taking
    // one could open a file already in use (a working file) as if new.
    std::vector<std::string> taken;
    if (!FindMatchingFiles(destination, FindFilter::kFilesAndDirectories, taken)) return kFailed;
    if (taken.empty()) return kOk;
  }
  return kFailed;
}

}  // namespace vernmark
