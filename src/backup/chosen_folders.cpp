#include "backup/chosen_folders.h"

namespace vernmark {
namespace {

std::vector<std::string>& Chosen() {
  static std::vector<std::string> folders;
  return folders;
}

std::string WithoutSeparator(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

std::vector<BackupDrive> ChosenFolders() {
  std::vector<BackupDrive> drives;
  for (const std::string& path : Chosen()) drives.push_back(ChosenFolderDrive(path));
  return drives;
}

BackupDrive ChosenFolderDrive(const std::string& path) {
  BackupDrive drive;
  drive.medium.root = path;
  drive.medium.isDirectory = true;
  drive.isChosenFolder = true;
  return drive;
}

std::size_t AddChosenFolder(std::vector<BackupDrive>& drives, const std::string& path) {
  for (std::size_t i = 0; i < drives.size(); ++i)
    if (WithoutSeparator(drives[i].medium.root) == WithoutSeparator(path)) return i;
  Chosen().push_back(path);
  drives.push_back(ChosenFolderDrive(path));
  return drives.size() - 1;
}

void ForgetChosenFolders() {
  Chosen().clear();
}

}  // namespace vernmark
