/*
 * Passes each request on to a replaceable set of callbacks kept in one static object, testing the
 * callback before calling it. Only the file's name and its removal are handled here directly.
 */
#include "tournament/queued_changes.h"

#include "base/app_context.h"
#include "records/system_calls.h"
#include "tournament/tournament_identity.h"

namespace vernmark {
namespace {

QueuedChanges& Calls() {
  static QueuedChanges calls;
  return calls;
}

}  // namespace

std::string QueuedChangesPath(const std::string& workingFileName) {
  return workingFileName + ".scores";
}

// Replaces the whole set, so a member left empty in the new one switches that call off.
void UseQueuedChanges(QueuedChanges calls) {
  Calls() = std::move(calls);
}

Status ApplyQueuedChanges() {
  return Calls().apply ? Calls().apply() : kOk;
}

int QueuedChangesWaiting(const std::string& workingFileName, std::uint64_t identity) {
  return Calls().waiting ? Calls().waiting(workingFileName, identity) : 0;
}

bool CurrentTournamentHasQueuedChanges() {
  // Compared with 0 rather than tested for > 0, so that -1, an unreadable file, also counts as
  // changes waiting.
  return QueuedChangesWaiting(App().workingFileName, CurrentTournamentIdentity()) != 0;
}

void NoteHolesChanged(std::uint16_t player, std::uint32_t holes) {
  if (Calls().holesChanged && holes != 0) Calls().holesChanged(player, holes);
}

void NoteIdentityChanged(std::uint64_t from, std::uint64_t to) {
  if (Calls().identityChanged && from != to) Calls().identityChanged(from, to);
}

void DropQueuedChanges() {
  const std::string& workingFileName = App().workingFileName;
  // An empty name would otherwise give the path ".scores", relative to the current directory.
  if (workingFileName.empty()) return;
  const std::string path = QueuedChangesPath(workingFileName);
  if (sys::PathExists(path)) sys::DeleteFile(path);
}

}  // namespace vernmark
