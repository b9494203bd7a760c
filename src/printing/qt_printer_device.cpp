#include "printing/qt_printer_device.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QIODevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPrinter>
#include <algorithm>
#include <limits>

#include "drawing/print_page_footer.h"
#include "platform/qt_windows1252.h"
#include "printing/cups_queues.h"
#include "printing/file_output.h"
#include "printing/pdf_check.h"
#include "printing/qt_page_options.h"
#include "printing/qt_printer_setup.h"
#include "printing/work_file.h"

namespace vernmark {
namespace {

constexpr unsigned kPrivateFile = 0600;

std::string TemporaryFolder() {
  return QFile::encodeName(QDir::tempPath()).toStdString() + "/";
}

// Where a job is written while it prints, and where it goes once it is
// finished.
class PrintOutput {
 public:
  virtual ~PrintOutput() = default;
  virtual WorkFile& work() = 0;
  // The finished work file goes to its place; false with the reason.
  virtual bool Deliver(const QString& documentName, std::string& failure) = 0;
  // Throws the work file away.
  virtual void Discard() = 0;
};

// A CUPS queue: the work file lies in the temporary folder and is sent to
// the queue when the job ends, once it is a complete document.
class QueueOutput : public PrintOutput {
 public:
  QueueOutput(std::string queue, QueueOptions jobOptions)
      : queue_(std::move(queue)), jobOptions_(std::move(jobOptions)) {}
  bool Open(std::string& failure) {
    if (work_.Create(TemporaryFolder(), "vernmark-job-", ".pdf", kPrivateFile)) return true;
    failure = "its print file cannot be made: " + work_.failure();
    return false;
  }
  WorkFile& work() override { return work_; }
  bool Deliver(const QString& documentName, std::string& failure) override {
    std::string bytes;
    if (!work_.Finish() || !work_.ReadBack(bytes)) {
      failure = "its print file cannot be written: " + work_.failure();
    } else if (!IsCompletePdf(bytes)) {
      failure = "its print file is incomplete";
    } else {
      SubmitPrintFile(queue_, work_.path(), documentName.toStdString(), jobOptions_, failure);
    }
    work_.Remove();
    return failure.empty();
  }
  void Discard() override { work_.Remove(); }

 private:
  std::string queue_;
  QueueOptions jobOptions_;
  WorkFile work_;
};

// "PDF File": the chosen file appears only complete, and a file it
// replaces stays whole until then.
class PdfFileOutput : public PrintOutput {
 public:
  explicit PdfFileOutput(const QString& target)
      : output_(QFile::encodeName(target).toStdString(), TemporaryFolder()) {}
  bool Open(std::string& failure) {
    if (output_.Begin()) return true;
    failure = output_.failure();
    return false;
  }
  WorkFile& work() override { return output_.work(); }
  bool Deliver(const QString&, std::string& failure) override {
    if (output_.Deliver(OutputKind::kPdf)) return true;
    failure = output_.failure();
    return false;
  }
  void Discard() override { output_.Abandon(); }

 private:
  FileOutput output_;
};

// The PDF writer's bytes into the work file; a write that fails fails the
// writer's write.
class WorkFileDevice : public QIODevice {
 public:
  explicit WorkFileDevice(WorkFile& file) : file_(file) { open(QIODevice::WriteOnly); }
  bool isSequential() const override { return true; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    return file_.Write(data, static_cast<std::size_t>(size)) ? size : -1;
  }

 private:
  WorkFile& file_;
};

class QtPrinterDevice : public PrinterDevice {
 public:
  QtPrinterDevice(const QPrinter& printer, std::unique_ptr<PrintOutput> output)
      : output_(std::move(output)),
        device_(output_->work()),
        writer_(&device_),
        font_(QFont(), &Writer(writer_, printer)),
        metrics_(font_, &writer_) {}
  ~QtPrinterDevice() override {
    if (!finished_) AbandonDoc();
  }

  PageSizes GetPageSizes() override {
    const QRect printable = writer_.pageLayout().paintRectPixels(writer_.resolution());
    const QRect physical = writer_.pageLayout().fullRectPixels(writer_.resolution());
    return {printable.width(), printable.height(), physical.width(), physical.height()};
  }

  bool GetLineMetrics(LineMetrics& metrics) override {
    const int charWidth = metrics_.averageCharWidth();
    const int lineHeight = metrics_.height() + std::max(0, metrics_.leading());
    constexpr int kMost = std::numeric_limits<std::int16_t>::max() * 2 / 3;
    if (charWidth <= 0 || lineHeight <= 0 || charWidth > kMost || lineHeight > kMost) return false;
    metrics.charWidth = static_cast<std::int16_t>(charWidth);
    metrics.capsWidth = CapsWidthFor(metrics.charWidth, !QFontInfo(font_).fixedPitch());
    metrics.lineHeight = static_cast<std::int16_t>(lineHeight);
    return true;
  }

  int TextWidth(const std::string& text) override {
    return metrics_.horizontalAdvance(FromWindows1252(text));
  }

  bool DrawText(const std::string& text, int x, int y, TextAlign align,
                const DeviceRect& clip) override {
    if (!Printing() || !StartPendingPage()) return false;
    const QString shown = FromWindows1252(text);
    const QRect clipRect(clip.left, clip.top, clip.width(), clip.height());
    if (shown.isEmpty() || clipRect.isEmpty()) return true;
    const int left = align == TextAlign::kCentre ? x - metrics_.horizontalAdvance(shown) / 2 : x;
    painter_.setClipRect(clipRect);
    painter_.drawText(QPoint(left, y + metrics_.ascent()), shown);
    return Printing();
  }

  bool FillRect(const DeviceRect& rect, const DeviceRect& clip) override {
    if (!Printing() || !StartPendingPage()) return false;
    const QRect clipRect(clip.left, clip.top, clip.width(), clip.height());
    if (clipRect.isEmpty()) return true;
    painter_.setClipRect(clipRect);
    painter_.fillRect(QRect(rect.left, rect.top, rect.width(), rect.height()), Qt::black);
    return Printing();
  }

  // A thin rule is a quarter of a point, a thick one three quarters, at
  // the printer's resolution.
  bool DrawLine(int x1, int y1, int x2, int y2, LineWeight weight,
                const DeviceRect& clip) override {
    if (!Printing() || !StartPendingPage()) return false;
    const QRect clipRect(clip.left, clip.top, clip.width(), clip.height());
    if (clipRect.isEmpty()) return true;
    const double points = weight == LineWeight::kThick ? 0.75 : 0.25;
    const double width = std::max(1.0, points * writer_.resolution() / 72.0);
    painter_.setClipRect(clipRect);
    painter_.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::SquareCap));
    painter_.drawLine(x1, y1, x2, y2);
    return Printing();
  }

  // The page is ended at once, but the next one starts only when something
  // is drawn on it: the job's last page end adds no empty page.
  bool EndPage() override {
    if (!Printing() || !StartPendingPage()) return false;
    pageEnded_ = true;
    return true;
  }

  bool StartDoc(const std::string& documentName) override {
    documentName_ = FromWindows1252(documentName);
    writer_.setTitle(documentName_);
    writer_.setCreator(QString::fromLatin1(kProductName));
    if (!painter_.begin(&writer_)) {
      failure_ = "the PDF document cannot be started";
      return false;
    }
    painter_.setFont(font_);
    return true;
  }

  bool EndDoc() override {
    if (!Printing()) return false;
    painter_.end();
    finished_ = true;
    if (!output_->Deliver(documentName_, failure_)) {
      output_->Discard();
      return false;
    }
    return true;
  }

  void AbandonDoc() override {
    if (painter_.isActive()) painter_.end();
    output_->Discard();
    finished_ = true;
  }

  std::string FailureReason() const override { return failure_; }

 private:
  // The writer takes the printer's page layout and resolution before the
  // font is matched to it.
  static QPdfWriter& Writer(QPdfWriter& writer, const QPrinter& printer) {
    writer.setResolution(printer.resolution());
    writer.setPageLayout(printer.pageLayout());
    return writer;
  }
  // Painting goes on while the painter is active and every write of the
  // work file so far went through.
  bool Printing() {
    if (output_->work().failed() && failure_.empty())
      failure_ = "the file cannot be written: " + output_->work().failure();
    return painter_.isActive() && failure_.empty();
  }
  bool StartPendingPage() {
    if (!pageEnded_) return true;
    pageEnded_ = false;
    return writer_.newPage();
  }

  std::unique_ptr<PrintOutput> output_;
  WorkFileDevice device_;
  QPdfWriter writer_;
  QFont font_;
  QFontMetrics metrics_;
  QPainter painter_;
  QString documentName_;
  std::string failure_;
  bool pageEnded_ = false;
  bool finished_ = false;
};

}  // namespace

std::unique_ptr<PrinterDevice> OpenPrinterDevice(const PrinterEntry& printer,
                                                 const QString& pdfFile, std::string& failure) {
  std::unique_ptr<QPrinter> device = MakePrinter(printer);
  if (!device) {
    failure = "the printing system does not offer this printer now (" + LastCupsError() + ")";
    return nullptr;
  }
  if (printer.driver == kPdfFileDriver) {
    if (pdfFile.isEmpty()) {
      failure = "no file was named";
      return nullptr;
    }
    auto output = std::make_unique<PdfFileOutput>(pdfFile);
    if (!output->Open(failure)) return nullptr;
    return std::make_unique<QtPrinterDevice>(*device, std::move(output));
  }
  auto output = std::make_unique<QueueOutput>(printer.name, JobPageOptions(device->pageLayout()));
  if (!output->Open(failure)) return nullptr;
  return std::make_unique<QtPrinterDevice>(*device, std::move(output));
}

}  // namespace vernmark
