// How the record layer replaces and creates files: each instance of the
// program writes its own replacement file, never touches another instance's,
// keeps the destination's permission bits, refuses a file it may
// not write, never replaces a file when it makes a new one, tests a full
// name exactly as it opens it, and frees a descriptor whose close failed.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>

#include "records/data_paths.h"
#include "records/file_pattern.h"
#include "records/misc_file.h"
#include "records/record_file.h"
#include "records/replacement_file.h"
#include "support/core_fixture.h"

namespace vernmark::testing {
namespace {

// The mask drops the file type bits and keeps the permission, set-ID and sticky bits, so a regular
// file of mode 0640 gives 0640 and nothing more. stat follows links, and after a failed stat the
// zeroed info makes the result 0.
unsigned PermissionsOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

// Runs the check as a user without the right to write the files made here:
// in a child process that gives up root first when the tests run as root.
bool HoldsWithoutPrivileges(const std::string& directory, const std::function<bool()>& check) {
  // Root may write a file whatever its permission bits say, so only a user other than root can put
  // a refusal to the test.
  if (::geteuid() != 0) return check();
  // The child becomes a different user who owns nothing here, so both directories are opened to
  // everyone first. The path is joined without a separator, so directory must end in a slash.
  std::filesystem::permissions(directory, std::filesystem::perms::all);
  std::filesystem::permissions(directory + "DATA", std::filesystem::perms::all);
  const pid_t child = ::fork();
  // The child works on a copy of the test's memory: boxes shown or expectations failed in it do
  // not reach the parent, so the check must tell everything through its result. _exit ends the
  // child here, before it can run on into the rest of the tests.
  if (child == 0) {
    // The group goes first, because once setuid has given up root the process may no longer change
    // its group.
    const bool unprivileged = ::setgid(65534) == 0 && ::setuid(65534) == 0;
    ::_exit(unprivileged && check() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child ended by a signal has no exit status and counts as a check that failed.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class ReplacingFilesTest : public CoreTest {
 protected:
  // The lists compared with this are in byte order, a leading dot before capitals and capitals
  // before small letters, and they include the dot files, so a forgotten replacement file shows
  // up.
  std::vector<std::string> DataNames() const { return ListNames(App().dataDirectory); }
};

TEST_F(ReplacingFilesTest, EachInstanceWritesItsOwnReplacementFile) {
  std::set<std::string> names;
  // The set drops duplicates, so a size of 50 means that no two calls gave the same name.
  for (int i = 0; i < 50; ++i) names.insert(ReplacementFileName(Data("VRNT0003.DAT")));
  EXPECT_EQ(names.size(), 50u);
  const std::string name = *names.begin();
  // The process number keeps two running instances apart; what follows it must keep apart the
  // calls within one process.
  const std::string prefix = Data(".VRNT0003.DAT." + std::to_string(::getpid()) + ".");
  EXPECT_EQ(name.rfind(prefix, 0), 0u) << name;
  EXPECT_TRUE(IsReplacementFileName(SplitPath(name).name + SplitPath(name).extension));
  // A replacement file has both the leading dot and the ending .copying: x.copying lacks the
  // first, .VRNT0003.DAT the second.
  for (const char* other : {"VRNT0003.DAT", ".VRNT0003.DAT", "x.copying", ".vernmark-running-1"}) {
    EXPECT_FALSE(IsReplacementFileName(other)) << other;
  }
  EXPECT_TRUE(IsReplacementFileName(".VRNT0003.DAT.copying"));  // as earlier versions named it
}

TEST_F(ReplacingFilesTest, AFailedFileCopyRemovesOnlyItsOwnReplacementFile) {
  // Another instance is writing a replacement file of the same destination.
  const std::string others = Data(".VRNT0001.DAT.1.00000001.copying");
  WriteAllBytes(others, Bytes(318, 9));
  WriteAllBytes(Temp("00000000.TMP"), Bytes(318, 1));
  WriteAllBytes(Data("VRNT0001.DAT"), Bytes(318, 2));
  sys::Faults::Reset();
  // This copy succeeds and is made only to count its system calls. If it makes 9, the last is the
  // directory's sync and call 8 is the rename.
  ASSERT_EQ(FileCopy(Data("VRNT0001.DAT"), Temp("00000000.TMP")), kOk);
  const int renameCall = sys::Faults::CallCount() - 1;  // the rename, then the directory's sync
  host_.Expect("System Error", "Cannot write to destination file.");
  // The counting copy has left the source's bytes in the destination. Writing the old ones back
  // lets the last check tell a kept file from a replaced one.
  WriteAllBytes(Data("VRNT0001.DAT"), Bytes(318, 2));
  // Arming a fault starts the count anew, so the number found above fits the second copy; the name
  // checked below proves that it hit the rename.
  sys::Faults::FailAtCall(renameCall);
  EXPECT_EQ(FileCopy(Data("VRNT0001.DAT"), Temp("00000000.TMP")), kFailed);
  EXPECT_EQ(sys::Faults::FailedCall(), "RenameFile");
  EXPECT_EQ(DataNames(),
            (std::vector<std::string>{".VRNT0001.DAT.1.00000001.copying", "VRNT0001.DAT"}));
  EXPECT_EQ(ReadAllBytes(others), Bytes(318, 9));
  EXPECT_EQ(ReadAllBytes(Data("VRNT0001.DAT")), Bytes(318, 2));
}

TEST_F(ReplacingFilesTest, LeftOverReplacementFilesAreRemovedAndNothingElse) {
  // The first two have the dot and the ending, one with a process number and one without. Each of
  // the others lacks at least one of the two marks and has to stay.
  for (const char* name : {".VRNT0001.DAT.4711.0badcafe.copying", ".VRNMISC.DAT.copying",
                           "VRNT0001.DAT", ".hidden", "KEEP.copying"}) {
    WriteAllBytes(Data(name), Bytes{1});
  }
  RemoveLeftOverReplacementFiles(App().dataDirectory);
  EXPECT_EQ(DataNames(), (std::vector<std::string>{".hidden", "KEEP.copying", "VRNT0001.DAT"}));
  RemoveLeftOverReplacementFiles(App().moduleDirectory + "NOWHERE/");  // quietly nothing
}

TEST_F(ReplacingFilesTest, AReplacedFileKeepsItsPermissionBits) {
  WriteAllBytes(Temp("00000000.TMP"), Bytes(318, 1));
  WriteAllBytes(Data("VRNT0001.DAT"), Bytes(318, 2));
  // Only the destination is given 0640, so the bits found afterwards must be those of the replaced
  // file and not the source's.
  std::filesystem::permissions(Data("VRNT0001.DAT"), static_cast<std::filesystem::perms>(0640));
  ASSERT_EQ(FileCopy(Data("VRNT0001.DAT"), Temp("00000000.TMP")), kOk);
  EXPECT_EQ(ReadAllBytes(Data("VRNT0001.DAT")), Bytes(318, 1));
  EXPECT_EQ(PermissionsOf(Data("VRNT0001.DAT")), 0640u);

  WriteAllBytes(Data("VRNMISC.DAT"), Bytes(128, 0x5A));
  // 0604 lets other users read the file; the write below has to take that right away.
  std::filesystem::permissions(Data("VRNMISC.DAT"), static_cast<std::filesystem::perms>(0604));
  MiscRecord record = PreviousTournamentRecord("VRNT0001.DAT");
  ASSERT_EQ(WriteMiscRecord(record, kPreviousTournamentRecord), kOk);
  // All but the misc file, which holds the password's hash and is made the
  // owner's alone (owner_only_files_test.cpp).
  EXPECT_EQ(PermissionsOf(Data("VRNMISC.DAT")), 0600u);

  std::filesystem::permissions(Temp("00000000.TMP"), static_cast<std::filesystem::perms>(0600));
  ASSERT_EQ(FileDeleteRecord(Temp("00000000.TMP"), 318, 1), kOk);
  EXPECT_EQ(PermissionsOf(Temp("00000000.TMP")), 0600u);
}

// A rename needs the right to write the directory, not the file, so the mode 0444 alone would not
// stop a replacement. The copy has to find out for itself that the destination may not be written.
TEST_F(ReplacingFilesTest, AFileThatMayNotBeWrittenIsNotReplaced) {
  const std::string source = Temp("00000000.TMP");
  const std::string saved = Data("VRNT0001.DAT");
  WriteAllBytes(source, Bytes(318, 1));
  WriteAllBytes(saved, Bytes(318, 2));
  // The source and its directory are open to the unprivileged user, which leaves the destination's
  // mode as the one obstacle.
  std::filesystem::permissions(source, std::filesystem::perms::all);
  std::filesystem::permissions(saved, static_cast<std::filesystem::perms>(0444));
  std::filesystem::permissions(App().tempDirectory, std::filesystem::perms::all);
  host_.AnswerUnscripted(kIdOk);
  EXPECT_TRUE(HoldsWithoutPrivileges(dir_.path(), [&] {
    // The copy runs before the box texts are read, and they are read inside the check because a
    // child's boxes are lost with it.
    const bool refused = FileCopy(saved, source) == kFailed;
    return refused &&
           host_.texts() == std::vector<std::string>{"Cannot write to destination file."} &&
           ReadAllBytes(saved) == Bytes(318, 2) && PermissionsOf(saved) == 0444u &&
           DataNames() == std::vector<std::string>{"VRNT0001.DAT"};
  }));
}

TEST_F(ReplacingFilesTest, ANewFileNeverReplacesOneThatIsThere) {
  WriteAllBytes(Temp("00000000.TMP"), Bytes(318, 1));
  WriteAllBytes(Data("VRNT0000.DAT"), Bytes(318, 2));
  bool taken = false;
  // A taken name is no failure: the status is kOk and only taken tells that nothing was copied, so
  // a caller has to look at both.
  EXPECT_EQ(FileCopyToNewFile(Data("VRNT0000.DAT"), Temp("00000000.TMP"), taken), kOk);
  EXPECT_TRUE(taken);
  EXPECT_EQ(ReadAllBytes(Data("VRNT0000.DAT")), Bytes(318, 2));
  EXPECT_EQ(DataNames(), std::vector<std::string>{"VRNT0000.DAT"});

  // Another instance takes the name while this one writes its copy.
  sys::Faults::RunBeforeCall("LinkNewName", [&] { WriteAllBytes(Data("VRNT0001.DAT"), {}); });
  // The name was free when the copy began and is taken just before the link call. Making a link
  // fails on a name that exists, where a rename would have overwritten the other instance's file.
  EXPECT_EQ(FileCopyToNewFile(Data("VRNT0001.DAT"), Temp("00000000.TMP"), taken), kOk);
  EXPECT_TRUE(taken);
  EXPECT_TRUE(ReadAllBytes(Data("VRNT0001.DAT")).empty());

  // taken is still true from the call before, so this also shows that a successful copy sets it
  // back to false.
  EXPECT_EQ(FileCopyToNewFile(Data("VRNT0002.DAT"), Temp("00000000.TMP"), taken), kOk);
  EXPECT_FALSE(taken);
  EXPECT_EQ(ReadAllBytes(Data("VRNT0002.DAT")), Bytes(318, 1));
  EXPECT_EQ(DataNames(),
            (std::vector<std::string>{"VRNT0000.DAT", "VRNT0001.DAT", "VRNT0002.DAT"}));
  EXPECT_TRUE(host_.boxes().empty());
}

TEST_F(ReplacingFilesTest, ACopyWhoseSourceMustBeThereFailsWithoutIt) {
  WriteAllBytes(Data("VRNT0000.DAT"), Bytes(318, 2));
  host_.Expect("System Error", "Cannot read source file.");
  // The missing source is reported before the destination is touched, so the old bytes stay.
  EXPECT_EQ(FileCopyExisting(Data("VRNT0000.DAT"), Temp("00000000.TMP")), kFailed);
  EXPECT_EQ(ReadAllBytes(Data("VRNT0000.DAT")), Bytes(318, 2));
  host_.Expect("System Error", "Cannot read source file.");
  bool taken = false;
  EXPECT_EQ(FileCopyToNewFile(Data("VRNT0001.DAT"), Temp("00000000.TMP"), taken), kFailed);
  EXPECT_EQ(DataNames(), std::vector<std::string>{"VRNT0000.DAT"});
}

TEST_F(ReplacingFilesTest, AFullNameIsTestedExactlyAsItIsOpened) {
  // Only the name in small letters is on disk: the capitals name no file.
  WriteAllBytes(Data("vrnt0001.dat"), Bytes(318, 7));
  WriteAllBytes(Data("VRNT0002.DAT"), Bytes(318, 2));
  EXPECT_EQ(FileExists(Data("VRNT0001.DAT")), 0);
  EXPECT_EQ(FileExists(Data("vrnt0001.dat")), 1);
  EXPECT_EQ(FileExists(Data("VRNT????.DAT")), 1);  // patterns still ignore letter case
  // FileCopy takes a missing source for nothing to do and returns kOk, unlike FileCopyExisting.
  // Had the name matched the small letters, the destination would now hold sevens.
  EXPECT_EQ(FileCopy(Data("VRNT0002.DAT"), Data("VRNT0001.DAT")), kOk);
  EXPECT_EQ(ReadAllBytes(Data("VRNT0002.DAT")), Bytes(318, 2));
  // Deleting a name that is not there is kOk too, and the file in small letters survives it.
  EXPECT_EQ(FilesDelete(Data("VRNT0001.DAT")), kOk);
  EXPECT_EQ(DataNames(), (std::vector<std::string>{"VRNT0002.DAT", "vrnt0001.dat"}));
}

TEST_F(ReplacingFilesTest, ASearchThatCannotBeMadeIsAFailureWhereItMatters) {
  WriteAllBytes(Data("VRNT0000.DAT"), {});
  // A full name and a pattern with wildcards must both report a search that failed.
  for (const std::string& pattern : {Data("VRNT0000.DAT"), Data("VRNT????.DAT")}) {
    SCOPED_TRACE(pattern);
    EXPECT_EQ(FileExists(pattern), 1);
    sys::Faults::FailAtCall(1);
    EXPECT_EQ(FileExists(pattern), 0);  // tells nothing, shows nothing
    host_.Expect("System Error", "Cannot access file.");
    // -1 is neither answer, so finding it again shows that a failed search leaves the result
    // alone.
    int found = -1;
    sys::Faults::FailAtCall(1);
    EXPECT_EQ(FileExistsChecked(pattern, found), kFailed);
    EXPECT_EQ(found, -1);
    sys::Faults::Reset();
    EXPECT_EQ(FileExistsChecked(pattern, found), kOk);
    EXPECT_EQ(found, 1);
  }
}

TEST_F(ReplacingFilesTest, AFailedCloseFreesTheHandle) {
  FileHandle handle = kNoFile;
  ASSERT_EQ(FileOpen(Temp("F.DAT"), handle, kOpenRead), kOk);
  // The number is kept apart because FileClose sets the handle to kNoFile even when it fails. A
  // second close could hit a descriptor that has since been given to another file.
  const int fd = handle;
  host_.Expect("System Error", "Cannot close file.");
  sys::Faults::FailAtCall(1);
  EXPECT_EQ(FileClose(handle), kFailed);
  EXPECT_EQ(handle, kNoFile);
  EXPECT_EQ(::fcntl(fd, F_GETFD), -1);  // the descriptor is gone, as on Linux
}

TEST_F(ReplacingFilesTest, TwoInstancesStartingAtOnceTakeTwoWorkingFiles) {
  std::string first, second;
  ASSERT_EQ(ReserveTempFileName(first), kOk);
  // The first call leaves an empty file under its name, which is how the second finds 00000000
  // taken and goes on to 00000001.
  ASSERT_EQ(ReserveTempFileName(second), kOk);
  EXPECT_EQ(first, Temp("00000000.TMP"));
  EXPECT_EQ(second, Temp("00000001.TMP"));
  EXPECT_TRUE(ReadAllBytes(first).empty());
}

}  // namespace
}  // namespace vernmark::testing
