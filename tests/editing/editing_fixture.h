// A working file with a header, records appended by the test, and stand-ins
// for the list controls and the modal editors of the window program.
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
#include "records/record_file.h"
#include "support/core_fixture.h"
#include "tournament/entity_records.h"
#include "tournament/name_order.h"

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
  using Step = std::function<int(std::uint16_t ordinal)>;

  ScriptedEditors& Then(EditorDialog editor, Step step) {
    steps_.push_back({editor, std::move(step)});
    return *this;
  }
  int RunEditor(EditorDialog editor, WindowHandle, std::uint16_t ordinal) override {
    if (steps_.empty()) {
      ADD_FAILURE() << "an editor ran that the test did not expect: " << EditorTemplateName(editor);
      return kEditorCancelled;
    }
    const auto [expected, step] = steps_.front();
    steps_.pop_front();
    EXPECT_EQ(EditorTemplateName(editor), std::string(EditorTemplateName(expected)));
    return step(ordinal);
  }
  bool done() const { return steps_.empty(); }

 private:
  std::deque<std::pair<EditorDialog, Step>> steps_;
};

inline int Cancelled(std::uint16_t) {
  return kEditorCancelled;
}

class WorkingFileTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    App().workingFileName = Temp("00000000.TMP");
    ASSERT_EQ(FileOpen(App().workingFileName, App().workingFile, kOpenReadWrite), kOk);
    TournamentRecord header;
    header.setKind(kHeaderKind);
    SetTournamentSignature(header);
    ASSERT_EQ(FileWrite(App().workingFile, header.data(), kTournamentRecordSize, 1), kOk);
  }

  RecordNumber Append(TournamentRecord record) {
    SetTournamentSignature(record);
    RecordNumber slot = 0;
    EXPECT_EQ(NewRecordSlot(slot), kOk);
    EXPECT_EQ(FileWrite(App().workingFile, record.data(), kTournamentRecordSize, slot), kOk);
    return slot;
  }
  // A flight or a group (they share the places of id and name).
  RecordNumber AppendNamed(char kind, std::uint16_t id, const std::string& name) {
    TournamentRecord record;
    record.setKind(kind);
    FlightRecord(record).setId(id);
    FlightRecord(record).setName(name);
    return Append(record);
  }
  RecordNumber AppendPlayer(std::uint16_t id, const std::string& first, const std::string& last,
                            std::uint16_t flightId = 0, std::uint16_t groupId = 0) {
    TournamentRecord record;
    record.setKind(kPlayerKind);
    const PlayerRecord player(record);
    player.setId(id);
    player.setFirstName(first);
    player.setLastName(last);
    player.setGender(kMale);
    player.setFlightId(flightId);
    player.setGroupId(groupId);
    return Append(record);
  }

  TournamentRecord Read(RecordNumber n) {
    TournamentRecord record;
    EXPECT_EQ(FileRead(App().workingFile, record.data(), kTournamentRecordSize, n), kOk);
    return record;
  }

  // "kind:name" of each record from record 2 on ("2:Blue", "3:Smith, Ann").
  std::vector<std::string> Layout() {
    RecordCount count = 0;
    EXPECT_EQ(FileRecs(App().workingFile, kTournamentRecordSize, count), kOk);
    std::vector<std::string> layout;
    for (RecordNumber r = 2; r <= count; ++r) {
      const TournamentRecord record = Read(r);
      const std::string name = record.kind() == kPlayerKind
                                   ? PlayerDisplayName(ConstPlayerRecord(record))
                                   : ConstFlightRecord(record).name();
      layout.push_back(std::string(1, record.kind()) + ":" + name);
    }
    return layout;
  }

  Bytes WorkingFileBytes() const { return ReadAllBytes(App().workingFileName); }
};

}  // namespace vernmark::testing
