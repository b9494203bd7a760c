// The scores that arrive while a modal dialog is open wait in a file
// beside the working file (TEMP/nnnnnnnn.TMP.scores), one 16-byte record
// each, written before the phone is answered, so that a program killed
// meanwhile loses none. The file's first record names the tournament the
// scores belong to by its identity: they are stored into that tournament
// only, when the dialog has closed, before the tournament is closed, or
// when start-up recovers its working file (tournament/queued_changes.h).
// They are stored in the order they came; each is marked as done with as
// soon as it is stored, so that none is stored twice. A score whose hole
// the organiser changes in the window after it came is marked overridden
// at once and never stored.
//
// The same file keeps the ids of the scores that phones sent with one,
// stored or queued, each with its group, so that a score sent again (its
// answer lost with the network) is stored once: for as long as the
// tournament is open (the file goes with its working file) and, for a
// program killed meanwhile, with the queue that start-up recovers. A queue
// whose scores are all done with is removed, unless it keeps ids.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/file_handle.h"
#include "base/record_layout.h"
#include "live/phone_score.h"

namespace vernmark {

// The queue file's 16-byte records. Record 1 names the tournament; each
// record after it holds one score, with its state.
struct ScoreQueueRecord {
  static constexpr std::uint16_t kSize = 16;
  static constexpr ByteField kStateOffset{0};
  // Record 1: the state 'T' and the tournament's identity.
  static constexpr RecordField<8> kIdentityOffset{1};
  // A score: the group's code and a zero, then player, hole and strokes.
  static constexpr RecordField<9> kCodeOffset{1};
  static constexpr WordField kPlayerOffset{10};
  static constexpr WordField kHoleOffset{12};
  static constexpr WordField kStrokesOffset{14};

  // A score's id: the group's id, the id's length and its first 12
  // characters; the rest 15 characters a record in records of the state
  // '+' that follow it.
  static constexpr WordField kIdGroupOffset{1};
  static constexpr ByteField kIdLengthOffset{3};
  static constexpr RecordField<12> kIdFirstOffset{4};
  static constexpr RecordField<15> kIdMoreOffset{1};

  static constexpr std::uint8_t kTournament = 'T';
  static constexpr std::uint8_t kWaiting = 'Q';
  static constexpr std::uint8_t kOverridden = 'O';
  static constexpr std::uint8_t kApplied = 'A';
  static constexpr std::uint8_t kScoreId = 'I';
  static constexpr std::uint8_t kScoreIdMore = '+';
};
constexpr auto kQueueTournamentLayout =
    LayoutOf(ScoreQueueRecord::kStateOffset, ScoreQueueRecord::kIdentityOffset);
constexpr auto kQueueScoreLayout = LayoutOf(
    ScoreQueueRecord::kStateOffset, ScoreQueueRecord::kCodeOffset, ScoreQueueRecord::kPlayerOffset,
    ScoreQueueRecord::kHoleOffset, ScoreQueueRecord::kStrokesOffset);
constexpr auto kQueueIdLayout =
    LayoutOf(ScoreQueueRecord::kStateOffset, ScoreQueueRecord::kIdGroupOffset,
             ScoreQueueRecord::kIdLengthOffset, ScoreQueueRecord::kIdFirstOffset);
constexpr auto kQueueIdMoreLayout =
    LayoutOf(ScoreQueueRecord::kStateOffset, ScoreQueueRecord::kIdMoreOffset);
static_assert(IsSoundLayout(kQueueTournamentLayout, ScoreQueueRecord::kSize));
static_assert(IsSoundLayout(kQueueScoreLayout, ScoreQueueRecord::kSize));
static_assert(IsSoundLayout(kQueueIdLayout, ScoreQueueRecord::kSize));
static_assert(IsSoundLayout(kQueueIdMoreLayout, ScoreQueueRecord::kSize));

// The working file's name + ".scores".
std::string ScoreQueueFileName();

// Appends the score to the queue of the current tournament. A queue that
// names another tournament (or none: one written before queues named
// theirs) is one whose tournament's working file is gone: it is replaced.
// With an id and the group (the one its code opens), the id is kept with
// the score, in the same write. kFailed after the file layer's message.
Status QueueScore(const PhoneScore& score, std::uint16_t group = 0);
// Keeps the id of a score of the group that was stored. kFailed after the
// file layer's message.
Status KeepScoreId(std::uint16_t group, const std::string& id);
// Whether a score with that id came from the group before, stored or
// queued; read with plain system calls (no box, no trace line): false
// when the queue cannot be read.
bool ScoreIdKnown(std::uint16_t group, const std::string& id);
// The current tournament's scores still waiting, in order.
Status QueuedScores(std::vector<PhoneScore>& scores);
// Stores every score waiting for the current tournament with `store`
// (StorePhoneScore in the program), one after the other, marking each as
// done with, and hands each with its outcome to `done`: a score refused
// now (its card was checked meanwhile) is dropped, one the organiser
// overrode is dropped as kOverridden. Removes the queue when all are done.
// A queue of another tournament is left as it is. kFailed after the file
// layer's message: the scores not yet marked stay queued.
Status ApplyQueuedScores(const std::function<PhoneScoreOutcome(const PhoneScore&)>& store,
                         const std::function<void(const PhoneScore&, PhoneScoreOutcome)>& done);

// The organiser has changed the holes of the mask (bit 0 is hole 1) of the
// player in the window: every score waiting for one of them is marked
// overridden.
void MarkScoresOverridden(std::uint16_t player, std::uint32_t holes);

// How many scores wait beside the working file for the tournament of that
// identity, read with plain system calls (no box, no trace line); -1 when
// the queue cannot be read.
int WaitingScoreCount(const std::string& workingFileName, std::uint64_t identity);

// Hands the queue's calls to the tournament layer (UseQueuedChanges); the
// waiting scores are stored into the tournament of that header.
void UseScoreQueue(const TournamentRecord& header);

}  // namespace vernmark
