#include "editing/qt_new_round_dialog.h"

#include <QAbstractButton>
#include <QComboBox>

#include "editing/new_round_dialog.h"
#include "platform/dialog_button_ids.h"
#include "platform/qt_control_text.h"
#include "platform/qt_dialog_builder.h"
#include "platform/qt_dialog_run.h"
#include "platform/qt_host.h"
#include "platform/qt_list_views.h"

namespace vernmark {
namespace {

class QtNewRoundView : public NewRoundDialogView {
 public:
  QtNewRoundView(TemplateDialog& dialog, QComboBox& sizes) : dialog_(dialog), sizes_(sizes) {}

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

 private:
  TemplateDialog& dialog_;
  DropDownListView sizes_;
};

}  // namespace

std::string RunNewRoundDialog(QWidget* owner, const NewRoundStart& start) {
  auto built = BuildDialog(QStringLiteral("NEWROUNDDIALOG"), owner);
  if (!built) return {};
  TemplateDialog* window = built.get();
  auto* sizes = ControlAs<QComboBox>(window, kNewRoundGroupSizeList);
  if (sizes == nullptr) return {};
  QtNewRoundView view(*window, *sizes);
  const std::unique_ptr<RandomSource> random = SystemRandomSource();
  NewRoundDialog dialog(HandleOf(window), view, *random, start);
  dialog.Open();
  QObject::connect(window, &TemplateDialog::Command, window, [&](int id) {
    switch (id) {
      case kOkButton:
        if (dialog.Ok()) window->done(1);
        break;
      case kCancelButton:
        window->done(0);
        break;
      case kHelpButton:
        dialog.Help();
        break;
      default:
        dialog.ChoiceChanged();
        break;
    }
  });
  window->exec();
  return dialog.path();
}

}  // namespace vernmark
