/*
 * Joins a directory held in the application context to a file name, and claims an unused working
 * file by creating numbered names in turn. The directories must be set beforehand and end in a
 * separator, as PrepareProgramDirectories leaves them.
 */
#include "records/data_paths.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "base/app_context.h"
#include "base/messages.h"
#include "records/record_file.h"
#include "records/system_calls.h"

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

namespace {

constexpr unsigned kLastTempNumber = 99999999;

std::string TempFileName(unsigned number) {
  std::array<char, 16> digits{};
  // Zero padding keeps the width at eight digits: number 42 gives 00000042.TMP.
  std::snprintf(digits.data(), digits.size(), "%8.8u.TMP", number);
  return App().tempDirectory + digits.data();
}

}  // namespace

Status ReserveTempFileName(std::string& destination) {
  for (unsigned k = 0; k <= kLastTempNumber; ++k) {
    destination = TempFileName(k);
    bool taken = false;
    const int fd = sys::CreateNewFile(destination, taken);
    if (fd >= 0) {
      // The file is there whatever the close says.
      sys::CloseFile(fd);
      return kOk;
    }
    // Only a name already in use is worth passing over.
    if (!taken) break;
  }
  ShowSystemError("Cannot create new file.");
  return kFailed;
}

}  // namespace vernmark
