// The vernmark program: the Qt host, the main window, start-up, and the
// event loop until the main window closes. --help, --version and an
// unknown option are answered on the terminal before Qt starts, so they
// need no display.
#include <QApplication>
#include <QSessionManager>
#include <QTimer>
#include <cstdlib>
#include <iostream>
#include <string>

#include "app/command_line.h"
#include "app/instance_count.h"
#include "app/qt_app_dialogs.h"
#include "app/qt_main_window.h"
#include "app/qt_recovery_dialog.h"
#include "app/start_up.h"
#include "base/memory_reuse.h"
#include "live/qt_live_dialog.h"
#include "platform/qt_host.h"
#include "platform/qt_key_filter.h"
#include "records/program_directories.h"
#include "tournament/current_tournament.h"
#include "tournament/qt_tournament_dialogs.h"

int main(int argc, char** argv) {
  using namespace vernmark;
  if (const TerminalRequest asked = TerminalRequestOf(JoinArguments(argc, argv));
      asked.kind != TerminalRequest::Kind::kNone) {
    return AnswerOnTerminal(asked, std::cout, std::cerr);
  }
  KeepFreedMemoryForReuse();
  QApplication application(argc, argv);
  QApplication::setApplicationName("Vernmark");

  QtHost host;
  InstallHost(&host);
  DialogKeyFilter keys;
  application.installEventFilter(&keys);

  const std::string moduleDirectory = ModuleDirectoryFor(
      QCoreApplication::applicationFilePath().toStdString(), std::getenv(kHomeVariable));
  const InstanceSlot slot(moduleDirectory);

  MainWindow window;
  window.show();

  StartUpRequest request;
  request.moduleDirectory = moduleDirectory;
  request.commandLine = JoinArguments(argc, argv);  // less the options Qt took
  request.instanceCount = slot.instanceCount();
  request.runningInstances = [&slot] { return slot.RunningNow(); };
  request.mainWindow = HandleOf(&window);
  StartUpDialogs dialogs;
  dialogs.enterPassword = [&window] { return RunEnterPasswordDialog(&window); };
  dialogs.recoverTournament = [&window](const auto& q) { return RunRecoveryDialog(&window, q); };
  dialogs.cleanUpTemporaryFiles = [&window] { return RunCleanUpDialog(&window); };
  if (!StartUp(request, dialogs)) {
    InstallHost(nullptr);
    return 0;
  }

  StartLiveResultsFromEnvironment(CurrentTournament().header);

  // The session is ending: closing runs now (with its save question, when
  // the session manager lets the program ask); the program then ends with
  // the session.
  QObject::connect(&application, &QGuiApplication::commitDataRequest, &window,
                   [&window, &application](QSessionManager& manager) {
                     const bool mayAsk = manager.allowsInteraction();
                     if (!window.PrepareForShutdown(mayAsk)) {
                       // Only the user's answer may stop the session.
                       if (mayAsk) manager.cancel();
                       return;
                     }
                     QTimer::singleShot(0, &application, &QCoreApplication::quit);
                   });
  const int exitCode = application.exec();
  InstallHost(nullptr);
  return exitCode;
}
