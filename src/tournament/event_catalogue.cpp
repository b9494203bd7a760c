#include "tournament/event_catalogue.h"

#include <algorithm>
#include <memory>

#include "base/app_context.h"
#include "base/messages.h"
#include "records/data_paths.h"
#include "records/file_pattern.h"
#include "records/record_file.h"
#include "records/record_store.h"
#include "tournament/name_order.h"
#include "tournament/tournament_file_size.h"
#include "tournament/working_store.h"

namespace vernmark {
namespace {

// The tournament files of the data directory in file name order, each as
// its name within the directory. A data directory that cannot be read is
// a failure, never one without tournaments.
Status FindTournamentFileNames(std::vector<std::string>& names) {
  names.clear();
  if (!FindMatchingFiles(MakeDataPath("%s????.DAT", kTournamentFilePrefix),
                         FindFilter::kOrdinaryFiles, names)) {
    names.clear();
    ShowSystemError("Cannot access file.");
    return kFailed;
  }
  std::erase_if(names, [](const std::string& name) { return TournamentNumberInName(name) < 0; });
  std::sort(names.begin(), names.end());
  return kOk;
}

// The records after record 1 that are not blank.
void KeepEntityRecords(std::vector<TournamentRecord>& records) {
  if (!records.empty()) records.erase(records.begin());
  std::erase_if(records,
                [](const TournamentRecord& record) { return record.kind() == kBlankKind; });
}

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

}  // namespace

Status TakeOpenTournament(const TournamentState& tournament, OpenTournament& open) {
  open = OpenTournament{};
  open.path = tournament.tournamentFileName;
  open.data.path = open.path;
  open.data.header = tournament.header;
  if (ReadWorkingRecords(open.data.records) != kOk) return kFailed;
  KeepEntityRecords(open.data.records);
  return kOk;
}

Status ReadCatalogueHeaders(const OpenTournament* open, std::vector<CatalogueHeader>& headers) {
  headers.clear();
  std::vector<std::string> names;
  if (FindTournamentFileNames(names) != kOk) return kFailed;
  DirectoryRecordReader data(App().dataDirectory);
  bool openFound = false;
  for (const std::string& name : names) {
    CatalogueHeader entry;
    entry.path = MakeDataPath("%s", name.c_str());
    if (open != nullptr && !open->path.empty() && entry.path == open->path) {
      entry.header = open->data.header;
      entry.open = true;
      openFound = true;
    } else if (data.ReadOneRecord(name, entry.header.data(), kTournamentRecordSize, 1) != kOk) {
      return kFailed;
    }
    headers.push_back(std::move(entry));
  }
  if (open != nullptr && !openFound) {
    CatalogueHeader entry;
    entry.path = open->path;
    entry.header = open->data.header;
    entry.open = true;
    headers.push_back(std::move(entry));
  }
  return kOk;
}

Status ReadTournamentFile(const std::string& path, TournamentData& data) {
  data = TournamentData{};
  data.path = path;
  if (CheckTournamentFileSize(path) != kOk) return kFailed;
  FileHandle file = kNoFile;
  if (FileOpen(path, file, kOpenRead) != kOk) return kFailed;
  std::unique_ptr<RecordStore> store;
  Status status = OpenRecordStore(file, kTournamentRecordSize, StoreForm::kByModes, store);
  RecordCount count = 0;
  if (status == kOk) status = store->Count(count);
  std::vector<TournamentRecord> records(static_cast<std::size_t>(std::max(count, 0)));
  for (RecordNumber r = 1; status == kOk && r <= count; ++r) {
    status = ReadRecord(*store, r, records[static_cast<std::size_t>(r - 1)]);
  }
  store.reset();
  if (FileClose(file) != kOk) status = kFailed;
  if (status != kOk) return kFailed;
  if (!records.empty()) data.header = records.front();
  KeepEntityRecords(records);
  data.records = std::move(records);
  return kOk;
}

Status ReadCatalogueTournament(const CatalogueHeader& entry, const OpenTournament* open,
                               TournamentData& data) {
  if (entry.open && open != nullptr) {
    data = open->data;
    return kOk;
  }
  return ReadTournamentFile(entry.path, data);
}

bool IsRoundOf(ConstHeaderRecord header, std::string_view eventName) {
  const std::string name = header.eventName();
  return !name.empty() && CompareNames(name, eventName) == 0;
}

std::string EventRoundsClash(std::string_view eventName, std::vector<CatalogueHeader>& rounds) {
  auto roundOf = [](const CatalogueHeader& entry) {
    return ConstHeaderRecord(entry.header).roundNumber();
  };
  auto nameOf = [](const CatalogueHeader& entry) {
    return ConstHeaderRecord(entry.header).tournamentName();
  };
  for (const CatalogueHeader& entry : rounds) {
    const std::uint16_t round = roundOf(entry);
    if (round == 0 || round > kMostEventRounds) {
      return "The tournament " + Quoted(nameOf(entry)) + " of the event " + Quoted(eventName) +
             " has no round number from 1 to " + std::to_string(kMostEventRounds) + ".";
    }
  }
  std::stable_sort(rounds.begin(), rounds.end(),
                   [&](const auto& a, const auto& b) { return roundOf(a) < roundOf(b); });
  for (std::size_t i = 1; i < rounds.size(); ++i) {
    if (roundOf(rounds[i - 1]) != roundOf(rounds[i])) continue;
    return "Round " + std::to_string(roundOf(rounds[i])) + " of " + Quoted(eventName) +
           " is both " + Quoted(nameOf(rounds[i - 1])) + " and " + Quoted(nameOf(rounds[i])) + ".";
  }
  return {};
}

std::string NoRoundsOfEventText(std::string_view eventName) {
  return "No tournament is a round of the event " + Quoted(eventName) + ".";
}

std::string RoundWithoutEventText(std::string_view tournamentName) {
  return "The tournament " + Quoted(tournamentName) + " has a round number but no event.";
}

Status ReadEventRounds(std::string_view eventName, const OpenTournament* open, EventRounds& event,
                       std::string& refusal) {
  event = EventRounds{};
  refusal.clear();
  std::vector<CatalogueHeader> headers;
  if (ReadCatalogueHeaders(open, headers) != kOk) return kFailed;
  std::erase_if(headers, [&](const CatalogueHeader& entry) {
    return !IsRoundOf(ConstHeaderRecord(entry.header), eventName);
  });
  if (headers.empty()) {
    refusal = NoRoundsOfEventText(eventName);
    return kOk;
  }
  refusal = EventRoundsClash(eventName, headers);
  if (!refusal.empty()) return kOk;
  event.name = ConstHeaderRecord(headers.front().header).eventName();
  for (const CatalogueHeader& entry : headers) {
    TournamentData data;
    if (ReadCatalogueTournament(entry, open, data) != kOk) {
      event = EventRounds{};
      return kFailed;
    }
    event.rounds.push_back(std::move(data));
  }
  return kOk;
}

}  // namespace vernmark
