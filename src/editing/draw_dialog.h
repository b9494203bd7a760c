// The draw (DRAWDIALOG, Edit > Draw...): makes the groups of the field and
// times their start. The dialog shows the result of its choices at once
// (group, tee time, hole, players); a change of who, the group size, the
// order or the pairings draws again, a change of the start only times the
// same groups again, and Draw Again draws anew. OK keeps the result shown
// (editing/draw_write.h); Cancel keeps nothing. Every refusal is a message
// with the caption "Draw", and nothing is changed by it.
#pragma once

#include <cstddef>
#include <string>

#include "editing/draw.h"
#include "editing/draw_field.h"
#include "editing/draw_plan.h"
#include "editing/random_source.h"
#include "editing/tee_start.h"
#include "platform/host.h"
#include "platform/list_view.h"
#include "tournament/tournament_record.h"

namespace vernmark {

constexpr int kDrawEveryPlayerButton = 1201;
constexpr int kDrawWithoutGroupButton = 1202;
constexpr int kDrawGroupSizeList = 1203;
constexpr int kDrawRandomButton = 1204;
constexpr int kDrawByHandicapButton = 1205;
constexpr int kDrawHighestFirstCheckBox = 1206;
constexpr int kDrawBalancedButton = 1207;
constexpr int kDrawByFlightButton = 1208;
constexpr int kDrawKeepGroupsButton = 1209;
constexpr int kDrawOneTeeButton = 1210;
constexpr int kDrawTwoTeesButton = 1211;
constexpr int kDrawShotgunButton = 1212;
constexpr int kDrawFirstTimeEdit = 1213;
constexpr int kDrawIntervalEdit = 1214;
constexpr int kDrawKeepPairingsCheckBox = 1215;
constexpr int kDrawResultList = 1216;
constexpr int kDrawSummary = 1217;
constexpr int kDrawAgainButton = 1218;
constexpr unsigned kDrawHelpContext = 1071;
constexpr const char* kDrawCaption = "Draw";

// The dialog's controls as the core sees them.
class DrawDialogView {
 public:
  virtual ~DrawDialogView() = default;
  virtual bool IsChecked(int id) const = 0;
  // A radio button is checked and the others of its group unchecked; a
  // check box takes the state.
  virtual void SetChecked(int id, bool checked) = 0;
  virtual void Enable(int id, bool enabled) = 0;
  virtual std::string Text(int id) const = 0;  // Windows-1252
  virtual void SetText(int id, const std::string& text) = 0;
  virtual void Focus(int id) = 0;
  virtual ListView& GroupSizeList() = 0;  // 1203: "2", "3", "4"
  virtual ListView& ResultList() = 0;     // 1216: a line per group
};

class DrawDialog {
 public:
  // Draws the field of the tournament of that header (kept, not copied).
  DrawDialog(WindowHandle dialog, DrawDialogView& view, RandomSource& random,
             const TournamentRecord& header);

  // Once the dialog is on screen: reads the field and shows the first draw
  // with the default choices. False when the dialog must close: the
  // tournament has no players ("Players must be defined.") or the working
  // file could not be read (after its message).
  bool Open();
  // A radio button, check box or the group size changed.
  void ChoiceChanged(int id);
  // The first tee time or the interval was edited: the groups are timed
  // again when both can be read.
  void StartEdited();
  void DrawAgain();
  // Keeps the draw; true when the dialog ends (also after a failed write,
  // which has shown its message and may have written some of the draw).
  bool Ok();
  void Help();

  // The dialog's result: 1 once the working file was written, else 0.
  int Result() const { return wrote_ ? 1 : 0; }

  // The result as the list shows it, a line per group, in start order.
  const DrawPlan& plan() const { return plan_; }

 private:
  const TournamentRecord& header_;
  DrawChoice ReadChoice() const;
  // The start as typed, or the complaint about it (with the control to
  // focus); nothing is shown.
  struct StartEntry {
    StartChoice start;
    std::string complaint;
    int control = 0;
  };
  StartEntry ReadStart() const;
  bool CheckStart(StartChoice& start);
  void Redraw();
  void Retime(bool planned);
  void ShowResult();
  void EnableChoices();

  WindowHandle dialog_;
  DrawDialogView& view_;
  RandomSource& random_;
  DrawField field_;
  std::vector<DrawnGroup> drawn_;
  DrawPlan plan_;
  bool timed_ = false;  // the plan holds times for the groups drawn
  bool wrote_ = false;
};

// One line of the result list: "08:00  Hole 1  Group 08:00:  Adams, Ann; Brown, Bob".
std::string DrawResultLine(const DrawField& field, const PlannedGroup& group);

}  // namespace vernmark
