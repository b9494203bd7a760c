// The work that a killed restore left in DATA, put right: the folders
// ".VERNMARK.restore-<pid>" (the checked copies, and the journal while the
// restore goes forward) and ".VERNMARK.replaced-<pid>" (the files it
// replaced, and the journal once the restore is being undone).
#pragma once

#include <string>
#include <vector>

#include "backup/interrupted_work.h"

namespace vernmark {

// For each instance whose work the test finds left behind: a journal in
// its restore folder completes the restore from the copies; one in its
// replaced folder undoes it; without a journal (a restore of an earlier
// version, or one killed before it began replacing) a replaced folder
// that holds files is completed from the restore folder's copies when
// there are any (they were checked before it was made), else undone from
// the replaced files, and a restore folder alone is removed (DATA is as it
// was). What each put right, in order; a folder that cannot be read is
// left for another time.
std::vector<RepairDone> PutRightInterruptedRestores(const std::string& dataDirectory,
                                                    const LeftBehindTest& leftBehind);

}  // namespace vernmark
