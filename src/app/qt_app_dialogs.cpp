/*
 * Runs two small template dialogs, each through RunTemplateDialog with one callback for commands
 * and one for setting up. The command callback alone calls done, and only for the ids it names;
 * any other id leaves the dialog open.
 */
#include "app/qt_app_dialogs.h"

#include <QApplication>
#include <QLabel>
#include <QSysInfo>

#include "base/messages.h"
#include "platform/dialog_button_ids.h"
#include "platform/qt_dialog_run.h"
#include "app/system_facts.h"
#include "platform/host.h"

namespace vernmark {
namespace {

constexpr int kTitleLine = 1103;
constexpr int kVersionLine = 1104;
constexpr int kResourcesLine = 1066;
constexpr int kSystemLine = 1071;
constexpr int kToolkitLine = 1072;

void SetLabel(TemplateDialog& dialog, int id, const QString& text) {
  // A template without this label is tolerated: the text is simply not shown.
  if (auto* label = ControlAs<QLabel>(&dialog, id)) label->setText(text);
}

}  // namespace

void RunAboutDialog(QWidget* owner) {
  RunTemplateDialog(
      "ABOUTDIALOG", owner,
      [](TemplateDialog& dialog, int id) {
        if (id == kOkButton || id == kCancelButton) dialog.done(id);
      },
      [](TemplateDialog& dialog) {
        SetLabel(dialog, kTitleLine,
                 QString::fromStdString(ProgramTitleLine(OperatingSystemName())));
        SetLabel(dialog, kVersionLine,
                 QString::fromStdString(FormatMessageText("Version %s", kVersionText)));
        SetLabel(dialog, kResourcesLine,
                 QString::fromStdString(SystemResourcesLine(FreeMemoryPercentNow())));
        SetLabel(dialog, kSystemLine, QSysInfo::prettyProductName());
        // qVersion gives the Qt library loaded at run time, which can differ from the one the
        // program was built with.
        SetLabel(dialog, kToolkitLine,
                 QStringLiteral("Qt %1").arg(QString::fromLatin1(qVersion())));
      });
}

// The id passed to done tells the caller the answer.
int RunCleanUpDialog(QWidget* owner) {
  return RunTemplateDialog(
      "CLEANUPDIALOG", owner,
      [](TemplateDialog& dialog, int id) {
        // The cancel id is left out on purpose of the test, so the question needs a Yes or a No.
        if (id == kIdYes || id == kIdNo) dialog.done(id);
      },
      [](TemplateDialog&) { QApplication::beep(); }, kIdNo);
}

}  // namespace vernmark
