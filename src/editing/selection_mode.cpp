#include "editing/selection_mode.h"

#include "base/messages.h"
#include "tournament/tournament_record.h"

namespace vernmark {
namespace {

const SelectionModeRow kPlayersRow = {
    kPlayerKind,
    "SELECTIONDIALOG",
    true,
    "Edit Players",
    "&Select player to edit.",
    "&Edit Player",
    "&New Player",
    "&Delete Player",
    EditorDialog::kEditPlayerDialog,
    1019,
    kCaptionEditPlayers,
    "No players have been defined.  Use the New Player button to enter the name, handicap, etc. "
    "of each player in the tournament.",
    "Select a player to edit from the list; or use the New Player button to enter the name, "
    "handicap, etc. for another player.",
    "Select a player to be deleted from the list.",
    "Delete all information for player %s %s?",
};

const SelectionModeRow kPlayerScoresRow = {
    kPlayerKind,
    "SELECTPLAYERSCORESDIALOG",
    false,
    "Edit Scores",
    "&Select a player.",
    "&Edit Scores",
    nullptr,
    nullptr,
    EditorDialog::kEditPlayerScoresDialog,
    1021,
    kCaptionEditScores,  // the chooser's own caption
    "No players have been entered. Use the Edit Players button to enter the name, handicap, etc. "
    "of each player in the tournament.",
    "Select a player from the list whose scores you wish to update.",
    nullptr,
    nullptr,
};

const SelectionModeRow kFlightsRow = {
    kFlightKind,
    "SELECTIONDIALOG",
    true,
    "Edit Flights",
    "&Select flight to edit.",
    "&Edit Flight",
    "&New Flight",
    "&Delete Flight",
    EditorDialog::kEditFlightDialog,
    1014,
    kCaptionEditFlights,
    "No flights have been defined. Use the New Flight button to identify the flights in your "
    "tournament.",
    "Select a flight from the list to update; or use the New Flight button to identify another "
    "flight.",
    "Select a flight to be deleted from the list.",
    "Delete flight %s from this tournament?",
};

const SelectionModeRow kGroupsRow = {
    kGroupKind,
    "SELECTIONDIALOG",
    true,
    "Edit Groups",
    "&Select group to edit.",
    "&Edit Group",
    "&New Group",
    "&Delete Group",
    EditorDialog::kEditGroupDialog,
    1016,
    kCaptionEditGroups,
    "No groups have been defined. Use the New Group button to identify the groups of golfers in "
    "your tournament.",
    "Select a group from the list to update; or use the New Group button to identify another "
    "group of golfers in your tournament.",
    "Select a group to be deleted from the list.",
    "Delete group %s from this tournament?",
};

}  // namespace

const SelectionModeRow& SelectionModeTable(SelectionMode mode) {
  switch (mode) {
    case kSelectPlayers:
      return kPlayersRow;
    case kSelectPlayerScores:
      return kPlayerScoresRow;
    case kSelectFlights:
      return kFlightsRow;
    case kSelectGroups:
      break;
  }
  return kGroupsRow;
}

const char* EditNoSelectionText(SelectionMode mode, std::int32_t itemCount) {
  const SelectionModeRow& row = SelectionModeTable(mode);
  return itemCount == 0 ? row.editNoEntriesText : row.editNoSelectionText;
}

}  // namespace vernmark
