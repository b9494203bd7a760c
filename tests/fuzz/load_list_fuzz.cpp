// A DATA directory of any files, any names (patterns, hidden names, odd
// letter cases, names only nearly like a tournament's) and any contents,
// read as the Load list, the search for a free number, the duplicate-name
// check and start-up's clean-up read it.
//
// Input: repeated entries of one byte name length, the name, two bytes
// content length (little-endian) and the content.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "base/app_context.h"
#include "fuzz_support.h"
#include "records/record_file.h"
#include "records/replacement_file.h"
#include "tournament/tournament_catalogue.h"
#include "tournament/tournament_lifecycle.h"

namespace {

constexpr std::size_t kMostFiles = 48;

// A name the file system takes: no separators, no zero, never "." or "..".
std::string UsableName(const std::uint8_t* bytes, std::size_t length) {
  std::string name;
  for (std::size_t i = 0; i < length; ++i) {
    const char c = static_cast<char>(bytes[i]);
    name += (c == '/' || c == '\0') ? '_' : c;
  }
  if (name.empty() || name == "." || name == "..") name += "_";
  return name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vernmark;
  fuzz::PrepareRun();
  std::set<std::string> names;
  std::size_t at = 0;
  while (at < size && names.size() < kMostFiles) {
    const std::size_t nameLength = data[at++];
    if (at + nameLength + 2 > size) break;
    const std::string name = UsableName(data + at, nameLength);
    at += nameLength;
    std::size_t length = data[at] | (static_cast<std::size_t>(data[at + 1]) << 8);
    at += 2;
    if (length > size - at) length = size - at;
    fuzz::WriteBytes(fuzz::DataPath(name), data + at, length);
    at += length;
    names.insert(name);
  }

  ListSavedTournaments();
  std::string path;
  if (FindFreeTournamentFile(nullptr, 1, path) == kOk) {
    (void)CheckForDuplicateTournamentName(nullptr, 1, path, "Spring Open");
  }
  for (const std::string& name : names) FileExists(fuzz::DataPath(name));
  (void)GetPreviousTournamentFile();
  RemoveLeftOverReplacementFiles(App().dataDirectory);
  fuzz::FinishRun();
  return 0;
}
