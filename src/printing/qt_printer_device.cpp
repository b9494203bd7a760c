#include "printing/qt_printer_device.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryFile>
#include <limits>

#include <sys/stat.h>

#include <cstdio>

#include "platform/qt_windows1252.h"
#include "printing/cups_queues.h"
#include "printing/print_page_footer.h"
#include "printing/qt_page_options.h"
#include "printing/qt_printer_setup.h"

namespace vernmark {
namespace {

// Where a job is written while it prints, and where it goes once it is
// finished.
class PrintOutput {
 public:
  virtual ~PrintOutput() = default;
  const QString& workFile() const { return workFile_; }
  // The finished work file goes to its place; false when it cannot.
  virtual bool Deliver(const QString& documentName) = 0;
  // Throws the work file away.
  void Discard() { QFile::remove(workFile_); }

 protected:
  // Makes an empty work file of a new name from the pattern (its last
  // "XXXXXX" replaced); false when it cannot be made.
  bool MakeWorkFile(const QString& pattern) {
    QTemporaryFile file(pattern);
    file.setAutoRemove(false);
    if (!file.open()) return false;
    workFile_ = file.fileName();
    return true;
  }

 private:
  QString workFile_;
};

// A CUPS queue: the work file lies in the temporary folder and is sent to
// the queue when the job ends.
class QueueOutput : public PrintOutput {
 public:
  QueueOutput(std::string queue, QueueOptions jobOptions)
      : queue_(std::move(queue)), jobOptions_(std::move(jobOptions)) {}
  bool Open() { return MakeWorkFile(QDir::temp().filePath(QStringLiteral("vernmark-job-XXXXXX"))); }
  bool Deliver(const QString& documentName) override {
    const int job = SubmitPrintFile(queue_, QFile::encodeName(workFile()).toStdString(),
                                    documentName.toStdString(), jobOptions_);
    Discard();
    return job > 0;
  }

 private:
  std::string queue_;
  QueueOptions jobOptions_;
};

// The permissions a new file gets from the user's file mask.
QFileDevice::Permissions NewFilePermissions() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  const mode_t mode = 0666 & ~mask;
  QFileDevice::Permissions permissions;
  if (mode & S_IRUSR) permissions |= QFileDevice::ReadOwner | QFileDevice::ReadUser;
  if (mode & S_IWUSR) permissions |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
  if (mode & S_IRGRP) permissions |= QFileDevice::ReadGroup;
  if (mode & S_IWGRP) permissions |= QFileDevice::WriteGroup;
  if (mode & S_IROTH) permissions |= QFileDevice::ReadOther;
  if (mode & S_IWOTH) permissions |= QFileDevice::WriteOther;
  return permissions;
}

// "PDF File": the work file is a hidden file beside the chosen one and
// takes its name when the job ends, so that the chosen file appears only
// complete (and a file it replaces stays whole until then).
class PdfFileOutput : public PrintOutput {
 public:
  explicit PdfFileOutput(QString target) : target_(std::move(target)) {}
  bool Open() {
    const QFileInfo target(target_);
    return MakeWorkFile(target.dir().filePath(QStringLiteral(".%1.XXXXXX").arg(target.fileName())));
  }
  bool Deliver(const QString&) override {
    const QFileDevice::Permissions permissions =
        QFile::exists(target_) ? QFile::permissions(target_) : NewFilePermissions();
    if (!QFile::setPermissions(workFile(), permissions) ||
        std::rename(QFile::encodeName(workFile()).constData(),
                    QFile::encodeName(target_).constData()) != 0) {
      Discard();
      return false;
    }
    return true;
  }

 private:
  QString target_;
};

class QtPrinterDevice : public PrinterDevice {
 public:
  QtPrinterDevice(std::unique_ptr<QPrinter> printer, std::unique_ptr<PrintOutput> output)
      : printer_(std::move(printer)),
        output_(std::move(output)),
        font_(QFont(), printer_.get()),
        metrics_(font_, printer_.get()) {}
  ~QtPrinterDevice() override {
    if (!finished_) AbandonDoc();
  }

  PageSizes GetPageSizes() override {
    const QSizeF printable = printer_->pageRect(QPrinter::DevicePixel).size();
    const QSizeF physical = printer_->paperRect(QPrinter::DevicePixel).size();
    return {static_cast<int>(printable.width()), static_cast<int>(printable.height()),
            static_cast<int>(physical.width()), static_cast<int>(physical.height())};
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

  // The page is ended at once, but the next one starts only when something
  // is drawn on it: the job's last page end adds no empty page.
  bool EndPage() override {
    if (!Printing() || !StartPendingPage()) return false;
    pageEnded_ = true;
    return true;
  }

  bool StartDoc(const std::string& documentName) override {
    documentName_ = FromWindows1252(documentName);
    printer_->setDocName(documentName_);
    printer_->setCreator(QString::fromLatin1(kProductName));
    printer_->setOutputFileName(output_->workFile());
    if (!painter_.begin(printer_.get())) return false;
    painter_.setFont(font_);
    return true;
  }

  bool EndDoc() override {
    if (!Printing()) return false;
    const bool written = painter_.end() && printer_->printerState() != QPrinter::Error;
    finished_ = true;
    if (!written) {
      output_->Discard();
      return false;
    }
    return output_->Deliver(documentName_);
  }

  void AbandonDoc() override {
    if (painter_.isActive()) painter_.end();
    output_->Discard();
    finished_ = true;
  }

 private:
  bool Printing() const {
    return painter_.isActive() && printer_->printerState() != QPrinter::Error &&
           printer_->printerState() != QPrinter::Aborted;
  }
  bool StartPendingPage() {
    if (!pageEnded_) return true;
    pageEnded_ = false;
    return printer_->newPage();
  }

  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<PrintOutput> output_;
  QFont font_;
  QFontMetrics metrics_;
  QPainter painter_;
  QString documentName_;
  bool pageEnded_ = false;
  bool finished_ = false;
};

}  // namespace

std::unique_ptr<PrinterDevice> OpenPrinterDevice(const PrinterEntry& printer,
                                                 const QString& pdfFile) {
  std::unique_ptr<QPrinter> device = MakePrinter(printer);
  if (!device) return nullptr;
  if (printer.driver == kPdfFileDriver) {
    auto output = std::make_unique<PdfFileOutput>(pdfFile);
    if (pdfFile.isEmpty() || !output->Open()) return nullptr;
    return std::make_unique<QtPrinterDevice>(std::move(device), std::move(output));
  }
  auto output = std::make_unique<QueueOutput>(printer.name, JobPageOptions(device->pageLayout()));
  if (!output->Open()) return nullptr;
  return std::make_unique<QtPrinterDevice>(std::move(device), std::move(output));
}

}  // namespace vernmark
