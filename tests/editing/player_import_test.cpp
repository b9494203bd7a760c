// Import Players: what a spreadsheet file's rows become (or why they are
// skipped), the messages for a file that cannot be imported, the working
// file compared with the same rows entered through the editors, and
// failures that leave every record present exactly once.
#include "editing/player_import.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "editing/editing_fixture.h"
#include "editing/entity_lists.h"
#include "editing/player_editor.h"
#include "editing/text_record_editor.h"
#include "records/system_calls.h"
#include "scoring/playing_handicap.h"
#include "tournament/current_tournament.h"

namespace vernmark::testing {
namespace {

constexpr const char* kCaption = "Import Players";

// A player as the tests compare it: "first|last|gender|handicap|group|flight"
// with the names of its group and flight.
std::string Describe(ConstPlayerRecord player, const std::map<std::uint16_t, std::string>& groups,
                     const std::map<std::uint16_t, std::string>& flights) {
  // An id of 0 and an id that no record has both give an empty name, so a player without a group
  // ends in "||" or "|" and the flight's name.
  auto nameOf = [](const std::map<std::uint16_t, std::string>& names, std::uint16_t id) {
    const auto found = names.find(id);
    return found == names.end() ? std::string() : found->second;
  };
  // The gender appears as its stored number, 1 for male and 2 for female: a row with Ann, Cole, f
  // and 12 gives "Ann|Cole|2|12||".
  return player.firstName() + "|" + player.lastName() + "|" + std::to_string(player.gender()) +
         "|" + std::to_string(player.handicap()) + "|" + nameOf(groups, player.groupId()) + "|" +
         nameOf(flights, player.flightId());
}

class PlayerImportTest : public EditingTest {
 protected:
  // Writes the bytes as they are, zero bytes included, so a test decides on the encoding and the
  // line ends. Calls with the default name replace the same file.
  std::string WriteCsv(const std::string& bytes, const std::string& name = "roster.csv") {
    const std::string path = Temp(name);
    WriteAllBytes(path, Bytes(bytes.begin(), bytes.end()));
    return path;
  }

  // Prepares and applies an import of the bytes; the plan is kept.
  void Import(const std::string& bytes) {
    // A failing ASSERT here leaves this helper but not the test that called it, so the test goes
    // on to its own checks. The plan is applied at once, while the working file is still the one
    // it was made for.
    ASSERT_EQ(PreparePlayerImport(nullptr, WriteCsv(bytes), plan_), kOk);
    bool wrote = false;
    ASSERT_EQ(ApplyPlayerImport(nullptr, plan_, CurrentTournament().remembered, wrote), kOk);
  }

  // Every player of the working file, in record order.
  std::vector<std::string> Players() {
    std::map<std::uint16_t, std::string> groups;
    std::map<std::uint16_t, std::string> flights;
    std::vector<TournamentRecord> players;
    RecordCount count = 0;
    EXPECT_EQ(FileRecs(App().workingFile, kTournamentRecordSize, count), kOk);
    // Starts at record 2, because record 1 holds no player, group or flight.
    for (RecordNumber r = 2; r <= count; ++r) {
      const TournamentRecord record = ReadWorking(r);
      if (record.kind() == kGroupKind)
        groups[ConstGroupRecord(record).id()] = ConstGroupRecord(record).name();
      if (record.kind() == kFlightKind)
        flights[ConstFlightRecord(record).id()] = ConstFlightRecord(record).name();
      if (record.kind() == kPlayerKind) players.push_back(record);
    }
    // A group or flight may stand behind the players that belong to it, so the players are
    // described after the whole file has been read and both maps are complete.
    std::vector<std::string> described;
    for (const TournamentRecord& player : players) {
      described.push_back(Describe(ConstPlayerRecord(player), groups, flights));
    }
    return described;
  }

  // Every player of the working file as "last|index", the index as the
  // editor shows it, in record order.
  std::vector<std::string> Indexes() {
    std::vector<std::string> indexes;
    RecordCount count = 0;
    EXPECT_EQ(FileRecs(App().workingFile, kTournamentRecordSize, count), kOk);
    for (RecordNumber r = 2; r <= count; ++r) {
      const TournamentRecord record = ReadWorking(r);
      if (record.kind() != kPlayerKind) continue;
      const ConstPlayerRecord player(record);
      // Asks whether there is an index before reading it. A player without one gives the last name
      // and a bare "|", as in "Ford|".
      indexes.push_back(
          player.lastName() + "|" +
          (player.hasHandicapIndex() ? HandicapIndexText(player.handicapIndexTenths()) : ""));
    }
    return indexes;
  }

  // Gives the skipped rows of the last plan as the preview words them. The header counts as row 1,
  // so the first player stands in row 2.
  std::vector<std::string> Skipped() const {
    std::vector<std::string> lines;
    for (const SkippedRow& row : plan_.skipped) {
      lines.push_back("Row " + std::to_string(row.rowNumber) + ": " + row.reason);
    }
    return lines;
  }

  // Puts the working file back to the bytes it had.
  void RestoreWorkingFile(const Bytes& bytes) {
    // The file is closed before its bytes are replaced and then opened again under the same handle
    // variable. This needs an open working file at the start, so a test that closes it must have
    // it open again before the next restore.
    ASSERT_EQ(FileClose(App().workingFile), kOk);
    WriteAllBytes(App().workingFileName, bytes);
    ASSERT_EQ(FileOpen(App().workingFileName, App().workingFile, kOpenReadWrite), kOk);
  }

  // Kept after an import, so that the skipped rows, the unused columns and the preview can still
  // be checked.
  PlayerImportPlan plan_;
};

TEST_F(PlayerImportTest, RowsBecomePlayersOrAreSkippedWithTheEditorsReasons) {
  const std::string fiftyOne(51, 'x');
  struct Case {
    const char* name;
    std::string file;
    std::vector<std::string> players;  // in name order
    std::vector<std::string> skipped;
  };
  // The stored text has one byte per letter: the UTF-8 bytes C3 AB become EB, while a file that is
  // not valid UTF-8 is read as Windows-1252, where EB stands for itself. The messages about
  // letters that cannot be stored quote them in UTF-8. A skipped row does not stop the rows after
  // it. The players are expected by last name and then first name, not in row order, because the
  // import also sorts them.
  const Case cases[] = {
      {"quoted cells hold separators and quotes; line ends are refused; blanks dropped",
       "First Name,Last Name\n\"Ann \"\"Nan\"\"\",\"Cole, Jr.\"\n\"Bo\nb\",Dunn\n  Eve , Fox  \n",
       {"Ann \"Nan\"|Cole, Jr.|1|0||", "Eve|Fox|1|0||"},
       {"Row 3: First Name holds a line break or another control character."}},
      {"semicolons, CRLF, header in any case, blanks and order",
       "LASTNAME ; first name;Handicap;GENDER\r\nCole;Ann;12;f\r\n\r\nDunn;Bob; 0 ;MALE\r\n",
       {"Ann|Cole|2|12||", "Bob|Dunn|1|0||"},
       {}},
      {"a byte order mark and UTF-8 letters",
       "\xEF\xBB\xBF"
       "First Name,Last Name\nZo\xC3\xAB,\xC3\x96st\n",
       {"Zo\xEB|\xD6st|1|0||"},
       {}},
      {"Windows-1252 bytes, one the code page leaves undefined",
       "First Name,Last Name\nZo\xEB,\xD6st\nAnn,C\x81le\n",
       {"Zo\xEB|\xD6st|1|0||"},
       {"Row 3: Last Name of \"C?le, Ann\" holds U+0081, which the tournament file cannot "
        "store."}},
      {"characters Windows-1252 cannot hold, named with the row's player",
       "First Name,Last "
       "Name,Group\n\xC5\x81ukasz,Nowak\nAnn,Cole\nAnt\xC3\xADn,Dvo\xC5\x99\xC3\xA1k\n"
       ",,Gr\xC3\xBCn \xE2\x98\x85\n",
       {"Ann|Cole|1|0||"},
       {"Row 2: First Name of \"Nowak, \xC5\x81ukasz\" holds \"\xC5\x81\", which the tournament "
        "file cannot store.",
        "Row 4: Last Name of \"Dvo\xC5\x99\xC3\xA1k, Ant\xC3\xADn\" holds \"\xC5\x99\", which the "
        "tournament file cannot store.",
        "Row 5: Group holds \"\xE2\x98\x85\", which the tournament file cannot store."}},
      {"unknown columns are ignored, missing ones are empty",
       "Member No,Last Name,Club,First Name\n17,Cole,Oaks,Ann\n18,Dunn\n",
       {"Ann|Cole|1|0||", "|Dunn|1|0||"},
       {}},
      {"the names as the player editor checks them",
       "First Name,Last Name,Gender\n,Cole,\n,,F\n" + fiftyOne + ",Dunn\nEve," + fiftyOne + "\n" +
           std::string(50, 'y') + ",Fox\n,,\n",
       {"|Cole|1|0||", std::string(50, 'y') + "|Fox|1|0||"},
       {"Row 3: Player First and/or Last Name must be entered.",
        "Row 4: Player First Name must be 50 characters or less.",
        "Row 5: Player Last Name must be 50 characters or less."}},
      {"gender and handicap",
       "First Name,Last Name,Gender,Handicap\nA,Ames,x,\nB,Bell,F,abc\nC,Cole,M,70000\n"
       "D,Dunn,female,65535\nE,Eads,,12.4\n",
       {"D|Dunn|2|65535||"},
       {"Row 2: Gender must be M, F, Male, Female, Men, Women, Gents, Ladies, G, L or W, or "
        "empty.",
        "Row 3: Handicap must be a whole number from 0 to 65535, or empty.",
        "Row 4: Handicap must be a whole number from 0 to 65535, or empty.",
        "Row 6: Handicap must be a whole number from 0 to 65535, or empty."}},
      {"the words of the two genders in any case",
       "First Name,Last Name,Gender\nA,Ames,Ladies\nB,Bell,gents\nC,Cole,MEN\nD,Dunn,Women\n"
       "E,Eden,l\nF,Ford,G\nG,Gray,w\nH,Hunt,Man\n",
       {"A|Ames|2|0||", "B|Bell|1|0||", "C|Cole|1|0||", "D|Dunn|2|0||", "E|Eden|2|0||",
        "F|Ford|1|0||", "G|Gray|2|0||"},
       {"Row 9: Gender must be M, F, Male, Female, Men, Women, Gents, Ladies, G, L or W, or "
        "empty."}},
      {"groups and flights: existing in any case, new once, too long",
       "First Name,Last Name,Group,Flight\nA,Ames,EARLY,Blue\nB,Bell,Late,blue\nC,Cole,late,\n"
       "D,Dunn," +
           fiftyOne + ",\nE,Eden,," + fiftyOne + "\n",
       {"A|Ames|1|0|Early|Blue", "B|Bell|1|0|Late|Blue", "C|Cole|1|0|Late|"},
       {"Row 5: Group Name must be 50 characters or less.",
        "Row 6: Flight Name must be 50 characters or less."}},
  };
  // Taken before any record is added. Each case goes back to these bytes, since players left by
  // the case before would make later rows duplicates and add to the expected list.
  const Bytes empty = WorkingFileBytes();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RestoreWorkingFile(empty);
    // Gives the group case an existing name to find as "EARLY"; the player then gets this group
    // and its spelling, not a second one.
    Append(GroupOf(1, "Early"));
    Import(c.file);
    EXPECT_EQ(Players(), c.players);
    EXPECT_EQ(Skipped(), c.skipped);
  }
}

TEST_F(PlayerImportTest, ThePreviewCountsWhatWillBeDoneAndListsTheFirstSkippedRows) {
  // "Early" exists already and both rows share flight "A", so the plan creates one group, "Late",
  // and one flight.
  std::string file = "First Name,Last Name,Group,Flight\nAnn,Cole,Early,A\nBob,Dunn,Late,A\n";
  // These rows name flight "B" but no player. They are skipped, and a skipped row creates nothing,
  // so "B" must not be counted as a new flight.
  for (int i = 0; i < 12; ++i) file += ",,,B\n";
  Append(GroupOf(1, "Early"));
  const Bytes before = WorkingFileBytes();
  ASSERT_EQ(PreparePlayerImport(nullptr, WriteCsv(file), plan_), kOk);
  std::string expected =
      "2 players will be imported, 1 new group and 1 new flight created.\n12 rows will be "
      "skipped:";
  // The header and the two players take rows 1 to 3, so the twelve skipped rows are 4 to 15. The
  // preview lists the first ten, 4 to 13, and sums up the last two.
  for (int row = 4; row < 14; ++row) {
    expected += "\nRow " + std::to_string(row) + ": Player First and/or Last Name must be entered.";
  }
  expected += "\n... and 2 more rows.";
  EXPECT_EQ(PlayerImportPreview(plan_), expected);
  EXPECT_EQ(WorkingFileBytes(), before) << "nothing is written before OK";
}

TEST_F(PlayerImportTest, ThePreviewNamesTheColumnsItDoesNotUseAndCountsInTheSingularFor1) {
  const std::string noName = ": Player First and/or Last Name must be entered.";
  struct Case {
    const char* name;
    std::string file;
    std::string preview;
  };
  std::string elevenSkipped = "First Name,Last Name,Gender\n";
  // Eleven skipped rows are one more than the preview lists, which brings out the singular "1 more
  // row".
  for (int i = 0; i < 11; ++i) elevenSkipped += ",,F\n";
  std::string elevenListed =
      "0 players will be imported, 0 new groups and 0 new flights "
      "created.\n11 rows will be skipped:";
  for (int row = 2; row < 12; ++row) elevenListed += "\nRow " + std::to_string(row) + noName;
  // In the case with unused columns, column 5 has no name but holds an "x", so it is reported;
  // column 7 is empty throughout and is left out. A second column of the same meaning is reported
  // with its position, even if it is spelled differently: "W H S index" repeats "Handicap Index".
  // Names are shown in UTF-8 whatever the file uses, so the byte E8 in the last case becomes C3
  // A8.
  const Case cases[] = {
      {"one of each, nothing skipped", "First Name,Last Name,Group,Flight\nAnn,Cole,Late,Red\n",
       "1 player will be imported, 1 new group and 1 new flight created."},
      {"one row skipped", "First Name,Last Name,Gender\nAnn,Cole,\nBob,Dunn,\n,,F\n",
       "2 players will be imported, 0 new groups and 0 new flights created.\n1 row will be "
       "skipped:\nRow 4" +
           noName},
      {"one more row", elevenSkipped, elevenListed + "\n... and 1 more row."},
      {"unused columns: named, repeated, and unnamed with something in it",
       "Locker No,First Name,Last Name,Handicap Index,,first name,,\xC3\x96rt,W H S index\n"
       "17,Ann,Cole,12.4,x,Bo,,,12.4\n",
       "1 player will be imported, 0 new groups and 0 new flights created.\nThe columns \"Locker "
       "No\", column 5 (no name), \"first name\" (column 6), \"\xC3\x96rt\" and \"W H S index\" "
       "(column 9) are not used."},
      {"one unused column, named in the Windows character set",
       "First Name;Last Name;Cr\xE8me\nAnn;Cole;\n",
       "1 player will be imported, 0 new groups and 0 new flights created.\nThe column "
       "\"Cr\xC3\xA8me\" is not used."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Preparing only reads the working file, so the cases need no restore between them and are all
    // planned against the same empty field.
    ASSERT_EQ(PreparePlayerImport(nullptr, WriteCsv(c.file), plan_), kOk);
    EXPECT_EQ(PlayerImportPreview(plan_), c.preview);
  }
}

TEST_F(PlayerImportTest, AHandicapIndexComesWithADecimalPointOrCommaAndAPlusSign) {
  const Bytes empty = WorkingFileBytes();
  // With semicolons between the cells, a decimal comma needs no quotes. "54,1" is above the
  // highest index and "-2" has a sign that is not accepted, so both rows are skipped; Dan's empty
  // cell is fine and leaves him without an index.
  Import(
      "First Name;Last Name;Gender;Handicap;WHS Index\n"
      "Ann;Cole;F;;12,4\n"
      "Bob;Dunn;M;3;+1,2\n"
      "Carl;Eads;;;54,1\n"
      "Dan;Ford;;;\n"
      "Eve;Gray;;; 7.5 \n"
      ";Hunt;;;-2\n");
  // The message names the player as "last, first"; with no first name, as for Hunt, the comma goes
  // too.
  EXPECT_EQ(Skipped(), (std::vector<std::string>{
                           "Row 4: Handicap Index of \"Eads, Carl\" must be a number such as 12.4 "
                           "or +1.2, from +10.0 to 54.0, or empty.",
                           "Row 7: Handicap Index of \"Hunt\" must be a number such as 12.4 or "
                           "+1.2, from +10.0 to 54.0, or empty."}));
  EXPECT_EQ(Indexes(), (std::vector<std::string>{"Cole|12.4", "Dunn|+1.2", "Ford|", "Gray|7.5"}));
  // Handicap and index are separate values: Bob keeps his handicap of 3 beside the index +1.2.
  EXPECT_EQ(Players()[1], "Bob|Dunn|1|3||");
  EXPECT_TRUE(plan_.unusedColumns.empty());

  // Every name of the column, in any letter case and with any blanks.
  for (const char* name : {"Handicap Index", "INDEX", "hi", "W H S index"}) {
    SCOPED_TRACE(name);
    // Ann Cole would otherwise still be there from the import before, and her row would be skipped
    // as a duplicate.
    RestoreWorkingFile(empty);
    // Commas separate the cells here, so the index with its decimal comma has to be quoted.
    Import(std::string("First Name,Last Name,") + name + "\nAnn,Cole,\"+0,5\"\n");
    EXPECT_EQ(Indexes(), (std::vector<std::string>{"Cole|+0.5"}));
    EXPECT_TRUE(plan_.unusedColumns.empty());
  }
}

TEST_F(PlayerImportTest, APlayerAlreadyInTheTournamentOrInAnEarlierRowIsSkippedAsADuplicate) {
  AppendPlayer(1, "Ann", "Cole");
  AppendPlayer(2, "John", "Smith");
  const std::string gender =
      "Gender must be M, F, Male, Female, Men, Women, Gents, Ladies, G, L or W, or empty.";
  Import(
      "First Name,Last Name,Gender\n"
      "ANN,cole,\n"               // row 2: in the tournament, in other letter case
      "Bob,Dunn,\n"               // row 3
      "bob,DUNN,\n"               // row 4: as row 3
      "Carl,Cole,x\n"             // row 5: skipped for its gender
      "Carl,Cole,\n"              // row 6: so no duplicate of row 5
      "Zo\xC3\xAB,\xC3\x96st,\n"  // row 7
      "ZO\xC3\x8B,\xC3\x96st,\n"  // row 8: \xCB and \xEB differ as the sorts take them
      ",\"Smith, John\",\n"       // row 9: listed as John Smith is, but other names
      "Bob,Dunn,F\n");            // row 10: as row 3 again
  // The plan still describes the import after it has been applied. Of the nine rows, 2, 4 and 10
  // are duplicates and 5 fails on its gender, which leaves five players. Row 10 is a duplicate of
  // row 3 although its gender differs, because the names decide.
  EXPECT_EQ(PlayerImportPreview(plan_),
            "5 players will be imported, 0 new groups and 0 new flights created.\n"
            "4 rows will be skipped (3 duplicates):\n"
            "Row 2: \"cole, ANN\" is already in the tournament.\n"
            "Row 4: \"DUNN, bob\" is already in row 3.\n"
            "Row 5: " +
                gender +
                "\n"
                "Row 10: \"Dunn, Bob\" is already in row 3.");
  // "John|Smith" and "|Smith, John" read the same in a list but are two players, since first and
  // last names are compared separately. The two spellings of Zoë also stay apart: the letter case
  // of O is ignored, that of the accented letter is not.
  EXPECT_EQ(Players(),
            (std::vector<std::string>{"Ann|Cole|1|0||", "Carl|Cole|1|0||", "Bob|Dunn|1|0||",
                                      "John|Smith|1|0||", "|Smith, John|1|0||",
                                      "ZO\xCB|\xD6st|1|0||", "Zo\xEB|\xD6st|1|0||"}));
}

// Two players who both have a member number are the same player when the
// numbers are, whatever their names, and two when they differ; a row
// without one (or a player without one) is compared by name as before.
TEST_F(PlayerImportTest, DuplicatesAreFoundByMemberNumberWhenBothHaveOne) {
  // One stored player has a member number and the other has none, so the rows below meet both ways
  // of comparing.
  TournamentRecord withNumber;
  withNumber.setKind(kPlayerKind);
  PlayerRecord(withNumber).setId(1);
  PlayerRecord(withNumber).setFirstName("Ann");
  PlayerRecord(withNumber).setLastName("Cole");
  PlayerRecord(withNumber).setMemberNumber("A17");
  Append(withNumber);
  AppendPlayer(2, "John", "Smith");
  Import(
      "First Name,Last Name,MEMBER NUMBER\n"
      "Ann,Cole,A18\n"                     // row 2: another Ann Cole
      "Anne,Cole,a17\n"                    // row 3: the same member, another spelling
      "Ann,Cole,\n"                        // row 4: by name, as the player in the tournament
      "John,Smith,S1\n"                    // row 5: by name: the tournament's has no number
      "Bob,Dunn, D1 \n"                    // row 6
      "Robert,Dunn,D1\n"                   // row 7: as row 6
      "Cy,Moss,123456789012345678901\n");  // row 8: 21 characters
  // Numbers are compared without regard to letter case and blanks around them, so "a17" finds
  // "A17" and " D1 " matches "D1". The message quotes the number as the skipped row has it. Row 2
  // is not listed: its number differs from the stored Ann Cole's, so the equal names do not count.
  EXPECT_EQ(Skipped(),
            (std::vector<std::string>{"Row 3: Member No. \"a17\" is already in the tournament.",
                                      "Row 4: \"Cole, Ann\" is already in the tournament.",
                                      "Row 5: \"Smith, John\" is already in the tournament.",
                                      "Row 7: Member No. \"D1\" is already in row 6.",
                                      "Row 8: Member No. must be 20 characters or less."}));
  std::vector<std::string> members;
  RecordCount count = 0;
  ASSERT_EQ(FileRecs(App().workingFile, kTournamentRecordSize, count), kOk);
  for (RecordNumber r = 2; r <= count; ++r) {
    const TournamentRecord record = ReadWorking(r);
    if (record.kind() == kPlayerKind)
      members.push_back(ConstPlayerRecord(record).lastName() + "|" +
                        ConstPlayerRecord(record).memberNumber());
  }
  EXPECT_EQ(members, (std::vector<std::string>{"Cole|A17", "Cole|A18", "Dunn|D1", "Smith|"}));
  // Each of the column's names is taken, in any case.
  for (const char* name : {"Member No", "member id", "MEMBERSHIP NO", "Member"}) {
    // Cells are counted from 0, so the second header cell must be found at 1.
    const ImportColumns columns = MatchImportHeader(CsvRecord{1, {"First Name", name}});
    EXPECT_EQ(columns.cell[kMemberNumberColumn], 1) << name;
  }
}

TEST_F(PlayerImportTest, AFileThatCannotBeImportedGivesOneMessageAndImportsNothing) {
  struct Case {
    const char* name;
    std::string path;
    std::string message;
  };
  const std::string noNames =
      ". Its first row must name the columns: First Name, Last Name and, as needed, Gender, "
      "Handicap, Handicap Index, Group and Flight, in any order. No players have been imported.";
  // Building this table writes all its files before the first case runs, so each file has a name
  // of its own; with the default name they would overwrite one another. The length 12 in the
  // UTF-16 case covers the two leading bytes and five letters of two bytes each; without it the
  // text would end at its first zero byte.
  const Case cases[] = {
      {"missing", Temp("gone.csv"),
       "\"gone.csv\" cannot be read (No such file or directory). No players have been imported."},
      {"a folder", App().tempDirectory,
       "\"TEMP\" cannot be read (Is a directory). No players have been imported."},
      {"empty", WriteCsv("", "empty.csv"),
       "\"empty.csv\" has no First Name and Last Name columns" + noNames},
      {"no header names", WriteCsv("Ann,Cole\nBob,Dunn\n", "plain.csv"),
       "\"plain.csv\" has no First Name and Last Name columns" + noNames},
      {"one name column", WriteCsv("Last Name;Gender\nCole;F\n", "last.csv"),
       "\"last.csv\" has no First Name column" + noNames},
      {"UTF-16",
       WriteCsv(std::string("\xFF\xFE"
                            "F\0i\0r\0s\0t\0",
                            12),
                "wide.csv"),
       "\"wide.csv\" has no First Name and Last Name columns" + noNames},
  };
  const Bytes before = WorkingFileBytes();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the boxes of the case before, so that the count below is of this case's messages
    // alone.
    host_.clear();
    host_.Expect(kCaption, c.message);
    EXPECT_EQ(PreparePlayerImport(nullptr, c.path, plan_), kFailed);
    ASSERT_EQ(host_.boxes().size(), 1u);
    EXPECT_EQ(host_.boxes()[0].style, unsigned{kBoxIconStop | kBoxOk});
    // The plan is left without steps, so there would be nothing to apply even if a caller went on.
    EXPECT_TRUE(plan_.steps.empty());
    EXPECT_EQ(WorkingFileBytes(), before);
  }
}

TEST_F(PlayerImportTest, ARowForWhichNoIdIsLeftIsSkipped) {
  CsvFile file;
  std::string error;
  ASSERT_TRUE(
      ReadCsvBytes("First Name,Last Name,Group\nAnn,Cole,Early\nBob,Dunn,Late\n", file, error));
  const ImportColumns columns = MatchImportHeader(file.records.front());
  FieldSnapshot full;
  // The counter is wider than the ids on purpose: a 16-bit counter would go from 65535 back to 0
  // and the loop would not end. Ids run from 1 to 65535, as 0 stands for none.
  for (std::uint32_t id = 1; id <= 0xFFFF; ++id) {
    full.playerIds.push_back(static_cast<std::uint16_t>(id));
  }
  // The planning step takes the parsed rows and a snapshot of the field, so a full tournament can
  // be tried without writing 65535 records.
  plan_ = PlanPlayerImport(file, columns, full);
  // Without an id for its player the whole row is dropped, and the group "Late" is not created for
  // it either.
  EXPECT_TRUE(plan_.steps.empty());
  EXPECT_EQ(Skipped(),
            (std::vector<std::string>{"Row 2: The tournament cannot hold more players.",
                                      "Row 3: The tournament cannot hold more players."}));

  FieldSnapshot groupsFull;
  for (std::uint32_t id = 1; id <= 0xFFFF; ++id) {
    groupsFull.groups.push_back({"G" + std::to_string(id), static_cast<std::uint16_t>(id)});
  }
  // Row 2 asks for "Early" and finds this group in other letter case, so it needs no new id and is
  // imported. Row 3 needs the new group "Late", for which no id is left.
  groupsFull.groups[0].name = "early";
  plan_ = PlanPlayerImport(file, columns, groupsFull);
  ASSERT_EQ(plan_.steps.size(), 1u);
  EXPECT_EQ(plan_.steps[0].groupId, 1);
  EXPECT_EQ(plan_.steps[0].playerId, 1);
  EXPECT_EQ(Skipped(), std::vector<std::string>{"Row 3: The tournament cannot hold more groups."});
}

// The same rows typed into the editors one by one, as the chooser runs
// them: a new group or flight through its editor and its sort, then the
// player through the player editor, choosing the row's group and flight
// (or none), and the sort of the players.
class EditorPath {
 public:
  // The group and the flight are entered before the player, because the player editor can select
  // only what its lists already offer. Each Then sets up the answer that the following Edit call
  // uses, so the two have to stay paired. Ordinal 0 asks for a new record.
  void EnterRow(const std::string& first, const std::string& last, const std::string& gender,
                const std::string& handicap, const std::string& group, const std::string& flight) {
    if (!group.empty() && !Exists(kGroupKind, group)) {
      editors_.Then(
          EditorDialog::kEditGroupDialog, [group](std::uint16_t, TournamentRecord& record) {
            return TextRecordEditorOk(kGroupEditor, nullptr, {group, "", "", ""}, record).endDialog
                       ? kEditorOk
                       : kEditorCancelled;
          });
      ASSERT_EQ(EditGroup(nullptr, editors_, 0), kOk);
      ASSERT_EQ(SortGroups(), kOk);
    }
    if (!flight.empty() && !Exists(kFlightKind, flight)) {
      editors_.Then(
          EditorDialog::kEditFlightDialog, [flight](std::uint16_t, TournamentRecord& record) {
            return TextRecordEditorOk(kFlightEditor, nullptr, {flight, ""}, record).endDialog
                       ? kEditorOk
                       : kEditorCancelled;
          });
      ASSERT_EQ(EditFlight(nullptr, editors_, 0), kOk);
      ASSERT_EQ(SortFlights(), kOk);
    }
    // This answer captures by reference, which works because EditPlayer runs it before EnterRow
    // returns.
    editors_.Then(
        EditorDialog::kEditPlayerDialog, [&](std::uint16_t ordinal, TournamentRecord& record) {
          FakeList flights;
          FakeList groups;
          PlayerForm form =
              OpenPlayerEditor(ordinal, record, CurrentTournament().remembered, flights, groups);
          form.firstName = first;
          form.lastName = last;
          form.handicap = handicap;
          // A new player opens as male, so "M" and an empty gender both leave the button alone.
          if (gender == "F") form.genderButton = kPlayerFemaleButton;
          Choose(groups, group);
          Choose(flights, flight);
          return PlayerEditorOk(nullptr, ordinal, form, flights, groups, record,
                                CurrentTournament().remembered)
                         .endDialog
                     ? kEditorOk
                     : kEditorCancelled;
        });
    ASSERT_EQ(EditPlayer(nullptr, editors_, 0), kOk);
    ASSERT_EQ(SortPlayers(), kOk);
  }

 private:
  // Looks in the same lists the editor shows and compares without regard to letter case, so
  // "EARLY" finds "early" and no second group is made.
  static bool Exists(char kind, const std::string& name) {
    FakeList list;
    std::int32_t count = 0;
    EXPECT_EQ(kind == kGroupKind ? FillGroupList(list, count) : FillFlightList(list, count), kOk);
    return std::any_of(list.entries.begin(), list.entries.end(),
                       [&](const std::string& entry) { return CompareNames(entry, name) == 0; });
  }
  // Selects the first entry named so, or none for an empty name.
  static void Choose(FakeList& list, const std::string& name) {
    // Opening selects the choice remembered from the last new player. Without clearing it first, a
    // row with no group would take over the group of the row before.
    list.Select(kNoSelection);
    for (std::size_t i = 0; i < list.entries.size() && !name.empty(); ++i) {
      if (CompareNames(list.entries[i], name) == 0) {
        list.Select(static_cast<int>(i));
        return;
      }
    }
  }

  ScriptedEditors editors_;
};

TEST_F(PlayerImportTest, TheWorkingFileIsByteIdenticalToTheSameRowsEnteredInTheEditors) {
  // A field that is not in name order (as a restored file may be), with a
  // freed player id; the rows repeat a player's name as the list shows it
  // ("Smith, John" as a first or a last name), whose equal keys the exchange
  // sort does not keep in order.
  AppendPlayer(3, "Zoe", "Young");
  Append(GroupOf(2, "Late"));
  AppendPlayer(1, "John", "Smith");
  Append(FlightOf(1, "Blue"));
  Append(GroupOf(1, "early"));
  AppendPlayer(4, "Adam", "");
  // Both ways of entering the rows start from these bytes, with player id 2 free between 1 and 3.
  const Bytes field = WorkingFileBytes();

  struct Row {
    const char *first, *last, *gender, *handicap, *group, *flight;
  };
  struct Case {
    const char* name;
    std::vector<Row> rows;
    int newGroups, newFlights;
  };
  // In the first case the new groups are "Mid" and "Dawn" and the new flights "red" and "Green";
  // "EARLY", "late", "mid", "Red" and "BLUE" match names that are there by then. In the second
  // case both names exist, so nothing is created.
  const Case cases[] = {
      {"new groups and flights",
       {
           {"", "Smith, John", "M", "12", "EARLY", "Blue"},  // listed as a player there is
           {"Ann", "Cole", "F", "", "Mid", "red"},           // a new group and flight
           {"", "Smith", "", "7", "", ""},                   // no group after one was chosen
           {"Smith, John", "", "M", "0", "mid", "Red"},      // again; new ones in other case
           {"Bea", "Abbot", "F", "36", "Dawn", ""},
           {"Carl", "Young", "M", "", "", "Green"},
           {"Zoey", "Young", "F", "1", "late", "BLUE"},
       },
       2,
       2},
      {"only groups and flights there, which stay out of order",
       {
           {"Ann", "Cole", "F", "3", "late", "blue"},
           {"Jon", "Smith", "", "", "Early", ""},
       },
       0,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string csv = "First Name,Last Name,Gender,Handicap,Group,Flight\n";
    for (const Row& r : c.rows) {
      // Every cell is quoted, because "Smith, John" would otherwise fall into two cells. The
      // flight is added after the loop, as a line end follows it and not a comma.
      for (const char* cell : {r.first, r.last, r.gender, r.handicap, r.group}) {
        csv += "\"" + std::string(cell) + "\",";
      }
      csv += "\"" + std::string(r.flight) + "\"\n";
    }
    RestoreWorkingFile(field);
    // The remembered choice is not part of the file's bytes, so it is reset separately before each
    // of the two runs; what one run leaves would otherwise carry over into the other.
    CurrentTournament().remembered.flightId = 0;
    CurrentTournament().remembered.groupId = 0;
    Import(csv);
    EXPECT_EQ(plan_.steps.size(), c.rows.size());
    EXPECT_EQ(plan_.newGroups, c.newGroups);
    EXPECT_EQ(plan_.newFlights, c.newFlights);
    // The import's results are copied here because the editor run below replaces both the file and
    // the remembered ids.
    const Bytes imported = WorkingFileBytes();
    const std::uint16_t importedFlight = CurrentTournament().remembered.flightId;
    const std::uint16_t importedGroup = CurrentTournament().remembered.groupId;

    RestoreWorkingFile(field);
    CurrentTournament().remembered.flightId = 0;
    CurrentTournament().remembered.groupId = 0;
    EditorPath editors;
    for (const Row& r : c.rows) {
      editors.EnterRow(r.first, r.last, r.gender, r.handicap, r.group, r.flight);
    }
    // Comparing bytes covers the ids given out, the records' order and the places of players with
    // equal sort keys, which a comparison of names alone would miss.
    EXPECT_EQ(imported, WorkingFileBytes());
    EXPECT_EQ(importedFlight, CurrentTournament().remembered.flightId);
    EXPECT_EQ(importedGroup, CurrentTournament().remembered.groupId);
    // The last row of either case has a group, so an id must be remembered. This keeps the
    // comparison above from passing with 0 on both sides.
    EXPECT_NE(CurrentTournament().remembered.groupId, 0);
  }
}

// An earlier failure can leave the working file closed: the import reads
// and writes it all the same, record by record and in the quick form, and
// leaves the file it leaves from an open one.
TEST_F(PlayerImportTest, AClosedWorkingFileIsOpenedAgainInBothForms) {
  AppendPlayer(2, "Zoe", "Young");
  Append(GroupOf(1, "Early"));
  const Bytes field = WorkingFileBytes();
  const std::string csv =
      "First Name,Last Name,Group,Flight\nAnn,Cole,early,Blue\nBob,Adams,Late,\n";
  // Filled by the first pass, with an open file and the quick form off; the other three passes
  // must produce the same bytes.
  Bytes fromOpen;
  for (const bool closed : {false, true}) {
    for (const bool quick : {false, true}) {
      SCOPED_TRACE(std::string(closed ? "closed" : "open") + (quick ? ", quick form" : ""));
      RestoreWorkingFile(field);
      CurrentTournament().remembered.flightId = 0;
      CurrentTournament().remembered.groupId = 0;
      if (closed) {
        ASSERT_EQ(FileClose(App().workingFile), kOk);
      }
      SetQuickFormsEnabled(quick);
      Import(csv);
      // Switched on again before the next check that could leave the test, so that later tests do
      // not run without the quick forms. A failed ASSERT inside Import returns to this line.
      SetQuickFormsEnabled(true);
      // The import must leave the file open: the checks below read it, and the restore in the next
      // pass begins by closing it.
      ASSERT_NE(App().workingFile, kNoFile);
      if (fromOpen.empty()) fromOpen = WorkingFileBytes();
      EXPECT_EQ(WorkingFileBytes(), fromOpen);
      // Zoe was there already, and the two rows add Ann and Bob.
      EXPECT_EQ(Players().size(), 3u);
    }
  }
}

// Every record of the working file in plain form, record 1 included.
std::vector<TournamentRecord> AllRecords() {
  RecordCount count = 0;
  EXPECT_EQ(FileRecs(App().workingFile, kTournamentRecordSize, count), kOk);
  std::vector<TournamentRecord> records(static_cast<std::size_t>(count));
  for (RecordNumber r = 1; r <= count; ++r) {
    // Record numbers start at 1 and the vector at 0, so record r goes to place r - 1.
    EXPECT_EQ(FileRead(App().workingFile, records[r - 1].data(), kTournamentRecordSize, r), kOk);
  }
  return records;
}

std::size_t Occurrences(const std::vector<TournamentRecord>& records,
                        const TournamentRecord& record) {
  // Counts records that are equal as a whole, so a partly changed copy is not taken for the
  // original.
  return static_cast<std::size_t>(std::count(records.begin(), records.end(), record));
}

TEST_F(PlayerImportTest, AFailureAtAnyCallLeavesEveryRecordPresentExactlyOnce) {
  // The rows sort in after the records there, so that the sorts move
  // nothing and every record the import writes is an appended one.
  AppendPlayer(1, "Ann", "Abbot");
  Append(GroupOf(1, "Early"));
  AppendPlayer(2, "Bob", "Baker");
  const std::string csv =
      "First Name,Last Name,Group,Flight\nCarl,Cole,Late,Red\nDora,Dunn,Early,Red\n"
      "Emil,Eden,Mid,\n";
  const std::string path = WriteCsv(csv);
  const Bytes before = WorkingFileBytes();
  const std::vector<TournamentRecord> original = AllRecords();

  // A run without faults comes first. Its records are the full set a correct import leaves,
  // against which the interrupted runs are measured.
  ASSERT_EQ(PreparePlayerImport(nullptr, path, plan_), kOk);
  bool wrote = false;
  ASSERT_EQ(ApplyPlayerImport(nullptr, plan_, CurrentTournament().remembered, wrote), kOk);
  const std::vector<TournamentRecord> complete = AllRecords();
  ASSERT_EQ(complete.size(), original.size() + 6);  // three players, two groups, a flight

  // Which message appears depends on the call that fails, so the boxes are answered with OK and
  // not announced one by one.
  host_.AnswerUnscripted(kIdOk);
  int failures = 0;
  // Makes the first system call of the import fail, then the second, and so on. The loop ends with
  // the first run that finishes before its call n is reached, so new calls in the import are
  // covered without changing the test.
  for (int n = 1;; ++n) {
    SCOPED_TRACE(n);
    RestoreWorkingFile(before);
    // The plan is made again from the restored file, before the fault is set, so that n counts the
    // calls of applying alone.
    ASSERT_EQ(PreparePlayerImport(nullptr, path, plan_), kOk);
    host_.clear();
    sys::Faults::FailAtCall(n);
    const Status status = ApplyPlayerImport(nullptr, plan_, CurrentTournament().remembered, wrote);
    // Read before the reset, and the reset comes before AllRecords, so that the checks' own file
    // calls do not run into a fault.
    const std::string failed = sys::Faults::FailedCall();
    sys::Faults::Reset();
    if (failed.empty()) {
      EXPECT_EQ(status, kOk);
      break;
    }
    ++failures;
    EXPECT_EQ(status, kFailed) << failed;
    EXPECT_EQ(host_.boxes().size(), 1u) << failed;
    const std::vector<TournamentRecord> after = AllRecords();
    // Three things must hold after a failure: no original record is lost or doubled, each record
    // present is one the full import would leave, and none of them appears twice. A half-written
    // record would fail the second check.
    for (const TournamentRecord& record : original) EXPECT_EQ(Occurrences(after, record), 1u);
    for (const TournamentRecord& record : after) {
      EXPECT_EQ(Occurrences(complete, record), 1u) << "a record the import would not write";
      EXPECT_EQ(Occurrences(after, record), 1u);
    }
    // The flag must tell the truth on failure as well: it is true as soon as one record has been
    // added, so a caller can know that the file changed although the import failed.
    EXPECT_EQ(wrote, after.size() > original.size());
  }
  // Six records are added, so more than six failing calls show that the faults reached the writing
  // and the loop did not end early.
  EXPECT_GT(failures, 6);
  // The last pass ran without a fault and must leave the same records as the first run.
  EXPECT_EQ(AllRecords(), complete);
}

TEST_F(PlayerImportTest, AFailureWhilePreparingWritesNothing) {
  Append(GroupOf(1, "Early"));
  AppendPlayer(1, "Ann", "Abbot");
  const std::string path = WriteCsv("First Name,Last Name\nBob,Baker\n");
  const Bytes before = WorkingFileBytes();
  host_.AnswerUnscripted(kIdOk);
  // The same search for the last call, this time over the preparation. It counts the calls for the
  // player file first and then those for the working file.
  for (int n = 1;; ++n) {
    SCOPED_TRACE(n);
    host_.clear();
    sys::Faults::FailAtCall(n);
    const Status status = PreparePlayerImport(nullptr, path, plan_);
    const std::string failed = sys::Faults::FailedCall();
    sys::Faults::Reset();
    if (failed.empty()) {
      EXPECT_EQ(status, kOk);
      break;
    }
    // The file's open, read and close come first, then the working file's.
    if (n == 3) {  // closing the file read whole loses nothing
      // By the third call the whole content is in memory, so a failed close is passed over: the
      // plan is still made and no box appears.
      EXPECT_EQ(failed, "CloseFile");
      EXPECT_EQ(status, kOk);
      EXPECT_TRUE(host_.boxes().empty());
      continue;
    }
    EXPECT_EQ(status, kFailed) << failed;
    ASSERT_EQ(host_.boxes().size(), 1u) << failed;
    // The first two failures concern the player file, so the message names it. Later ones come
    // from reading the working file and are reported as system errors.
    if (n < 3) {
      EXPECT_EQ(host_.boxes()[0].text,
                "\"roster.csv\" cannot be read (Input/output error). No players have been "
                "imported.");
    } else {
      EXPECT_EQ(host_.boxes()[0].caption, "System Error");
    }
    EXPECT_EQ(WorkingFileBytes(), before);
  }
}

}  // namespace
}  // namespace vernmark::testing
