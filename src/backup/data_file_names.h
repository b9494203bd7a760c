// Which entries of a folder are the program's data files: the misc file
// VRNMISC.DAT and the saved tournaments VRNT????.DAT, in any letter case,
// as a stick's file system may keep them. The program itself names them in
// capitals and opens them so.
#pragma once

#include <string>
#include <vector>

#include "backup/folder_entries.h"

namespace vernmark {

struct DataFile {
  std::string name;        // as the folder lists it
  std::string storedName;  // in capitals: the name it is copied under
};

std::string InCapitals(std::string name);

// VRNMISC.DAT or VRNT????.DAT in any letter case, not hidden.
bool IsDataFileName(const std::string& name);

// The data files among the entries (ordinary files, or links to them): the
// misc file first, then the tournaments in name order.
std::vector<DataFile> PickDataFiles(const std::vector<FolderEntry>& entries);

// Two of the files whose names differ only in letter case, which would be
// copied onto one name. False when there are none.
bool FindCaseTwins(const std::vector<DataFile>& files, std::string& first, std::string& second);

}  // namespace vernmark
