#include "live/qt_live_server.h"

#include <QApplication>

#include "base/app_context.h"
#include "live/board_answer.h"
#include "live/entry_code.h"
#include "live/qt_http_connections.h"
#include "live/score_queue.h"
#include "platform/qt_windows1252.h"
#include "tournament/working_store.h"

namespace vernmark {
namespace {

LiveAnswer Refusal(int status, const char* error, bool paced = false) {
  LiveAnswer answer;
  answer.status = status;
  answer.body = QByteArray("{\"error\":\"") + error + "\"}";
  answer.paced = paced;
  return answer;
}

int StatusOf(PhoneScoreOutcome outcome) {
  switch (outcome) {
    case PhoneScoreOutcome::kStored: return 200;
    case PhoneScoreOutcome::kMalformed: return 400;
    case PhoneScoreOutcome::kWrongCode:
    case PhoneScoreOutcome::kNotInGroup: return 403;
    case PhoneScoreOutcome::kChecked:
    case PhoneScoreOutcome::kOverridden: return 409;
    case PhoneScoreOutcome::kFailed: break;
  }
  return 500;
}

const char* ErrorOf(PhoneScoreOutcome outcome) {
  switch (outcome) {
    case PhoneScoreOutcome::kMalformed: return "malformed";
    case PhoneScoreOutcome::kWrongCode: return "unknown code";
    case PhoneScoreOutcome::kNotInGroup: return "player not in this group";
    case PhoneScoreOutcome::kChecked: return "card checked";
    case PhoneScoreOutcome::kOverridden: return "overridden";
    default: return "not stored";
  }
}

bool DialogOpen() {
  return QApplication::activeModalWidget() != nullptr;
}

// The working file is closed only inside an operation of the program (a
// save, a load) that a box of its own is holding up: nothing reads it then.
bool WorkingFileBusy() {
  return App().workingFile == kNoFile;
}

// How a score refused on arrival is listed: "refused (409): card checked".
QString RefusedState(int status, const char* error) {
  return QStringLiteral("refused (%1): %2").arg(status).arg(QLatin1String(error));
}

}  // namespace

LiveServer::LiveServer(const TournamentRecord& header, QObject* parent)
    : QObject(parent), header_(header) {
  builder_.setMaxThreadCount(1);
  thread_.setObjectName(QStringLiteral("live results"));
  waiting_.setInterval(250);
  connect(&waiting_, &QTimer::timeout, this, &LiveServer::ApplyWaitingScores);
}

LiveServer::~LiveServer() {
  if (connections_ != nullptr) {
    HttpConnections* connections = connections_;
    connections_ = nullptr;
    QMetaObject::invokeMethod(connections, [connections] { delete connections; },
                              Qt::BlockingQueuedConnection);
  }
  thread_.quit();
  thread_.wait();
  builder_.waitForDone();
}

bool LiveServer::Listen(const QHostAddress& address, quint16 port, QString& error,
                        const ConnectionLimits& limits) {
  if (connections_ != nullptr) return true;
  auto* connections = new HttpConnections(this, limits);
  connections->moveToThread(&thread_);
  thread_.start();
  bool listening = false;
  QMetaObject::invokeMethod(connections, [&] {
    listening = connections->Listen(address, port, error);
    port_ = connections->port();
  }, Qt::BlockingQueuedConnection);
  if (!listening) {
    QMetaObject::invokeMethod(connections, [connections] { delete connections; },
                              Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
    return false;
  }
  connections_ = connections;
  waiting_.start();
  ApplyWaitingScores();
  return true;
}

int LiveServer::OpenConnections() const {
  return connections_ != nullptr ? connections_->open() : 0;
}

void LiveServer::Ask(quint64 connection, std::function<LiveAnswer(LiveServer&)> question) {
  // From the connections' thread: answered here, and the answer goes back.
  QMetaObject::invokeMethod(this, [this, connection, question = std::move(question)] {
    const LiveAnswer answer = question(*this);
    if (HttpConnections* connections = connections_) {
      QMetaObject::invokeMethod(connections, [connections, connection, answer] {
        connections->Answer(connection, answer);
      }, Qt::QueuedConnection);
    }
  }, Qt::QueuedConnection);
}

void LiveServer::AskToLookAtBoard() {
  QMetaObject::invokeMethod(this, [this] { LookAtBoard(); }, Qt::QueuedConnection);
}

void LiveServer::Note(const PhoneScore& score, const QString& state) {
  GroupCard card;
  ReceivedScore entry;
  entry.time = QDateTime::currentDateTime();
  entry.hole = score.hole;
  entry.strokes = score.strokes;
  entry.state = state;
  if (FindGroupCard(ConstHeaderRecord(header_), score.code, card) == PhoneScoreOutcome::kStored) {
    entry.group = FromWindows1252(card.name);
    for (const GroupCard::Player& player : card.players) {
      if (player.id == score.player) entry.player = FromWindows1252(player.name);
    }
  }
  received_.push_front(entry);
  while (received_.size() > 100) received_.pop_back();
  emit ScoreReceived();
}

void LiveServer::ApplyWaitingScores() {
  if (DialogOpen() || queueFailed_) return;
  queueFailed_ = ApplyQueuedScores(
      [this](const PhoneScore& score) {
        return StorePhoneScore(ConstHeaderRecord(header_), score);
      },
      [this](const PhoneScore& score, PhoneScoreOutcome outcome) {
        Note(score, outcome == PhoneScoreOutcome::kStored
                        ? QStringLiteral("stored after the dialog")
                    : outcome == PhoneScoreOutcome::kOverridden
                        ? QStringLiteral("overridden")
                        : QStringLiteral("refused: %1").arg(QLatin1String(ErrorOf(outcome))));
      });
}

LiveAnswer LiveServer::AnswerGroup(const std::string& code, const std::string& address) {
  if (WorkingFileBusy()) return Refusal(503, "busy: try again");
  const auto now = WrongCodeLimit::Clock::now();
  if (wrongCodes_.Refused(address, now)) return Refusal(429, "too many wrong codes", true);
  GroupCard card;
  const PhoneScoreOutcome outcome = FindGroupCard(ConstHeaderRecord(header_), code, card);
  if (outcome == PhoneScoreOutcome::kWrongCode) return WrongCode(address);
  if (outcome != PhoneScoreOutcome::kStored) return Refusal(StatusOf(outcome), ErrorOf(outcome));
  LiveAnswer answer;
  answer.body = QByteArray::fromStdString(
      GroupCardJson(ConstHeaderRecord(header_), card, TypedEntryCode(code)));
  answer.tagged = true;
  return answer;
}

LiveAnswer LiveServer::WrongCode(const std::string& address) {
  const auto now = WrongCodeLimit::Clock::now();
  const bool allRefused = wrongCodes_.AllRefused(now);
  wrongCodes_.NoteWrongCode(address, now);
  return allRefused ? Refusal(429, "too many wrong codes", true)
                    : Refusal(403, "unknown code", true);
}

LiveAnswer LiveServer::AnswerScore(PhoneScore score, const std::string& address) {
  if (WorkingFileBusy()) return Refusal(503, "busy: try again");
  if (wrongCodes_.Refused(address, WrongCodeLimit::Clock::now())) {
    return Refusal(429, "too many wrong codes", true);
  }
  // The look, the write and the note read the working file once.
  const WorkingStoreSession session;
  // A score sent again, its answer lost with the network, is stored once.
  const std::uint16_t group = score.id.empty() ? 0 : GroupOfCode(score.code);
  if (group != 0 && ScoreIdKnown(group, score.id)) {
    LiveAnswer duplicate;
    duplicate.body = "{\"status\":\"duplicate\"}";
    return duplicate;
  }
  const bool wait = DialogOpen();
  // Scores that waited go in before this one, so that the last sent wins.
  if (!wait) ApplyWaitingScores();
  const PhoneScoreOutcome outcome = wait ? CheckPhoneScore(ConstHeaderRecord(header_), score)
                                          : StorePhoneScore(ConstHeaderRecord(header_), score);
  if (outcome != PhoneScoreOutcome::kStored) {
    const LiveAnswer refused = outcome == PhoneScoreOutcome::kWrongCode
                                   ? WrongCode(address)
                                   : Refusal(StatusOf(outcome), ErrorOf(outcome));
    Note(score, RefusedState(refused.status, refused.status == 429 ? "too many wrong codes"
                                                                   : ErrorOf(outcome)));
    return refused;
  }
  score.code = TypedEntryCode(score.code);
  LiveAnswer answer;
  if (wait) {
    queueFailed_ = false;  // a new score tries the waiting ones again
    if (QueueScore(score, group) != kOk) return Refusal(500, "not stored");
    Note(score, QStringLiteral("waiting"));
    answer.status = 202;
    answer.body = "{\"status\":\"queued\"}";
    return answer;
  }
  // The score is in: a failure to keep its id has shown its message, and
  // the phone is told the truth all the same.
  (void)KeepScoreId(group, score.id);
  Note(score, QStringLiteral("stored"));
  answer.body = "{\"status\":\"stored\"}";
  return answer;
}

LiveAnswer LiveServer::AnswerMalformedScore(const PhoneScore& score, const std::string& address) {
  if (wrongCodes_.Refused(address, WrongCodeLimit::Clock::now())) {
    return Refusal(429, "too many wrong codes", true);
  }
  Note(score, RefusedState(400, "malformed"));
  return Refusal(400, "malformed");
}

void LiveServer::LookAtBoard() {
  LookedAtBoard looked(connections_);
  if (building_) {
    lookAgain_ = true;
    return;
  }
  // Nothing the board comes from has changed: no file is read.
  if (taken_ && CurrentBoardKey(header_, resultsFinal_) == takenKey_) return;
  if (WorkingFileBusy()) {
    if (!handedOut_) Unavailable(503, "busy: try again");
    return;
  }
  auto source = std::make_shared<BoardSource>();
  if (TakeBoardSource(header_, *source) != kOk) {
    if (!handedOut_) Unavailable(500, "the board could not be built");
    return;
  }
  source->resultsFinal = resultsFinal_;
  // Taking the source opened the misc file: the key after it.
  takenKey_ = CurrentBoardKey(header_, resultsFinal_);
  taken_ = true;
  building_ = true;
  builder_.start([this, source] {
    auto board = std::make_shared<LiveBoard>();
    std::shared_ptr<const BoardAnswer> fresh;
    const bool built = BuildLiveBoardFrom(*source, *board) == kOk;
    if (built) {
      CarryBirdies(lastBoard_.get(), *board);
      lastBoard_ = board;
      auto answer = std::make_shared<BoardAnswer>(MakeBoardAnswer(*board));
      // A change that leaves the board as it was (a queued score written,
      // a group's code) keeps its answer, and its tag.
      if (!lastBuilt_ || lastBuilt_->json != answer->json) {
        lastBuilt_ = answer;
        fresh = std::move(answer);
      }
    }
    std::shared_ptr<const BoardSource> cards = built ? source : nullptr;
    QMetaObject::invokeMethod(this, [this, fresh, cards, built] { BoardBuilt(fresh, cards, built); },
                              Qt::QueuedConnection);
  });
}

void LiveServer::SetResultsFinal(bool final) {
  resultsFinal_ = final;
}

void LiveServer::BoardBuilt(std::shared_ptr<const BoardAnswer> board,
                            std::shared_ptr<const BoardSource> source, bool built) {
  building_ = false;
  if (!built) {
    taken_ = false;
    if (!handedOut_) Unavailable(500, "the board could not be built");
  }
  if (connections_ != nullptr && (board || source)) {
    if (board) handedOut_ = true;
    HttpConnections* connections = connections_;
    QMetaObject::invokeMethod(connections, [connections, board, source] {
      if (source) connections->SetCardSource(source);
      if (board) connections->SetBoard(board);
    }, Qt::QueuedConnection);
  }
  if (lookAgain_) {
    lookAgain_ = false;
    LookAtBoard();
  }
}

void LiveServer::Unavailable(int status, const char* error) {
  HttpConnections* connections = connections_;
  if (connections == nullptr) return;
  const QByteArray body = QByteArray("{\"error\":\"") + error + "\"}";
  QMetaObject::invokeMethod(connections, [connections, status, body] {
    connections->NoBoard(status, body);
  }, Qt::QueuedConnection);
}

LiveServer::LookedAtBoard::~LookedAtBoard() {
  if (connections_ == nullptr) return;
  HttpConnections* connections = connections_;
  QMetaObject::invokeMethod(connections, [connections] { connections->BoardLooked(); },
                            Qt::QueuedConnection);
}

}  // namespace vernmark
