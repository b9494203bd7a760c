#include "editing/player_import.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "base/messages.h"
#include "editing/text_record_editor.h"
#include "platform/windows1252.h"
#include "records/record_file.h"
#include "tournament/entity_records.h"
#include "tournament/name_order.h"
#include "tournament/working_store.h"

namespace vernmark {
namespace {

constexpr const char* kImportCaption = "Import Players";

// The ids of one kind: the smallest free one is handed out each time, as
// NextFreeId would find it after the records written before, without a
// scan of the file per id.
class FreeIds {
 public:
  void MarkUsed(std::uint16_t id) { used_[id] = true; }
  // Moves next_ forward past used ids and never back, so the existing ids must be marked before
  // the first one is taken. With 1, 2 and 4 used, the ids handed out are 3, then 5.
  bool Available() {
    while (next_ <= kLargestId && used_[next_]) ++next_;
    return next_ <= kLargestId;
  }
  std::uint16_t Take() {  // only after Available()
    used_[next_] = true;
    return static_cast<std::uint16_t>(next_++);
  }

 private:
  std::vector<bool> used_ = std::vector<bool>(kLargestId + 1);
  // Starts at 1 because id 0 stands for none, and is wider than an id so that it can step past
  // kLargestId without wrapping.
  std::uint32_t next_ = 1;
};

// Names for which CompareNames gives 0 count as one key, so a row finds its group or flight by
// that comparison and not by equal bytes.
struct NameLess {
  bool operator()(const std::string& a, const std::string& b) const {
    return CompareNames(a, b) < 0;
  }
};

// What a row's group or flight name stands for: none (an empty name, id 0),
// a record that exists or was created by an earlier row, or a new one.
struct NameChoice {
  std::uint16_t id = 0;
  bool isNew = false;
};

// The groups or flights of the field by name, the first of equal names
// winning, with the ids of their kind.
class NamedKind {
 public:
  explicit NamedKind(const std::vector<NamedEntity>& existing) {
    for (const NamedEntity& entity : existing) {
      // emplace keeps the entry already there, which makes the first of equal names win. The id is
      // marked in either case, since the later record still occupies it.
      byName_.emplace(entity.name, entity.id);
      ids_.MarkUsed(entity.id);
    }
  }
  // Only looks the name up and adds nothing, so a row that is skipped afterwards leaves no group
  // or flight behind.
  NameChoice Choose(const std::string& name) const {
    if (name.empty()) return {};
    const auto found = byName_.find(name);
    if (found == byName_.end()) return {0, true};
    return {found->second, false};
  }
  bool CanAdd() { return ids_.Available(); }
  NewNamedRecord Add(const std::string& name) {
    // Take needs a free id, so CanAdd must have returned true just before.
    const std::uint16_t id = ids_.Take();
    byName_.emplace(name, id);
    return {name, id};
  }

 private:
  std::map<std::string, std::uint16_t, NameLess> byName_;
  FreeIds ids_;
};

// The players of the field and of the rows planned so far, each with the
// row that brought it (0 for a player already in the tournament): by member
// number, and by first and last name as the name comparison takes them. Two
// players who both have a member number are the same player when their
// numbers are the same, whatever their names; otherwise when their names
// are.
class KnownPlayers {
 public:
  explicit KnownPlayers(const std::vector<PlayerNames>& field) {
    for (const PlayerNames& player : field) Add(player, 0);
  }
  // Why a row's player is a duplicate, or nullopt when it is new.
  std::optional<std::string> Duplicate(const PlayerForm& form) const {
    if (!form.memberNumber.empty()) {
      const auto found = byMember_.find(form.memberNumber);
      if (found != byMember_.end()) {
        return Already("Member No. \"" + Windows1252ToUtf8(form.memberNumber) + "\"",
                       found->second);
      }
    }
    const auto [first, last] = byName_.equal_range(NamesOf(form));
    for (auto known = first; known != last; ++known) {
      // Both with a member number, and the numbers differ: two players.
      if (!form.memberNumber.empty() && known->second.hasMemberNumber) continue;
      return Already("\"" + Windows1252ToUtf8(ShownName(form)) + "\"", known->second.row);
    }
    return std::nullopt;
  }
  void Add(const PlayerForm& form, std::int32_t rowNumber) {
    Add(PlayerNames{form.firstName, form.lastName, form.memberNumber}, rowNumber);
  }

 private:
  struct Known {
    std::int32_t row = 0;
    bool hasMemberNumber = false;
  };
  struct Less {
    bool operator()(const PlayerNames& a, const PlayerNames& b) const {
      // The first names decide only when the last names compare equal, so two players are
      // duplicates when both names match.
      const int last = CompareNames(a.lastName, b.lastName);
      return last != 0 ? last < 0 : CompareNames(a.firstName, b.firstName) < 0;
    }
  };
  void Add(const PlayerNames& player, std::int32_t row) {
    byName_.emplace(PlayerNames{player.firstName, player.lastName, {}},
                    Known{row, !player.memberNumber.empty()});
    if (!player.memberNumber.empty()) byMember_.emplace(player.memberNumber, row);
  }
  static PlayerNames NamesOf(const PlayerForm& form) { return {form.firstName, form.lastName, {}}; }
  static std::string Already(const std::string& who, std::int32_t row) {
    if (row == 0) return who + " is already in the tournament.";
    return who + " is already in row " + std::to_string(row) + ".";
  }
  static std::string ShownName(const PlayerForm& form) {
    if (!form.firstName.empty() && !form.lastName.empty()) {
      return form.lastName + ", " + form.firstName;
    }
    return form.firstName + form.lastName;
  }
  std::multimap<PlayerNames, Known, Less> byName_;
  std::map<std::string, std::int32_t, NameLess> byMember_;
};

// Why a row cannot be imported for want of a free id, or nullptr.
const char* NoIdLeft(FreeIds& playerIds, const NameChoice& group, NamedKind& groups,
                     const NameChoice& flight, NamedKind& flights) {
  // Tests each kind the row needs before an id is taken from any of them, so a row refused for one
  // kind uses up no id of another.
  if (!playerIds.Available()) return "The tournament cannot hold more players.";
  if (group.isNew && !groups.CanAdd()) return "The tournament cannot hold more groups.";
  if (flight.isNew && !flights.CanAdd()) return "The tournament cannot hold more flights.";
  return nullptr;
}

// "1 row", "2 rows", "0 rows".
template <typename Count>
std::string Counted(Count count, const std::string& noun) {
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

// "A", "A and B", "A, B and C".
std::string ListedWithAnd(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
    text += items[i];
  }
  return text;
}

void ShowImportMessage(WindowHandle owner, const std::string& text) {
  CurrentHost().MessageBox(owner, text, kImportCaption, kBoxIconStop | kBoxOk);
}

// The file's name as the messages show it, in Windows-1252.
std::string ShownFileName(std::string_view path) {
  while (path.size() > 1 && path.ends_with('/')) path.remove_suffix(1);
  // A path such as "/lists/field.csv" is shown as "field.csv". The loop above leaves at least one
  // character, so "/" alone stays as it is.
  const std::size_t slash = path.find_last_of('/');
  if (slash != std::string_view::npos && slash + 1 < path.size()) path.remove_prefix(slash + 1);
  return Utf8ToWindows1252(path).bytes;
}

std::string MissingNameColumns(const ImportColumns& columns) {
  if (!columns.has(kFirstNameColumn) && !columns.has(kLastNameColumn)) {
    return "First Name and Last Name columns";
  }
  // Called only when a name column is missing, so with one of them present the other is the
  // missing one.
  return columns.has(kFirstNameColumn) ? "Last Name column" : "First Name column";
}

std::uint16_t EntityId(const TournamentRecord& record) {
  return ConstFlightRecord(record).id();
}

// Appends a new record, given its id (which lies at the same place in every
// kind).
Status AppendNewRecord(TournamentRecord& record, std::uint16_t id) {
  FlightRecord(record).setId(id);
  RecordNumber recordNumber = 0;
  if (NewRecordSlot(recordNumber) != kOk) return kFailed;
  return WriteEntityRecord(recordNumber, record);
}

// A new group or flight: the record is prepared as for New, filled by the
// editor's OK with the name alone, and appended.
Status WriteNamedRecord(WindowHandle owner, char kind, const NewNamedRecord& named) {
  TournamentRecord record;
  RecordNumber unused = 0;
  if (FindNthRecord(kind, 0, unused, record) != kOk) return kFailed;
  const TextRecordEditor& editor = kind == kGroupKind ? kGroupEditor : kFlightEditor;
  const OkOutcome outcome = TextRecordEditorOk(editor, owner, TextRecordForm{named.name}, record);
  if (!outcome.endDialog) return kFailed;  // checked when planned: never refused here
  return AppendNewRecord(record, named.id);
}

Status WritePlayer(const ImportStep& step, RememberedChoices& remembered) {
  TournamentRecord record;
  RecordNumber unused = 0;
  if (FindNthRecord(kPlayerKind, 0, unused, record) != kOk) return kFailed;
  record.setKind(kPlayerKind);
  SetTournamentSignature(record);
  StorePlayerForm(0, step.form, step.flightId, step.groupId, record, remembered);
  return AppendNewRecord(record, step.playerId);
}

// Sorts only the kinds that received records. The new ones are appended, while the lists take
// record order to be name order.
Status SortKinds(const PlayerImportPlan& plan) {
  if (plan.newGroups > 0 && SortGroups() != kOk) return kFailed;
  if (plan.newFlights > 0 && SortFlights() != kOk) return kFailed;
  if (!plan.steps.empty() && SortPlayers() != kOk) return kFailed;
  return kOk;
}

void TakeIntoSnapshot(const TournamentRecord& record, FieldSnapshot& snapshot) {
  switch (record.kind()) {
    case kGroupKind:
      snapshot.groups.push_back({ConstGroupRecord(record).name(), EntityId(record)});
      break;
    case kFlightKind:
      snapshot.flights.push_back({ConstFlightRecord(record).name(), EntityId(record)});
      break;
    case kPlayerKind:
      snapshot.playerIds.push_back(EntityId(record));
      snapshot.players.push_back({ConstPlayerRecord(record).firstName(),
                                  ConstPlayerRecord(record).lastName(),
                                  ConstPlayerRecord(record).memberNumber()});
      break;
    default:
      break;
  }
}

}  // namespace

Status ReadFieldSnapshot(FieldSnapshot& snapshot) {
  // Cleared first so that entries from an earlier read do not mix with this one; after a failure
  // it may hold part of the field.
  snapshot = FieldSnapshot{};
  return WithWorkingStore([&](RecordStore& store) {
    return ScanEntityRecords(store, [&](RecordNumber, const TournamentRecord& record) {
      TakeIntoSnapshot(record, snapshot);
      return ScanStep::kNext;
    });
  });
}

PlayerImportPlan PlanPlayerImport(const CsvFile& file, const ImportColumns& columns,
                                  const FieldSnapshot& field) {
  PlayerImportPlan plan;
  plan.unusedColumns = UnusedImportColumns(file, columns);
  NamedKind groups(field.groups);
  NamedKind flights(field.flights);
  KnownPlayers players(field.players);
  FreeIds playerIds;
  for (std::uint16_t id : field.playerIds) playerIds.MarkUsed(id);

  // Starts at 1 because record 0 is the header row.
  for (std::size_t i = 1; i < file.records.size(); ++i) {
    const CsvRecord& record = file.records[i];
    // Blank rows are passed over without a mention among the skipped ones.
    if (IsBlankRecord(record)) continue;
    ImportRow row;
    if (auto reason = CheckImportRow(record, columns, file.encoding, row)) {
      plan.skipped.push_back({record.rowNumber, std::move(*reason)});
      continue;
    }
    // Comes before the choice of group and flight, so a duplicate row cannot cause a new group or
    // flight.
    if (auto duplicate = players.Duplicate(row.form)) {
      plan.skipped.push_back({record.rowNumber, std::move(*duplicate), true});
      continue;
    }
    const NameChoice group = groups.Choose(row.groupName);
    const NameChoice flight = flights.Choose(row.flightName);
    if (const char* full = NoIdLeft(playerIds, group, groups, flight, flights)) {
      plan.skipped.push_back({row.rowNumber, full});
      continue;
    }
    ImportStep step;
    step.rowNumber = row.rowNumber;
    step.form = row.form;
    step.groupId = group.id;
    step.flightId = flight.id;
    if (group.isNew) {
      // Adding the name makes later rows find it: when two rows name the same new group, the first
      // creates it, the second gets its id with isNew false, and newGroups stays at 1.
      step.newGroup = groups.Add(row.groupName);
      step.groupId = step.newGroup->id;
      ++plan.newGroups;
    }
    if (flight.isNew) {
      step.newFlight = flights.Add(row.flightName);
      step.flightId = step.newFlight->id;
      ++plan.newFlights;
    }
    step.playerId = playerIds.Take();
    // Only accepted rows become known, so a row refused for a bad value does not make a corrected
    // repeat further down a duplicate.
    players.Add(row.form, row.rowNumber);
    plan.steps.push_back(std::move(step));
  }
  return plan;
}

std::string PlayerImportPreview(const PlayerImportPlan& plan) {
  std::string text = Counted(plan.steps.size(), "player") + " will be imported, " +
                     Counted(plan.newGroups, "new group") + " and " +
                     Counted(plan.newFlights, "new flight") + " created.";
  if (!plan.unusedColumns.empty()) {
    text += "\n" + std::string(plan.unusedColumns.size() == 1 ? "The column " : "The columns ") +
            ListedWithAnd(plan.unusedColumns) +
            (plan.unusedColumns.size() == 1 ? " is not used." : " are not used.");
  }
  if (plan.skipped.empty()) return text;

  // Counts over the whole skipped list, including rows that the shortened listing below leaves
  // out.
  const auto duplicates = std::count_if(plan.skipped.begin(), plan.skipped.end(),
                                        [](const SkippedRow& row) { return row.duplicate; });
  text += "\n" + Counted(plan.skipped.size(), "row") + " will be skipped";
  if (duplicates > 0) text += " (" + Counted(duplicates, "duplicate") + ")";
  text += ":";
  const std::size_t listed = std::min(plan.skipped.size(), kPreviewSkippedRows);
  for (std::size_t i = 0; i < listed; ++i) {
    text += "\nRow " + std::to_string(plan.skipped[i].rowNumber) + ": " + plan.skipped[i].reason;
  }
  // The rest is given as a number: with two rows left over, the text ends in "... and 2 more
  // rows.".
  if (plan.skipped.size() > listed) {
    text += "\n... and " + Counted(plan.skipped.size() - listed, "more row") + ".";
  }
  return text;
}

Status PreparePlayerImport(WindowHandle owner, const std::string& path, PlayerImportPlan& plan) {
  // Emptied first, so that a failure leaves the caller with no steps from an earlier file.
  plan = PlayerImportPlan{};
  const WaitCursor wait;
  const std::string shownName = ShownFileName(path);
  std::string bytes;
  std::string error;
  CsvFile file;
  // Parsing runs only when reading succeeded, and both steps report through the same error text,
  // so the message gives the reason of the one that failed.
  if (!ReadFileBytes(path, bytes, error) || !ReadCsvBytes(bytes, file, error)) {
    ShowImportMessage(owner, "\"" + shownName + "\" cannot be read (" + error +
                                 "). No players have been imported.");
    return kFailed;
  }
  // front() needs at least one record, so a file without records takes default columns instead.
  const ImportColumns columns =
      file.records.empty() ? ImportColumns{} : MatchImportHeader(file.records.front());
  if (!columns.has(kFirstNameColumn) || !columns.has(kLastNameColumn)) {
    ShowImportMessage(owner, "\"" + shownName + "\" has no " + MissingNameColumns(columns) +
                                 ". Its first row must name the columns: First Name, Last Name "
                                 "and, as needed, Gender, Handicap, Handicap Index, Group "
                                 "and Flight, in any order. No players have been imported.");
    return kFailed;
  }
  FieldSnapshot field;
  if (ReadFieldSnapshot(field) != kOk) return kFailed;
  plan = PlanPlayerImport(file, columns, field);
  return kOk;
}

Status ApplyPlayerImport(WindowHandle owner, const PlayerImportPlan& plan,
                         RememberedChoices& remembered, bool& wrote) {
  wrote = false;
  const WaitCursor wait;
  // The rows, their places and the sorts share one read of the working file.
  const WorkingStoreSession session;
  for (const ImportStep& step : plan.steps) {
    if (step.newGroup) {
      if (WriteNamedRecord(owner, kGroupKind, *step.newGroup) != kOk) return kFailed;
      wrote = true;
    }
    if (step.newFlight) {
      if (WriteNamedRecord(owner, kFlightKind, *step.newFlight) != kOk) return kFailed;
      wrote = true;
    }
    if (WritePlayer(step, remembered) != kOk) return kFailed;
    wrote = true;
  }
  return SortKinds(plan);
}

}  // namespace vernmark
