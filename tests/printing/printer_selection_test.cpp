// The printer list: numbering, the default printer, the entry that ends
// the list, and the printer that the dialog's result chooses.
#include "printing/printer_selection.h"

#include <gtest/gtest.h>

#include "printing_fakes.h"

namespace vernmark::testing {
namespace {

// The tests run the printer selection functions against a scripted table of printers and this
// in-memory list, whose public fields show the rows and the selected index afterwards. Rows count
// from 0, while the printer numbers a dialog returns count from 1, and the checks move between the
// two. The last chosen printer is remembered outside the list and the source, so the test that
// sets it also has to clear it.
class FakeListView : public ListView {
 public:
  std::vector<std::string> entries;
  int selected = -1;
  int refuseEntry = 0;  // the n-th entry is refused
  bool refuseSelect = false;

  void Clear() override {
    entries.clear();
    selected = -1;
  }
  bool Append(const std::string& text) override {
    // The size plus one is the number of the entry being added: with refuseEntry 2, the first
    // entry goes in and the second is refused. The default 0 matches no entry.
    if (static_cast<int>(entries.size()) + 1 == refuseEntry) return false;
    entries.push_back(text);
    return true;
  }
  void Select(int index) override {
    // Select returns nothing, so a refusal shows only when the caller reads SelectedIndex back.
    if (refuseSelect) return;
    // An index outside the rows drops the selection instead of keeping the old one: with two
    // entries, 1 is kept and 2 becomes -1.
    selected = index >= 0 && index < static_cast<int>(entries.size()) ? index : -1;
  }
  int SelectedIndex() const override { return selected; }
};

const PrinterEntry kMatrix{"Matrix", "DRVY", "LPT2:"};
const PrinterEntry kLaser{"Laser", "DRVX", "LPT1:"};

TEST(PrinterSelection, ListsThePrintersInOrderWithTheDefaultSelected) {
  ScriptedPrinterSource source("Laser", {kMatrix, kLaser});
  FakeListView list;
  EXPECT_EQ(FillPrinterList(source, list), 0);
  EXPECT_EQ(list.entries, (std::vector<std::string>{" Matrix  (LPT2:)", " Laser  (LPT1:)"}));
  EXPECT_EQ(list.selected, 1);
  // Row 1 is printer number 2, and ChosenPrinter takes that number. PrinterForOptions takes the
  // row itself, so 0 means Matrix.
  EXPECT_EQ(ChosenPrinterNumber(list), 2);
  EXPECT_EQ(ChosenPrinter(source, 2), kLaser);
  EXPECT_EQ(PrinterForOptions(source, 0), kMatrix);
}

// Without "PDF File" in the list (a source of the tests' own), nothing
// else can be selected.
TEST(PrinterSelection, ADefaultDifferingOnlyInCaseSelectsNothingAndOkChoosesNothing) {
  ScriptedPrinterSource source("laser", {kMatrix, kLaser});
  FakeListView list;
  EXPECT_EQ(FillPrinterList(source, list), 0);
  EXPECT_EQ(list.entries.size(), 2u);
  EXPECT_EQ(list.selected, -1);
  EXPECT_EQ(ChosenPrinterNumber(list), kNoPrinterChosen);
  EXPECT_EQ(ChosenPrinter(source, kNoPrinterChosen), std::nullopt);
  EXPECT_EQ(PrinterForOptions(source, -1), std::nullopt);
}

// The printer chosen last in this run is selected when it is listed, else
// the default printer, else "PDF File".
TEST(PrinterSelection, ThePrinterChosenLastElseTheDefaultElsePdfFileIsSelected) {
  const PrinterEntry gone{"Gone", "DRVG", "LPT9:"};
  const struct {
    const char* what;
    const char* defaultName;
    std::optional<PrinterEntry> chosenLast;
    int selected;
  } cases[] = {
      {"the default", "Laser", std::nullopt, 1},
      {"the printer chosen last over the default", "Laser", kMatrix, 0},
      {"the default when the one chosen last is gone", "Laser", gone, 1},
      {"PDF File without a default", "", std::nullopt, 2},
      {"PDF File when the default is not listed", "laser", gone, 2},
      {"PDF File chosen last", "Laser", PdfFilePrinter(), 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The remembered printer outlives a pass of the loop, so each case starts without the one
    // before it.
    ForgetChosenPrinter();
    if (c.chosenLast) RememberChosenPrinter(*c.chosenLast);
    ScriptedPrinterSource source(c.defaultName, {kMatrix, kLaser, PdfFilePrinter()});
    FakeListView list;
    EXPECT_EQ(FillPrinterList(source, list), 0);
    EXPECT_EQ(list.entries.size(), 3u);
    EXPECT_EQ(list.selected, c.selected);
  }
  // The last case leaves "PDF File" remembered, which would otherwise carry over into later tests
  // of the same process.
  ForgetChosenPrinter();
}

TEST(PrinterSelection, APrinterWithoutAPortOrDriverHidesItselfAndEveryPrinterAfterIt) {
  for (const PrinterEntry& broken :
       {PrinterEntry{"Broken", "DRVZ", ""}, PrinterEntry{"Broken", "", "LPT3:"}}) {
    ScriptedPrinterSource source("Laser", {kMatrix, broken, kLaser});
    FakeListView list;
    EXPECT_EQ(FillPrinterList(source, list), 0);
    EXPECT_EQ(list.entries, std::vector<std::string>{" Matrix  (LPT2:)"});
    EXPECT_EQ(list.selected, -1);  // the default lies behind the broken entry
    // Laser is third in the source, but the lookup by number stops at the broken entry just as the
    // list does.
    EXPECT_EQ(ChosenPrinter(source, 3), std::nullopt);
  }
}

TEST(PrinterSelection, EnumPrinterPastTheEndLeavesTheTextsAsTheyWere) {
  ScriptedPrinterSource source("Laser", {kMatrix});
  PrinterEntry printer{"kept", "kept", "kept"};
  int defaultIndex = 0;
  // With one printer, 2 is the first number past the end. The result 0 reports that, and the
  // "kept" texts would reveal an overwrite.
  EXPECT_EQ(EnumPrinter(source, 2, printer, &defaultIndex), 0);
  EXPECT_EQ(printer, (PrinterEntry{"kept", "kept", "kept"}));
  EXPECT_EQ(defaultIndex, 0);
}

TEST(PrinterSelection, UnreadablePrintersOrARefusingListEndTheDialogWithMinusOne) {
  ScriptedPrinterSource unreadable = ScriptedPrinterSource::Unreadable();
  FakeListView list;
  EXPECT_EQ(FillPrinterList(unreadable, list), kPrinterListFailed);
  EXPECT_EQ(ChosenPrinter(unreadable, 1), std::nullopt);
  EXPECT_EQ(PrinterForOptions(unreadable, 0), std::nullopt);

  ScriptedPrinterSource source("Laser", {kMatrix, kLaser});
  FakeListView refusing;
  refusing.refuseEntry = 2;
  EXPECT_EQ(FillPrinterList(source, refusing), kPrinterListFailed);
  FakeListView noSelection;
  // Laser is listed and is the default, so a selection that stays at -1 counts as a failure here,
  // unlike a default that matches no entry.
  noSelection.refuseSelect = true;
  EXPECT_EQ(FillPrinterList(source, noSelection), kPrinterListFailed);
  // The failure code given as a printer number finds no printer, even though the source is
  // readable.
  EXPECT_EQ(ChosenPrinter(source, kPrinterListFailed), std::nullopt);
}

}  // namespace
}  // namespace vernmark::testing
