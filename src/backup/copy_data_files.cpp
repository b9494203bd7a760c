#include "backup/copy_data_files.h"

#include "records/record_file.h"

namespace vernmark {

Status CopyDataFiles(const std::string& destination, const std::string& source,
                     const std::vector<DataFile>& files, std::uint16_t& count) {
  count = 0;
  for (const DataFile& file : files) {
    if (FileCopyExisting(destination + file.storedName, source + file.name) != kOk) return kFailed;
    ++count;
  }
  return kOk;
}

}  // namespace vernmark
