#include "reports/qt_scorecard_options_dialog.h"

#include <QAbstractButton>

#include "platform/dialog_button_ids.h"
#include "platform/qt_dialog_builder.h"
#include "platform/qt_host.h"
#include "platform/qt_windows1252.h"
#include "reports/scorecard_options.h"

namespace vernmark {
namespace {

constexpr int kCancelled = -1;

class QtCardButtons : public OptionButtons {
 public:
  explicit QtCardButtons(const QWidget& dialog) : dialog_(dialog) {}
  bool IsChecked(int id) const override {
    const auto* button = ControlAs<QAbstractButton>(&dialog_, id);
    return button != nullptr && button->isChecked();
  }
  void CheckRadio(int firstId, int lastId, int checkId) override {
    CheckRadioButton(&dialog_, firstId, lastId, checkId);
  }
  void SetChecked(int id, bool checked) override {
    if (auto* button = ControlAs<QAbstractButton>(&dialog_, id)) button->setChecked(checked);
  }
  void Enable(int id, bool enabled) override {
    if (QWidget* control = ControlById(&dialog_, id)) control->setEnabled(enabled);
  }
  void SetText(int id, const std::string& text) override {
    if (auto* button = ControlAs<QAbstractButton>(&dialog_, id))
      button->setText(FromWindows1252(text));
  }

 private:
  const QWidget& dialog_;
};

}  // namespace

int RunScorecardOptionsDialog(QWidget* owner, CardsFor& cardsFor) {
  auto dialog = BuildDialog(QStringLiteral("SCORECARDSDEFDIALOG"), owner);
  if (!dialog) return kCancelled;
  TemplateDialog* window = dialog.get();
  QtCardButtons buttons(*window);
  ScorecardOptionsDialog options(HandleOf(window), buttons);
  options.Open();
  QObject::connect(window, &TemplateDialog::Command, window, [&](int id) {
    if (id == kOkButton) {
      cardsFor = options.Ok();
      window->done(0);
    } else if (id == kCancelButton) {
      window->done(kCancelled);
    } else if (id == kHelpButton) {
      options.Help();
    }
  });
  return window->exec();
}

}  // namespace vernmark
