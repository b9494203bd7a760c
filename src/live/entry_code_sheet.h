// The sheet of entry codes the organiser hands out: one line per group with
// its name, its code and the address of its scoring page, and beside it a
// QR code that opens that page, printed through
// the print job like a report (the tournament's name as the title, a
// footer on every page).
#pragma once

#include <string>
#include <vector>

#include "drawing/printable_report.h"

namespace vernmark {

struct EntryCodeLine {
  std::string group;    // Windows-1252, as the record holds it
  std::string code;
  std::string address;  // the group's scoring page; empty while no server runs
};

class EntryCodeSheet : public PrintableReport {
 public:
  explicit EntryCodeSheet(std::vector<EntryCodeLine> lines) : lines_(std::move(lines)) {}

  int LayOutOnPage(const DeviceRect& pageArea, const LineMetrics& metrics) override;
  bool HasHeadings() const override { return true; }
  int PaintHeadings(ReportDevice& device, const DeviceRect& area, int yOffset) override;
  int PrintLines(ReportDevice& device, const DeviceRect& pageArea, int yStart,
                 int reportWidth) override;

 private:
  std::vector<EntryCodeLine> lines_;
  LineMetrics metrics_;
  int groupX_ = 0;
  int codeX_ = 0;
  int addressX_ = 0;
};

}  // namespace vernmark
