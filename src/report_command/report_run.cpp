#include "report_command/report_run.h"

#include "report_command/command_failure.h"
#include "report_command/text_page.h"

namespace vernmark {

bool ReportRun::TextWindow::ReadLineMetrics(LineMetrics& metrics) {
  metrics.charWidth = 1;
  metrics.capsWidth = 1;
  metrics.lineHeight = 1;
  return true;
}

DeviceRect ReportRun::TextWindow::LineFrame() {
  // With these metrics the line area is the frame itself: the first column
  // at x 1 (a report's first column at 0 would count as absent), line n at
  // y n, the heading strip at y 0.
  return {0, 1, 0, 1 + state_.lineCount};
}

ReportRun::ReportRun(PreviewReport& report, CommandHost& host)
    : report_(report), host_(host), window_(report.state()), preview_(report, window_) {}

ReportRun::~ReportRun() {
  preview_.Close();
}

std::vector<std::string> ReportRun::Build() {
  preview_.Open();
  preview_.Build();
  std::vector<std::string> shown = host_.TakeMessages();
  // A preview that was laid out was built; one that failed never is.
  if (report_.state().metrics.lineHeight == 0) {
    const std::string why = OneLine(shown);
    FailWithData("the report could not be built" + (why.empty() ? "" : ": " + why));
  }
  return shown;
}

std::string ReportRun::Text() {
  const PreviewState& state = report_.state();
  // The text starts at the first column.
  TextPage page(state.bodyArea.left + 1);
  preview_.Paint(page, {state.bodyArea.left, 0, state.bodyArea.right, state.bodyArea.bottom});
  // A line that cannot be read stops the painting after its message.
  if (const std::string why = OneLine(host_.TakeMessages()); !why.empty()) {
    FailWithData("cannot read the report's lines: " + why);
  }
  return page.Utf8Text();
}

}  // namespace vernmark
