// Every operation that writes a file, walked with each of its system calls
// failing in turn (and each write once more cut short), in the quick forms
// and record by record. Afterwards every saved file is as it was before or
// as the operation makes it, no replacement file of the operation is left; the
// working file holds the records of the tournament that the name, the
// header and the window show, each exactly once, and the owner file beside
// it names that tournament's file; a success message is shown only for a
// complete result; and the user's next save succeeds and stores what the
// working file holds.
#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "editing/entity_edit.h"
#include "editing/new_round_dialog.h"
#include "editing/teams_editor.h"
#include "records/file_pattern.h"
#include "records/misc_file.h"
#include "records/replacement_file.h"
#include "records/scrambling.h"
#include "scoring/team_format.h"
#include "tournament/current_tournament.h"
#include "tournament/entity_records.h"
#include "tournament/system_password.h"
#include "tournament/tournament_catalogue.h"
#include "tournament/tournament_lifecycle.h"
#include "tournament/working_file_owner.h"
#include "tournament/working_store.h"
#include "tournament_fixture.h"

namespace vernmark::testing {
namespace {

using Files = std::map<std::string, Bytes>;  // name in DATA -> content
using Key = std::pair<char, std::uint16_t>;  // kind and id of an entity record
using RecordBytes = std::array<std::uint8_t, kTournamentRecordSize>;

// The plain entity records of a file of tournament records (record 1 left
// out), in record order.
std::vector<TournamentRecord> EntityRecords(const Bytes& bytes) {
  std::vector<TournamentRecord> records;
  for (std::size_t at = kTournamentRecordSize; at + kTournamentRecordSize <= bytes.size();
       at += kTournamentRecordSize) {
    TournamentRecord record;
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), kTournamentRecordSize,
                record.bytes.begin());
    UnscrambleRecord(record.data(), kTournamentRecordSize);
    if (record.kind() != kBlankKind) records.push_back(record);
  }
  return records;
}

std::vector<Key> Keys(const Bytes& bytes) {
  std::vector<Key> keys;
  for (const TournamentRecord& record : EntityRecords(bytes)) {
    keys.emplace_back(record.kind(), ConstFlightRecord(record).id());
  }
  std::sort(keys.begin(), keys.end());
  return keys;
}

std::vector<RecordBytes> SortedContents(const Bytes& bytes) {
  std::vector<RecordBytes> contents;
  for (const TournamentRecord& record : EntityRecords(bytes)) contents.push_back(record.bytes);
  std::sort(contents.begin(), contents.end());
  return contents;
}

// Stands for the editors: OK with a changed name.
class RenamingEditors : public EditorRunner {
 public:
  int RunEditor(EditorDialog editor, WindowHandle, std::uint16_t,
                TournamentRecord& record) override {
    if (editor == EditorDialog::kEditPlayerDialog) {
      PlayerRecord(record).setLastName("Zimmer");
    } else {
      FlightRecord(record).setName("Middle");  // a group's name lies at the same place
    }
    return kEditorOk;
  }
};

struct Operation {
  const char* name;
  std::function<void()> prepare;
  std::function<void()> run;
  bool mayEndNew = false;         // a failure may leave a new, empty tournament
  bool keepsRecordBytes = false;  // a sort: every record keeps its bytes
};

// What counts about the state after a run.
struct Outcome {
  Files saved;
  std::string tournamentFile;
  std::vector<Key> keys;
};

class OperationFaultWalkTest : public TournamentTest {
 protected:
  static TournamentRecord Entity(char kind, std::uint16_t id, const std::string& name) {
    if (kind == kPlayerKind) return PlayerOf({.last = name, .gender = 0, .id = id});
    return kind == kFlightKind ? FlightOf(id, name) : GroupOf(id, name);
  }

  // DATA: Club Cup (0) and Spring Open (2), a misc file remembering Spring
  // Open. Spring Open is current, with an unsaved handicap in the working
  // file (or, for a new tournament, its records under no name).
  void PrepareState(bool newTournament, bool playersUnsorted = false) {
    (void)FileClose(App().workingFile);
    for (const std::string& name : ListNames(App().dataDirectory)) {
      std::filesystem::remove(Data(name));
    }
    WriteTournamentFile(0, "Club Cup", {PlayerOf(1, "Jones")});
    std::vector<TournamentRecord> spring = {
        Entity(kFlightKind, 1, "Alpha"), Entity(kPlayerKind, 1, "Brown"),
        Entity(kGroupKind, 1, "Early"),  Entity(kFlightKind, 2, "Omega"),
        Entity(kPlayerKind, 2, "Smith"), Entity(kGroupKind, 2, "Late"),
        Entity(kPlayerKind, 3, "Young")};
    if (playersUnsorted) {
      spring[1] = Entity(kPlayerKind, 1, "Young");
      spring[6] = Entity(kPlayerKind, 3, "Brown");
    }
    WriteTournamentFile(2, "Spring Open", spring);
    MiscRecord remembered = PreviousTournamentRecord("VRNT0002.DAT");
    (void)WriteMiscRecord(remembered, kPreviousTournamentRecord);

    spring[4] = PlayerOf(2, "Smith", 25);  // the unsaved edit
    spring.insert(spring.begin(), newTournament ? TournamentRecord{} : HeaderOf("Spring Open"));
    WriteRecordFile(App().workingFileName, spring);
    ASSERT_EQ(FileOpen(App().workingFileName, App().workingFile, kOpenReadWrite), kOk);
    CurrentTournament().tournamentFileName = newTournament ? "" : Data("VRNT0002.DAT");
    CurrentTournament().header = newTournament ? TournamentRecord{} : HeaderOf("Spring Open");
    display_.name = newTournament ? "Autumn Open" : "Spring Open";
    display_.method = kHandicap;
    display_.title.clear();
    RecordWorkingFileOwner();  // as the program keeps it beside the working file
  }

  // Each tournament file without its identity, which is new at every
  // create and copy (the identity tests look at it).
  Files SavedFiles() const {
    Files files;
    for (const std::string& name : ListNames(App().dataDirectory)) {
      Bytes bytes = ReadAllBytes(Data(name));
      if (name.starts_with("VRNT") && bytes.size() >= kTournamentRecordSize) {
        std::fill_n(bytes.begin() + HeaderRecord::kIdentityOffset, kIdentitySize, kScrambleOffset);
      }
      files[name] = bytes;
    }
    return files;
  }
  Outcome Observe() const {
    return {SavedFiles(), CurrentTournament().tournamentFileName,
            Keys(ReadAllBytes(App().workingFileName))};
  }

  static std::optional<Bytes> FileIn(const Files& files, const std::string& name) {
    const auto found = files.find(name);
    if (found == files.end()) return std::nullopt;
    return found->second;
  }

  void CheckAfterFault(const Operation& op, const Outcome& before, const Outcome& after,
                       const std::vector<RecordBytes>& contentsBefore) {
    const Outcome now = Observe();
    // Every saved file as before or as the operation makes it.
    std::set<std::string> names;
    for (const Files* files : {&before.saved, &after.saved, &now.saved}) {
      for (const auto& [name, bytes] : *files) names.insert(name);
    }
    for (const std::string& name : names) {
      const std::optional<Bytes> current = FileIn(now.saved, name);
      EXPECT_TRUE(current == FileIn(before.saved, name) || current == FileIn(after.saved, name))
          << name << (current ? " changed" : " lost");
      EXPECT_FALSE(IsReplacementFileName(name)) << name;
    }
    for (const std::string& name : ListNames(App().tempDirectory)) {
      EXPECT_FALSE(IsReplacementFileName(name)) << name;
    }
    // A success message only for the whole result.
    for (const std::string& text : host_.texts()) {
      if (text.find("has been saved") != std::string::npos ||
          text.find("has been created") != std::string::npos) {
        EXPECT_EQ(now.saved, after.saved) << text;
      }
    }
    // One tournament in name, header, window and working file, each record
    // of it once.
    const bool asBefore = now.tournamentFile == before.tournamentFile && now.keys == before.keys;
    const bool asAfter = now.tournamentFile == after.tournamentFile && now.keys == after.keys;
    const bool newOne = op.mayEndNew && now.tournamentFile.empty() && now.keys.empty();
    EXPECT_TRUE(asBefore || asAfter || newOne) << "the working file holds " << now.keys.size()
                                               << " records for \"" << now.tournamentFile << "\"";
    EXPECT_EQ(ConstHeaderRecord(CurrentTournament().header).tournamentName(), display_.name);
    // The owner file beside the working file, when there is one, names the
    // tournament file of the tournament the working file holds.
    WorkingFileOwner owner;
    if (ReadWorkingFileOwner(App().workingFileName, owner)) {
      const PathParts file = SplitPath(now.tournamentFile);
      EXPECT_EQ(owner.tournamentFile, file.name + file.extension);
    }
    if (op.keepsRecordBytes) {
      EXPECT_EQ(SortedContents(ReadAllBytes(App().workingFileName)), contentsBefore);
    }

    // The user's next save stores the tournament as the working file holds it.
    if (display_.name.empty()) Type("After The Fault", kScratch);
    host_.clear();
    std::uint16_t isNew = 0;
    ASSERT_EQ(SaveTournament(isNew), kOk) << (host_.boxes().empty() ? "" : host_.texts()[0]);
    const Bytes working = ReadAllBytes(App().workingFileName);
    EXPECT_EQ(ReadAllBytes(CurrentTournament().tournamentFileName), working);
    EXPECT_EQ(Keys(working), now.keys);
  }

  // Each operation is walked in the quick forms and record by record.
  void Walk(const Operation& op) {
    for (const bool quick : {true, false}) {
      SCOPED_TRACE(quick ? "quick" : "record by record");
      SetQuickFormsEnabled(quick);
      WalkOneForm(op);
    }
    SetQuickFormsEnabled(true);
  }

  void WalkOneForm(const Operation& op) {
    SCOPED_TRACE(op.name);
    host_.AnswerUnscripted(kIdYes);
    op.prepare();
    const Outcome before = Observe();
    const auto contentsBefore = SortedContents(ReadAllBytes(App().workingFileName));
    sys::Faults::Reset();
    op.run();
    const int calls = sys::Faults::CallCount();
    const Outcome after = Observe();
    for (const std::string& text : host_.texts()) {
      EXPECT_EQ(text.find("Cannot"), std::string::npos) << "without a fault: " << text;
    }
    for (int n = 1; n <= calls; ++n) {
      for (const bool cutShort : {false, true}) {
        op.prepare();
        host_.clear();
        if (cutShort) {
          sys::Faults::ShortWriteAtCall(n);
        } else {
          sys::Faults::FailAtCall(n);
        }
        op.run();
        const std::string failed = sys::Faults::FailedCall();
        sys::Faults::Reset();
        SCOPED_TRACE("call " + std::to_string(n) + " (" + failed +
                     (cutShort ? ", cut short)" : ")"));
        CheckAfterFault(op, before, after, contentsBefore);
        if (failed != "WriteFile") break;  // only a write can be cut short
      }
    }
    host_.AnswerUnscripted(0);
    host_.clear();
  }

  RenamingEditors editors_;
};

TEST_F(OperationFaultWalkTest, TheTournamentCommands) {
  const Operation operations[] = {
      {"first save", [this] { PrepareState(true); }, [] { SaveTournamentCommand(); }},
      {"later save", [this] { PrepareState(false); }, [] { SaveTournamentCommand(); }},
      {"load after saving the changes", [this] { PrepareState(false); },
       [] { LoadTournamentCommand([] { return 0; }); }, true},
      {"copy", [this] { PrepareState(false); },
       [this] { (void)CopyTournament(&mainWindow_, CurrentTournament().header, "Copy Cup"); }},
      {"delete tournament", [this] { PrepareState(false); }, [] { DeleteTournamentCommand(); },
       true},
      {"create after saving the changes", [this] { PrepareState(false); },
       [] { CreateTournamentCommand(); }, true},
  };
  for (const Operation& op : operations) Walk(op);
}

// Saves of a tournament this instance loaded: it looks at its file first, and
// when another instance has put another tournament there, it saves into a new
// file and leaves that one alone.
TEST_F(OperationFaultWalkTest, TheSavesThatLookAtTheSavedFileFirst) {
  auto loaded = [this](const std::string& heldThere) {
    PrepareState(false);
    if (heldThere != "Spring Open") WriteTournamentFile(2, heldThere);
    CurrentTournament().knownTournamentFile = Data("VRNT0002.DAT");
    CurrentTournament().knownTournamentName = "Spring Open";
    RecordWorkingFileOwner();
  };
  const Operation operations[] = {
      {"save of the loaded tournament", [=] { loaded("Spring Open"); },
       [] { SaveTournamentCommand(); }},
      {"save beside another instance's tournament", [=] { loaded("Other Cup"); },
       [] { SaveTournamentCommand(); }},
      {"exit with Yes beside another instance's tournament", [=] { loaded("Other Cup"); },
       [] { ExitSaveCheck(); }},
  };
  for (const Operation& op : operations) Walk(op);
}

TEST_F(OperationFaultWalkTest, TheEditsOfFlightsGroupsAndPlayers) {
  // As the chooser runs them: an edit that was written is followed by the
  // sort of its kind; a deletion removes the record found.
  auto editAndSort = [this](Status (*edit)(WindowHandle, EditorRunner&, std::uint16_t),
                            Status (*sort)(), std::uint16_t ordinal) {
    if (edit(&mainWindow_, editors_, ordinal) == kOk) (void)sort();
  };
  auto remove = [](char kind, std::uint16_t ordinal) {
    RecordNumber recordNumber = 0;
    TournamentRecord record;
    if (FindNthRecord(kind, ordinal, recordNumber, record) == kOk && recordNumber != 0) {
      (void)DeleteEntityRecord(recordNumber);
    }
  };
  const auto prepare = [this] { PrepareState(false); };
  const Operation operations[] = {
      {"create a flight", prepare, [=] { editAndSort(EditFlight, SortFlights, 0); }},
      {"edit a flight", prepare, [=] { editAndSort(EditFlight, SortFlights, 2); }},
      {"delete a flight", prepare, [=] { remove(kFlightKind, 1); }},
      {"create a group", prepare, [=] { editAndSort(EditGroup, SortGroups, 0); }},
      {"edit a group", prepare, [=] { editAndSort(EditGroup, SortGroups, 1); }},
      {"delete a group", prepare, [=] { remove(kGroupKind, 2); }},
      {"create a player", prepare, [=] { editAndSort(EditPlayer, SortPlayers, 0); }},
      {"edit a player", prepare, [=] { editAndSort(EditPlayer, SortPlayers, 1); }},
      {"delete a player", prepare, [=] { remove(kPlayerKind, 2); }},
      // As the chooser runs them, within one session of the working store:
      // the look-ups, the write and the sort share one snapshot.
      {"create a player in one session", prepare,
       [=] {
         const WorkingStoreSession session;
         editAndSort(EditPlayer, SortPlayers, 0);
         (void)CountRecords();
       }},
      {"edit a flight in one session", prepare,
       [=] {
         const WorkingStoreSession session;
         editAndSort(EditFlight, SortFlights, 2);
       }},
      {"delete a group in one session", prepare,
       [=] {
         const WorkingStoreSession session;
         remove(kGroupKind, 2);
         (void)CountRecords();
       }},
  };
  for (const Operation& op : operations) Walk(op);
}

// The Teams dialog's OK after "Pairs in each group": Brown and Smith in
// Early, Young in Late, each written with a team.
TEST_F(OperationFaultWalkTest, FormingTeams) {
  const auto prepare = [this] {
    PrepareState(false);
    for (const auto& [record, group] :
         {std::pair<RecordNumber, std::uint16_t>{3, 1}, {6, 1}, {8, 2}}) {
      TournamentRecord player;
      ASSERT_EQ(FileRead(App().workingFile, player.data(), kTournamentRecordSize, record), kOk);
      PlayerRecord(player).setGroupId(group);
      ASSERT_EQ(FileWrite(App().workingFile, player.data(), kTournamentRecordSize, record), kOk);
    }
  };
  Walk({"form teams", prepare, [] {
          TeamsEditor editor;
          if (editor.Open() != kOk || !editor.PairsInEachGroup(nullptr)) return;
          (void)editor.Ok(nullptr, {kBestScores, "1", ""},
                          HeaderRecord(CurrentTournament().header));
        }});
}

// File > New Round... of Spring Open, saved as round 1 of "Spring
// Series": the new round's file is made whole or not at all, and the new
// round opened or Spring Open left open.
TEST_F(OperationFaultWalkTest, MakingTheNextRound) {
  const auto prepare = [this] {
    PrepareState(false);
    const HeaderRecord header(CurrentTournament().header);
    header.setEventName("Spring Series");
    header.setRoundNumber(1);
    std::uint16_t isNew = 0;
    ASSERT_EQ(SaveTournament(isNew), kOk);
    host_.clear();
  };
  Walk({"new round", prepare,
        [] {
          NewRoundCommand(CurrentTournament(), [](const NewRoundStart& start) {
            NewRoundChoice choice;
            choice.tournamentName = start.offeredName;
            SeededRandomSource random(3);
            NewRound round;
            std::string refusal;
            std::string path;
            if (BuildNextRound(start.soFar.rounds, choice, random, round, refusal) != kOk ||
                !refusal.empty() || WriteNewRound(nullptr, round, path) != kOk) {
              return std::string();
            }
            return path;
          });
        },
        true});
}

TEST_F(OperationFaultWalkTest, TheSortsAndTheMiscWrites) {
  const Operation operations[] = {
      {"sort players", [this] { PrepareState(false, true); }, [] { (void)SortPlayers(); }, false,
       true},
      {"remember the tournament", [this] { PrepareState(false); },
       [] { (void)TrackPreviousTournamentFile(); }},
      {"remove the password", [this] { PrepareState(false); },
       [] { (void)SaveSystemPassword(""); }},
      {"report options", [this] { PrepareState(false); },
       [] {
         MiscRecord record = ScoreReportOptionsRecord({5, 2});
         (void)WriteMiscRecord(record, kScoreReportOptionsRecord);
       }},
  };
  for (const Operation& op : operations) Walk(op);
}

}  // namespace
}  // namespace vernmark::testing
