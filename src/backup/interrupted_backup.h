// The work that a killed backup left at a drive's root, put right: the
// folders ".VERNMARK.new-<pid>" (the new backup, marked complete once its
// files are) and ".VERNMARK.old-<pid>" (the old backup while it is
// deleted), and the mark that the VERNMARK folder holds from the moment
// the new backup takes its place until the old one is gone.
#pragma once

#include <string>
#include <vector>

#include "backup/interrupted_work.h"

namespace vernmark {

// For each instance whose work the test finds left behind: a new backup
// that had taken the VERNMARK folder's place, or whose old folder had
// already stepped aside, is completed (the old files go); one that had
// not is undone (what moved into it from the old folder goes back, its
// copies go). The root ends in a separator. What each put right, in
// order; a root or folder that cannot be read, or a VERNMARK that is a
// symbolic link, is left alone.
std::vector<RepairDone> PutRightInterruptedBackups(const std::string& root,
                                                   const LeftBehindTest& leftBehind);

}  // namespace vernmark
