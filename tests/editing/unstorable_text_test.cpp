// Characters typed into an editor that a record text cannot hold: how they
// are found and named, and that OK refuses them before any other check and
// stores nothing.
#include <functional>
#include <string>

#include "editing/editing_fixture.h"
#include "editing/player_editor.h"
#include "editing/text_record_editor.h"
#include "editing/unstorable_text.h"
#include "tournament/current_tournament.h"
#include "tournament/entity_records.h"

namespace vernmark::testing {
namespace {

// Found characters are listed in the order in which they first occur: the second U+0141 adds
// nothing. U+0080 is reported although its number would fit into a byte, and U+1F600 counts as one
// character because the texts are UTF-32.
TEST(UnstorableText, FindsEachCharacterTheCodePageLacksOnceAndNamesThem) {
  EXPECT_EQ(UnstorableCharactersOf(U"Zo\u00EB \u20AC Garc\u00EDa"), U"");  // ë, €, í fit
  EXPECT_EQ(UnstorableCharactersOf(U"\u0141ukasz Dvo\u0159\u00E1k \u0141"), U"\u0141\u0159");
  EXPECT_EQ(UnstorableCharactersOf(U"a\u0080\U0001F600"), U"\u0080\U0001F600");

  // Two characters are joined with "and", three with a comma first. Of six, five are named and the
  // sixth becomes "and others".
  const struct {
    std::u32string characters;
    std::string shown;
  } cases[] = {
      {U"\u0159", "\"\u0159\""},
      {U"\u0141\u0159", "\"\u0141\" and \"\u0159\""},
      {U"\u0141\u0159\U0001F600", "\"\u0141\", \"\u0159\" and \"\U0001F600\""},
      {U"\u0100\u0101\u0102\u0103\u0104\u0105",
       "\"\u0100\", \"\u0101\", \"\u0102\", \"\u0103\", \"\u0104\" and others"},
      {U"\u0080", "U+0080"},  // a control character would not show
  };
  for (const auto& c : cases) EXPECT_EQ(ShownCharacters(c.characters), c.shown);
  EXPECT_EQ(UnstorableNoteText(U"\u0159"),
            "\"\u0159\" cannot be stored (not in the Windows character set).");
}

using UnstorableTextTest = CoreTest;

TEST_F(UnstorableTextTest, OkRefusesTheFirstFieldHoldingOneBeforeAnyOtherCheckAndStoresNothing) {
  // The cases' functions use this record and the two lists by reference, so these must be declared
  // before the cases and outlive them.
  TournamentRecord record;  // the editors' record
  FakeList flights;
  FakeList groups;
  struct Case {
    std::function<OkOutcome(const UnstorableCharacters&)> ok;
    UnstorableCharacters unstorable;
    const char* caption;
    std::string complaint;
    int focus;
  };
  // Each form would be refused for an empty name too, or accepted.
  const Case cases[] = {
      {[&](const UnstorableCharacters& u) {
         // The empty PlayerForm would bring the message about the missing name, so the expected
         // complaint shows which check runs first. The last name is listed before the first name
         // below, yet the first name is the one complained of: the fields' order in the editor
         // decides.
         return PlayerEditorOk(nullptr, 0, PlayerForm{}, flights, groups, record,
                               CurrentTournament().remembered, u);
       },
       {{kPlayerLastNameEdit, U"\u0159"}, {kPlayerFirstNameEdit, U"\u0141"}},
       "Edit Players",
       "Player First Name holds \"\u0141\", which the tournament file cannot store.",
       kPlayerFirstNameEdit},
      {[&](const UnstorableCharacters& u) {
         return PlayerEditorOk(nullptr, 0, PlayerForm{}, flights, groups, record,
                               CurrentTournament().remembered, u);
       },
       {{kPlayerLastNameEdit, U"\u0159\u0148"}},
       "Edit Players",
       "Player Last Name holds \"\u0159\" and \"\u0148\", which the tournament file cannot store.",
       kPlayerLastNameEdit},
      {[&](const UnstorableCharacters& u) {
         // These texts would be accepted by themselves, so the refusal comes from the unstorable
         // character alone.
         return TextRecordEditorOk(kFlightEditor, nullptr, {"Red", "?"}, record, u);
       },
       {{kFlightOtherInfoEdit, U"\u2713"}},
       "Edit Flights",
       "Other Information holds \"\u2713\", which the tournament file cannot store.",
       kFlightOtherInfoEdit},
      {[&](const UnstorableCharacters& u) {
         // The group's name is empty, which would be refused too, but the tee time's character is
         // reported first.
         return TextRecordEditorOk(kGroupEditor, nullptr, {"", "", "", ""}, record, u);
       },
       {{kGroupTeeTimeEdit, U"\u2013"}, {kGroupOtherInfoEdit, U"\u2713"}},
       "Edit Groups",
       "Tee Time holds \"\u2013\", which the tournament file cannot store.",
       kGroupTeeTimeEdit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.complaint);
    // Clearing removes the kind and signature that the previous case left, so the cases do not
    // depend on their order.
    record.clear();
    host_.Expect(c.caption, c.complaint);
    EXPECT_EQ(c.ok(c.unstorable), (OkOutcome{false, c.focus}));
    // The complaint quotes characters that the Windows character set lacks, so the box has to be
    // told that its text is UTF-8.
    EXPECT_EQ(host_.boxes().back().style, unsigned{kBoxIconStop | kBoxOk | kBoxTextUtf8});
    TournamentRecord cleared;
    // A refused OK may leave the kind and the signature in the record. Both are put into an
    // otherwise empty record, and the comparison then fails if any typed text was stored. The kind
    // is copied and so is not itself checked.
    cleared.setKind(record.kind());
    SetTournamentSignature(cleared);
    EXPECT_EQ(record, cleared) << "nothing stored";
  }
}

}  // namespace
}  // namespace vernmark::testing
