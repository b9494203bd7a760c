#include "printing/qt_report_printing.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPointer>

#include "base/app_context.h"
#include "drawing/printable_report.h"
#include "platform/dialog_button_ids.h"
#include "platform/qt_control_text.h"
#include "platform/qt_dialog_builder.h"
#include "platform/qt_host.h"
#include "platform/qt_windows1252.h"
#include "printing/cups_queues.h"
#include "printing/pdf_file_name.h"
#include "printing/print_cancel.h"
#include "printing/print_job.h"
#include "printing/printer_selection.h"
#include "printing/qt_pdf_file_dialog.h"
#include "printing/qt_printer_device.h"
#include "printing/qt_select_printer_dialog.h"
#include "tournament/main_window_texts.h"
#include "tournament/tournament_record.h"

namespace vernmark {
namespace {

constexpr int kCancelBoxText = 1083;
// A job whose output cannot be written or sent is a system failure.
constexpr const char* kPrintFailureCaption = "System Error";

// Keeps the disabled preview open while its report prints from it: the
// window manager's close box would otherwise close it under the job.
class CloseRefuser : public QObject {
 public:
  explicit CloseRefuser(QWidget* preview) : preview_(preview) {
    if (preview_) preview_->installEventFilter(this);
  }
  ~CloseRefuser() override {
    if (preview_) preview_->removeEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == preview_ && event->type() == QEvent::Close) {
      event->ignore();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QPointer<QWidget> preview_;
};

// A long tournament name widens the box, so that its text shows whole
// (the box keeps the Cancel button in its middle).
void FitCancelBoxText(TemplateDialog& box) {
  auto* text = ControlAs<QLabel>(&box, kCancelBoxText);
  if (text == nullptr) return;
  const int needed = text->fontMetrics().horizontalAdvance(text->text()) + 2 * text->x();
  const int growth = needed - box.width();
  if (growth <= 0) return;
  box.setFixedWidth(box.width() + growth);
  text->resize(text->width() + growth, text->height());
  if (QWidget* cancel = ControlById(&box, kCancelButton))
    cancel->move(cancel->x() + growth / 2, cancel->y());
  box.move(box.x() - growth / 2, box.y());
}

// The box has no caption bar; a raised frame sets it off from the preview
// under it.
void FrameCancelBox(TemplateDialog& box) {
  auto* frame = new QFrame(&box);
  frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
  frame->setLineWidth(2);
  frame->setGeometry(box.rect());
  frame->lower();
}

class QtPrintJobPlatform : public PrintJobPlatform {
 public:
  // The job of a report of that title (the tournament's name).
  QtPrintJobPlatform(QWidget* preview, std::string title)
      : preview_(preview), title_(std::move(title)) {}
  ~QtPrintJobPlatform() override { DestroyCancelBox(); }

  std::unique_ptr<PrinterDevice> SelectPrinter() override {
    CupsPrinterSource printers;
    const std::optional<PrinterEntry> printer =
        ChosenPrinter(printers, RunSelectPrinterDialog(preview_, printers));
    if (!printer) return nullptr;
    RememberChosenPrinter(*printer);
    QString pdfFile;
    if (printer->driver == kPdfFileDriver) {
      pdfFile = AskPdfFileName(preview_, ProposedFileName());
      if (pdfFile.isEmpty()) return nullptr;
      destination_ = "to \"" + ToWindows1252(pdfFile) + "\"";
    } else {
      destination_ = "on " + printer->name;
    }
    std::string failure;
    std::unique_ptr<PrinterDevice> device = OpenPrinterDevice(*printer, pdfFile, failure);
    if (!device) ShowPrintFailure(failure);
    return device;
  }

  void RepaintPreview() override {
    if (preview_) preview_->repaint();
  }

  void EnablePreview(bool enable) override {
    if (preview_) preview_->setEnabled(enable);
  }

  // The box is a window of its own, owned by the preview (disabled by now)
  // and enabled itself, so that its Cancel button answers.
  bool CreateCancelBox(const std::string& text) override {
    std::unique_ptr<TemplateDialog> box =
        BuildDialog(QStringLiteral("PRINTCANCELDIALOG"), preview_);
    if (!box) return false;
    cancelBox_ = box.release();
    cancelBox_->setWindowModality(Qt::NonModal);
    SetControlText(cancelBox_, kCancelBoxText, text);
    FitCancelBoxText(*cancelBox_);
    FrameCancelBox(*cancelBox_);
    QObject::connect(cancelBox_, &TemplateDialog::Command, cancelBox_,
                     [this](int) { CancelBoxCommand(*this); });
    cancelBox_->show();
    cancelBox_->raise();
    cancelBox_->activateWindow();
    return true;
  }

  void DestroyCancelBox() override {
    if (!cancelBox_) return;
    cancelBox_->hide();
    cancelBox_->deleteLater();
    cancelBox_ = nullptr;
  }

  void ProcessPendingEvents() override { QCoreApplication::processEvents(); }

  std::string DocumentName() override {
    if (QWidget* mainWindow = WidgetOf(App().mainWindow))
      return ToWindows1252(mainWindow->windowTitle());
    return MainWindowTitle(App().instanceCount, title_);
  }

  // "The report could not be printed to "<file>": <reason>." (or "on
  // <queue>"), a stop box over the preview. The reason comes from the
  // system (strerror, CUPS) in the locale's encoding.
  void ShowPrintFailure(const std::string& reason) override {
    std::string text = "The report could not be printed " + destination_ + ": " +
                       ToWindows1252(QString::fromLocal8Bit(reason.c_str()));
    if (text.back() != '.') text += '.';
    CurrentHost().MessageBox(HandleOf(preview_), text, kPrintFailureCaption, kBoxIconStop);
  }

 private:
  QString ProposedFileName() const {
    const std::string caption = preview_ ? ToWindows1252(preview_->windowTitle()) : std::string();
    return FromWindows1252(ProposedPdfFileName(title_, caption));
  }

  QPointer<QWidget> preview_;
  std::string title_;
  QPointer<TemplateDialog> cancelBox_;
  std::string destination_;  // where the job goes: to "<file>", on <queue>
};

}  // namespace

void PrintReportFromPreview(QWidget* preview, PrintableReport& report) {
  const CloseRefuser keepOpen(preview);
  QtPrintJobPlatform platform(preview, report.Title());
  PrintReport(platform, report);
}

}  // namespace vernmark
