#include "backup/qt_backup_dialogs.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <functional>
#include <vector>

#include "backup/backup_commands.h"
#include "backup/backup_drive_list.h"
#include "backup/backup_drives.h"
#include "backup/chosen_folders.h"
#include "backup/drive_texts.h"
#include "platform/dialog_button_ids.h"
#include "platform/qt_dialog_run.h"
#include "platform/qt_host.h"
#include "platform/qt_list_views.h"
#include "platform/qt_windows1252.h"

namespace vernmark {
namespace {

constexpr int kDriveList = 1141;
constexpr int kNoDriveLine = 1142;
constexpr int kFolderButton = 1143;
constexpr int kDialogText = 1144;

constexpr unsigned kBackupHelpContext = 1001;
constexpr unsigned kRestoreHelpContext = 1035;

using OkAction =
    std::function<DialogOutcome(TemplateDialog&, const std::vector<BackupDrive>&, int selected)>;
// The dialog's text for the kind of drive selected.
using DialogText = const char* (*)(DriveKind);

int SelectedEntry(const TemplateDialog& dialog) {
  auto* list = ControlAs<QComboBox>(&dialog, kDriveList);
  return list != nullptr ? DropDownListView(*list).SelectedIndex() : kNoSelection;
}

// The line under the list is for a machine without a drive; elsewhere the
// dialog closes up over it.
void ShowNoDriveLine(TemplateDialog& dialog, bool show) {
  auto* line = ControlAs<QLabel>(&dialog, kNoDriveLine);
  if (line == nullptr || show || line->isHidden()) return;
  line->hide();
  dialog.setFixedHeight(dialog.height() - line->height());
}

// The text at the top speaks of the kind of the selected entry: a
// diskette, a drive, a folder (a drive while the list is empty).
void ShowDialogText(TemplateDialog& dialog, const std::vector<BackupDrive>& drives,
                    DialogText text) {
  auto* label = ControlAs<QLabel>(&dialog, kDialogText);
  if (label == nullptr) return;
  const int selected = SelectedEntry(dialog);
  const DriveKind kind = selected >= 0 && static_cast<std::size_t>(selected) < drives.size()
                             ? KindOfDrive(drives[static_cast<std::size_t>(selected)])
                             : DriveKind::kDrive;
  label->setText(FromWindows1252(text(kind)));
}

// The drives found as the dialog opens, then the folders chosen in this
// run.
void FillDrives(TemplateDialog& dialog, std::vector<BackupDrive>& drives, DialogText text) {
  drives = ListBackupDrives();
  ShowNoDriveLine(dialog, drives.empty());
  for (BackupDrive& folder : ChosenFolders()) drives.push_back(std::move(folder));
  auto* list = ControlAs<QComboBox>(&dialog, kDriveList);
  if (list == nullptr) return;
  DropDownListView view(*list);
  FillBackupDriveList(view, drives);
  view.Select(0);
  ShowDialogText(dialog, drives, text);
  QObject::connect(list, &QComboBox::currentIndexChanged, &dialog,
                   [&dialog, &drives, text] { ShowDialogText(dialog, drives, text); });
}

// The folder the file dialog opens in: the last one chosen, else home.
QString StartFolder(const std::vector<BackupDrive>& drives) {
  for (auto drive = drives.rbegin(); drive != drives.rend(); ++drive)
    if (drive->isChosenFolder) return QFile::decodeName(drive->medium.root.c_str());
  return QDir::homePath();
}

// Folder...: a folder of the user's choice joins the list and is selected.
void ChooseFolder(TemplateDialog& dialog, std::vector<BackupDrive>& drives) {
  const QString chosen = QFileDialog::getExistingDirectory(
      &dialog, QStringLiteral("Choose a Folder"), StartFolder(drives));
  auto* list = ControlAs<QComboBox>(&dialog, kDriveList);
  if (chosen.isEmpty() || list == nullptr) return;
  const std::size_t before = drives.size();
  const std::size_t index = AddChosenFolder(drives, QFile::encodeName(chosen).toStdString());
  DropDownListView view(*list);
  if (drives.size() > before) view.Append(BackupDriveListEntry(drives.back()));
  view.Select(static_cast<int>(index));
  ShowNoDriveLine(dialog, false);  // the list is no longer empty
}

// Either dialog: the drives found as it opens, the first one selected; OK
// runs the command, Cancel ends with 0, Help shows the dialog's topic,
// Folder... adds a folder.
int RunDriveDialog(const char* templateName, QWidget* owner, unsigned helpContext,
                   DialogText text, const OkAction& onOk) {
  std::vector<BackupDrive> drives;
  return RunTemplateDialog(
      templateName, owner,
      [&](TemplateDialog& dialog, int id) {
        if (id == kOkButton && onOk(dialog, drives, SelectedEntry(dialog)) == DialogOutcome::kEnds)
          dialog.done(0);
        if (id == kCancelButton) dialog.done(0);
        if (id == kHelpButton)
          CurrentHost().Help(HandleOf(&dialog), HelpCommand::kContext, helpContext);
        if (id == kFolderButton) ChooseFolder(dialog, drives);
      },
      [&](TemplateDialog& dialog) { FillDrives(dialog, drives, text); }, 0);
}

}  // namespace

int RunBackUpDialog(QWidget* owner) {
  return RunDriveDialog(
      "BACKUPDIALOG", owner, kBackupHelpContext, BackupDialogText,
      [owner](TemplateDialog& dialog, const std::vector<BackupDrive>& drives, int selected) {
        return BackUpDataOnOk(HandleOf(&dialog), drives, selected, [owner, &dialog] {
          if (owner != nullptr) owner->repaint();
          dialog.repaint();
        });
      });
}

int RunRestoreDialog(QWidget* owner) {
  return RunDriveDialog(
      "RESTOREDIALOG", owner, kRestoreHelpContext, RestoreDialogText,
      [](TemplateDialog& dialog, const std::vector<BackupDrive>& drives, int selected) {
        return RestoreDataOnOk(HandleOf(&dialog), drives, selected);
      });
}

}  // namespace vernmark
