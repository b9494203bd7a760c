// A fresh directory per test, removed with everything in it afterwards, and
// small helpers to look at files byte for byte.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vernmark::testing {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  // The directory, ending in a separator.
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

using Bytes = std::vector<std::uint8_t>;

Bytes ReadAllBytes(const std::string& path);
void WriteAllBytes(const std::string& path, const Bytes& bytes);
bool PathIsThere(const std::string& path);
std::vector<std::string> ListNames(const std::string& directory);  // hidden ones too
std::string ReadText(const std::string& path);

}  // namespace vernmark::testing
