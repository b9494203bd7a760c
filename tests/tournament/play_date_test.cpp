// The date of play: as typed in the main window's Date field and kept in
// the header, offered as today's for a new tournament, refused on Save and
// Copy when it is no date, with nothing saved.
#include <gtest/gtest.h>

#include "tournament/play_date.h"
#include "tournament/current_tournament.h"
#include "tournament/tournament_catalogue.h"
#include "tournament/tournament_display.h"
#include "tournament/tournament_lifecycle.h"
#include "tournament_fixture.h"

namespace vernmark::testing {
namespace {

// The conversions between typed text and a yyyymmdd number are checked first, then the form that
// uses them. The form tests share dated_, whose date string plays the field: ReadFormIntoHeader
// takes it into the current header, while ShowHeaderInForm and ClearAndDisplayTournament write it
// back. DateFieldComplaint gives the message for a text that is no date, and saving and copying
// show it and stop.
TEST(PlayDate, IsTypedAsYearMonthAndDayAndShownSo) {
  struct Case {
    const char* typed;
    // No value means the text is refused; 0 is an accepted value, that of a blank field.
    std::optional<std::uint32_t> date;
  };
  const Case cases[] = {
      {"2025-06-14", 20250614}, {" 2024-02-29 ", 20240229}, {"", 0u},           {"   ", 0u},
      {"2025-02-29", {}},       {"2025-13-01", {}},         {"2025-6-14", {}},  {"14.06.2025", {}},
      {"20250614", {}},         {"0999-01-01", {}},         {"2025-06-1x", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParsePlayDate(c.typed), c.date) << c.typed;
  }
  EXPECT_EQ(PlayDateEntryText(20250614), "2025-06-14");
  EXPECT_EQ(PlayDateEntryText(0), "");
  // February has no 30th day, so this number gives the same empty text as 0.
  EXPECT_EQ(PlayDateEntryText(20250230), "");
  EXPECT_EQ(PlayDateEntryText(TodaysPlayDate()).size(), 10u);
}

// The form with a Date field.
class DatedDisplay : public FormDisplay {
 public:
  void SetDateField(const std::string& text) override { date = text; }
  std::optional<std::string> DateFieldText() const override { return date; }
  std::string date;
};

class PlayDateFormTest : public TournamentTest {
 protected:
  DatedDisplay dated_;
};

TEST_F(PlayDateFormTest, TheFieldGoesIntoTheHeaderOnlyWhenItHoldsADate) {
  // Looks at the current header in place, so each check below sees what the last read of the form
  // left there.
  const ConstHeaderRecord header(CurrentTournament().header);
  dated_.date = "2025-06-17";
  ReadFormIntoHeader();
  EXPECT_EQ(header.playDate(), 20250617u);
  dated_.date = "17/06/2025";
  ReadFormIntoHeader();
  // Still the date of the step before: a refused text does not clear it, while the empty one below
  // does.
  EXPECT_EQ(header.playDate(), 20250617u);
  EXPECT_EQ(DateFieldComplaint(), "Date must be a date in the form YYYY-MM-DD, or empty.");
  dated_.date = "";
  ReadFormIntoHeader();
  EXPECT_EQ(header.playDate(), 0u);
  EXPECT_EQ(DateFieldComplaint(), "");

  HeaderRecord(CurrentTournament().header).setPlayDate(20240229);
  ShowHeaderInForm();
  EXPECT_EQ(dated_.date, "2024-02-29");
}

TEST_F(PlayDateFormTest, ANewTournamentOffersTodaysDate) {
  // An old date in both field and header shows that each is replaced.
  dated_.date = "1999-12-31";
  HeaderRecord(CurrentTournament().header).setPlayDate(19991231);
  ASSERT_EQ(ClearAndDisplayTournament(), kOk);
  EXPECT_EQ(ConstHeaderRecord(CurrentTournament().header).playDate(), TodaysPlayDate());
  EXPECT_EQ(dated_.date, PlayDateEntryText(TodaysPlayDate()));
}

TEST_F(PlayDateFormTest, SaveAndCopyRefuseADateFieldThatHoldsNoDateAndWriteNothing) {
  dated_.name = "Spring Open";
  dated_.method = kHandicap;
  // June has 30 days: the form is right, the date is not.
  dated_.date = "2025-06-31";
  host_.Expect("Save Tournament", "Date must be a date in the form YYYY-MM-DD, or empty.");
  std::uint16_t isNew = 0;
  EXPECT_EQ(SaveTournament(isNew), kFailed);
  EXPECT_TRUE(DataFiles().empty());
  host_.Expect("Copy Tournament", "Date must be a date in the form YYYY-MM-DD, or empty.");
  bool copied = false;
  // The callback stands for the dialog, which must not open.
  CopyTournamentCommand([&] { copied = true; });
  EXPECT_FALSE(copied);

  // Only the date changes, so it alone held the save back.
  dated_.date = "2025-06-30";
  host_.Expect("Save Tournament", "New tournament \"Spring Open\" has been saved.");
  SaveTournamentCommand();
  EXPECT_EQ(ConstHeaderRecord(ReadRecord(Data("VRNT0000.DAT"), 1)).playDate(), 20250630u);
}

}  // namespace
}  // namespace vernmark::testing
