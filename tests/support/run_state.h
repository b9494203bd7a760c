// Everything one run of the program keeps from one operation to the next,
// put back as a freshly started program has it, so that no test sees what
// an earlier one left behind.
#pragma once

namespace vernmark::testing {

// Resets the AppContext, the current tournament, the record counts, the
// print job, the printer, folders, skins and PCC chosen in the run, the
// removable media source, the installed tournament display, the quick
// forms switch and the armed system-call faults; in the Qt tests also the
// page layout of "PDF File". The installed host is left alone: a
// ScriptedHost installs itself and restores the plain host when it ends.
void ResetRunState();

}  // namespace vernmark::testing
