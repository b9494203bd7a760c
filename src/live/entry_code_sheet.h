// The sheet of entry codes the organiser hands out, a part per group in
// start order: its name, its code and the address of its scoring page on
// one line, its tee-off time and starting hole under it, then its players,
// and beside them a QR code that opens that page. Printed through the
// print job like a report (the tournament's name as the title, a footer on
// every page).
#pragma once

#include <string>
#include <vector>

#include "drawing/printable_report.h"

namespace vernmark {

// Texts in Windows-1252, as the records hold them.
struct EntryCodeLine {
  std::string group;
  std::string code;
  std::string address;  // the group's scoring page; empty while no server runs
  std::string teeTime;
  std::string startingHole;
  std::vector<std::string> players;  // "Last, First"
};

// "Tee-off time: 8:10   Starting hole: 1A", either part alone, or empty.
std::string GroupStartText(const std::string& teeTime, const std::string& startingHole);

class EntryCodeSheet : public PrintableReport {
 public:
  // The sheet of those lines, under that title (the tournament's name).
  EntryCodeSheet(std::vector<EntryCodeLine> lines, std::string title)
      : lines_(std::move(lines)), title_(std::move(title)) {}

  std::string Title() const override { return title_; }

  int LayOutOnPage(const DeviceRect& pageArea, const LineMetrics& metrics) override;
  bool HasHeadings() const override { return true; }
  int PaintHeadings(ReportDevice& device, const DeviceRect& area, int yOffset) override;
  int PrintLines(ReportDevice& device, const DeviceRect& pageArea, int yStart,
                 int reportWidth) override;

 private:
  std::vector<EntryCodeLine> lines_;
  std::string title_;
  LineMetrics metrics_;
  int groupX_ = 0;
  int codeX_ = 0;
  int addressX_ = 0;
};

}  // namespace vernmark
