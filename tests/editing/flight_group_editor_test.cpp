#include <string>
#include <vector>

#include "editing/text_record_editor.h"
#include "support/core_fixture.h"
#include "tournament/entity_records.h"

namespace vernmark::testing {
namespace {

using FlightGroupEditorTest = CoreTest;

const std::string kFifty(50, 'f');
const std::string kFiftyOne(51, 'f');

TEST_F(FlightGroupEditorTest, FlightChecksStopAtTheFirstComplaintAndFocusItsField) {
  TournamentRecord record;  // the editors' record
  struct Case {
    TextRecordForm form;
    std::string complaint;  // empty: accepted
    int focus;
  };
  const Case cases[] = {
      {{kFifty, kFifty}, "", kKeepFocus},
      {{kFiftyOne, ""}, "Flight Name must be 50 characters or less.", kFlightNameEdit},
      {{"", ""}, "Flight Name must be entered.", kFlightNameEdit},
      {{"", kFiftyOne}, "Flight Name must be entered.", kFlightNameEdit},
      {{"Red", kFiftyOne},
       "Other Information must be 50 characters or less.",
       kFlightOtherInfoEdit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.complaint);
    record.clear();
    FlightRecord(record).setId(5);
    if (!c.complaint.empty()) host_.Expect("Edit Flights", c.complaint);
    const OkOutcome outcome = TextRecordEditorOk(kFlightEditor, nullptr, c.form, record);
    EXPECT_EQ(outcome, (OkOutcome{c.complaint.empty(), c.focus}));
    EXPECT_EQ(record.kind(), kFlightKind);
    EXPECT_TRUE(HasTournamentSignature(record));
    if (c.complaint.empty()) {
      EXPECT_EQ(LoadTextRecordForm(kFlightEditor, record), c.form);
      EXPECT_EQ(ConstFlightRecord(record).id(), 5);
    } else {
      EXPECT_EQ(host_.boxes().back().style, unsigned{kBoxIconStop | kBoxOk});
    }
  }
}

TEST_F(FlightGroupEditorTest, GroupChecksStopAtTheFirstComplaintAndFocusItsField) {
  TournamentRecord record;  // the editors' record
  struct Case {
    TextRecordForm form;
    std::string complaint;  // empty: accepted
    int focus;
  };
  const Case cases[] = {
      {{kFifty, kFifty, kFifty, kFifty}, "", kKeepFocus},
      {{"Early", "ten", "8:30 or so", ""}, "", kKeepFocus},  // free text, no check
      {{kFiftyOne, kFiftyOne, "", ""}, "Group Name must be 50 characters or less.", kGroupNameEdit},
      {{"", kFiftyOne, "", ""}, "Group Name must be entered.", kGroupNameEdit},
      {{"G", kFiftyOne, kFiftyOne, ""},
       "Starting Hole must be 50 characters or less!",
       kGroupStartingHoleEdit},
      {{"G", "", kFiftyOne, kFiftyOne},
       "Tee Time must be 50 characters or less.",
       kGroupTeeTimeEdit},
      {{"G", "", "", kFiftyOne},
       "Other Information must be 50 characters or less.",
       kGroupOtherInfoEdit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.complaint);
    record.clear();
    if (!c.complaint.empty()) host_.Expect("Edit Groups", c.complaint);
    EXPECT_EQ(TextRecordEditorOk(kGroupEditor, nullptr, c.form, record),
              (OkOutcome{c.complaint.empty(), c.focus}));
    EXPECT_EQ(record.kind(), kGroupKind);
    if (c.complaint.empty()) {
      EXPECT_EQ(LoadTextRecordForm(kGroupEditor, record), c.form);
    }
  }
}

TEST_F(FlightGroupEditorTest, ARefusedOkStoresNoText) {
  TournamentRecord record;  // the editors' record
  FlightRecord(record).setName("Red");
  host_.Expect("Edit Flights", "Other Information must be 50 characters or less.");
  TextRecordEditorOk(kFlightEditor, nullptr, {"Blue", kFiftyOne}, record);
  EXPECT_EQ(LoadTextRecordForm(kFlightEditor, record)[kNameField], "Red");
}

}  // namespace
}  // namespace vernmark::testing
