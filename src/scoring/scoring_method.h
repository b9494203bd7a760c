// The scoring methods, one row each. Everything that tells one method from
// another is a field of its row or the rule a row names: the texts that
// name it, its main-window button, what it ranks by, where its handicap
// comes from, what the course must hold, the column the results show and
// the rule each hole is scored by. The rest of the program reads the row of
// the tournament's method and never asks which method it is.
//
// A row's id is the word the header keeps at offset 64. 0, or a value that
// no row has (a file may hold any word), is no method: MethodOf gives the
// row kNoScoringMethod then, which scores as the program always did for it
// (no handicap, a net column, "Edit Scores").
//
// A new individual method is one row here (scoring_method.cpp), its hole
// rule, its button in MAINDIALOG and its texts in the help.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "tournament/tournament_record.h"

namespace vernmark {

// What the field is ranked by under a method's "net score" orders.
enum class RankedBy {
  kFewerStrokes,  // the net score (the gross score under Scratch), fewest first
  kMorePoints,    // the total of the holes' points, most first
};

// What the course must hold before a method can score, as bit flags.
enum CourseNeed : unsigned {
  kNeedsNothing = 0,
  kNeedsMenStrokeIndexes = 1u << 0,  // the numbers 1 to 18, each once
  kNeedsAllPars = 1u << 1,           // a par on each hole played
  kNeedsEighteenHoles = 1u << 2,     // scored over 18 holes, never over a nine
};

// The column of the tournament scores report that shows what a method
// ranks by. kScore: the gross score alone, headed SCORE, with no HANDICAP
// column; the others follow GROSS and HANDICAP.
// kResult: the sum of holes won and lost, signed ("+2").
enum class ResultColumn { kScore, kNet, kPoints, kResult };

// The handicap a method gives a card, from the course's pars and selected
// holes, the card's strokes, the player's typed handicap and the gross
// score. (A Handicap Index is the table's too: see takesHandicapIndex.)
using HandicapRule = std::uint16_t (*)(const HoleArray& par, const HoleArray& selectedHoles,
                                       const HoleArray& scores, std::uint16_t typedHandicap,
                                       std::uint16_t grossScore);

// A method's points on one hole from its par, the strokes taken there (0:
// no score) and the strokes received there (negative: given back). A
// stroke-play method has none (nullptr): each hole counts its strokes.
using HoleRule = std::int32_t (*)(std::uint16_t par, std::uint16_t strokes, std::int32_t received);

struct ScoringMethodRow {
  std::uint16_t id;                 // header word 64
  const char* name;                 // "Stableford": the live board's and the help's name
  const char* buttonText;           // the main window's radio button
  int buttonId;                     // its control id in MAINDIALOG
  const char* scoreEntryCaption;    // the score entry window's title
  RankedBy rankedBy;
  HandicapRule handicap;
  bool takesHandicapIndex;          // a counting Handicap Index gives the Playing Handicap
  bool usesSelectedHoles;           // the handicap comes from Edit Selected Holes
  unsigned courseNeeds;             // CourseNeed flags
  std::uint16_t recommendedAllowance;  // percent of the Course Handicap; 0: takes none
  ResultColumn column;
  const char* statusLabel;          // the score entry line's last label ("Net: ")
  const char* primarySortText;      // Print Tournament Scores: the "net score" buttons
  const char* secondarySortText;
  HoleRule holeRule;                // nullptr: stroke play
  bool playsAsTeams;                // a team format may be played under it (team_format.h)
};

// What a tournament without a method scores by.
extern const ScoringMethodRow kNoScoringMethod;

// Every method, id 1 first.
std::span<const ScoringMethodRow> ScoringMethods();

// The row of a method id, or nullptr for 0 and for a value no row has.
const ScoringMethodRow* FindScoringMethod(std::uint16_t id);
// The row whose name this is (as the live board gives it), or nullptr.
const ScoringMethodRow* FindScoringMethodByName(std::string_view name);

// The row of the header's method, kNoScoringMethod when it has none.
const ScoringMethodRow& MethodOf(std::uint16_t id);
const ScoringMethodRow& MethodOf(ConstHeaderRecord header);

// The refusal for the first thing the course lacks that the method needs
// ("Stroke indexes must be entered."); empty when it holds everything.
std::string MissingCourseNeed(const ScoringMethodRow& method, ConstHeaderRecord header);
// The same for the needs given (CourseNeed flags), as a report that needs
// them whatever the method asks (the handicap return).
std::string MissingCourseNeed(unsigned needs, ConstHeaderRecord header);

// The column's heading: "SCORE", "NET", "POINTS" or "RESULT".
const char* ResultColumnHeading(ResultColumn column);

// A result of holes won and lost as every display shows it, in ASCII signs
// (the report texts are Windows-1252): "+2", "-3", "0".
std::string ResultText(std::int32_t result);

}  // namespace vernmark
