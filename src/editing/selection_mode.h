// What the chooser lists and says in each of its four modes: its template,
// its texts, the editor it opens, its help topic and its messages.
#pragma once

#include <cstdint>

#include "editing/entity_edit.h"

namespace vernmark {

// The chooser's creation parameter.
enum SelectionMode : std::int32_t {
  kSelectPlayers = 1,
  kSelectPlayerScores = 2,
  kSelectFlights = 3,
  kSelectGroups = 4,
};

// Controls of SELECTIONDIALOG and SELECTPLAYERSCORESDIALOG.
constexpr int kSelectionLabel = 1147;
constexpr int kSelectionList = 1131;
constexpr int kSelectionEditButton = 1135;
constexpr int kSelectionNewButton = 1132;
constexpr int kSelectionDeleteButton = 1133;

struct SelectionModeRow {
  char kind;                 // the records listed
  const char* templateName;  // the dialog template of the mode
  bool setsTexts;            // false: the template's own texts stay
  const char* caption;
  const char* label;         // static 1147
  const char* editButton;    // button 1135
  const char* newButton;     // button 1132; nullptr in a template without it
  const char* deleteButton;  // button 1133; nullptr in a template without it
  EditorDialog editor;
  unsigned helpContext;
  std::uint16_t captionCode;          // of every box the chooser shows
  const char* editNoEntriesText;      // Edit with nothing selected, empty list
  const char* editNoSelectionText;    // Edit with nothing selected, list not empty
  const char* deleteNoSelectionText;  // Delete with nothing selected
  const char* deleteQuestion;         // player: first and last name; else the name
};

const SelectionModeRow& SelectionModeTable(SelectionMode mode);

// The mode's message for Edit with nothing selected.
const char* EditNoSelectionText(SelectionMode mode, std::int32_t itemCount);

}  // namespace vernmark
