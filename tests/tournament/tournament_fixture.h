// A current tournament to work on: the main window's form as plain fields,
// an open working file in TEMP, and helpers that write tournament files
// the way the program stores them.
#pragma once

#include <string>
#include <vector>

#include "base/app_context.h"
#include "records/record_file.h"
#include "support/form_display.h"
#include "support/working_file_fixture.h"
#include "tournament/tournament_record.h"

namespace vernmark::testing {

class TournamentTest : public WorkingFileTest {
 protected:
  // A record file as the program writes it (records 1, 2, ...).
  static void WriteRecordFile(const std::string& path, std::vector<TournamentRecord> records) {
    ASSERT_EQ(FileClearContents(path), kOk);
    FileHandle handle = kNoFile;
    ASSERT_EQ(FileOpen(path, handle, kOpenReadWrite), kOk);
    for (std::size_t i = 0; i < records.size(); ++i) {
      ASSERT_EQ(FileWrite(handle, records[i].data(), kTournamentRecordSize,
                          static_cast<RecordNumber>(i + 1)),
                kOk);
    }
    ASSERT_EQ(FileClose(handle), kOk);
  }
  void WriteTournamentFile(int number, const std::string& name,
                           std::vector<TournamentRecord> entities = {}) {
    entities.insert(entities.begin(), HeaderOf(name));
    WriteRecordFile(Data(TournamentFileName(number)), entities);
  }

  static TournamentRecord ReadRecord(const std::string& path, RecordNumber n) {
    TournamentRecord record;
    FileHandle handle = kNoFile;
    EXPECT_EQ(FileOpen(path, handle, kOpenRead), kOk);
    EXPECT_EQ(FileRead(handle, record.data(), kTournamentRecordSize, n), kOk);
    EXPECT_EQ(FileClose(handle), kOk);
    return record;
  }
  // What the user types into the form.
  void Type(const std::string& name, std::uint16_t method) {
    display_.name = name;
    display_.method = method;
    NameFieldChanged();
  }

  std::vector<std::string> DataFiles() const { return ListNames(App().dataDirectory); }

  FormDisplay display_;
};

}  // namespace vernmark::testing
