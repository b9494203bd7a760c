#include "printing/qt_select_printer_dialog.h"

#include <QComboBox>
#include <optional>

#include "platform/dialog_button_ids.h"
#include "platform/qt_dialog_run.h"
#include "platform/qt_host.h"
#include "platform/qt_list_views.h"
#include "printing/printer_selection.h"
#include "printing/qt_printer_setup.h"

namespace vernmark {
namespace {

constexpr int kOptionsButton = 1081;
constexpr int kPrinterList = 1082;
constexpr unsigned kHelpContext = 1031;

// The dialog's drop-down list of printers; none when the template lacks it.
std::optional<DropDownListView> PrinterListOf(TemplateDialog& dialog) {
  auto* combo = ControlAs<QComboBox>(&dialog, kPrinterList);
  if (combo == nullptr) return std::nullopt;
  return DropDownListView(*combo);
}

}  // namespace

int RunSelectPrinterDialog(QWidget* owner, PrinterSource& source) {
  return RunTemplateDialog(
      "SELECTPRINTERDIALOG", owner,
      [&](TemplateDialog& dialog, int id) {
        const std::optional<DropDownListView> list = PrinterListOf(dialog);
        if (id == kOkButton) dialog.done(list ? ChosenPrinterNumber(*list) : kNoPrinterChosen);
        if (id == kCancelButton) dialog.done(kNoPrinterChosen);
        if (id == kHelpButton)
          CurrentHost().Help(HandleOf(&dialog), HelpCommand::kContext, kHelpContext);
        if (id == kOptionsButton) {
          if (const auto printer =
                  PrinterForOptions(source, list ? list->SelectedIndex() : kNoSelection))
            RunPrinterOptions(&dialog, *printer);
        }
      },
      [&](TemplateDialog& dialog) {
        std::optional<DropDownListView> list = PrinterListOf(dialog);
        if (!list || FillPrinterList(source, *list) == kPrinterListFailed)
          dialog.done(kPrinterListFailed);
      },
      kPrinterListFailed);
}

}  // namespace vernmark
