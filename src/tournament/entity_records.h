// The flights, players and groups of the current tournament, worked on in
// the working file: counting, finding by ordinal or id, new ids and places,
// sorting by name and deleting. Each operation is written once over the
// working store (tournament/working_store.h): record by record in debug and
// trace mode, from one snapshot otherwise. Only the sort and the free-id
// search have a second form for a snapshot (worked out in memory), which
// leaves the same file.
#pragma once

#include <cstdint>

#include "base/file_handle.h"
#include "records/record_file.h"
#include "records/record_store.h"
#include "tournament/tournament_record.h"

namespace vernmark {

// The numbers of records of each kind as last counted by CountRecords.
struct RecordCounts {
  std::int32_t players = 0;
  std::int32_t flights = 0;
  std::int32_t groups = 0;
};
RecordCounts& Counts();

Status CountRecords();
// Ordinal 0 prepares a new record of the kind in record (all zero; a new
// player starts male) and sets recordNumber to 0. Otherwise reads the n-th
// record of the kind into record (plain form) and sets recordNumber to its
// place; when there is none, both are left as they were.
Status FindNthRecord(char kind, std::uint16_t ordinal, RecordNumber& recordNumber,
                     TournamentRecord& record);
// Writes the record (plain, left as it is) as record n of the working file.
Status WriteEntityRecord(RecordNumber recordNumber, const TournamentRecord& record);
// 0 becomes the place after the last record; never the header's place 1.
Status NewRecordSlot(RecordNumber& recordNumber);
// The smallest positive id that no record of the kind holds.
Status NextFreeId(char kind, std::uint16_t& id);
// The id of the n-th record of the kind; ordinal 0 gives 0; no such record
// leaves id as it was.
Status IdOfNth(char kind, std::uint16_t ordinal, std::uint16_t& id);
// The ordinal of the record of the kind holding id; 0 for id 0 or none.
Status OrdinalOfId(char kind, std::uint16_t id, std::uint16_t& ordinal);
// The record with that id, or 318 zero bytes when there is none.
Status FindGroupById(std::uint16_t id, TournamentRecord& record);
Status FindFlightById(std::uint16_t id, TournamentRecord& record);
// The same within a store an operation holds open: the first record of the
// kind holding id, or 318 zero bytes.
Status FindById(RecordStore& store, char kind, std::uint16_t id, TournamentRecord& record);
// Bring the records of one kind into name order within their places.
Status SortFlights();
Status SortPlayers();
Status SortGroups();
// Removes the record; later records move down by one. The working file is
// opened again afterwards, even when the removal failed. removed, when
// given, tells whether the record is gone (also when the reopening failed).
Status DeleteEntityRecord(RecordNumber recordNumber, bool* removed = nullptr);

}  // namespace vernmark
