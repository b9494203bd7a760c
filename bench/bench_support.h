// What the benchmarks share: a program directory of their own with DATA and
// TEMP, a field of players, flights and groups in the working file as the
// editors leave it, stand-ins for the windows (a host that answers every
// box, list controls, a preview window) and the floors that each figure is
// compared with.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editing/entity_edit.h"
#include "editing/selection_controller.h"
#include "platform/host.h"
#include "reports/report_preview.h"
#include "tournament/tournament_display.h"
#include "tournament/tournament_record.h"

namespace vernmark::bench {

using Bytes = std::vector<std::uint8_t>;

// Answers Yes to every question and OK to every other box, and keeps the
// first box that tells of a failure ("System Error", "System Memory Error"),
// which makes the benchmark that caused it stop with that text.
class AnsweringHost : public Host {
 public:
  int MessageBox(WindowHandle owner, const std::string& text, const std::string& caption,
                 unsigned style) override;
  CursorToken BeginWaitCursor() override { return 0; }
  void EndWaitCursor(CursorToken) override {}
  void Help(WindowHandle, HelpCommand, unsigned) override {}

  // Empty while nothing failed.
  const std::string& failure() const { return failure_; }
  void clear() { failure_.clear(); }

 private:
  std::string failure_;
};
AnsweringHost& Host();

// The main window's form and texts, kept in fields.
class BenchDisplay : public TournamentDisplay {
 public:
  void SetTitle(const std::string&) override {}
  void SetCountsLine(const std::string& line) override { countsLine = line; }
  void SetForm(const std::string& tournamentName, std::uint16_t scoringMethod) override {
    name = tournamentName;
    method = scoringMethod;
  }
  std::string NameFieldText() const override { return name; }
  std::uint16_t CheckedScoringMethod() const override { return method; }
  void FocusNameField() override {}

  std::string name;
  std::uint16_t method = 0;
  std::string countsLine;
};
BenchDisplay& Display();

// A list control (and the chooser's window around it).
class BenchList : public SelectionView {
 public:
  void Clear() override {
    entries.clear();
    selected = kNoSelection;
  }
  bool Append(const std::string& entry) override {
    entries.push_back(entry);
    return true;
  }
  int SelectedIndex() const override { return selected; }
  void Select(int index) override {
    selected = index >= 0 && index < static_cast<int>(entries.size()) ? index : kNoSelection;
  }
  void SetCaption(const std::string&) override {}
  void SetControlText(int, const std::string&) override {}

  std::vector<std::string> entries;
  int selected = kNoSelection;
};

// The editors as a user fills them in, through the editors' own code: the
// player editor opens (filling its flight and group lists) and OK stores
// the names, a handicap and the first flight and group; the flight and
// group editors' OK store the name.
class TypingEditors : public EditorRunner {
 public:
  int RunEditor(EditorDialog editor, WindowHandle owner, std::uint16_t ordinal,
                TournamentRecord& record) override;

  // What the next editor gets typed into it.
  std::string firstName;
  std::string lastName;
  std::string name;  // of a flight or group
};

// A preview window with fixed metrics (8 across, 16 down) that draws nothing.
class BenchPreviewWindow : public PreviewWindow {
 public:
  WindowHandle handle() override { return this; }
  void SetCaption(const std::string&) override {}
  bool ReadLineMetrics(LineMetrics& metrics) override;
  DeviceRect LineFrame() override { return {8, 20, 568, 282}; }
  void SetScrollRange(int, int) override {}
  void SetScrollPosition(int, int) override {}
  void ScrollArea(const DeviceRect&, int, int) override {}
  void Invalidate(const DeviceRect&) override {}
  void UpdateNow() override {}
};

// A fresh program directory (DATA, TEMP) under the system's temporary
// directory, made the context's; removed again when the object goes.
class ProgramDirectory {
 public:
  ProgramDirectory();
  ~ProgramDirectory();
  ProgramDirectory(const ProgramDirectory&) = delete;
  ProgramDirectory& operator=(const ProgramDirectory&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The size of a field: n players, n / 20 flights and as many groups.
std::int32_t FlightsFor(std::int32_t players);

// The players' names: drawn from lists of 64 common last and 24 common
// first names (so that many players share a name), or a last name of its
// own for each player (made of three syllables) with a common first name.
enum class Names { kCommon, kDistinct };

// The records of a field in the order the editors leave them: the header,
// the flights, the groups and the players, each kind in name order. The
// players have names as given, a gender, a handicap, 18 scores and a
// flight and group; reportSelected as given.
std::vector<TournamentRecord> MakeField(std::int32_t players, std::int32_t flights,
                                        std::int32_t groups, bool reportSelected = false,
                                        Names names = Names::kCommon);
// The same without players, for entering them.
std::vector<TournamentRecord> MakeEmptyField(std::int32_t flights, std::int32_t groups);

// The stored bytes of a record file holding these records.
Bytes StoredBytes(const std::vector<TournamentRecord>& records);

// Puts the bytes into the working file (TEMP/00000000.TMP), open READ/WRITE
// in the context, with the header of record 1 in memory. Nothing of this
// is timed.
void ResetWorkingFile(const Bytes& bytes);

// A saved tournament file of this number holding the header only.
void WriteSavedTournament(int number, const std::string& name);

void WriteBytes(const std::string& path, const Bytes& bytes);
Bytes ReadBytes(const std::string& path);
void RemoveFile(const std::string& path);

// A display name as the list and the sorts see it: "Last, First".
std::string NameOf(const TournamentRecord& player);

// The floors: one read and one write of the same bytes (a file of them
// read into memory and written to a second file); the names sorted in
// memory by the name comparison; the first record of each of the saved
// tournaments read (open, read, close).
void FloorReadAndWrite(const std::string& path, const std::string& copyPath);
void FloorSortNames(std::vector<std::string> names);
void FloorReadFirstRecords(const std::vector<std::string>& paths);

// The three changes the chooser makes to a list, as its buttons make them.
enum class Change { kAdd, kEdit, kDelete };
inline void MakeChange(SelectionController& chooser, Change change) {
  switch (change) {
    case Change::kAdd:
      chooser.New();
      break;
    case Change::kEdit:
      chooser.Edit();
      break;
    case Change::kDelete:
      chooser.Delete();
      break;
  }
}

}  // namespace vernmark::bench
