// Something that is not a regular file under the name of one of the
// program's files: a FIFO, a directory, a socket, a device. Every open of
// the record layer refuses it at once with its own message, never waits on
// it, and leaves it and the files around it as they were. Each case runs
// in a child process under an alarm, so that an open that blocks fails the
// test instead of hanging it.
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>

#include "records/misc_file.h"
#include "records/record_file.h"
#include "support/core_fixture.h"

namespace vernmark::testing {
namespace {

constexpr std::uint16_t kSize = 318;
constexpr unsigned kSecondsBeforeBlockedCounts = 5;

enum class OddKind { kFifo, kDirectory, kSocket, kDevice };

const char* KindName(OddKind kind) {
  switch (kind) {
    case OddKind::kFifo:
      return "a FIFO";
    case OddKind::kDirectory:
      return "a directory";
    case OddKind::kSocket:
      return "a socket";
    case OddKind::kDevice:
      return "a link to /dev/null";
  }
  return "";
}

void MakeOdd(OddKind kind, const std::string& path) {
  switch (kind) {
    case OddKind::kFifo:
      ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0) << path;
      return;
    case OddKind::kDirectory:
      ASSERT_TRUE(std::filesystem::create_directory(path)) << path;
      return;
    case OddKind::kSocket: {
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      ASSERT_LT(path.size(), sizeof address.sun_path);
      std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
      const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
      ASSERT_GE(fd, 0);
      EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
      ::close(fd);  // the socket's name stays
      return;
    }
    case OddKind::kDevice:
      std::filesystem::create_symlink("/dev/null", path);
      return;
  }
}

// What lies under the name, links not followed.
mode_t KindAt(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return info.st_mode & S_IFMT;
}

struct OpenCase {
  const char* operation;
  std::string oddPath;             // the name that holds the odd file
  std::function<Status()> run;     // in the child
  std::vector<std::string> boxes;  // "caption: text" of each box shown
};

class OddFilesTest : public CoreTest {
 protected:
  // Runs the case in a child process and gives back its result and boxes
  // as lines, the first the status; a child that does not end within the
  // alarm's time was blocked.
  std::vector<std::string> RunInChild(const OpenCase& c) {
    int pipeFds[2];
    EXPECT_EQ(::pipe(pipeFds), 0);
    host_.clear();
    host_.AnswerUnscripted(kIdOk);
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(pipeFds[0]);
      ::alarm(kSecondsBeforeBlockedCounts);
      std::string report = std::to_string(c.run()) + "\n";
      for (const RecordedBox& box : host_.boxes()) report += box.caption + ": " + box.text + "\n";
      const bool written =
          ::write(pipeFds[1], report.data(), report.size()) == static_cast<ssize_t>(report.size());
      ::_exit(written ? 0 : 1);
    }
    ::close(pipeFds[1]);
    int status = 0;
    ::waitpid(child, &status, 0);
    std::string report;
    char block[512];
    for (ssize_t got; (got = ::read(pipeFds[0], block, sizeof block)) > 0;)
      report.append(block, got);
    ::close(pipeFds[0]);
    host_.AnswerUnscripted(0);
    if (WIFSIGNALED(status)) {
      ADD_FAILURE() << (WTERMSIG(status) == SIGALRM ? "blocked" : "killed by a signal");
      return {};
    }
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = report.find('\n', start)) != std::string::npos;
         start = end + 1) {
      lines.push_back(report.substr(start, end - start));
    }
    return lines;
  }

  FileHandle handle_ = kNoFile;
  std::array<std::uint8_t, kSize> buffer_{};
};

TEST_F(OddFilesTest, EveryOpenRefusesWhatIsNotARegularFileWithoutWaiting) {
  const std::string saved = Data("VRNT0001.DAT");
  const std::string working = Temp("00000000.TMP");
  const std::string misc = Data("VRNMISC.DAT");
  auto opening = [&](const std::string& path, int mode) {
    return [&, path, mode] { return FileOpen(path, handle_, mode); };
  };
  auto refused = [](const char* text) {
    return std::vector<std::string>{"System Error: " + std::string(text)};
  };
  const std::vector<std::string> notOpened = refused("Cannot open file.");
  const OpenCase cases[] = {
      {"FileOpen READ", saved, opening(saved, kOpenRead), notOpened},
      {"FileOpen WRITE", saved, opening(saved, kOpenWrite), notOpened},
      {"FileOpen READ/WRITE", working, opening(working, kOpenReadWrite), notOpened},
      {"FileClearContents", working, [&] { return FileClearContents(working); },
       refused("Cannot clear file.")},
      {"FileCopy from it", working, [&] { return FileCopy(saved, working); },
       refused("Cannot read source file.")},
      {"FileCopy onto it", saved, [&] { return FileCopy(saved, working); },
       refused("Cannot write to destination file.")},
      {"ReadMiscRecord", misc,
       [&] {
         MiscRecord record;
         return ReadMiscRecord(record, kPreviousTournamentRecord);
       },
       notOpened},
      {"WriteMiscRecord", misc,
       [&] {
         MiscRecord record = PreviousTournamentRecord("VRNT0001.DAT");
         return WriteMiscRecord(record, kPreviousTournamentRecord);
       },
       notOpened},
      {"FileReadOneRecord", saved,
       [&] { return FileReadOneRecord(saved, buffer_.data(), kSize, 1); }, notOpened},
      {"DirectoryRecordReader", saved,
       [&] {
         DirectoryRecordReader reader(App().dataDirectory);
         return reader.ReadOneRecord("VRNT0001.DAT", buffer_.data(), kSize, 1);
       },
       notOpened},
      {"FileDeleteRecord", working, [&] { return FileDeleteRecord(working, kSize, 1); }, notOpened},
      // FilesCompare and FileReadAll work on handles, which only FileOpen gives.
      {"FilesCompare of the working file with it", saved,
       [&] {
         FileHandle other = kNoFile;
         if (FileOpen(working, other, kOpenRead) != kOk) return kOk;  // not the refusal wanted
         std::uint16_t differs = 0;
         Status status = FileOpen(saved, handle_, kOpenRead);
         if (status == kOk) status = FilesCompare(other, handle_, differs);
         (void)FileClose(other);
         return status;
       },
       notOpened},
  };
  for (const OddKind kind :
       {OddKind::kFifo, OddKind::kDirectory, OddKind::kSocket, OddKind::kDevice}) {
    for (const OpenCase& c : cases) {
      SCOPED_TRACE(std::string(c.operation) + " with " + KindName(kind) + " in its place");
      for (const std::string& name : ListNames(App().dataDirectory))
        std::filesystem::remove_all(Data(name));
      for (const std::string& name : ListNames(App().tempDirectory))
        std::filesystem::remove_all(Temp(name));
      for (const std::string& path : {saved, working}) {
        if (path != c.oddPath) WriteAllBytes(path, Bytes(2 * kSize, 0x41));
      }
      MakeOdd(kind, c.oddPath);
      const mode_t before = KindAt(c.oddPath);
      const std::vector<std::string> dataNames = ListNames(App().dataDirectory);
      const std::vector<std::string> tempNames = ListNames(App().tempDirectory);

      std::vector<std::string> expected = c.boxes;
      expected.insert(expected.begin(), std::to_string(kFailed));
      EXPECT_EQ(RunInChild(c), expected);
      EXPECT_EQ(KindAt(c.oddPath), before);
      EXPECT_EQ(ListNames(App().dataDirectory), dataNames);
      EXPECT_EQ(ListNames(App().tempDirectory), tempNames);
      for (const std::string& path : {saved, working}) {
        if (path != c.oddPath) {
          EXPECT_EQ(ReadAllBytes(path), Bytes(2 * kSize, 0x41)) << path;
        }
      }
    }
  }
}

}  // namespace
}  // namespace vernmark::testing
