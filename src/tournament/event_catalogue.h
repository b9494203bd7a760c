// The events of the saved tournaments. A round of an event is a saved
// tournament whose header names the event (offset 246) and its round
// number in it (offset 298, 1 to 6); the tournaments of one event are those
// whose event names are the same, letter case ignored (the name
// comparison), in round order. There is no index of events: record 1 of
// each saved tournament tells, as it tells the Load Tournament list its
// name.
//
// The open tournament stands for its saved file as it is now, unsaved
// changes included (its header in memory, the working file's records);
// never saved, it is one more tournament beside the saved ones.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_handle.h"
#include "tournament/current_tournament.h"
#include "tournament/tournament_record.h"

namespace vernmark {

// A tournament read whole: its header and its flights, players and groups
// in record order (blank records left out).
struct TournamentData {
  std::string path;  // its tournament file; empty for the open tournament never saved
  TournamentRecord header;
  std::vector<TournamentRecord> records;

  std::string name() const { return ConstHeaderRecord(header).tournamentName(); }
};

// The open tournament as TakeOpenTournament finds it.
struct OpenTournament {
  std::string path;  // its tournament file, empty when never saved
  TournamentData data;
};
// The open tournament's header in memory, its file, and the working file's
// records. kFailed after the file layer's message.
Status TakeOpenTournament(const TournamentState& tournament, OpenTournament& open);

// Record 1 of each saved tournament, in file name order, the open one's
// header in place of its file's; the open one never saved comes last.
struct CatalogueHeader {
  std::string path;  // empty for the open tournament never saved
  TournamentRecord header;
  bool open = false;
};
// kFailed after the file layer's message (a data directory that cannot be
// listed, a file that cannot be read).
Status ReadCatalogueHeaders(const OpenTournament* open, std::vector<CatalogueHeader>& headers);

// The records of a saved tournament: its file read once (record by record
// in debug and trace mode). A file larger than any tournament is refused
// with "Cannot read source file.". kFailed after the file layer's message.
Status ReadTournamentFile(const std::string& path, TournamentData& data);
// The tournament of one catalogue entry: the open one's data, or its file
// read.
Status ReadCatalogueTournament(const CatalogueHeader& entry, const OpenTournament* open,
                               TournamentData& data);

// Whether the header names this event (letter case ignored).
bool IsRoundOf(ConstHeaderRecord header, std::string_view eventName);

// Why the rounds of one event (the catalogue's entries that name it)
// cannot be read as one event, naming the tournaments: two rounds with one
// number, or a tournament of the event without a round number; empty when
// they can. The entries are put in round order.
std::string EventRoundsClash(std::string_view eventName, std::vector<CatalogueHeader>& rounds);

// The message of an event that no tournament is a round of.
std::string NoRoundsOfEventText(std::string_view eventName);
// The message of a tournament with a round number but no event.
std::string RoundWithoutEventText(std::string_view tournamentName);

struct EventRounds {
  std::string name;                    // as the first round names it
  std::vector<TournamentData> rounds;  // in round order
};
// The rounds of the event, each read whole. refusal is set (and rounds is
// empty) when the event has no rounds or they clash; kFailed after the
// file layer's message.
Status ReadEventRounds(std::string_view eventName, const OpenTournament* open, EventRounds& event,
                       std::string& refusal);

}  // namespace vernmark
