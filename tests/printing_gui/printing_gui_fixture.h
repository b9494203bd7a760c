// The surroundings of a print from a report preview: a main window whose
// title names the document, a preview dialog owned by it, a home folder of
// the test's own (with its Documents folder), the answers to the printer
// selection and save dialogs, the page a job lays out, and readers of the
// PDF that a job wrote (poppler's pdfinfo and pdftotext).
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QWidget>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/app_context.h"
#include "drawing/page_layout.h"
#include "printing/print_cancel.h"
#include "printing/printer_selection.h"
#include "printing/printing_fakes.h"
#include "printing/qt_printer_device.h"
#include "printing/qt_printer_setup.h"
#include "support/core_fixture.h"
#include "support/file_dialog_helper.h"
#include "support/modal_helper.h"
#include "tournament/current_tournament.h"
#include "tournament/tournament_record.h"

namespace vernmark::testing {

// What poppler reads from a PDF file.
struct PdfFacts {
  int pages = 0;
  std::string title;
  std::string pageSize;  // "595 x 842 pts (A4)"
};

inline std::string RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(30000) || process.exitCode() != 0) {
    ADD_FAILURE() << program.toStdString()
                  << " failed: " << process.readAllStandardError().toStdString();
    return {};
  }
  return process.readAllStandardOutput().toStdString();
}

inline PdfFacts ReadPdfFacts(const std::string& path) {
  PdfFacts facts;
  const QString info = QString::fromStdString(RunTool("pdfinfo", {QString::fromStdString(path)}));
  for (const QString& line : info.split(u'\n')) {
    const QString value = line.section(u':', 1).trimmed();
    if (line.startsWith(u"Pages:")) facts.pages = value.toInt();
    if (line.startsWith(u"Title:")) facts.title = value.toStdString();
    if (line.startsWith(u"Page size:")) facts.pageSize = value.toStdString();
  }
  return facts;
}

// The text of one page (from 1), laid out as printed.
inline std::string ReadPdfPage(const std::string& path, int page) {
  const QString number = QString::number(page);
  return RunTool("pdftotext",
                 {"-layout", "-f", number, "-l", number, QString::fromStdString(path), "-"});
}

// The lines of a page's text that hold something, without their blanks
// at either end.
inline std::vector<std::string> ReadPdfLines(const std::string& path, int page) {
  std::vector<std::string> lines;
  for (const QString& line : QString::fromStdString(ReadPdfPage(path, page)).split(u'\n')) {
    if (!line.trimmed().isEmpty()) lines.push_back(line.trimmed().toStdString());
  }
  return lines;
}

// The columns of a printed line as pdftotext lays them out: the texts
// between runs of two or more blanks.
inline std::vector<std::string> Columns(const std::string& line) {
  std::vector<std::string> columns;
  for (const QString& column :
       QString::fromStdString(line).split(QRegularExpression(QStringLiteral("\\s{2,}")))) {
    if (!column.trimmed().isEmpty()) columns.push_back(column.trimmed().toStdString());
  }
  return columns;
}

// The words of a printed line: headings are one word each, but their
// columns may lie closer together than two blanks of pdftotext.
inline std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  for (const QString& word : QString::fromStdString(line).split(u' ', Qt::SkipEmptyParts))
    words.push_back(word.toStdString());
  return words;
}

// The page that a job on the printer lays out: its page area and the line
// height of the printer's font, read from a device opened as a job opens
// it (and closed again without printing).
struct JobPage {
  DeviceRect area;
  int lineHeight = 0;
};
inline JobPage PageOfPrinter(const PrinterEntry& printer, const std::string& pdfFile = {}) {
  JobPage page;
  std::string failure;
  std::unique_ptr<PrinterDevice> device =
      OpenPrinterDevice(printer, QString::fromStdString(pdfFile), failure);
  LineMetrics metrics;
  if (!device || !device->GetLineMetrics(metrics)) {
    ADD_FAILURE() << "the printer " << printer.name << " cannot be opened";
    return page;
  }
  page.area = PrintPageArea(device->GetPageSizes(), metrics);
  page.lineHeight = metrics.lineHeight;
  return page;
}

// The pages that a report of this many lines fills when every line counts
// towards the page: (H - 7L) / L + 1 lines on page 1, fewer by the lines of
// the report's head there, and (H - 5L) / L + 1 on every later page.
inline int PagesFor(int lines, const JobPage& page, int headLines = 0) {
  const int h = page.area.height();
  const int l = page.lineHeight;
  const int first = (h - (7 + headLines) * l) / l + 1;
  const int later = (h - 5 * l) / l + 1;
  return lines <= first ? 1 : 1 + (lines - first + later - 1) / later;
}

// On the next printer selection dialog: chooses the entry with the text
// and presses OK; then runs next on the modal dialog that follows.
inline void ChoosePrinterOnNextModal(const QString& entry,
                                     std::function<void(QWidget*)> next = {}) {
  OnNextModal([entry, next](QWidget* dialog) {
    auto* list = ControlAs<QComboBox>(dialog, 1082);
    ASSERT_NE(list, nullptr);
    const int index = list->findText(entry);
    ASSERT_GE(index, 0) << entry.toStdString();
    list->setCurrentIndex(index);
    if (next) OnNextModal(next);
    ClickControl(dialog, 1);
  });
}

// Answers the save dialog with the path (confirming the replacement of
// a file that is there); an empty path cancels it.
inline std::function<void(QWidget*)> SaveAs(const std::string& path, QString* proposed = nullptr) {
  return [path, proposed](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    if (proposed) {
      auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
      ASSERT_NE(name, nullptr);
      *proposed = dialog->directory().filePath(name->text());
    }
    if (path.empty()) {
      dialog->reject();
      return;
    }
    if (QFile::exists(QString::fromStdString(path))) AnswerNextMessageBox(kIdYes);
    AcceptFileInDialog(dialog, path);
  };
}

// For as long as it lives, no file of the process may grow beyond the
// limit: a write past it fails as on a full disk ("File too large").
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*previous_)(int) = nullptr;
};

// The entry of "PDF File" in the printer list.
inline const QString kPdfFileEntry = QStringLiteral(" PDF File  (FILE:)");

// A home folder of the test's own, with its Documents folder, for as long
// as it lives: the save dialog proposes that folder.
class OwnHome {
 public:
  explicit OwnHome(std::string path) : path_(std::move(path)), saved_(qgetenv("HOME")) {
    std::filesystem::create_directories(path_ + "/Documents");
    qputenv("HOME", QByteArray::fromStdString(path_));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(path_ + "/.config"));
  }
  ~OwnHome() {
    qputenv("HOME", saved_);
    qunsetenv("XDG_CONFIG_HOME");
  }
  OwnHome(const OwnHome&) = delete;
  OwnHome& operator=(const OwnHome&) = delete;
  const std::string& path() const { return path_; }
  std::string Documents() const { return path_ + "/Documents/"; }

 private:
  std::string path_;
  QByteArray saved_;
};

class PrintingGuiTest : public CoreTest {
 protected:
  // With ownHome, the test's home folder (for the documents folder) is a
  // folder of its own.
  explicit PrintingGuiTest(bool ownHome = true) : ownHome_(ownHome) {}

  void SetUp() override {
    CoreTest::SetUp();
    if (ownHome_) {
      ownHomeFolder_.emplace(dir_.path() + "home");
      home_ = ownHomeFolder_->path();
    }
    HeaderRecord(CurrentTournament().header).setTournamentName("Spring Open");
    mainWindow_.setWindowTitle("Vernmark - Spring Open");
    App().mainWindow = &mainWindow_;
    preview_ = new QDialog(&mainWindow_);
    preview_->setWindowTitle("Tournament Scores");
    preview_->resize(600, 400);
    mainWindow_.show();
    preview_->show();
  }
  void TearDown() override {
    ownHomeFolder_.reset();
    CoreTest::TearDown();
  }

  std::string Documents() const { return home_ + "/Documents/"; }
  std::string Path(const std::string& name) const { return dir_.path() + name; }

  bool ownHome_;
  std::optional<OwnHome> ownHomeFolder_;
  QWidget mainWindow_;
  QDialog* preview_ = nullptr;  // owned by the main window
  std::string home_;
};

}  // namespace vernmark::testing

namespace vernmark::testing {

// What the screen showed while a job printed.
struct JobScreen {
  bool previewEnabled = true;
  bool boxShown = false;
  bool boxEnabled = false;
  bool boxOwnedByPreview = false;
  bool boxModeless = false;
  QString boxText;
  bool boxTextShownWhole = false;
  bool previewStayedOpen = false;  // closing it (its close box) did nothing
};

// The report's lines begin to print: notes what the screen shows, and
// with cancel on clicks the cancel box's Cancel button as a user does (the
// click waits among the pending events until the job lets it through).
class WatchingReport : public PagedListReport {
 public:
  WatchingReport(int lineCount, QWidget* preview, bool cancel)
      : PagedListReport(lineCount), preview_(preview), cancel_(cancel) {}

  JobScreen seen;

  int PrintLines(ReportDevice& device, const DeviceRect& pageArea, int yStart,
                 int reportWidth) override {
    seen.previewEnabled = preview_->isEnabled();
    seen.previewStayedOpen = !preview_->close() && preview_->isVisible();
    QDialog* box = preview_->findChild<QDialog*>("PRINTCANCELDIALOG");
    if (box != nullptr) {
      seen.boxShown = box->isVisible();
      seen.boxEnabled = box->isEnabled();
      seen.boxOwnedByPreview = box->parentWidget() == preview_;
      seen.boxModeless = box->windowModality() == Qt::NonModal;
      if (auto* text = ControlAs<QLabel>(box, 1083)) {
        seen.boxText = text->text();
        seen.boxTextShownWhole =
            text->fontMetrics().horizontalAdvance(text->text()) <= text->contentsRect().width() &&
            box->rect().contains(text->geometry());
      }
      if (auto* button = ControlAs<QAbstractButton>(box, 2); button && cancel_) PostClick(button);
    }
    return PagedListReport::PrintLines(device, pageArea, yStart, reportWidth);
  }

 private:
  static void PostClick(QWidget* button) {
    const QPointF centre = button->rect().center();
    const QPointF global = button->mapToGlobal(centre);
    QCoreApplication::postEvent(
        button, new QMouseEvent(QEvent::MouseButtonPress, centre, global, Qt::LeftButton,
                                Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(
        button, new QMouseEvent(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier));
  }

  QWidget* preview_;
  bool cancel_;
};

// The cancel box is gone once its deletion has run.
inline bool CancelBoxGone(QWidget* preview) {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QDialog* box = preview->findChild<QDialog*>("PRINTCANCELDIALOG");
  return box == nullptr || !box->isVisible();
}

}  // namespace vernmark::testing
