// The individual players report drawn: the tournament name as its title,
// the cards' text lines, the rows of holes in the card's hole grid, and
// between two cards a dashed rule in the preview or a new page on paper
// (with the "Vernmark" footer and the title again).
#pragma once

#include <string>
#include <vector>

#include "drawing/report_device.h"
#include "reports/line_placement.h"

namespace vernmark {

// The hole grid of a card: a label column of 13 capitals, then nine cells
// of 5 characters, each hole's text centred in its cell.
constexpr int kHoleLabelCapitals = 13;
constexpr int kHoleCellCharacters = 5;
// Its width in characters at most (a capital is at most one and a half).
constexpr int kHoleGridCharacters = (3 * kHoleLabelCapitals + 1) / 2 + 9 * kHoleCellCharacters;

// The x at which the text of the hole at index (0 to 8 within its nine)
// is centred.
int HoleCellCentre(int x0, const LineMetrics& metrics, int index);

// A row of holes as the card draws it: its label (up to and with the
// colon) and the texts of its holes.
struct HoleRowTexts {
  std::string label;
  std::vector<std::string> holes;
};
HoleRowTexts SplitHoleRow(const std::string& text);

// The tournament's name centred at xOffset + W / 2, y = area.top + yOffset.
// 0, or 1 when drawing failed.
int DrawReportTitle(ReportDevice& device, const DeviceRect& area, const std::string& name,
                    int reportWidth, int xOffset, int yOffset);

// The number of dashes of the rule between two cards in the preview: the
// smaller of W and 149, less twice the character width (plain device
// units), never below 0.
int SeparatorDashes(int reportWidth, int charWidth);

// The lines by the line placement rule, each text at x0 plus the offset;
// printed, each card after the first on a page of its own under the
// tournament's name. 0, or 1 at the first failing read, drawing call or
// page end.
int DrawPlayerCards(ReportDevice& device, const LinePass& pass, int x0, const LineMetrics& metrics,
                    const std::string& name);

}  // namespace vernmark
