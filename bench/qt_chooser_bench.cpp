// vernmark-qt-bench: the player chooser as the user waits for it, on Qt's
// offscreen platform. The chooser and the player editor are the program's
// own dialogs, built from their templates and run as the main window runs
// them (RunSelectionDialog with the Qt editors, the Qt host's message
// boxes, the dialogs' key filter). An add or edit is timed from the Return
// key pressed in the player editor, filled in as a user fills it, a delete
// from Yes clicked in the question box, until the chooser's window has
// handled every event that followed (the editor or box gone, the record
// written, the kind sorted, the list refilled, fitted, laid out and
// painted) and has been painted whole once more. Takes Google Benchmark's
// options; see docs/performance.md.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/app_context.h"
#include "base/memory_reuse.h"
#include "bench_fields.h"
#include "editing/player_editor.h"
#include "editing/qt_editor_runner.h"
#include "editing/qt_selection_dialog.h"
#include "editing/selection_mode.h"
#include "platform/qt_host.h"
#include "platform/qt_key_filter.h"
#include "platform/qt_simple_combo_box.h"
#include "platform/qt_template_surface.h"
#include "printing/print_job.h"
#include "printing/printer_list.h"
#include "printing/qt_printer_device.h"
#include "reports/player_cards_report.h"
#include "table_reporter.h"
#include "tournament/current_tournament.h"

namespace vernmark::bench {
namespace {

// The sizes of the field: a club's and two large ones. Each change is
// compared with the same change at the first size.
constexpr std::int64_t kChooserSizes[] = {20, 2000, 10000};

constexpr const char* kOpenPlayers = "Qt chooser: open Edit Players";
constexpr const char* kOpenScores = "Qt chooser: open Edit Scores";
constexpr const char* kEditByReturn = "Qt chooser: Edit by Return";
constexpr const char* kEditByMnemonic = "Qt chooser: Edit by Alt+E";
constexpr const char* kPlayerAdd = "Qt chooser: player add";
constexpr const char* kPlayerEdit = "Qt chooser: player edit";
constexpr const char* kPlayerDelete = "Qt chooser: player delete";
constexpr const char* kCardsToPdf = "cards of n players to PDF";
constexpr const char* kFloorWrite = "floor: write n-player file";
constexpr const char* kFloorRepaint = "floor: repaint the list";

bool IsFloor(const std::string& operation) {
  return operation.rfind("floor:", 0) == 0;
}

// The goals against the same operation at 20 players: opening at 10,000
// players within 2 times; a change at 2,000 within 2 times, at 10,000
// within 4 times.
std::map<std::int64_t, double> RatioGoals(const std::string& operation) {
  if (operation == kOpenPlayers || operation == kOpenScores) return {{10000, 2.0}};
  if (IsFloor(operation) || operation == kCardsToPdf || operation == kEditByReturn ||
      operation == kEditByMnemonic)
    return {};
  return {{2000, 2.0}, {10000, 4.0}};
}

// The goals against the floor, writing the working file once and
// repainting the list once: an add or edit at 10,000 players within 1.5
// times.
std::map<std::int64_t, double> FloorGoals(const std::string& operation) {
  if (operation == kPlayerAdd || operation == kPlayerEdit) return {{10000, 1.5}};
  return {};
}

// Runs the action on the next modal dialog or box that opens after the one
// active now, from that widget's own event loop, after the work it queued
// for itself on opening (the fill of its lists). Ends with the object, so
// that a widget that never opens leaves nothing waiting.
class WhenModalOpens {
 public:
  explicit WhenModalOpens(std::function<void(QWidget*)> action)
      : action_(std::make_shared<std::function<void(QWidget*)>>(std::move(action))) {
    Poll(QApplication::activeModalWidget(), action_);
  }
  WhenModalOpens(const WhenModalOpens&) = delete;
  WhenModalOpens& operator=(const WhenModalOpens&) = delete;

 private:
  using Action = std::shared_ptr<std::function<void(QWidget*)>>;

  static void Poll(QPointer<QWidget> before, std::weak_ptr<std::function<void(QWidget*)>> weak) {
    QTimer::singleShot(0, qApp, [before, weak] {
      const Action action = weak.lock();
      if (!action) return;
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr || modal == before || !modal->isVisible()) {
        Poll(before, weak);
        return;
      }
      // Queued behind what the widget queued before it ran its loop.
      QMetaObject::invokeMethod(
          modal,
          [modal, weak] {
            if (const Action act = weak.lock()) (*act)(modal);
          },
          Qt::QueuedConnection);
    });
  }

  Action action_;
};

// Handles every event waiting and every event that handling it brings, as
// the event loop does before the window stops changing.
void HandleEventsUntilIdle() {
  QEventLoop loop;
  for (int round = 0; round < 10000 && loop.processEvents(QEventLoop::AllEvents); ++round) {
  }
}

// The key goes to the field with the focus, which passes it on to the
// dialog's default button, OK.
void PressReturn(QWidget* dialog) {
  QWidget* target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
}

bool Click(QWidget* dialog, int buttonId) {
  auto* button = ControlAs<QAbstractButton>(dialog, buttonId);
  if (button == nullptr) return false;
  button->click();
  return true;
}

std::string TextOf(QWidget* modal) {
  if (auto* box = qobject_cast<QMessageBox*>(modal))
    return "unexpected box: " + box->text().toStdString();
  return "unexpected dialog: " + modal->windowTitle().toStdString();
}

// One timed change of the chooser, from opening it to its end.
class ChooserRun {
 public:
  ChooserRun(Change change, std::int32_t players) : change_(change), players_(players) {}

  // Opens the chooser over the working file and makes the change; false
  // with failure() told when something did not go as a user's change goes.
  bool Run(QtEditorRunner& editors) {
    failure_.clear();
    timed_ = false;
    const WhenModalOpens chooser([this](QWidget* dialog) { ActOnChooser(dialog); });
    RunSelectionDialog(nullptr, kSelectPlayers, editors, CurrentTournament().header);
    if (failure_.empty() && !timed_) failure_ = "the chooser did not open";
    return failure_.empty();
  }

  double seconds() const { return std::chrono::duration<double>(stop_ - start_).count(); }
  const std::string& failure() const { return failure_; }

 private:
  void Fail(std::string what) {
    if (failure_.empty()) failure_ = std::move(what);
  }

  // The entry edited or deleted is at two thirds of the list, as in
  // vernmark-bench; the name typed sorts among the first entries.
  void ActOnChooser(QWidget* dialog) {
    auto* combo = ControlAs<SimpleComboBox>(dialog, kSelectionList);
    if (combo == nullptr || combo->list()->count() != players_) {
      Fail("the chooser does not list the field");
      qobject_cast<QDialog*>(dialog)->reject();
      return;
    }
    auto& list = *combo->list();
    list.setCurrentRow(players_ * 2 / 3, QItemSelectionModel::ClearAndSelect);
    HandleEventsUntilIdle();
    {
      const WhenModalOpens next([this](QWidget* modal) {
        if (change_ == Change::kDelete) {
          AnswerYes(modal);
        } else {
          TypeAndPressReturn(modal);
        }
      });
      const int button = change_ == Change::kAdd    ? kSelectionNewButton
                         : change_ == Change::kEdit ? kSelectionEditButton
                                                    : kSelectionDeleteButton;
      if (!Click(dialog, button)) Fail("the chooser's button is missing");
    }
    // The change and its refill ran within the click; what they left to
    // the event loop (the editor's or box's end, the list's layout, the
    // painting) follows, then the whole window is painted.
    HandleEventsUntilIdle();
    dialog->repaint();
    stop_ = std::chrono::steady_clock::now();
    const int expected = players_ + (change_ == Change::kAdd      ? 1
                                     : change_ == Change::kDelete ? -1
                                                                  : 0);
    if (timed_ && list.count() != expected) Fail("the list does not show the change");
    if (!timed_) Fail("the change was not made");
    qobject_cast<QDialog*>(dialog)->reject();  // Close
  }

  void TypeAndPressReturn(QWidget* modal) {
    auto* first = ControlAs<QLineEdit>(modal, kPlayerFirstNameEdit);
    auto* last = ControlAs<QLineEdit>(modal, kPlayerLastNameEdit);
    auto* handicap = ControlAs<QLineEdit>(modal, kPlayerHandicapEdit);
    auto* flights = ControlAs<QComboBox>(modal, kPlayerFlightList);
    auto* groups = ControlAs<QComboBox>(modal, kPlayerGroupList);
    if (!first || !last || !handicap || !flights || !groups || flights->count() == 0) {
      Fail(TextOf(modal));
      qobject_cast<QDialog*>(modal)->reject();
      return;
    }
    first->setText(QStringLiteral("Alex"));
    last->setText(QStringLiteral("Baird"));
    handicap->setText(QStringLiteral("12"));
    if (flights->currentIndex() < 0) flights->setCurrentIndex(0);
    if (groups->currentIndex() < 0) groups->setCurrentIndex(0);
    first->setFocus();
    HandleEventsUntilIdle();
    const QPointer<QWidget> editor = modal;
    start_ = std::chrono::steady_clock::now();
    timed_ = true;
    PressReturn(modal);
    if (editor && editor->isVisible()) {
      Fail("the player editor stayed open after Return");
      qobject_cast<QDialog*>(modal)->reject();
    }
  }

  void AnswerYes(QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    QAbstractButton* yes = box ? box->button(QMessageBox::Yes) : nullptr;
    if (yes == nullptr) {
      Fail(TextOf(modal));
      if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
      return;
    }
    HandleEventsUntilIdle();
    start_ = std::chrono::steady_clock::now();
    timed_ = true;
    yes->click();
  }

  Change change_;
  std::int32_t players_;
  bool timed_ = false;
  std::string failure_;
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point stop_;
};

// Opening the chooser as the main window's Edit Players or Edit Scores
// does: from RunSelectionDialog until the window, its list filled, has
// handled every event that followed (shown, laid out, fitted, painted) and
// has been painted whole once more.
class ChooserOpening {
 public:
  ChooserOpening(SelectionMode mode, std::int32_t players) : mode_(mode), players_(players) {}

  bool Run(QtEditorRunner& editors) {
    failure_.clear();
    opened_ = false;
    const WhenModalOpens chooser([this](QWidget* dialog) { Look(dialog); });
    start_ = std::chrono::steady_clock::now();
    RunSelectionDialog(nullptr, mode_, editors, CurrentTournament().header);
    if (failure_.empty() && !opened_) failure_ = "the chooser did not open";
    return failure_.empty();
  }

  double seconds() const { return std::chrono::duration<double>(stop_ - start_).count(); }
  const std::string& failure() const { return failure_; }

 private:
  void Look(QWidget* dialog) {
    HandleEventsUntilIdle();
    dialog->repaint();
    stop_ = std::chrono::steady_clock::now();
    opened_ = true;
    auto* combo = ControlAs<SimpleComboBox>(dialog, kSelectionList);
    if (combo == nullptr || combo->list()->count() != players_)
      failure_ = "the chooser does not list the field";
    qobject_cast<QDialog*>(dialog)->reject();  // Close
  }

  SelectionMode mode_;
  std::int32_t players_;
  bool opened_ = false;
  std::string failure_;
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point stop_;
};

// The chooser's Edit by its mnemonic (Alt+E) or by Return in the list, on
// the entry at two thirds of the list: from the key until the player
// editor, its lists filled, has handled every event that followed.
class EditByKey {
 public:
  EditByKey(bool mnemonic, std::int32_t players) : mnemonic_(mnemonic), players_(players) {}

  bool Run(QtEditorRunner& editors) {
    failure_.clear();
    opened_ = false;
    const WhenModalOpens chooser([this](QWidget* dialog) { Press(dialog); });
    RunSelectionDialog(nullptr, kSelectPlayers, editors, CurrentTournament().header);
    if (failure_.empty() && !opened_) failure_ = "the player editor did not open";
    return failure_.empty();
  }

  double seconds() const { return std::chrono::duration<double>(stop_ - start_).count(); }
  const std::string& failure() const { return failure_; }

 private:
  void Press(QWidget* dialog) {
    auto* combo = ControlAs<SimpleComboBox>(dialog, kSelectionList);
    if (combo == nullptr || combo->list()->count() != players_) {
      failure_ = "the chooser does not list the field";
      qobject_cast<QDialog*>(dialog)->reject();
      return;
    }
    auto& list = *combo->list();
    list.setCurrentRow(players_ * 2 / 3, QItemSelectionModel::ClearAndSelect);
    list.setFocus();
    HandleEventsUntilIdle();
    {
      const WhenModalOpens editor([this](QWidget* modal) {
        stop_ = std::chrono::steady_clock::now();
        opened_ = true;
        qobject_cast<QDialog*>(modal)->reject();
      });
      start_ = std::chrono::steady_clock::now();
      if (mnemonic_) {
        QTest::keyClick(dialog, Qt::Key_E, Qt::AltModifier);
      } else {
        QTest::keyClick(&list, Qt::Key_Return);
      }
      // Qt's animated click opens the editor only after its 100 ms.
      for (int wait = 0; !opened_ && wait < 1000; ++wait) {
        HandleEventsUntilIdle();
        if (!opened_) QThread::msleep(1);
      }
    }
    HandleEventsUntilIdle();
    qobject_cast<QDialog*>(dialog)->reject();  // Close
  }

  bool mnemonic_;
  std::int32_t players_;
  bool opened_ = false;
  std::string failure_;
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point stop_;
};

void EditBy(benchmark::State& state, bool mnemonic) {
  const auto players = static_cast<std::int32_t>(state.range(0));
  const Bytes& field = FieldBytes(players);
  QtEditorRunner editors(CurrentTournament());
  EditByKey run(mnemonic, players);
  for (auto _ : state) {
    ResetWorkingFile(field);
    if (!run.Run(editors)) {
      state.SkipWithError(run.failure().c_str());
      break;
    }
    state.SetIterationTime(run.seconds());
  }
}

void EditByMnemonic(benchmark::State& state) {
  EditBy(state, true);
}
void EditByReturn(benchmark::State& state) {
  EditBy(state, false);
}

void OpenChooser(benchmark::State& state, SelectionMode mode) {
  const auto players = static_cast<std::int32_t>(state.range(0));
  const Bytes& field = FieldBytes(players);
  QtEditorRunner editors(CurrentTournament());
  ChooserOpening run(mode, players);
  for (auto _ : state) {
    ResetWorkingFile(field);
    if (!run.Run(editors)) {
      state.SkipWithError(run.failure().c_str());
      break;
    }
    state.SetIterationTime(run.seconds());
  }
}

void OpenEditPlayers(benchmark::State& state) {
  OpenChooser(state, kSelectPlayers);
}
void OpenEditScores(benchmark::State& state) {
  OpenChooser(state, kSelectPlayerScores);
}

void ChooserChange(benchmark::State& state, Change change) {
  const auto players = static_cast<std::int32_t>(state.range(0));
  const Bytes& field = FieldBytes(players);
  QtEditorRunner editors(CurrentTournament());
  ChooserRun run(change, players);
  for (auto _ : state) {
    ResetWorkingFile(field);
    CurrentTournament().remembered.flightId = 0;
    CurrentTournament().remembered.groupId = 0;
    if (!run.Run(editors)) {
      state.SkipWithError(run.failure().c_str());
      break;
    }
    state.SetIterationTime(run.seconds());
  }
}

// The first floor: the working file's bytes written once into a file of
// their own, as the write of vernmark-bench's floor of one read and one
// write.
void WriteField(benchmark::State& state) {
  const Bytes& field = FieldBytes(static_cast<std::int32_t>(state.range(0)));
  const std::string path = App().tempDirectory + "floor.TMP";
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    FloorWrite(path, field);
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  RemoveFile(path);
}

// The second floor: the chooser's list of the field, open and idle,
// painted once more (list->repaint()).
void RepaintList(benchmark::State& state) {
  const auto players = static_cast<std::int32_t>(state.range(0));
  ResetWorkingFile(FieldBytes(players));
  QtEditorRunner editors(CurrentTournament());
  std::string failure;
  const WhenModalOpens chooser([&](QWidget* dialog) {
    auto* combo = ControlAs<SimpleComboBox>(dialog, kSelectionList);
    if (combo == nullptr || combo->list()->count() != players) {
      failure = "the chooser does not list the field";
    } else {
      HandleEventsUntilIdle();
      for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        combo->list()->repaint();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
      }
    }
    qobject_cast<QDialog*>(dialog)->reject();
  });
  RunSelectionDialog(nullptr, kSelectPlayers, editors, CurrentTournament().header);
  if (!failure.empty()) state.SkipWithError(failure.c_str());
}

// The print job's surroundings as the preview's are, without the preview:
// the "PDF File" printer writing to one file, and between pages the events
// handled as the window's job handles them (the cancel box's clicks).
class PdfJobPlatform : public PrintJobPlatform {
 public:
  explicit PdfJobPlatform(QString path) : path_(std::move(path)) {}

  std::unique_ptr<PrinterDevice> SelectPrinter() override {
    return OpenPrinterDevice(PdfFilePrinter(), path_, failure_);
  }
  void RepaintPreview() override {}
  void EnablePreview(bool) override {}
  bool CreateCancelBox(const std::string&) override { return false; }
  void DestroyCancelBox() override {}
  void ProcessPendingEvents() override { QCoreApplication::processEvents(); }
  std::string DocumentName() override { return "Vernmark - Bench Open"; }
  void ShowPrintFailure(const std::string& reason) override { failure_ = reason; }

  const std::string& failure() const { return failure_; }

 private:
  QString path_;
  std::string failure_;
};

// Every player's card printed to a PDF file: the report built as the
// preview builds it (not timed), then the print job from its start to the
// file in place.
void CardsToPdf(benchmark::State& state) {
  const auto players = static_cast<std::int32_t>(state.range(0));
  const Bytes& field = ChosenFieldBytes(players);
  const std::string path = App().tempDirectory + "cards.pdf";
  for (auto _ : state) {
    ResetWorkingFile(field);
    PlayerCardsReport report(CurrentTournament().header);
    BenchPreviewWindow window;
    ReportPreview preview(report, window);
    preview.Open();
    preview.Build();
    PdfJobPlatform platform(QString::fromStdString(path));
    const auto start = std::chrono::steady_clock::now();
    PrintReport(platform, report);
    const auto stop = std::chrono::steady_clock::now();
    preview.Close();
    const bool printed = std::filesystem::exists(path);
    RemoveFile(path);
    if (!printed) {
      state.SkipWithError(platform.failure().empty() ? "no PDF was written"
                                                     : platform.failure().c_str());
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
  }
}

void PlayerAdd(benchmark::State& state) {
  ChooserChange(state, Change::kAdd);
}
void PlayerEdit(benchmark::State& state) {
  ChooserChange(state, Change::kEdit);
}
void PlayerDelete(benchmark::State& state) {
  ChooserChange(state, Change::kDelete);
}

void RegisterChooserBenchmarks() {
  const std::pair<const char*, void (*)(benchmark::State&)> runs[] = {
      {kFloorWrite, WriteField},       {kFloorRepaint, RepaintList},
      {kOpenPlayers, OpenEditPlayers}, {kOpenScores, OpenEditScores},
      {kEditByReturn, EditByReturn},   {kEditByMnemonic, EditByMnemonic},
      {kPlayerAdd, PlayerAdd},         {kPlayerEdit, PlayerEdit},
      {kPlayerDelete, PlayerDelete},
  };
  for (const auto& [name, function] : runs) {
    auto* benchmark = benchmark::RegisterBenchmark(name, function);
    for (const std::int64_t n : kChooserSizes) benchmark->Arg(n);
    benchmark->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.2)->Repetitions(5);
  }
  // A page a card: at 10,000 players a few seconds a job, so one job a run.
  auto* cards = benchmark::RegisterBenchmark(kCardsToPdf, CardsToPdf);
  for (const std::int64_t n : kChooserSizes) cards->Arg(n);
  cards->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
}

// The tables of the chooser: each operation's median at each size, its
// ratio to the same operation at the first size and the goal for that
// ratio; then the add and the edit against the floor of the same size.
class ChooserTable : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      if (!median && !single && !run.error_occurred) continue;
      const std::string operation = run.run_name.function_name;
      if (figures_.find(operation) == figures_.end()) operations_.push_back(operation);
      Figure& figure = figures_[operation][std::stoll(run.run_name.args)];
      if (run.error_occurred) {
        figure.error = run.error_message;
      } else {
        figure.milliseconds = Milliseconds(run);
      }
      std::fprintf(
          stderr, "  %-30s %6s  %s\n", operation.c_str(), run.run_name.args.c_str(),
          figure.error.empty() ? Duration(figure.milliseconds).c_str() : figure.error.c_str());
    }
  }

  void Finalize() override {
    PrintAgainstTwenty();
    PrintAgainstFloor();
    PrintMnemonicAgainstReturn();
    std::printf("%s\n", allMet_ ? "Every goal was met." : "Some goals were not met.");
    std::fflush(stdout);
  }

 private:
  struct Figure {
    double milliseconds = 0;
    std::string error;
  };

  static std::string Format(const char* format, double value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
  }

  // The figure, or null when it was not run or failed.
  const Figure* Find(const std::string& operation, std::int64_t n) const {
    const auto sizes = figures_.find(operation);
    if (sizes == figures_.end()) return nullptr;
    const auto found = sizes->second.find(n);
    if (found == sizes->second.end() || !found->second.error.empty()) return nullptr;
    return &found->second;
  }

  void PrintAgainstTwenty() {
    std::printf("%-30s %6s %10s %10s %7s %6s  %s\n", "operation", "n", "median", "at 20", "ratio",
                "goal", "");
    for (const std::string& operation : operations_) {
      const auto& sizes = figures_[operation];
      const std::map<std::int64_t, double> goals = RatioGoals(operation);
      const Figure* base = Find(operation, kChooserSizes[0]);
      // The sizes measured and every size with a goal, in order.
      std::set<std::int64_t> all;
      for (const auto& [n, figure] : sizes) all.insert(n);
      for (const auto& [n, ratio] : goals) all.insert(n);
      for (const std::int64_t n : all) {
        const auto found = sizes.find(n);
        const auto goal = goals.find(n);
        if (found == sizes.end()) {
          allMet_ = false;
          std::printf("%-30s %6lld %10s %10s %7s %5.0fx  %s\n", operation.c_str(),
                      static_cast<long long>(n), "-", "-", "-", goal->second, "not run");
          continue;
        }
        const Figure& figure = found->second;
        if (!figure.error.empty()) {
          allMet_ = false;
          std::printf("%-30s %6lld  failed: %s\n", operation.c_str(), static_cast<long long>(n),
                      figure.error.c_str());
          continue;
        }
        std::string baseText, ratioText, goalText, verdict;
        if (base != nullptr && n != kChooserSizes[0] && !IsFloor(operation)) {
          baseText = Duration(base->milliseconds);
          const double ratio = figure.milliseconds / base->milliseconds;
          ratioText = Format("%.1f", ratio);
          if (goal != goals.end()) {
            goalText = Format("%.0fx", goal->second);
            const bool met = ratio <= goal->second;
            verdict = met ? "met" : "MISSED";
            allMet_ = allMet_ && met;
          }
        } else if (goal != goals.end()) {
          allMet_ = false;
        }
        std::printf("%-30s %6lld %10s %10s %7s %6s  %s\n", operation.c_str(),
                    static_cast<long long>(n), Duration(figure.milliseconds).c_str(),
                    baseText.c_str(), ratioText.c_str(), goalText.c_str(), verdict.c_str());
      }
    }
  }

  // The floor of a size: the working file written once and the list
  // repainted once.
  void PrintAgainstFloor() {
    bool header = false;
    for (const std::string& operation : operations_) {
      const std::map<std::int64_t, double> goals = FloorGoals(operation);
      if (goals.empty()) continue;
      if (!header) {
        std::printf("%-30s %6s %10s %10s %7s %6s  %s\n", "against the floor", "n", "median",
                    "floor", "ratio", "goal", "");
        header = true;
      }
      for (const std::int64_t n : kChooserSizes) {
        const Figure* figure = Find(operation, n);
        const Figure* write = Find(kFloorWrite, n);
        const Figure* repaint = Find(kFloorRepaint, n);
        const auto goal = goals.find(n);
        if (figure == nullptr || write == nullptr || repaint == nullptr) {
          if (goal != goals.end()) {
            allMet_ = false;
            std::printf("%-30s %6lld %10s %10s %7s %5.1fx  %s\n", operation.c_str(),
                        static_cast<long long>(n), "-", "-", "-", goal->second, "not run");
          }
          continue;
        }
        const double floor = write->milliseconds + repaint->milliseconds;
        const double ratio = figure->milliseconds / floor;
        std::string goalText, verdict;
        if (goal != goals.end()) {
          goalText = Format("%.1fx", goal->second);
          const bool met = ratio <= goal->second;
          verdict = met ? "met" : "MISSED";
          allMet_ = allMet_ && met;
        }
        std::printf("%-30s %6lld %10s %10s %7.1f %6s  %s\n", operation.c_str(),
                    static_cast<long long>(n), Duration(figure->milliseconds).c_str(),
                    Duration(floor).c_str(), ratio, goalText.c_str(), verdict.c_str());
      }
    }
  }

  // A mnemonic acts at once: Edit by Alt+E within 1.5 times Edit by
  // Return at every size (Qt's animated click adds 100 ms).
  void PrintMnemonicAgainstReturn() {
    constexpr double kGoal = 1.5;
    if (figures_.find(kEditByMnemonic) == figures_.end()) return;
    std::printf("%-30s %6s %10s %10s %7s %6s  %s\n", "against Edit by Return", "n", "median",
                "Return", "ratio", "goal", "");
    for (const std::int64_t n : kChooserSizes) {
      const Figure* mnemonic = Find(kEditByMnemonic, n);
      const Figure* key = Find(kEditByReturn, n);
      if (mnemonic == nullptr || key == nullptr) {
        allMet_ = false;
        std::printf("%-30s %6lld %10s %10s %7s %5.1fx  %s\n", kEditByMnemonic,
                    static_cast<long long>(n), "-", "-", "-", kGoal, "not run");
        continue;
      }
      const double ratio = mnemonic->milliseconds / key->milliseconds;
      const bool met = ratio <= kGoal;
      allMet_ = allMet_ && met;
      std::printf("%-30s %6lld %10s %10s %7.1f %5.1fx  %s\n", kEditByMnemonic,
                  static_cast<long long>(n), Duration(mnemonic->milliseconds).c_str(),
                  Duration(key->milliseconds).c_str(), ratio, kGoal, met ? "met" : "MISSED");
    }
  }

  std::vector<std::string> operations_;
  std::map<std::string, std::map<std::int64_t, Figure>> figures_;
  bool allMet_ = true;
};

}  // namespace
}  // namespace vernmark::bench

int main(int argc, char** argv) {
  using namespace vernmark;
  using namespace vernmark::bench;
  KeepFreedMemoryForReuse();  // as the programs do
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

  ProgramDirectory directory;
  // The window program's host and keys, in place of the benchmarks' host
  // that answers every box itself.
  QtHost host;
  InstallHost(&host);
  DialogKeyFilter keys;
  application.installEventFilter(&keys);

  RegisterChooserBenchmarks();
  std::printf("vernmark-qt-bench: the chooser on the %s platform, medians of 5 runs\n",
              qPrintable(QGuiApplication::platformName()));
  std::fflush(stdout);
  ChooserTable table;
  benchmark::RunSpecifiedBenchmarks(&table);
  benchmark::Shutdown();
  InstallHost(nullptr);
  return 0;
}
