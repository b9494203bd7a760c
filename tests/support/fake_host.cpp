#include "support/fake_host.h"

#include <gtest/gtest.h>

namespace vernmark::testing {

ScriptedHost::ScriptedHost() {
  InstallHost(this);
}

ScriptedHost::~ScriptedHost() {
  InstallHost(nullptr);
  for (const Step& step : script_) {
    ADD_FAILURE() << "expected box never shown: [" << step.caption << "] " << step.text;
  }
}

ScriptedHost& ScriptedHost::Expect(std::string caption, std::string text, int answer) {
  script_.push_back(Step{std::move(caption), std::move(text), answer});
  return *this;
}

ScriptedHost& ScriptedHost::AnswerUnscripted(int answer) {
  unscriptedAnswer_ = answer;
  return *this;
}

std::vector<std::string> ScriptedHost::texts() const {
  std::vector<std::string> all;
  for (const RecordedBox& box : boxes_) all.push_back(box.text);
  return all;
}

int ScriptedHost::MessageBox(WindowHandle owner, const std::string& text,
                             const std::string& caption, unsigned style) {
  boxes_.push_back(RecordedBox{owner, caption, text, style});
  if (!script_.empty() && script_.front().caption == caption && script_.front().text == text) {
    const int answer = script_.front().answer;
    script_.pop_front();
    return answer;
  }
  if (unscriptedAnswer_ != 0) return unscriptedAnswer_;
  ADD_FAILURE() << "unexpected box: [" << caption << "] " << text
                << (script_.empty() ? std::string()
                                    : "\n  expected: [" + script_.front().caption + "] " +
                                          script_.front().text);
  if (!script_.empty()) script_.pop_front();
  return (style & kBoxButtonMask) == kBoxOkCancel ? kIdCancel : kIdOk;
}

CursorToken ScriptedHost::BeginWaitCursor() {
  return waitDepth_++;
}

void ScriptedHost::EndWaitCursor(CursorToken previous) {
  EXPECT_EQ(previous, waitDepth_ - 1) << "wait cursor pairs must nest";
  --waitDepth_;
}

void ScriptedHost::Help(WindowHandle owner, HelpCommand command, unsigned context) {
  help_.push_back(HelpRequest{owner, command, context});
}

}  // namespace vernmark::testing
