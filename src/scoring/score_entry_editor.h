// Score entry (EDITPLAYERSCORESDIALOG): the 18 hole scores of the player's
// record it is given, with a status line that shows par, gross, handicap
// and net after every keystroke. Every keystroke goes into the record; the
// chooser writes it only when the dialog ends with OK (0), so Cancel (-1)
// leaves the player's record in the file as it was.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "scoring/hole_fields.h"
#include "scoring/team_play.h"
#include "tournament/tournament_record.h"

namespace vernmark {

constexpr int kScorePlayerNameStatic = 1067;
constexpr int kHole1Label = 1106;  // hole n is label 1105 + n
constexpr int kPeoriaFootnoteStatic = 1124;
constexpr int kScoreStatusStatic = 1128;
constexpr int kCardCheckedBox = 1129;
constexpr int kScoreStatusList = 1130;  // Playing, No return, Disqualified, Withdrew
constexpr unsigned kScoreEntryHelpContext = 1020;

struct ScoreEntryForm {
  std::string caption;     // the window title, by scoring method
  std::string playerName;  // static 1067
  HoleTexts scores;        // edits 1022 to 1039
  HoleTexts holeLabels;    // statics 1106 to 1123; starred under Peoria Rules
  std::string footnote;    // static 1124; empty unless Peoria Rules with holes selected
  std::string statusLine;  // static 1128
  bool checked = false;    // box 1129: the organiser has checked the card
  std::uint16_t status = 0;  // list 1130: the player's PlayerStatus
  // The holes outside the nine played take no score: their fields are off.
  std::array<bool, kHoleCount> holeInPlay{};
};

// The score entry of one player's record, under the tournament's header;
// the record is the caller's and takes every keystroke. The editor
// remembers the scores the card opened with.
class ScoreEntryEditor {
 public:
  ScoreEntryEditor(ConstHeaderRecord header, TournamentRecord& player);

  // What the dialog shows when it opens.
  ScoreEntryForm Form() const;

  // Static 1128 for the scores now in the record.
  std::string StatusText() const;

  // A score field was edited by the user: reads it into the record's score
  // of its hole and gives the new text of static 1128.
  std::string FieldChanged(int controlId, const std::string& text);

  // OK: reads all 18 fields into the record; the dialog then ends with 0.
  // Every hole whose score differs from the one the dialog opened with is
  // changed in the window: a score from a phone waiting for it is
  // overridden.
  void StoreFields(const HoleTexts& scores);
  // OK: whether the card is checked (phones may then no longer change it).
  void StoreChecked(bool checked);
  // OK: the player's status as the list shows it (a word the list does not
  // offer stays as it was while Playing is shown).
  void StoreStatus(std::uint16_t status);

 private:
  ConstHeaderRecord header_;
  TournamentRecord& player_;
  std::uint16_t openedPlayer_;
  HoleArray openedScores_;
  std::optional<TeamCard> team_;  // in team play, what the card plays with (scoring/team_play.h)
};

}  // namespace vernmark
