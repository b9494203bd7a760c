/*
 * Runs the draw dialog modally by joining a Qt window to a toolkit-independent DrawDialog. User
 * actions arrive as control ids or Qt signals and are passed to the DrawDialog, which reads and
 * changes the controls through the view. The view, random source and DrawDialog are locals that
 * the handlers capture by reference, so they have to outlive exec().
 */
#include "editing/qt_draw_dialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "editing/draw_dialog.h"
#include "platform/dialog_button_ids.h"
#include "platform/qt_control_text.h"
#include "platform/qt_dialog_builder.h"
#include "platform/qt_dialog_run.h"
#include "platform/qt_host.h"
#include "platform/qt_list_views.h"

namespace vernmark {
namespace {

// Returned when the dialog cannot be built, lacks one of its two lists, or fails to open.
constexpr int kNotKept = 0;

// Looks controls up by id on each call; an id without a matching button reads as unchecked, and
// setting it does nothing.
class QtDrawView : public DrawDialogView {
 public:
  QtDrawView(TemplateDialog& dialog, QComboBox& sizes, QListWidget& result)
      : dialog_(dialog), sizes_(sizes), result_(result) {}

  bool IsChecked(int id) const override {
    const auto* button = ControlAs<QAbstractButton>(&dialog_, id);
    return button != nullptr && button->isChecked();
  }
  void SetChecked(int id, bool checked) override {
    if (auto* button = ControlAs<QAbstractButton>(&dialog_, id)) button->setChecked(checked);
  }
  void Enable(int id, bool enabled) override {
    if (QWidget* control = ControlById(&dialog_, id)) control->setEnabled(enabled);
  }
  std::string Text(int id) const override { return ControlText(&dialog_, id); }
  void SetText(int id, const std::string& text) override { SetControlText(&dialog_, id, text); }
  void Focus(int id) override { FocusControl(&dialog_, id); }
  ListView& GroupSizeList() override { return sizes_; }
  ListView& ResultList() override { return result_; }

 private:
  TemplateDialog& dialog_;
  DropDownListView sizes_;
  ListWidgetView result_;
};

}  // namespace

int RunDrawDialog(QWidget* owner, const TournamentRecord& header) {
  auto built = BuildDialog(QStringLiteral("DRAWDIALOG"), owner);
  if (!built) return kNotKept;
  TemplateDialog* window = built.get();
  auto* sizes = ControlAs<QComboBox>(window, kDrawGroupSizeList);
  auto* result = ControlAs<QListWidget>(window, kDrawResultList);
  if (sizes == nullptr || result == nullptr) return kNotKept;
  QtDrawView view(*window, *sizes, *result);
  const std::unique_ptr<RandomSource> random = SystemRandomSource();
  DrawDialog draw(HandleOf(window), view, *random, header);

  // Stays false until Open() succeeds, so signals raised while it fills the controls do not reach
  // DrawDialog as user choices.
  bool opened = false;
  RunWhenShown(window, [&] {
    opened = draw.Open();
    if (!opened) window->done(kNotKept);
  });
  QObject::connect(window, &TemplateDialog::Command, window, [&](int id) {
    switch (id) {
      case kOkButton:
        // A refused OK leaves the dialog open.
        if (draw.Ok()) window->done(draw.Result());
        break;
      case kCancelButton:
        // Cancel also returns draw.Result(), not kNotKept, so DrawDialog decides what it yields.
        window->done(draw.Result());
        break;
      case kHelpButton:
        draw.Help();
        break;
      case kDrawAgainButton:
        draw.DrawAgain();
        break;
      default:
        if (opened) draw.ChoiceChanged(id);
        break;
    }
  });
  QObject::connect(sizes, &QComboBox::currentIndexChanged, window, [&] {
    if (opened) draw.ChoiceChanged(kDrawGroupSizeList);
  });
  for (const int id : {kDrawFirstTimeEdit, kDrawIntervalEdit}) {
    if (auto* edit = ControlAs<QLineEdit>(window, id)) {
      // textEdited fires for typing but not for setText, so times written by the program do not
      // count as edits.
      QObject::connect(edit, &QLineEdit::textEdited, window, [&] {
        if (opened) draw.StartEdited();
      });
    }
  }
  return window->exec();
}

}  // namespace vernmark
