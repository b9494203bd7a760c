#include "support/run_state.h"

#include "backup/backup_drives.h"
#include "backup/chosen_folders.h"
#include "base/app_context.h"
#include "live/event_board.h"
#include "printing/print_cancel.h"
#include "printing/printer_selection.h"
#include "records/record_file.h"
#include "records/system_calls.h"
#include "reports/event_report.h"
#include "reports/merit_report.h"
#include "reports/return_report.h"
#include "reports/skins_report.h"
#include "tournament/current_tournament.h"
#include "tournament/entity_records.h"
#include "tournament/queued_changes.h"
#include "tournament/tournament_display.h"

#ifdef VERNMARK_TEST_WINDOW_STATE
#include "printing/qt_printer_setup.h"
#endif

namespace vernmark::testing {

void ResetRunState() {
  ResetAppContext();
  ResetCurrentTournament();
  Counts() = RecordCounts{};
  PrintJob() = PrintJobState{};
  ForgetChosenPrinter();
  ForgetChosenFolders();
  RememberedSkinsOptions() = {};
  RememberedPcc() = 0;
  RememberedEventReportOptions() = {};
  RememberedMeritOptions() = {};
  ForgetEarlierRounds();
  UseRemovableMediaSource(nullptr);
  InstallDisplay(nullptr);
  UseQueuedChanges({});
  SetQuickFormsEnabled(true);
  sys::Faults::Reset();
#ifdef VERNMARK_TEST_WINDOW_STATE
  ResetPdfFilePageLayout();
#endif
}

}  // namespace vernmark::testing
