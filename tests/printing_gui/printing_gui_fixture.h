// The surroundings of a print from a report preview: a main window whose
// title names the document, a preview dialog owned by it, a home folder of
// the test's own (with its Documents folder), and readers of the PDF that
// a job wrote (poppler's pdfinfo and pdftotext).
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QWidget>
#include <filesystem>
#include <string>

#include "base/app_context.h"
#include "platform/modal_helper.h"
#include "printing/print_cancel.h"
#include "printing/printing_fakes.h"
#include "printing/qt_printer_setup.h"
#include "support/core_fixture.h"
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

class PrintingGuiTest : public CoreTest {
 protected:
  // With ownHome, the test's home folder (for the documents folder) is a
  // folder of its own.
  explicit PrintingGuiTest(bool ownHome = true) : ownHome_(ownHome) {}

  void SetUp() override {
    CoreTest::SetUp();
    if (ownHome_) {
      home_ = dir_.path() + "home";
      std::filesystem::create_directories(home_ + "/Documents");
      savedHome_ = qgetenv("HOME");
      qputenv("HOME", QByteArray::fromStdString(home_));
      qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(home_ + "/.config"));
    }
    HeaderRecord(App().header).setTournamentName("Spring Open");
    mainWindow_.setWindowTitle("Vernmark - Spring Open");
    App().mainWindow = &mainWindow_;
    preview_ = new QDialog(&mainWindow_);
    preview_->setWindowTitle("Tournament Scores");
    preview_->resize(600, 400);
    mainWindow_.show();
    preview_->show();
    PrintJob() = PrintJobState{};
  }
  void TearDown() override {
    ResetPdfFilePageLayout();
    if (ownHome_) {
      qputenv("HOME", savedHome_);
      qunsetenv("XDG_CONFIG_HOME");
    }
    CoreTest::TearDown();
  }

  std::string Documents() const { return home_ + "/Documents/"; }
  std::string Path(const std::string& name) const { return dir_.path() + name; }

  // On the next printer selection dialog: chooses the entry with the text
  // and presses OK; then runs next on the modal dialog that follows.
  static void ChoosePrinterOnNextModal(const QString& entry,
                                       std::function<void(QWidget*)> next = {}) {
    OnNextModal([entry, next](QWidget* dialog) {
      auto* list = ControlAs<QComboBox>(dialog, 1082);
      ASSERT_NE(list, nullptr);
      const int index = list->findText(entry);
      ASSERT_GE(index, 0) << entry.toStdString();
      list->setCurrentIndex(index);
      if (next) OnNextModal(next);
      ControlAs<QAbstractButton>(dialog, 1)->click();
    });
  }

  // Answers the save dialog with the path (confirming the replacement of
  // a file that is there); an empty path cancels it.
  static std::function<void(QWidget*)> SaveAs(const std::string& path,
                                              QString* proposed = nullptr) {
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
      dialog->selectFile(QString::fromStdString(path));
      if (QFile::exists(QString::fromStdString(path))) AnswerNextMessageBox(kIdYes);
      static_cast<QDialog*>(dialog)->accept();
    };
  }

  bool ownHome_;
  QWidget mainWindow_;
  QDialog* preview_ = nullptr;  // owned by the main window
  std::string home_;
  QByteArray savedHome_;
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
