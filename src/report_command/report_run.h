// One report built for vernmark-report by the preview's own steps: the
// same options, work file, build, line count, extra step and layout as the
// window's preview, on a window of text whose character is one unit wide
// and whose line is one unit high, and whose line area has no width of its
// own (so the report width W is the report's content width). The heading
// strip is line 0 and report line n is line n; the text's first character
// is the first column's.
#pragma once

#include <string>
#include <vector>

#include "report_command/command_host.h"
#include "reports/report_preview.h"

namespace vernmark {

class ReportRun {
 public:
  ReportRun(PreviewReport& report, CommandHost& host);
  // Closes the work file and deletes it.
  ~ReportRun();
  ReportRun(const ReportRun&) = delete;
  ReportRun& operator=(const ReportRun&) = delete;

  // Builds the work file. Fails with a data error when a step failed (with
  // the message it showed); else returns what the report showed after its
  // build (the player list's warning), one text each.
  std::vector<std::string> Build();

  // The headings (or title) and the lines as the preview paints them,
  // placed by their x in characters, in UTF-8.
  std::string Text();

  const PreviewState& state() const { return report_.state(); }

 private:
  class TextWindow : public PreviewWindow {
   public:
    explicit TextWindow(const PreviewState& state) : state_(state) {}
    WindowHandle handle() override { return nullptr; }
    void SetCaption(const std::string&) override {}
    bool ReadLineMetrics(LineMetrics& metrics) override;
    DeviceRect LineFrame() override;
    void SetScrollRange(int, int) override {}
    void SetScrollPosition(int, int) override {}
    void ScrollArea(const DeviceRect&, int, int) override {}
    void Invalidate(const DeviceRect&) override {}
    void UpdateNow() override {}

   private:
    const PreviewState& state_;
  };

  PreviewReport& report_;
  CommandHost& host_;
  TextWindow window_;
  ReportPreview preview_;
};

}  // namespace vernmark
