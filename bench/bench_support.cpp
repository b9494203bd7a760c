/*
 * Builds fields of players, flights and groups in memory, puts them into the working file, and
 * plays the user and the windows for the core while a benchmark runs. MakeField gives plain
 * records, StoredBytes scrambles them into file form, and ResetWorkingFile writes those bytes and
 * loads the header, so that an iteration can start from the same tournament. ProgramDirectory has
 * to exist before that, as it sets the paths in the application context and installs the host and
 * display. Random choices come from fixed seeds, so a field of a given size repeats. The floors at
 * the end use plain file calls and a bare sort.
 */
#include "bench_support.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <random>
#include <stdexcept>

#include "base/app_context.h"
#include "editing/player_editor.h"
#include "editing/text_record_editor.h"
#include "tournament/current_tournament.h"
#include "tournament/entity_records.h"
#include "records/record_file.h"
#include "records/scrambling.h"
#include "support/run_state.h"
#include "tournament/name_order.h"

namespace vernmark::bench {
namespace {

// Entries are picked by random() % size, so adding or removing one changes the names in the common
// fields.
const char* const kLastNames[] = {
    "Smith",    "Jones",   "Taylor",   "Brown",   "Williams", "Wilson",    "Johnson", "Davies",
    "Robinson", "Wright",  "Thompson", "Evans",   "Walker",   "White",     "Roberts", "Green",
    "Hall",     "Wood",    "Jackson",  "Clarke",  "Patel",    "Khan",      "Lewis",   "James",
    "Phillips", "Mason",   "Mitchell", "Rose",    "Davis",    "Rodriguez", "Cox",     "Alexander",
    "Morgan",   "Moore",   "Martin",   "Price",   "Bell",     "Young",     "Allen",   "King",
    "Scott",    "Turner",  "Hill",     "Cooper",  "Ward",     "Morris",    "Harris",  "Carter",
    "Baker",    "Murphy",  "Gray",     "O'Brien", "McDonald", "Kelly",     "Hughes",  "Edwards",
    "Collins",  "Stewart", "Murray",   "Watson",  "Reid",     "Fraser",    "Ross",    "Henderson",
};
const char* const kFirstNames[] = {
    "James", "John",  "Robert", "Michael", "William",   "David",    "Richard", "Joseph",
    "Mary",  "Susan", "Linda",  "Barbara", "Elizabeth", "Jennifer", "Maria",   "Sarah",
    "Tom",   "Anne",  "Peter",  "Paul",    "Mark",      "Helen",    "Karen",   "Alan",
};

// Three of these make a last name: 24 x 24 x 24 names, more than the
// largest field.
const char* const kSyllables[] = {
    "ab", "bel", "cor", "dun", "el",  "far", "gil", "hal", "ing", "jor", "kel", "lan",
    "mor", "nor", "os", "pen", "quin", "ros", "sel", "tor", "ul",  "ven", "wes", "yar",
};

// Last names, one for each player and all different, in random order.
std::vector<std::string> DistinctLastNames(std::int32_t players) {
  // With 24 syllables there are 13,824 combinations, which is the most players this can name. The
  // syllables all begin with different letters, so two combinations cannot spell the same name.
  constexpr std::size_t kCount = std::size(kSyllables);
  std::vector<std::size_t> combinations(kCount * kCount * kCount);
  std::iota(combinations.begin(), combinations.end(), std::size_t{0});
  // All combinations are shuffled before the first ones are taken, so a smaller field's names are
  // the first names of a larger one.
  std::shuffle(combinations.begin(), combinations.end(), std::mt19937(5));
  std::vector<std::string> names;
  for (std::int32_t k = 0; k < players; ++k) {
    const std::size_t combination = combinations[static_cast<std::size_t>(k)];
    // The number is read as three digits in base 24. For 1000 they are 1, 17 and 16 (576 + 408 +
    // 16), which gives "bel", "ros" and "quin", and after the capital "Belrosquin".
    std::string name = std::string(kSyllables[combination / (kCount * kCount)]) +
                       kSyllables[combination / kCount % kCount] + kSyllables[combination % kCount];
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    names.push_back(name);
  }
  return names;
}

// The header shared by the fields and the saved tournaments: handicap scoring and 18 holes with a
// par of 72 in all.
TournamentRecord Header() {
  TournamentRecord header;
  header.setKind(kHeaderKind);
  SetTournamentSignature(header);
  HeaderRecord(header).setTournamentName("Bench Open");
  HeaderRecord(header).setScoringMethod(kHandicap);
  HeaderRecord(header).setPar(HoleArray{4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5});
  return header;
}

TournamentRecord Named(char kind, std::uint16_t id, const std::string& name) {
  TournamentRecord record;
  record.setKind(kind);
  SetTournamentSignature(record);
  FlightRecord(record).setId(id);  // a group's id and name lie at the same places
  FlightRecord(record).setName(name);
  if (kind == kGroupKind) {
    // Holes run from 1 to 18 and minutes from 10 to 59, so the minutes have two digits without
    // padding. Group 20 starts at hole 3 at 8:30.
    GroupRecord(record).setStartingHole(std::to_string(1 + id % 18));
    GroupRecord(record).setTeeTime("8:" + std::to_string(10 + id % 50));
  }
  return record;
}

// Flights and groups are named so that their name order is their id order.
std::string EntityName(const char* what, std::int32_t id) {
  char text[32];
  // The zeros keep number order and text order alike; without them "Flight 10" would come before
  // "Flight 2". The rows of the CSV import spell their groups and flights the same way.
  std::snprintf(text, sizeof text, "%s %05d", what, static_cast<int>(id));
  return text;
}

void SortByName(std::vector<TournamentRecord>& records) {
  // Stable, so players who share a name stay in the order they were entered, which is id order.
  std::stable_sort(records.begin(), records.end(),
                   [](const TournamentRecord& a, const TournamentRecord& b) {
                     return CompareNames(NameOf(a), NameOf(b)) < 0;
                   });
}

// Ids count from 1, and the names already sort in id order, so these records need no sorting.
void AppendNamedKinds(std::vector<TournamentRecord>& field, std::int32_t flights,
                      std::int32_t groups) {
  for (std::int32_t id = 1; id <= flights; ++id) {
    field.push_back(Named(kFlightKind, static_cast<std::uint16_t>(id), EntityName("Flight", id)));
  }
  for (std::int32_t id = 1; id <= groups; ++id) {
    field.push_back(Named(kGroupKind, static_cast<std::uint16_t>(id), EntityName("Group", id)));
  }
}

}  // namespace

int AnsweringHost::MessageBox(WindowHandle, const std::string& text, const std::string& caption,
                              unsigned style) {
  // A later failure does not replace the first, which is more likely to name the cause. The text
  // stays until clear() is called, so benchmarks clear it before they start the timer.
  if (failure_.empty() && caption.find("System") == 0) failure_ = caption + ": " + text;
  return (style & kBoxButtonMask) == kBoxYesNo || (style & kBoxButtonMask) == kBoxYesNoCancel
             ? kIdYes
             : kIdOk;
}

AnsweringHost& Host() {
  // A static object, because the context is handed a pointer to it that must stay valid for as
  // long as the core may show a box.
  static AnsweringHost host;
  return host;
}

BenchDisplay& Display() {
  static BenchDisplay display;
  return display;
}

// Opens the editor's form from the record, types over the names and presses OK once. When OK
// leaves the dialog open, nobody is there to correct the entry, so the result counts as cancelled.
int TypingEditors::RunEditor(EditorDialog editor, WindowHandle owner, std::uint16_t ordinal,
                             TournamentRecord& record) {
  switch (editor) {
    case EditorDialog::kEditPlayerDialog: {
      BenchList flights;
      BenchList groups;
      PlayerForm form =
          OpenPlayerEditor(ordinal, record, CurrentTournament().remembered, flights, groups);
      form.firstName = firstName;
      form.lastName = lastName;
      form.handicap = "12";
      // A flight or group already selected when the editor opened is kept. On an empty list
      // Select(0) leaves nothing selected.
      if (flights.selected == kNoSelection) flights.Select(0);
      if (groups.selected == kNoSelection) groups.Select(0);
      return PlayerEditorOk(owner, ordinal, form, flights, groups, record,
                            CurrentTournament().remembered)
                     .endDialog
                 ? kEditorOk
                 : kEditorCancelled;
    }
    case EditorDialog::kEditFlightDialog: {
      TextRecordForm form = LoadTextRecordForm(kFlightEditor, record);
      form[kNameField] = name;
      return TextRecordEditorOk(kFlightEditor, owner, form, record).endDialog ? kEditorOk
                                                                              : kEditorCancelled;
    }
    case EditorDialog::kEditGroupDialog: {
      TextRecordForm form = LoadTextRecordForm(kGroupEditor, record);
      form[kNameField] = name;
      return TextRecordEditorOk(kGroupEditor, owner, form, record).endDialog ? kEditorOk
                                                                             : kEditorCancelled;
    }
    default:
      return kEditorCancelled;
  }
}

bool BenchPreviewWindow::ReadLineMetrics(LineMetrics& metrics) {
  metrics.charWidth = 8;
  metrics.capsWidth = 8;
  metrics.lineHeight = 16;
  return true;
}

ProgramDirectory::ProgramDirectory() {
  const char* tmp = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset.
  std::string pattern =
      std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/vernmark-bench-XXXXXX";
  // mkdtemp replaces the X's inside the string itself, so afterwards pattern holds the name of the
  // directory made.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary directory");
  path_ = pattern + "/";
  std::filesystem::create_directories(path_ + "DATA");
  std::filesystem::create_directories(path_ + "TEMP");
  vernmark::testing::ResetRunState();
  AppContext& app = App();
  // The directories end in a slash, because file names are appended to them directly.
  app.moduleDirectory = path_;
  app.dataDirectory = path_ + "DATA/";
  app.tempDirectory = path_ + "TEMP/";
  app.workingFileName = app.tempDirectory + "00000000.TMP";
  InstallHost(&Host());
  InstallDisplay(&Display());
}

ProgramDirectory::~ProgramDirectory() {
  AppContext& app = App();
  // The descriptor is closed while the context still holds it, before the run state is reset.
  if (app.workingFile != kNoFile) ::close(app.workingFile);
  vernmark::testing::ResetRunState();
  // With an error code remove_all reports failure without a filesystem exception, which must not
  // leave a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

// 2,000 players give 100 and 30 give 1. The minimum of 1 also matters to MakeField, which takes
// remainders by this number.
std::int32_t FlightsFor(std::int32_t players) {
  return std::max<std::int32_t>(1, players / 20);
}

// Flights and groups must be at least 1 when there are players. Ids are given in order of entry
// and the players sorted afterwards, so a player's id does not tell the record's position.
std::vector<TournamentRecord> MakeField(std::int32_t players, std::int32_t flights,
                                        std::int32_t groups, bool reportSelected, Names names) {
  std::vector<TournamentRecord> field{Header()};
  AppendNamedKinds(field, flights, groups);
  const std::vector<std::string> distinct =
      names == Names::kDistinct ? DistinctLastNames(players) : std::vector<std::string>();
  std::mt19937 random(20240611u + static_cast<unsigned>(players));
  std::vector<TournamentRecord> entered;
  for (std::int32_t id = 1; id <= players; ++id) {
    TournamentRecord record;
    record.setKind(kPlayerKind);
    SetTournamentSignature(record);
    const PlayerRecord player(record);
    player.setId(static_cast<std::uint16_t>(id));
    // Drawn even when the distinct name is used instead, so both kinds of field take the same
    // sequence of random numbers and differ in nothing but last names and the resulting order.
    const char* lastName = kLastNames[random() % std::size(kLastNames)];
    player.setLastName(distinct.empty() ? lastName : distinct[static_cast<std::size_t>(id - 1)]);
    player.setFirstName(kFirstNames[random() % std::size(kFirstNames)]);
    player.setGender(random() % 4 == 0 ? kFemale : kMale);
    player.setHandicap(static_cast<std::uint16_t>(random() % 37));
    HoleArray scores{};
    // Each hole gets 3 to 6 strokes.
    for (std::uint16_t& score : scores) score = static_cast<std::uint16_t>(3 + random() % 4);
    player.setScores(scores);
    player.setFlightId(static_cast<std::uint16_t>(1 + random() % flights));
    player.setGroupId(static_cast<std::uint16_t>(1 + random() % groups));
    player.setReportSelected(reportSelected ? 1 : 0);
    entered.push_back(record);
  }
  SortByName(entered);
  field.insert(field.end(), entered.begin(), entered.end());
  return field;
}

// With 0 and 0 the field is the header alone, as the CSV import starts from.
std::vector<TournamentRecord> MakeEmptyField(std::int32_t flights, std::int32_t groups) {
  std::vector<TournamentRecord> field{Header()};
  AppendNamedKinds(field, flights, groups);
  return field;
}

Bytes StoredBytes(const std::vector<TournamentRecord>& records) {
  Bytes bytes;
  bytes.reserve(records.size() * kTournamentRecordSize);
  // Taken by value, because scrambling works in place and the caller's records must stay readable.
  for (TournamentRecord record : records) {
    ScrambleRecord(record.data(), kTournamentRecordSize);
    bytes.insert(bytes.end(), record.bytes.begin(), record.bytes.end());
  }
  return bytes;
}

void WriteBytes(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // A failed open is caught here too, since writing to a stream that is not open sets its error
  // state.
  if (!out) throw std::runtime_error("cannot write " + path);
}

// A file that cannot be opened gives an empty result, not an exception.
Bytes ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void RemoveFile(const std::string& path) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

void ResetWorkingFile(const Bytes& bytes) {
  AppContext& app = App();
  if (app.workingFile != kNoFile) ::close(app.workingFile);
  // Cleared before the write, so that if WriteBytes throws, the context does not keep a closed
  // descriptor that would be closed again later.
  app.workingFile = kNoFile;
  WriteBytes(app.workingFileName, bytes);
  app.workingFile = static_cast<FileHandle>(::open(app.workingFileName.c_str(), O_RDWR));
  TournamentRecord header;
  // The file holds the scrambled form, while the core works on a plain header in memory. Bytes too
  // short for one record leave a default header.
  if (bytes.size() >= kTournamentRecordSize) {
    std::copy_n(bytes.begin(), kTournamentRecordSize, header.bytes.begin());
    UnscrambleRecord(header.data(), kTournamentRecordSize);
  }
  CurrentTournament().header = header;
  // The display must show the same name and method as the header, as the core reads them back from
  // its fields.
  Display().name = ConstHeaderRecord(header).tournamentName();
  Display().method = ConstHeaderRecord(header).scoringMethod();
}

void WriteSavedTournament(int number, const std::string& name) {
  TournamentRecord header = Header();
  HeaderRecord(header).setTournamentName(name);
  WriteBytes(App().dataDirectory + TournamentFileName(number), StoredBytes({header}));
}

// Groups are read through the flight view, since their names lie at the same place.
std::string NameOf(const TournamentRecord& record) {
  if (record.kind() == kPlayerKind) return PlayerDisplayName(ConstPlayerRecord(record));
  return ConstFlightRecord(record).name();
}

void FloorReadAndWrite(const std::string& path, const std::string& copyPath) {
  const int from = ::open(path.c_str(), O_RDONLY);
  const int to = ::open(copyPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
  // Seeking to the end gives the size but leaves the file position there, so the read below uses
  // pread with offset 0.
  Bytes bytes(static_cast<std::size_t>(::lseek(from, 0, SEEK_END)));
  if (::pread(from, bytes.data(), bytes.size(), 0) < 0 ||
      ::write(to, bytes.data(), bytes.size()) < 0) {
    throw std::runtime_error("floor: cannot copy " + path);
  }
  ::close(from);
  ::close(to);
}

// Takes the names by value, so the caller's list stays unsorted for the next round.
void FloorSortNames(std::vector<std::string> names) {
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return CompareNames(a, b) < 0; });
}

// The bytes are neither unscrambled nor kept; what counts is the cost of opening, reading and
// closing each file.
void FloorReadFirstRecords(const std::vector<std::string>& paths) {
  std::uint8_t record[kTournamentRecordSize];
  for (const std::string& path : paths) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0 || ::read(fd, record, sizeof record) < 0) {
      throw std::runtime_error("floor: cannot read " + path);
    }
    ::close(fd);
  }
}

}  // namespace vernmark::bench
