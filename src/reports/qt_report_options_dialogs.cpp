#include "reports/qt_report_options_dialogs.h"

#include <QAbstractButton>
#include <QListWidget>

#include "platform/dialog_button_ids.h"
#include "platform/qt_control_text.h"
#include "platform/qt_dialog_builder.h"
#include "platform/qt_dialog_run.h"
#include "platform/qt_host.h"
#include "platform/qt_key_filter.h"
#include "platform/qt_windows1252.h"
#include "reports/player_choice.h"
#include "reports/player_list_options.h"
#include "reports/score_report_options.h"
#include "reports/season_report_options.h"
#include "reports/team_report_options.h"
#include "reports/week_report_options.h"

namespace vernmark {
namespace {

constexpr int kCancelled = -1;

// The dialog's radio buttons and check boxes by id.
class QtOptionButtons : public OptionButtons {
 public:
  explicit QtOptionButtons(const QWidget& dialog) : dialog_(dialog) {}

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

// List 1131, in which every click toggles an entry.
class QtChoiceList : public ChoiceListView {
 public:
  explicit QtChoiceList(QListWidget* list) : list_(list) {}

  void Clear() override {
    if (list_) list_->clear();
  }
  bool Append(const std::string& entry) override {
    if (!list_) return false;
    list_->addItem(FromWindows1252(entry));
    return true;
  }
  int SelectedIndex() const override {
    if (!list_) return kNoSelection;
    for (int row = 0; row < list_->count(); ++row) {
      if (list_->item(row)->isSelected()) return row;
    }
    return kNoSelection;
  }
  void Select(int index) override {
    if (list_ && index >= 0 && index < list_->count()) list_->item(index)->setSelected(true);
  }
  bool IsSelected(int index) const override {
    return list_ && index >= 0 && index < list_->count() && list_->item(index)->isSelected();
  }
  void SelectAll(bool selected) override {
    if (!list_) return;
    if (selected) {
      list_->selectAll();
    } else {
      list_->clearSelection();
    }
  }

 private:
  QListWidget* list_;
};

// OK, Cancel and Help of an options dialog: OK ends it with 0 once the
// options are stored, Cancel with -1.
template <typename Options>
void AnswerOkCancelHelp(TemplateDialog& window, Options& options, int id) {
  if (id == kOkButton) {
    if (options.Ok()) window.done(0);
  } else if (id == kCancelButton) {
    window.done(kCancelled);
  } else if (id == kHelpButton) {
    options.Help();
  }
}

}  // namespace

int RunScoreOptionsDialog(QWidget* owner, const TournamentRecord& header,
                          const RecordCounts& counts) {
  auto dialog = BuildDialog(QStringLiteral("REPORT1DEFDIALOG"), owner);
  if (!dialog) return kCancelled;
  TemplateDialog* window = dialog.get();
  QtOptionButtons buttons(*window);
  ScoreOptionsDialog options(HandleOf(window), buttons, header, counts);
  if (options.Open()) RunWhenShown(window, [&options] { options.SetSecondaryEnabled(); });
  QObject::connect(window, &TemplateDialog::Command, window, [window, &options](int id) {
    if (id >= kPrimarySortButton1 && id <= kPrimarySortButton6) {
      options.PrimaryClicked(id);
    } else {
      AnswerOkCancelHelp(*window, options, id);
    }
  });
  return window->exec();
}

int RunPlayerListOptionsDialog(QWidget* owner, const RecordCounts& counts) {
  auto dialog = BuildDialog(QStringLiteral("REPORT2DEFDIALOG"), owner);
  if (!dialog) return kCancelled;
  TemplateDialog* window = dialog.get();
  QtOptionButtons buttons(*window);
  PlayerListOptionsDialog options(HandleOf(window), buttons, counts);
  options.Open();
  QObject::connect(window, &TemplateDialog::Command, window,
                   [window, &options](int id) { AnswerOkCancelHelp(*window, options, id); });
  return window->exec();
}

int RunPlayerChoiceDialog(QWidget* owner) {
  auto dialog = BuildDialog(QStringLiteral("REPORT3DEFDIALOG"), owner);
  if (!dialog) return kCancelled;
  TemplateDialog* window = dialog.get();
  QtChoiceList list(ControlAs<QListWidget>(window, kPlayerChoiceList));
  PlayerChoiceDialog choice(HandleOf(window), list);
  RunWhenShown(window, [&choice] { choice.Fill(); });
  QObject::connect(window, &TemplateDialog::Command, window, [window, &choice](int id) {
    switch (id) {
      case kPlayerChoicePrintButton:
        if (choice.Print()) window->done(0);
        break;
      case kSelectAllButton:
        choice.SelectAll();
        break;
      case kUnselectAllButton:
        choice.UnselectAll();
        break;
      case kHelpButton:
        choice.Help();
        break;
      case kCancelButton:
        window->done(kCancelled);
        break;
      default:
        break;
    }
  });
  return window->exec();
}

int RunSkinsOptionsDialog(QWidget* owner, const TournamentRecord& header) {
  auto dialog = BuildDialog(QStringLiteral("SKINSDIALOG"), owner);
  if (!dialog) return kCancelled;
  TemplateDialog* window = dialog.get();
  QtOptionButtons buttons(*window);
  SkinsOptionsDialog options(HandleOf(window), buttons, header);
  options.Open();
  QObject::connect(window, &TemplateDialog::Command, window,
                   [window, &options](int id) { AnswerOkCancelHelp(*window, options, id); });
  return window->exec();
}

int RunReturnOptionsDialog(QWidget* owner) {
  auto dialog = BuildDialog(QStringLiteral("HANDICAPRETURNDIALOG"), owner);
  if (!dialog) return kCancelled;
  TemplateDialog* window = dialog.get();
  ReturnOptionsDialog options(HandleOf(window));
  SetControlText(window, kPccEdit, options.PccFieldText());
  QObject::connect(window, &TemplateDialog::Command, window, [window, &options](int id) {
    if (id == kOkButton) {
      if (options.Ok(ControlText(window, kPccEdit))) {
        window->done(0);
      } else {
        FocusControl(window, kPccEdit);
      }
    } else if (id == kCancelButton) {
      window->done(kCancelled);
    } else if (id == kHelpButton) {
      options.Help();
    }
  });
  return window->exec();
}

int RunTeamScoreOptionsDialog(QWidget* owner, const RecordCounts& counts,
                              TeamReportOptions& chosen) {
  auto dialog = BuildDialog(QStringLiteral("TEAMSCORESDEFDIALOG"), owner);
  if (!dialog) return kCancelled;
  TemplateDialog* window = dialog.get();
  QtOptionButtons buttons(*window);
  TeamScoreOptionsDialog options(HandleOf(window), buttons, counts);
  options.Open();
  QObject::connect(window, &TemplateDialog::Command, window,
                   [window, &options](int id) { AnswerOkCancelHelp(*window, options, id); });
  const int result = window->exec();
  chosen = options.options();
  return result;
}

int RunEventScoresOptionsDialog(QWidget* owner, const TournamentState& open) {
  auto dialog = BuildDialog(QStringLiteral("EVENTSCORESDEFDIALOG"), owner);
  if (!dialog) return kCancelled;
  TemplateDialog* window = dialog.get();
  QtOptionButtons buttons(*window);
  EventScoresOptionsDialog options(HandleOf(window), buttons, open);
  SetControlText(window, kEventLineText, options.EventLineText());
  options.Open();
  QObject::connect(window, &TemplateDialog::Command, window, [window, &options](int id) {
    if (id == kEventScoresButton || id == kEclecticButton) {
      options.ChoiceChanged();
    } else {
      AnswerOkCancelHelp(*window, options, id);
    }
  });
  return window->exec();
}

int RunMeritOptionsDialog(QWidget* owner) {
  auto dialog = BuildDialog(QStringLiteral("MERITDEFDIALOG"), owner);
  if (!dialog) return kCancelled;
  TemplateDialog* window = dialog.get();
  MeritOptionsDialog options(HandleOf(window));
  SetControlText(window, kMeritFromEdit, options.FromText());
  SetControlText(window, kMeritToEdit, options.ToText());
  SetControlText(window, kMeritPointsEdit, options.PointsText());
  SetControlText(window, kMeritBestEdit, options.BestText());
  QObject::connect(window, &TemplateDialog::Command, window, [window, &options](int id) {
    if (id == kOkButton) {
      int focus = 0;
      if (options.Ok(ControlText(window, kMeritFromEdit), ControlText(window, kMeritToEdit),
                     ControlText(window, kMeritPointsEdit), ControlText(window, kMeritBestEdit),
                     focus)) {
        window->done(0);
      } else if (focus != 0) {
        FocusControl(window, focus);
      }
    } else if (id == kCancelButton) {
      window->done(kCancelled);
    } else if (id == kHelpButton) {
      options.Help();
    }
  });
  return window->exec();
}

}  // namespace vernmark
