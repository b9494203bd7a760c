// A scripted stand-in for the screen: records every box and answers it from
// a script. A box the script does not expect fails the running test with
// its caption and text.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/host.h"

namespace vernmark::testing {

struct RecordedBox {
  WindowHandle owner = nullptr;
  std::string caption;
  std::string text;
  unsigned style = 0;
};

struct HelpRequest {
  WindowHandle owner = nullptr;
  HelpCommand command = HelpCommand::kContents;
  unsigned context = 0;
};

class ScriptedHost : public Host {
 public:
  ScriptedHost();            // installs itself as the current host
  ~ScriptedHost() override;  // restores the plain host; unshown boxes fail the test

  // The next box must have this caption and text; it is answered so.
  ScriptedHost& Expect(std::string caption, std::string text, int answer = kIdOk);
  // Every box that the script does not name is answered so instead of
  // failing the test (for runs that show many debug boxes).
  ScriptedHost& AnswerUnscripted(int answer);

  const std::vector<RecordedBox>& boxes() const { return boxes_; }
  const std::vector<HelpRequest>& helpRequests() const { return help_; }
  std::vector<std::string> texts() const;
  int waitDepth() const { return waitDepth_; }
  void clear() { boxes_.clear(); }
  bool scriptDone() const { return script_.empty(); }

  int MessageBox(WindowHandle owner, const std::string& text, const std::string& caption,
                 unsigned style) override;
  CursorToken BeginWaitCursor() override;
  void EndWaitCursor(CursorToken previous) override;
  void Help(WindowHandle owner, HelpCommand command, unsigned context) override;

 private:
  struct Step {
    std::string caption;
    std::string text;
    int answer;
  };
  std::deque<Step> script_;
  std::vector<RecordedBox> boxes_;
  std::vector<HelpRequest> help_;
  int unscriptedAnswer_ = 0;  // 0: an unscripted box fails the test
  int waitDepth_ = 0;
};

}  // namespace vernmark::testing
