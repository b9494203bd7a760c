// The printer selection dialog on its template: the list, the default
// printer, the results and help.
#include "printing/qt_select_printer_dialog.h"
#include "printing/printer_selection.h"

#include <QComboBox>
#include <QLabel>

#include "printing_gui_fixture.h"

namespace vernmark::testing {
namespace {

// Opens the printer selection dialog over scripted printer lists and checks what it shows and what
// it returns. RunSelectPrinterDialog returns after the dialog has ended, so a test first hands
// OnNextModal the checks and clicks to make while it is open. The result is the chosen entry's
// position counted from one, 0 when nothing was chosen, and -1 when the printers cannot be read.
class SelectPrinterDialogTest : public PrintingGuiTest {
 protected:
  ScriptedPrinterSource source_{"Laser",
                                {{"Matrix", kCupsDriver, "usb://Dot/Matrix"},
                                 {"Laser", kCupsDriver, "ipp://printers.example/laser"},
                                 PdfFilePrinter()}};
};

TEST_F(SelectPrinterDialogTest, ListsEveryPrinterWithItsPortAndSelectsTheDefault) {
  OnNextModal([](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), "Printer Selection");
    auto* list = ControlAs<QComboBox>(dialog, 1082);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->itemText(0), " Matrix  (usb://Dot/Matrix)");
    EXPECT_EQ(list->itemText(1), " Laser  (ipp://printers.example/laser)");
    EXPECT_EQ(list->itemText(2), " PDF File  (FILE:)");
    // Index 1 is Laser, the source's default. The list counts from 0 and the result from 1, so OK
    // returns 2 below.
    EXPECT_EQ(list->currentIndex(), 1);
    EXPECT_EQ(ControlAs<QAbstractButton>(dialog, 1081)->text(), "O&ptions...");
    ClickControl(dialog, 1);
  });
  EXPECT_EQ(RunSelectPrinterDialog(preview_, source_), 2);
}

TEST_F(SelectPrinterDialogTest, WithoutADefaultPdfFileIsSelectedAndThenThePrinterChosenLast) {
  // The default is "laser" and the list has "Laser": the case differs, so no default is found and
  // the selection falls to PDF File.
  ScriptedPrinterSource source("laser", {{"Laser", kCupsDriver, "ipp://x"}, PdfFilePrinter()});
  OnNextModal([](QWidget* dialog) {
    EXPECT_EQ(ControlAs<QComboBox>(dialog, 1082)->currentIndex(), 1);
    ClickControl(dialog, 1);
  });
  EXPECT_EQ(RunSelectPrinterDialog(preview_, source), 2);

  // The remembered Laser now wins over PDF File, although the source's default still matches
  // nothing.
  RememberChosenPrinter({"Laser", kCupsDriver, "ipp://x"});
  OnNextModal([](QWidget* dialog) {
    EXPECT_EQ(ControlAs<QComboBox>(dialog, 1082)->currentIndex(), 0);
    ClickControl(dialog, 1);
  });
  EXPECT_EQ(RunSelectPrinterDialog(preview_, source), 1);
}

TEST_F(SelectPrinterDialogTest, AListWithNothingToSelectLetsOkChooseNothing) {
  // With neither a matching default nor a PDF File entry, the index stays -1.
  ScriptedPrinterSource source("laser", {{"Laser", kCupsDriver, "ipp://x"}});
  OnNextModal([](QWidget* dialog) {
    EXPECT_EQ(ControlAs<QComboBox>(dialog, 1082)->currentIndex(), -1);
    ClickControl(dialog, 1081);  // Options with nothing selected: nothing
    ClickControl(dialog, 1);
  });
  EXPECT_EQ(RunSelectPrinterDialog(preview_, source), 0);
}

TEST_F(SelectPrinterDialogTest, CancelEndsWithZeroAndHelpShowsItsTopic) {
  OnNextModal([](QWidget* dialog) {
    ClickControl(dialog, 19);
    // Help leaves the dialog open, so the same callback can still cancel it.
    ClickControl(dialog, 2);
  });
  EXPECT_EQ(RunSelectPrinterDialog(preview_, source_), 0);
  ASSERT_EQ(host_.helpRequests().size(), 1u);
  EXPECT_EQ(host_.helpRequests().front().context, 1031u);
}

TEST_F(SelectPrinterDialogTest, PrintersThatCannotBeReadEndTheDialogWithMinusOne) {
  ScriptedPrinterSource unreadable = ScriptedPrinterSource::Unreadable();
  EXPECT_EQ(RunSelectPrinterDialog(preview_, unreadable), -1);
}

}  // namespace
}  // namespace vernmark::testing
