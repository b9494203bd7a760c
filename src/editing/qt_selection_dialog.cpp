#include "editing/qt_selection_dialog.h"

#include <QEvent>
#include <QKeyEvent>
#include <functional>
#include <utility>
#include <vector>

#include "editing/qt_chooser_list.h"
#include "editing/qt_editor_runner.h"
#include "editing/selection_controller.h"
#include "platform/dialog_button_ids.h"
#include "platform/qt_control_text.h"
#include "platform/qt_dialog_builder.h"
#include "platform/qt_editor_dialog.h"
#include "platform/qt_host.h"
#include "platform/qt_key_filter.h"
#include "platform/qt_list_views.h"
#include "platform/qt_simple_combo_box.h"
#include "platform/qt_windows1252.h"

namespace vernmark {
namespace {

// The chooser's window as its controller sees it: the list of combo box
// 1131 and the texts that the mode puts on the window.
class QtSelectionView : public SelectionView {
 public:
  QtSelectionView(TemplateDialog& dialog, TextList& list) : dialog_(dialog), list_(list) {}

  void Clear() override { list_.Clear(); }
  bool Append(const std::string& entry) override { return list_.Append(entry); }
  bool AppendAll(const std::vector<std::string>& entries) override {
    return list_.AppendAll(entries);
  }
  bool ReplaceAll(const std::vector<std::string>& entries) override {
    return list_.ReplaceAll(entries);
  }
  bool ReplaceAllJoined(const JoinedEntries& entries) override {
    return list_.ReplaceAllJoined(entries);
  }
  int SelectedIndex() const override { return list_.SelectedIndex(); }
  void Select(int index) override { list_.Select(index); }
  void SetCaption(const std::string& text) override {
    dialog_.setWindowTitle(FromWindows1252(text));
  }
  void SetControlText(int controlId, const std::string& text) override {
    vernmark::SetControlText(&dialog_, controlId, text);
  }

 private:
  TemplateDialog& dialog_;
  TextListView list_;
};

void ConnectSelectionCommands(TemplateDialog& dialog, SelectionController& controller) {
  TemplateDialog* chooser = &dialog;
  QObject::connect(chooser, &TemplateDialog::Command, chooser, [chooser, &controller](int id) {
    switch (id) {
      case kSelectionEditButton:
        controller.Edit();
        break;
      case kSelectionNewButton:
        controller.New();
        break;
      case kSelectionDeleteButton:
        controller.Delete();
        break;
      case kHelpButton:
        controller.Help();
        break;
      case kCancelButton:
        chooser->done(controller.Result());
        break;
      default:
        break;
    }
  });
}

void ConnectListOpening(TextList& list, SelectionController& controller) {
  ActivateListOnEnter(&list, [&controller] { controller.Edit(); });
  QObject::connect(&list, &TextList::doubleClicked, &list,
                   [&controller] { controller.Edit(); });
}

}  // namespace

int RunSelectionDialog(QWidget* owner, SelectionMode mode, TournamentState& tournament,
                       ScoreEntryDialog scoreEntry) {
  QtEditorRunner editors(tournament, scoreEntry);
  return RunSelectionDialog(owner, mode, editors, tournament.header);
}

int RunSelectionDialog(QWidget* owner, SelectionMode mode, EditorRunner& editors,
                       const TournamentRecord& header) {
  auto dialog = BuildDialog(QString::fromLatin1(SelectionModeTable(mode).templateName), owner);
  if (!dialog) return 0;
  TemplateDialog* chooser = dialog.get();
  auto* combo = ControlAs<SimpleComboBox>(chooser, kSelectionList);
  TextList& list = *combo->list();
  QtSelectionView view(*chooser, list);
  SelectionController controller(mode, HandleOf(chooser), view, editors, header);
  ConnectSelectionCommands(*chooser, controller);
  ConnectListOpening(list, controller);
  SelectEntriesAsTyped(*combo);
  GrowListWithDialog(*chooser, *combo);
  RunWhenShown(chooser, [&controller] { controller.Open(); });
  return chooser->exec();
}

}  // namespace vernmark
