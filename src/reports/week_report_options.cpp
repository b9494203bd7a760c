#include "reports/week_report_options.h"

#include "platform/blanks.h"
#include "reports/return_report.h"
#include "reports/skins_report.h"
#include "scoring/handicap_return.h"
#include "scoring/scoring_method.h"

namespace vernmark {
namespace {

void Refuse(WindowHandle dialog, const char* caption, const std::string& text) {
  CurrentHost().MessageBox(dialog, text, caption, kBoxIconStop | kBoxOk);
}

}  // namespace

SkinsOptionsDialog::SkinsOptionsDialog(WindowHandle dialog, OptionButtons& buttons,
                                       const TournamentRecord& header)
    : dialog_(dialog), buttons_(buttons), header_(header) {}

void SkinsOptionsDialog::Open() {
  const SkinsOptions& options = RememberedSkinsOptions();
  buttons_.CheckRadio(kSkinsGrossButton, kSkinsNetButton,
                      options.net ? kSkinsNetButton : kSkinsGrossButton);
  buttons_.SetChecked(kSkinsCarryOverCheckBox, options.carryOver);
}

bool SkinsOptionsDialog::Ok() {
  SkinsOptions options;
  options.net = buttons_.IsChecked(kSkinsNetButton);
  options.carryOver = buttons_.IsChecked(kSkinsCarryOverCheckBox);
  if (options.net) {
    const std::string missing =
        MissingCourseNeed(kNeedsMenStrokeIndexes, ConstHeaderRecord(header_));
    if (!missing.empty()) {
      Refuse(dialog_, kSkinsCaption, missing);
      return false;
    }
  }
  RememberedSkinsOptions() = options;
  return true;
}

void SkinsOptionsDialog::Help() {
  CurrentHost().Help(dialog_, HelpCommand::kContext, kSkinsHelpContext);
}

std::optional<std::int32_t> ParsePcc(const std::string& typed) {
  const std::string text(TrimBlanks(typed));
  if (text.empty() || text.size() > 2) return std::nullopt;
  std::size_t at = 0;
  bool minus = false;
  if (text[0] == '+' || text[0] == '-') {
    minus = text[0] == '-';
    ++at;
  }
  if (at + 1 != text.size() || text[at] < '0' || text[at] > '9') return std::nullopt;
  const std::int32_t pcc = (minus ? -1 : 1) * (text[at] - '0');
  if (pcc < kLowestPcc || pcc > kHighestPcc) return std::nullopt;
  return pcc;
}

std::string PccText(std::int32_t pcc) {
  return pcc > 0 ? "+" + std::to_string(pcc) : std::to_string(pcc);
}

ReturnOptionsDialog::ReturnOptionsDialog(WindowHandle dialog) : dialog_(dialog) {}

std::string ReturnOptionsDialog::PccFieldText() const {
  return PccText(RememberedPcc());
}

bool ReturnOptionsDialog::Ok(const std::string& pccText) {
  const std::optional<std::int32_t> pcc = ParsePcc(pccText);
  if (!pcc) {
    Refuse(dialog_, kHandicapReturnCaption, "PCC must be a whole number from -1 to 3.");
    return false;
  }
  RememberedPcc() = *pcc;
  return true;
}

void ReturnOptionsDialog::Help() {
  CurrentHost().Help(dialog_, HelpCommand::kContext, kHandicapReturnHelpContext);
}

}  // namespace vernmark
