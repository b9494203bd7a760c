// The hidden folders that a backup and a restore build their work in, on
// the same file system as the folder they replace or fill, so that the
// finished work is put in place by renaming: ".VERNMARK.new-<pid>" and
// ".VERNMARK.old-<pid>" at the drive's root, ".VERNMARK.restore-<pid>" in
// DATA, and ".VERNMARK.replaced-<pid>" for the files a restore replaces.
// Each instance of the program uses its own names.
#pragma once

#include <string>
#include <string_view>

#include "base/file_handle.h"

namespace vernmark {

// ".VERNMARK.<role>-<process id>/" inside the directory (which ends in a
// separator).
std::string WorkFolderPath(const std::string& directory, const char* role);

// Makes the folder, after removing one of that name that an earlier
// attempt of this instance left behind. False when it cannot be made, or the
// name is taken by anything but such a folder.
bool MakeWorkFolder(const std::string& folder);

// Makes a folder ".VERNMARK.<role>-<process id>" in the directory, or, when
// that name is taken, ".VERNMARK.<role>-<process id>.2" and so on: a
// folder that may come to hold the only copy of a file, so that nothing
// left in an earlier one is ever removed. Its path, or empty when it cannot
// be made.
std::string MakeFreshWorkFolder(const std::string& directory, const char* role);

// Deletes the files in the folder, then the folder; a subdirectory in it
// is never touched (and keeps the folder). A folder that is not there is
// removed already. False when anything stays.
bool RemoveWorkFolder(const std::string& folder);

// What the name of a work folder tells: its role ("new", "old", "restore",
// "replaced") and the process id of the instance that made it. False for
// any other name.
bool ReadWorkFolderName(std::string_view name, std::string& role, long& processId);

// Whether a process of that id runs on this machine now.
bool ProcessRuns(long processId);

// The process id of this instance.
long ThisProcess();

}  // namespace vernmark
