// A small tournament served by the live results server on 127.0.0.1, for
// the browser tests: the port chosen goes to standard output, and the
// server runs until the process is ended.
//
//   live_page_host DIRECTORY [PLAYERS]
//   live_page_host DIRECTORY PLAYERS --dialog-shot FILE.png
//   live_page_host DIRECTORY PLAYERS --load-figures [--window]
//
// --method N after the others plays the tournament under scoring method N
// (2, Handicap, unless told); --sort N orders the board as the scores
// report sorted by N (1 gender, 2 group, 3 flight; then by net score).
//
// With --load-figures it also prints the time one board takes to build
// ("BUILD_MS"), and every time the window's event loop was held for more
// than 20 ms ("LOOP_HELD_MS"), for the load benchmark, and ends when its
// standard input ends; with --window the server is started as the Live
// Results window starts it, with the window open.
//
// The second form starts live results as the window does, sends two scores
// and saves a picture of the Live Results window.
//
// Group g has the entry code "AAAABBB" and the g-th character of the code
// alphabet for g up to 30 (group 1: "AAAABBB3"), else "CC" and g in six
// characters of the alphabet, first character most significant.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "base/app_context.h"
#include "live/live_board.h"
#include "live/qt_live_dialog.h"
#include "live/qt_live_server.h"
#include "records/misc_file.h"
#include "records/record_file.h"
#include "tournament/current_tournament.h"
#include "tournament/tournament_record.h"

namespace {

using namespace vernmark;

constexpr char kAlphabet[] = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";

// The tests and the load benchmark know every group's code (see above).
std::string GroupCode(int g) {
  if (g <= 30) return "AAAABBB" + std::string(1, kAlphabet[g]);
  std::string code = "CC000000";
  for (int i = 7, rest = g; i >= 2; --i, rest /= 31) code[static_cast<std::size_t>(i)] = kAlphabet[rest % 31];
  return code;
}

std::int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void Print(const char* what, std::int64_t ms) {
  std::printf("%s %lld\n", what, static_cast<long long>(ms));
  std::fflush(stdout);
}

void Append(TournamentRecord record, RecordNumber& next) {
  SetTournamentSignature(record);
  (void)FileWrite(App().workingFile, record.data(), kTournamentRecordSize, next++);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc < 2) return 2;
  const std::string directory = std::string(argv[1]) + "/";
  const int players = argc > 2 ? std::stoi(argv[2]) : 8;
  std::uint16_t method = kHandicap;
  std::uint16_t sort = 0;
  for (int i = 2; i + 1 < argc; ++i) {
    if (std::string(argv[i]) == "--method") method = static_cast<std::uint16_t>(std::stoi(argv[i + 1]));
    if (std::string(argv[i]) == "--sort") sort = static_cast<std::uint16_t>(std::stoi(argv[i + 1]));
  }
  AppContext& app = App();
  app.moduleDirectory = directory;
  app.dataDirectory = directory + "DATA/";
  app.tempDirectory = directory + "TEMP/";
  std::filesystem::create_directories(app.dataDirectory);
  std::filesystem::create_directories(app.tempDirectory);
  app.workingFileName = app.tempDirectory + "00000001.TMP";
  if (FileOpen(app.workingFileName, app.workingFile, kOpenReadWrite) != kOk) return 1;

  RecordNumber next = 1;
  TournamentRecord& header = CurrentTournament().header;
  header.setKind(kHeaderKind);
  HeaderRecord(header).setTournamentName("Spring Cup");
  HeaderRecord(header).setScoringMethod(method);
  HeaderRecord(header).setPar({4, 4, 3, 5, 4, 4, 3, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5, 4});
  const StrokeIndexes indexes = {7, 3, 15, 1, 11, 5, 17, 9, 13, 8, 4, 16, 2, 12, 6, 18, 10, 14};
  HeaderRecord(header).setStrokeIndexes(kMale, indexes);
  HeaderRecord(header).setStrokeIndexes(kFemale, indexes);
  HeaderRecord(header).setSelectedHoles({1, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 0, 1});
  Append(header, next);
  const int groups = (players + 3) / 4;
  for (int g = 1; g <= groups; ++g) {
    TournamentRecord record;
    record.setKind(kGroupKind);
    GroupRecord(record).setId(static_cast<std::uint16_t>(g));
    GroupRecord(record).setName("Group " + std::to_string(g));
    // Two tees, a group from each every ten minutes from 8:00.
    const int minutes = 8 * 60 + (g - 1) / 2 * 10;
    GroupRecord(record).setTeeTime(std::to_string(minutes / 60) + ":" +
                                   std::to_string(minutes % 60 / 10) + "0");
    GroupRecord(record).setStartingHole(g % 2 == 1 ? "1" : "10");
    GroupRecord(record).setEntryCode(GroupCode(g));
    Append(record, next);
  }
  const char* lastNames[] = {"Ames", "Brown", "Cole", "Diaz", "Evans", "Ford", "Gray", "Hill"};
  for (int p = 1; p <= players; ++p) {
    TournamentRecord record;
    record.setKind(kPlayerKind);
    const PlayerRecord player(record);
    player.setId(static_cast<std::uint16_t>(p));
    player.setLastName(std::string(lastNames[(p - 1) % 8]) + (p > 8 ? std::to_string(p) : ""));
    player.setFirstName("Pat");
    // One name as long as a club may have, for the narrowest screens.
    if (p == 8) {
      player.setLastName("Featherstonehaugh-Cholmondeley");
      player.setFirstName("Maximilian-Alexander");
    }
    player.setGender(p % 3 == 0 ? kFemale : kMale);
    player.setHandicap(static_cast<std::uint16_t>(p % 20));
    player.setGroupId(static_cast<std::uint16_t>((p - 1) / 4 + 1));
    if (p > 1) {
      HoleArray scores{};
      for (int h = 0; h < (p * 5) % 19; ++h) scores[static_cast<std::size_t>(h)] = static_cast<std::uint16_t>(3 + (p + h) % 4);
      player.setScores(scores);
    }
    Append(record, next);
  }

  if (sort != 0) {
    MiscRecord options;
    options.setSortWord(sort);
    options.setSecondarySort(3);
    if (WriteMiscRecord(options, kScoreReportOptionsRecord) != kOk) return 1;
  }

  if (argc > 4 && std::string(argv[3]) == "--dialog-shot") {
    QString error;
    if (!TheLiveResults().Start(CurrentTournament().header, QHostAddress::LocalHost, 0, error))
      return 1;
    ShowLiveResultsDialog(nullptr, CurrentTournament().header);
    QNetworkAccessManager network;
    const QString url =
        QStringLiteral("http://127.0.0.1:%1/api/scores").arg(TheLiveResults().server()->port());
    for (const char* body : {R"({"code":"AAAABBB3","player":1,"hole":1,"strokes":5})",
                             R"({"code":"AAAABBB3","player":2,"hole":7,"strokes":4})"}) {
      QNetworkRequest request{QUrl(url)};
      request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
      QNetworkReply* reply = network.post(request, QByteArray(body));
      QEventLoop loop;
      QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
      QTimer::singleShot(5000, &loop, &QEventLoop::quit);
      loop.exec();
    }
    QEventLoop settle;
    QTimer::singleShot(300, &settle, &QEventLoop::quit);
    settle.exec();
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->isVisible()) return window->grab().save(QString::fromLocal8Bit(argv[4])) ? 0 : 1;
    }
    return 1;
  }

  const bool figures = argc > 3 && std::string(argv[3]) == "--load-figures";
  const bool window = argc > 4 && std::string(argv[4]) == "--window";
  std::unique_ptr<LiveServer> own;
  LiveServer* server = nullptr;
  QString error;
  if (window) {
    if (TheLiveResults().Start(CurrentTournament().header, QHostAddress::LocalHost, 0, error)) {
      server = TheLiveResults().server();
      ShowLiveResultsDialog(nullptr, CurrentTournament().header);
    }
  } else {
    own = std::make_unique<LiveServer>(CurrentTournament().header);
    if (own->Listen(QHostAddress::LocalHost, 0, error)) server = own.get();
  }
  if (server == nullptr) {
    std::fprintf(stderr, "%s\n", qPrintable(error));
    return 1;
  }
  std::printf("PORT %u\n", server->port());
  std::fflush(stdout);
  QTimer loopTick;
  std::atomic<std::int64_t> lastTick{NowMs()};
  if (figures) {
    QElapsedTimer build;
    build.start();
    LiveBoard board;
    (void)BuildLiveBoard(CurrentTournament().header, board);
    const std::string json = BoardJson(board);
    std::printf("BUILD_MS %.2f %zu\n", static_cast<double>(build.nsecsElapsed()) / 1e6,
                json.size());
    std::fflush(stdout);
    // The window's event loop ticks every 5 ms; a watcher on a thread of its
    // own tells each time a tick came more than 20 ms late, and at the end
    // of its input (the benchmark closes it) a hold still going on.
    lastTick = NowMs();
    loopTick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&loopTick, &QTimer::timeout, [&lastTick] { lastTick = NowMs(); });
    loopTick.start(5);
    std::thread([&lastTick] {
      std::int64_t longest = 0;
      for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        const std::int64_t held = NowMs() - lastTick - 5;
        if (held > longest) {
          longest = held;
        } else if (held < longest) {
          if (longest > 20) Print("LOOP_HELD_MS", longest);
          longest = 0;
        }
      }
    }).detach();
    std::thread([&lastTick] {
      while (std::getchar() != EOF) {
      }
      const std::int64_t held = NowMs() - lastTick - 5;
      if (held > 20) Print("LOOP_HELD_MS", held);
      std::_Exit(0);
    }).detach();
  }
  return application.exec();
}
