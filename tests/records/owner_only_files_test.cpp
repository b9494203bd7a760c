// The misc file holds the password's hash: it and the replacement file its
// write is made in are readable by their owner only (0600) under any
// umask, also when an older misc file had other bits. Every other file
// keeps the usual rule: the umask's bits when new, its own when replaced.
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>

#include "records/misc_file.h"
#include "records/record_file.h"
#include "records/replacement_file.h"
#include "support/core_fixture.h"

namespace vernmark::testing {
namespace {

// Permission bits as ls and chmod show them, "0600".
std::string Octal(unsigned bits) {
  char text[8];
  std::snprintf(text, sizeof text, "%04o", bits);
  return text;
}

std::string BitsOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return Octal(info.st_mode & 07777);
}

class UmaskFor {
 public:
  explicit UmaskFor(mode_t mask) : before_(::umask(mask)) {}
  ~UmaskFor() { ::umask(before_); }
  UmaskFor(const UmaskFor&) = delete;
  UmaskFor& operator=(const UmaskFor&) = delete;

 private:
  mode_t before_;
};

struct BitsCase {
  const char* what;
  std::string path;             // the file whose bits count
  std::optional<unsigned> was;  // the bits of the file there before, if any
  std::function<Status()> run;
  std::function<unsigned(mode_t umask)> bits;  // what the file has after
  bool writesReplacement = true;
};

TEST_F(CoreTest, TheMiscFileIsTheOwnersAloneUnderAnyUmask) {
  const std::string misc = Data("VRNMISC.DAT");
  const std::string working = Temp("00000000.TMP");
  const std::string saved = Data("VRNT0001.DAT");
  const std::string drive = dir_.path() + "VERNMARK/";
  std::filesystem::create_directory(drive);
  auto writeRecord3 = [] {
    MiscRecord record = PreviousTournamentRecord("VRNT0001.DAT");
    return WriteMiscRecord(record, kPreviousTournamentRecord);
  };
  auto ownerOnly = [](mode_t) { return 0600u; };
  auto usual = [](mode_t mask) { return 0666u & ~mask; };
  const BitsCase cases[] = {
      {"the misc file created by a first read", misc, std::nullopt,
       [] {
         MiscRecord record;
         return ReadMiscRecord(record, kPasswordRecord);
       },
       ownerOnly, false},
      {"a first misc write", misc, std::nullopt, writeRecord3, ownerOnly},
      {"a misc write over a readable misc file", misc, 0644u, writeRecord3, ownerOnly},
      {"a misc write over a misc file all may write", misc, 0666u, writeRecord3, ownerOnly},
      {"a restored misc file", misc, std::nullopt, [&] { return FileCopy(misc, working); },
       ownerOnly},
      {"a misc file restored over a readable one", misc, 0644u,
       [&] { return FileCopy(misc, working); }, ownerOnly},
      // The usual rule, for the other files.
      {"a new tournament file", saved, std::nullopt, [&] { return FileCopy(saved, working); },
       usual},
      {"a replaced tournament file", saved, 0644u, [&] { return FileCopy(saved, working); },
       [](mode_t) { return 0644u; }},
      {"a misc file backed up to a drive", drive + "VRNMISC.DAT", std::nullopt,
       [&] { return FileCopy(drive + "VRNMISC.DAT", misc); }, usual},
  };
  for (const mode_t mask : {mode_t{0}, mode_t{022}}) {
    const UmaskFor umask(mask);
    for (const BitsCase& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", umask " + Octal(mask));
      for (const std::string& path : {misc, saved, drive + "VRNMISC.DAT"}) {
        std::filesystem::remove(path);
      }
      WriteAllBytes(working, Bytes(2 * 128, 0x41));
      if (c.path != misc) WriteAllBytes(misc, Bytes(128, 0x42));
      if (c.was) {
        WriteAllBytes(c.path, Bytes(128, 0x43));
        std::filesystem::permissions(c.path, static_cast<std::filesystem::perms>(*c.was));
      }
      // The bits of the replacement file as the first bytes reach it.
      std::vector<std::string> replacementBits;
      const std::string directory = c.path.substr(0, c.path.rfind('/') + 1);
      sys::Faults::RunBeforeCall("WriteFile", [&] {
        for (const std::string& name : ListNames(directory)) {
          if (IsReplacementFileName(name)) replacementBits.push_back(BitsOf(directory + name));
        }
      });
      ASSERT_EQ(c.run(), kOk);
      sys::Faults::Reset();
      EXPECT_EQ(BitsOf(c.path), Octal(c.bits(mask)));
      if (c.path == misc && c.writesReplacement) {
        EXPECT_EQ(replacementBits, std::vector<std::string>{"0600"});
      }
    }
  }
}

}  // namespace
}  // namespace vernmark::testing
