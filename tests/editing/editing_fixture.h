// A working file with a blank header, and stand-ins for the list controls
// and the modal editors of the window program.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "editing/entity_edit.h"
#include "editing/selection_controller.h"
#include "platform/list_view.h"
#include "support/working_file_fixture.h"
#include "tournament/entity_records.h"

namespace vernmark::testing {

// A list control: entries in order and one selection; it can be told to
// refuse every entry after the first few.
class FakeList : public SelectionView {
 public:
  void Clear() override {
    entries.clear();
    selected = kNoSelection;
  }
  bool Append(const std::string& entry) override {
    if (refuseAfter >= 0 && static_cast<int>(entries.size()) >= refuseAfter) return false;
    entries.push_back(entry);
    return true;
  }
  int SelectedIndex() const override { return selected; }
  void Select(int index) override {
    selected = index >= 0 && index < static_cast<int>(entries.size()) ? index : kNoSelection;
  }
  void SetCaption(const std::string& text) override { caption = text; }
  void SetControlText(int controlId, const std::string& text) override { texts[controlId] = text; }

  // The selected entry's text, empty when none is selected.
  std::string SelectedEntry() const { return selected == kNoSelection ? "" : entries[selected]; }

  std::vector<std::string> entries;
  int selected = kNoSelection;
  int refuseAfter = -1;  // -1: never refuses
  std::string caption;
  std::map<int, std::string> texts;
};

// The modal editors: each run takes the next scripted step, which plays the
// user's part (usually through the real editor code) and returns the
// editor's result. A run with no step left fails the test.
class ScriptedEditors : public EditorRunner {
 public:
  // The step gets the editor's record, which it fills as the editor would.
  using Step = std::function<int(std::uint16_t ordinal, TournamentRecord& record)>;

  ScriptedEditors& Then(EditorDialog editor, Step step) {
    steps_.push_back({editor, std::move(step)});
    return *this;
  }
  int RunEditor(EditorDialog editor, WindowHandle, std::uint16_t ordinal,
                TournamentRecord& record) override {
    if (steps_.empty()) {
      ADD_FAILURE() << "an editor ran that the test did not expect: " << EditorTemplateName(editor);
      return kEditorCancelled;
    }
    const auto [expected, step] = steps_.front();
    steps_.pop_front();
    EXPECT_EQ(EditorTemplateName(editor), std::string(EditorTemplateName(expected)));
    return step(ordinal, record);
  }
  bool done() const { return steps_.empty(); }

 private:
  std::deque<std::pair<EditorDialog, Step>> steps_;
};

inline int Cancelled(std::uint16_t, TournamentRecord&) {
  return kEditorCancelled;
}

// A working file that holds a blank tournament's header.
class EditingTest : public WorkingFileTest {
 protected:
  void SetUp() override {
    WorkingFileTest::SetUp();
    WriteWorkingRecord(RecordOfKind(kHeaderKind), 1);
  }

  RecordNumber AppendPlayer(std::uint16_t id, const std::string& first, const std::string& last,
                            std::uint16_t flightId = 0, std::uint16_t groupId = 0) {
    return Append(PlayerOf(
        {.last = last, .first = first, .groupId = groupId, .flightId = flightId, .id = id}));
  }
};

}  // namespace vernmark::testing
