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
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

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
#include "table_reporter.h"
#include "tournament/current_tournament.h"

namespace vernmark::bench {
namespace {

// The sizes of the field: a club's and two large ones. Each change is
// compared with the same change at the first size.
constexpr std::int64_t kChooserSizes[] = {20, 2000, 10000};
// The goals: at 2,000 players at most 2 times the cost at 20, at 10,000 at
// most 4 times.
const std::map<std::int64_t, double> kRatioGoals = {{2000, 2.0}, {10000, 4.0}};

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
    QListWidget& list = *combo->list();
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
  const std::pair<const char*, void (*)(benchmark::State&)> changes[] = {
      {"Qt chooser: player add", PlayerAdd},
      {"Qt chooser: player edit", PlayerEdit},
      {"Qt chooser: player delete", PlayerDelete},
  };
  for (const auto& [name, function] : changes) {
    auto* benchmark = benchmark::RegisterBenchmark(name, function);
    for (const std::int64_t n : kChooserSizes) benchmark->Arg(n);
    benchmark->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.2)->Repetitions(5);
  }
}

// The table of the chooser: each change's median at each size, its ratio
// to the same change at the first size and the goal for that ratio.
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
          stderr, "  %-28s %6s  %s\n", operation.c_str(), run.run_name.args.c_str(),
          figure.error.empty() ? Duration(figure.milliseconds).c_str() : figure.error.c_str());
    }
  }

  void Finalize() override {
    bool allMet = true;
    std::printf("%-28s %6s %10s %10s %7s %6s  %s\n", "operation", "n", "median", "at 20", "ratio",
                "goal", "");
    for (const std::string& operation : operations_) {
      const auto& sizes = figures_[operation];
      const auto base = sizes.find(kChooserSizes[0]);
      const bool hasBase = base != sizes.end() && base->second.error.empty();
      // The sizes measured and every size with a goal, in order.
      std::set<std::int64_t> all;
      for (const auto& [n, figure] : sizes) all.insert(n);
      for (const auto& [n, ratio] : kRatioGoals) all.insert(n);
      for (const std::int64_t n : all) {
        const auto found = sizes.find(n);
        const auto goal = kRatioGoals.find(n);
        if (found == sizes.end()) {
          allMet = false;
          std::printf("%-28s %6lld %10s %10s %7s %5.0fx  %s\n", operation.c_str(),
                      static_cast<long long>(n), "-", "-", "-", goal->second, "not run");
          continue;
        }
        const Figure& figure = found->second;
        if (!figure.error.empty()) {
          allMet = false;
          std::printf("%-28s %6lld  failed: %s\n", operation.c_str(), static_cast<long long>(n),
                      figure.error.c_str());
          continue;
        }
        std::string baseText, ratioText, goalText, verdict;
        if (hasBase && n != base->first) {
          baseText = Duration(base->second.milliseconds);
          const double ratio = figure.milliseconds / base->second.milliseconds;
          ratioText = Format("%.1f", ratio);
          if (goal != kRatioGoals.end()) {
            goalText = Format("%.0fx", goal->second);
            const bool met = ratio <= goal->second;
            verdict = met ? "met" : "MISSED";
            allMet = allMet && met;
          }
        } else if (goal != kRatioGoals.end()) {
          allMet = false;
        }
        std::printf("%-28s %6lld %10s %10s %7s %6s  %s\n", operation.c_str(),
                    static_cast<long long>(n), Duration(figure.milliseconds).c_str(),
                    baseText.c_str(), ratioText.c_str(), goalText.c_str(), verdict.c_str());
      }
    }
    std::printf("%s\n", allMet ? "Every goal was met." : "Some goals were not met.");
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

  std::vector<std::string> operations_;
  std::map<std::string, std::map<std::int64_t, Figure>> figures_;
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
