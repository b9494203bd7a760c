#include "printing/qt_select_printer_dialog.h"

#include <QComboBox>

#include "platform/qt_dialog_run.h"
#include "platform/qt_host.h"
#include "platform/qt_windows1252.h"
#include "printing/printer_selection.h"
#include "printing/qt_printer_setup.h"

namespace vernmark {
namespace {

constexpr int kOkButton = 1;
constexpr int kCancelButton = 2;
constexpr int kHelpButton = 19;
constexpr int kOptionsButton = 1081;
constexpr int kPrinterList = 1082;
constexpr unsigned kHelpContext = 1031;

// The drop-down list; adding entries keeps the selection as it was (a
// combo box would select its first entry by itself).
class PrinterComboView : public PrinterListView {
 public:
  explicit PrinterComboView(QComboBox* combo) : combo_(combo) {}
  bool AddEntry(const std::string& text) override {
    if (combo_ == nullptr) return false;
    const int current = combo_->currentIndex();
    combo_->addItem(FromWindows1252(text));
    combo_->setCurrentIndex(current);
    return true;
  }
  bool Select(int index) override {
    if (combo_ == nullptr || index < 0 || index >= combo_->count()) return false;
    combo_->setCurrentIndex(index);
    return true;
  }
  int SelectedIndex() const override { return combo_ != nullptr ? combo_->currentIndex() : -1; }

 private:
  QComboBox* combo_;
};

}  // namespace

int RunSelectPrinterDialog(QWidget* owner, PrinterSource& source) {
  auto list = [](TemplateDialog& dialog) {
    return PrinterComboView(ControlAs<QComboBox>(&dialog, kPrinterList));
  };
  return RunTemplateDialog(
      "SELECTPRINTERDIALOG", owner,
      [&](TemplateDialog& dialog, int id) {
        if (id == kOkButton) dialog.done(ChosenPrinterNumber(list(dialog)));
        if (id == kCancelButton) dialog.done(kNoPrinterChosen);
        if (id == kHelpButton)
          CurrentHost().Help(HandleOf(&dialog), HelpCommand::kContext, kHelpContext);
        if (id == kOptionsButton) {
          if (const auto printer = PrinterForOptions(source, list(dialog).SelectedIndex()))
            RunPrinterOptions(&dialog, *printer);
        }
      },
      [&](TemplateDialog& dialog) {
        PrinterComboView view = list(dialog);
        if (FillPrinterList(source, view) == kPrinterListFailed) dialog.done(kPrinterListFailed);
      },
      kPrinterListFailed);
}

}  // namespace vernmark
