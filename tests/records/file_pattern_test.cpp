#include "records/file_pattern.h"

#include <gtest/gtest.h>

#include <cctype>
#include <random>

namespace vernmark {
namespace {

// The matcher as it first was: plain recursion, which tries every way a
// star can split the text (exponential in the number of stars), kept here
// as the reference for what matches.
bool ReferenceMatch(std::string_view pattern, std::string_view text) {
  if (pattern.empty()) return text.empty();
  const char head = pattern.front();
  const std::string_view rest = pattern.substr(1);
  if (head == '*') {
    for (std::size_t skip = 0; skip <= text.size(); ++skip) {
      if (ReferenceMatch(rest, text.substr(skip))) return true;
    }
    return false;
  }
  if (head == '?') {
    return ReferenceMatch(rest, text) || (!text.empty() && ReferenceMatch(rest, text.substr(1)));
  }
  auto fold = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
  return !text.empty() && fold(head) == fold(text.front()) && ReferenceMatch(rest, text.substr(1));
}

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

TEST(FilePattern, AgreesWithThePlainRecursionOnEveryShortPatternAndName) {
  // Without a dot, pattern and name are one part each.
  std::mt19937 random(7);
  const std::string letters = "aAb*?";
  for (int round = 0; round < 20000; ++round) {
    std::string pattern, name;
    for (int i = static_cast<int>(random() % 7); i > 0; --i) pattern += letters[random() % 5];
    for (int i = static_cast<int>(random() % 7); i > 0; --i) name += letters[random() % 3];
    ASSERT_EQ(MatchesFilePattern(pattern, name), ReferenceMatch(pattern, name))
        << pattern << " / " << name;
  }
}

TEST(FilePattern, APatternOfManyStarsIsAnsweredAtOnce) {
  // 46 stars against a name that fails at its end: the plain recursion
  // tries every split of the name among them and does not finish.
  std::string pattern;
  for (int i = 0; i < 46; ++i) pattern += "*a";
  EXPECT_FALSE(MatchesFilePattern(pattern + "b", std::string(60, 'a')));
  EXPECT_TRUE(MatchesFilePattern(pattern, std::string(60, 'a')));
  EXPECT_TRUE(MatchesFilePattern(std::string(46, '*') + ".DAT", "VRNT0001.DAT"));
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
