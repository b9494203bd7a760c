// A misc file of any bytes, read as start-up and the report options read
// it: the password gate, the remembered tournament and both option
// records; then written as closing writes it.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "records/misc_file.h"
#include "tournament/current_tournament.h"
#include "tournament/password_hash.h"
#include "tournament/system_password.h"
#include "tournament/tournament_lifecycle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vernmark;
  fuzz::PrepareRun();
  fuzz::WriteBytes(fuzz::DataPath("VRNMISC.DAT"), data, size);
  fuzz::WriteBytes(fuzz::DataPath("VRNT0000.DAT"), nullptr, 0);

  const PasswordGate gate = OpenPasswordGate();
  // A stored safe form would be checked by a deliberately slow hash; the
  // plain forms and the decoding are what a file can get wrong.
  if (gate.state != PasswordGate::State::kLocked || !IsSafePasswordForm(gate.stored)) {
    CheckGateEntry(nullptr, gate, "SECRET");
  }
  MiscRecord record;
  for (std::int32_t n = 0; n <= 5; ++n) {
    if (ReadMiscRecord(record, n) != kOk) continue;
    ScoreReportOptionsFrom(record);
    PlayerListOptionsFrom(record);
    record.text();
  }
  if (GetPreviousTournamentFile() == kOk && !CurrentTournament().tournamentFileName.empty()) {
    (void)LoadTournament(CurrentTournament().tournamentFileName);
  }
  (void)TrackPreviousTournamentFile();
  fuzz::FinishRun();
  return 0;
}
