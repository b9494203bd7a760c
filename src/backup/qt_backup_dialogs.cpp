#include "backup/qt_backup_dialogs.h"

#include <QComboBox>
#include <functional>
#include <vector>

#include "backup/backup_commands.h"
#include "backup/backup_drives.h"
#include "backup/floppy_drive_list.h"
#include "editing/qt_list_views.h"
#include "platform/qt_dialog_run.h"
#include "platform/qt_host.h"

namespace vernmark {
namespace {

constexpr int kOkButton = 1;
constexpr int kCancelButton = 2;
constexpr int kHelpButton = 19;
constexpr int kDriveList = 1141;

constexpr unsigned kBackupHelpContext = 1001;
constexpr unsigned kRestoreHelpContext = 1035;

using OkAction =
    std::function<DialogOutcome(TemplateDialog&, const std::vector<BackupDrive>&, int selected)>;

int SelectedEntry(const TemplateDialog& dialog) {
  auto* list = ControlAs<QComboBox>(&dialog, kDriveList);
  return list != nullptr ? DropDownListView(*list).SelectedIndex() : kNoSelection;
}

// Either dialog: the drives found as it opens, the first one selected; OK
// runs the command, Cancel ends with 0, Help shows the dialog's topic.
int RunDriveDialog(const char* templateName, QWidget* owner, unsigned helpContext,
                   const OkAction& onOk) {
  std::vector<BackupDrive> drives;
  return RunTemplateDialog(
      templateName, owner,
      [&](TemplateDialog& dialog, int id) {
        if (id == kOkButton && onOk(dialog, drives, SelectedEntry(dialog)) == DialogOutcome::kEnds)
          dialog.done(0);
        if (id == kCancelButton) dialog.done(0);
        if (id == kHelpButton)
          CurrentHost().Help(HandleOf(&dialog), HelpCommand::kContext, helpContext);
      },
      [&](TemplateDialog& dialog) {
        auto* list = ControlAs<QComboBox>(&dialog, kDriveList);
        if (list == nullptr) return;
        DropDownListView view(*list);
        drives = ListBackupDrives();
        FillFloppyDriveList(view, drives);
        view.Select(0);
      },
      0);
}

}  // namespace

int RunBackUpDialog(QWidget* owner) {
  return RunDriveDialog(
      "BACKUPDIALOG", owner, kBackupHelpContext,
      [owner](TemplateDialog& dialog, const std::vector<BackupDrive>& drives, int selected) {
        return BackUpDataOnOk(HandleOf(&dialog), drives, selected, [owner, &dialog] {
          if (owner != nullptr) owner->repaint();
          dialog.repaint();
        });
      });
}

int RunRestoreDialog(QWidget* owner) {
  return RunDriveDialog(
      "RESTOREDIALOG", owner, kRestoreHelpContext,
      [](TemplateDialog& dialog, const std::vector<BackupDrive>& drives, int selected) {
        return RestoreDataOnOk(HandleOf(&dialog), drives, selected);
      });
}

}  // namespace vernmark
