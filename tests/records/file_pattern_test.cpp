#include "records/file_pattern.h"

#include <gtest/gtest.h>

namespace vernmark {
namespace {

TEST(FilePattern, MatchesAsTheProgramsPatternsExpect) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  };
  const Case cases[] = {
      {"VRNT????.DAT", "VRNT0042.DAT", true},
      {"VRNT????.DAT", "vrnt0042.dat", true},
      {"VRNT????.DAT", "VRNT42.DAT", true},  // '?' may match nothing
      {"VRNT????.DAT", "VRNT.DAT", true},
      {"VRNT????.DAT", "VRNT00042.DAT", false},
      {"VRNT????.DAT", "VRNT0042.DATX", false},
      {"VRNT????.DAT", "VRNMISC.DAT", false},
      {"*.TMP", "00000000.TMP", true},
      {"*.TMP", "00000000.TMPX", false},
      {"*.TMP", "TMP", false},
      {"*.*", "README", true},
      {"*", "A.B", true},
      {"VRNMISC.DAT", "vrnmisc.DAT", true},
      {"VRNMISC.DAT", "VRNMISC.DAT2", false},
      {"DATA", "data", true},
      {"DATA", "DATA.OLD", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MatchesFilePattern(c.pattern, c.name), c.matches) << c.pattern << " / " << c.name;
  }
}

TEST(FilePattern, SplitsAPathIntoItsParts) {
  struct Case {
    const char* path;
    PathParts parts;
  };
  const Case cases[] = {
      {"/opt/vernmark/DATA/VRNT0001.DAT", {"", "/opt/vernmark/DATA/", "VRNT0001", ".DAT"}},
      {"TEMP/*.TMP", {"", "TEMP/", "*", ".TMP"}},
      {"VRN.TRC", {"", "", "VRN", ".TRC"}},
      {"/a.b/README", {"", "/a.b/", "README", ""}},
      {"/x/archive.tar.gz", {"", "/x/", "archive.tar", ".gz"}},
  };
  for (const Case& c : cases) {
    const PathParts parts = SplitPath(c.path);
    EXPECT_EQ(parts.directory, c.parts.directory) << c.path;
    EXPECT_EQ(parts.name, c.parts.name) << c.path;
    EXPECT_EQ(parts.extension, c.parts.extension) << c.path;
    EXPECT_EQ(parts.drive + parts.directory + parts.name + parts.extension, c.path);
  }
}

}  // namespace
}  // namespace vernmark
