// The New Round dialog (NEWROUNDDIALOG, File > New Round...): the new
// round's name, the cut after this round (none, the top N and ties, or
// within N strokes of the lead) and the draw of the new round (Edit >
// Draw...'s group sizes, pairings, orders and starts, with "By score,
// leaders last", the default). OK makes the new round's file and says so
// (with the cut: how many made it and at what score); the caller then
// opens it. Every refusal is a box with the caption "New Round", and
// nothing is made by it.
#pragma once

#include <functional>
#include <string>

#include "editing/new_round.h"
#include "platform/host.h"
#include "platform/list_view.h"

namespace vernmark {

constexpr int kNewRoundNameEdit = 1301;
constexpr int kNewRoundNoCutButton = 1302;
constexpr int kNewRoundTopButton = 1303;
constexpr int kNewRoundWithinButton = 1304;
constexpr int kNewRoundCutEdit = 1305;
constexpr int kNewRoundGroupSizeList = 1306;
constexpr int kNewRoundKeepPairingsCheckBox = 1307;
constexpr int kNewRoundLeadersLastButton = 1308;
constexpr int kNewRoundRandomButton = 1309;
constexpr int kNewRoundByHandicapButton = 1310;
constexpr int kNewRoundHighestFirstCheckBox = 1311;
constexpr int kNewRoundBalancedButton = 1312;
constexpr int kNewRoundByFlightButton = 1313;
constexpr int kNewRoundKeepGroupsButton = 1314;
constexpr int kNewRoundOneTeeButton = 1315;
constexpr int kNewRoundTwoTeesButton = 1316;
constexpr int kNewRoundShotgunButton = 1317;
constexpr int kNewRoundFirstTimeEdit = 1318;
constexpr int kNewRoundIntervalEdit = 1319;
constexpr int kNewRoundEventText = 1320;

class NewRoundDialogView {
 public:
  virtual ~NewRoundDialogView() = default;
  virtual bool IsChecked(int id) const = 0;
  virtual void SetChecked(int id, bool checked) = 0;
  virtual void Enable(int id, bool enabled) = 0;
  virtual std::string Text(int id) const = 0;  // Windows-1252
  virtual void SetText(int id, const std::string& text) = 0;
  virtual void Focus(int id) = 0;
  virtual ListView& GroupSizeList() = 0;  // "2", "3", "4"
};

class NewRoundDialog {
 public:
  NewRoundDialog(WindowHandle dialog, NewRoundDialogView& view, RandomSource& random,
                 const NewRoundStart& start);

  // The choices a new round starts with: the offered name, no cut, groups
  // of 4 by score with the leaders last, one tee at the earliest tee time
  // of the round played (else 08:00), 10 minutes apart.
  void Open();
  // A radio button or check box changed: what goes with it is enabled.
  void ChoiceChanged();
  // Makes the new round; true when the dialog ends, its file made (path()).
  bool Ok();
  void Help();

  const std::string& path() const { return path_; }

 private:
  bool ReadChoice(NewRoundChoice& choice);
  bool Refuse(const std::string& text, int focus);

  WindowHandle dialog_;
  NewRoundDialogView& view_;
  RandomSource& random_;
  const NewRoundStart& start_;
  std::string path_;
};

// What the dialog says once the round is made: the cut's line, if any, and
// "New tournament "%s" has been created.".
std::string NewRoundMadeText(const NewRound& round);

// File > New Round...: the checks (PrepareNewRound), the dialog (through
// runDialog, which ends with the new round's path, empty when cancelled),
// and the new round opened as Load Tournament opens a tournament.
void NewRoundCommand(const TournamentState& open,
                     const std::function<std::string(const NewRoundStart&)>& runDialog);

}  // namespace vernmark
