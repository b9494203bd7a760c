// vernmark-qt-bench: the player chooser on screen, on Qt's offscreen
// platform, from OK of the editor to the list refilled: the steps of
// vernmark-bench's player add, edit and delete and then the chooser's Qt
// list filled again, its entries measured so that the list fits its widest
// one, and laid out. Takes Google Benchmark's options; see
// docs/performance.md.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>

#include "base/app_context.h"
#include "bench_fields.h"
#include "platform/qt_list_views.h"
#include "editing/selection_controller.h"
#include "editing/selection_mode.h"
#include "platform/qt_dialog_builder.h"
#include "platform/qt_host.h"
#include "platform/qt_simple_combo_box.h"
#include "platform/qt_template_surface.h"
#include "table_reporter.h"

namespace vernmark::bench {
namespace {

// The sizes of the field: a club's and two large ones.
constexpr std::int64_t kChooserSizes[] = {20, 2000, 10000};


// The chooser's window as its controller sees it: the Qt list of combo box
// 1131; the texts on the window are left as the template has them.
class ChooserView : public SelectionView {
 public:
  explicit ChooserView(QListWidget& list) : list_(list) {}

  void Clear() override { list_.Clear(); }
  bool Append(const std::string& entry) override { return list_.Append(entry); }
  int SelectedIndex() const override { return list_.SelectedIndex(); }
  void Select(int index) override { list_.Select(index); }
  void SetCaption(const std::string&) override {}
  void SetControlText(int, const std::string&) override {}

 private:
  ListWidgetView list_;
};

// As in vernmark-bench: the name typed sorts among the first entries, the
// entry edited or deleted is at two thirds of the list.
void ChooserChange(benchmark::State& state, Change change) {
  const auto players = static_cast<std::int32_t>(state.range(0));
  const Bytes& field = FieldBytes(players);
  const std::int32_t expected = players + (change == Change::kAdd      ? 1
                                           : change == Change::kDelete ? -1
                                                                       : 0);
  TypingEditors editors;
  editors.firstName = "Alex";
  editors.lastName = "Baird";
  IterationTimer timer;
  for (auto _ : state) {
    ResetWorkingFile(field);
    App().rememberedFlight = 0;
    App().rememberedGroup = 0;
    auto dialog =
        BuildDialog(QString::fromLatin1(SelectionModeTable(kSelectPlayers).templateName), nullptr);
    if (!CheckRun(state, dialog != nullptr, "the chooser's template is missing")) break;
    QListWidget& list = *ControlAs<SimpleComboBox>(dialog.get(), kSelectionList)->list();
    ChooserView view(list);
    SelectionController chooser(kSelectPlayers, HandleOf(dialog.get()), view, editors);
    dialog->show();
    chooser.Open();
    QCoreApplication::processEvents();
    view.Select(static_cast<int>(players * 2 / 3));
    Host().clear();
    timer.Start();
    MakeChange(chooser, change);
    QCoreApplication::processEvents();  // the list's layout, deferred until the loop runs
    timer.Stop(state);
    if (!CheckRun(state, list.count() == expected, "the list does not show the change")) break;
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

}  // namespace
}  // namespace vernmark::bench

int main(int argc, char** argv) {
  using namespace vernmark::bench;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

  ProgramDirectory directory;
  RegisterChooserBenchmarks();
  std::printf("vernmark-qt-bench: the chooser on the %s platform, medians of 5 runs\n",
              qPrintable(QGuiApplication::platformName()));
  std::fflush(stdout);
  TableReporter table({});
  benchmark::RunSpecifiedBenchmarks(&table);
  benchmark::Shutdown();
  return 0;
}
