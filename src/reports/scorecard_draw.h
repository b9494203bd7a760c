// One scorecard drawn in a box, on the preview or on paper: a head with the
// tournament, the course, the date, the scoring method, the group, its tee
// time and starting hole (and, while live results run, the group's entry
// code and a QR code of its scoring page); a grid with a column per hole 1
// to 18, OUT after hole 9, IN after hole 18 and TOTAL, and rows for the hole
// numbers, the pars, the stroke indexes (the women's too when a woman plays
// on the card and their indexes differ), and for each player a row of boxes
// for the strokes, each hole's box marked with the strokes received, and
// under Stableford a row of boxes for the points; and the marker's and the
// player's signature lines.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/file_handle.h"
#include "drawing/report_device.h"
#include "records/record_file.h"
#include "scoring/stableford.h"
#include "tournament/tournament_record.h"

namespace vernmark {

// What every card of the tournament shows alike.
struct CardCourse {
  std::string tournament;
  std::string course;
  std::string date;    // "Saturday 14 June 2025", or empty
  std::string method;  // "Stableford", or empty
  HoleArray par{};
  StrokeIndexes menIndexes{};
  StrokeIndexes womenIndexes{};  // all zero: the women play off the men's
  std::string resultRow;         // "POINTS", or empty for no such row
};
CardCourse CardCourseOf(const TournamentRecord& header);

struct CardPlayer {
  std::string name;
  std::optional<std::int32_t> handicap;
  std::uint16_t gender = kMale;
  HoleStrokes strokes{};
};

struct CardContent {
  std::string group;
  std::string teeTime;
  std::string startingHole;
  std::string entryCode;
  std::vector<CardPlayer> players;
};

// The card whose head line is line start of the work file. kFailed after
// the file layer's message.
Status ReadCard(FileHandle workFile, RecordNumber start, CardContent& card);

// The address a group's scoring page opens: the live results' pages
// ("http://10.0.0.2:8080/") and the group's entry code; empty when either
// is missing.
std::string ScoringPageAddress(const std::string& scoringPages, const std::string& entryCode);

// The narrowest card that shows its texts, in characters of the device.
constexpr int kNarrowestCardCharacters = 100;

// Draws the card with its frame on the box's edges, every drawing call
// clipped to clip. False when a drawing call failed.
bool DrawScorecard(ReportDevice& device, const CardCourse& course, const CardContent& card,
                   const DeviceRect& box, const LineMetrics& metrics,
                   const std::string& scoringPages, const DeviceRect& clip);

}  // namespace vernmark
