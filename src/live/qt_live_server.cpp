#include "live/qt_live_server.h"

#include <QApplication>
#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QTcpServer>
#include <QUrlQuery>
#include <cmath>

#include "base/app_context.h"
#include "live/entry_code.h"
#include "live/score_queue.h"
#include "platform/qt_windows1252.h"
#include "tournament/name_order.h"
#include "tournament/working_file.h"

static void InitLiveResources() {
  Q_INIT_RESOURCE(live);
}

namespace vernmark {
namespace {

using Http = QHttpServerResponder::StatusCode;

// Nothing but this program's own pages, scripts and styles, and no framing.
constexpr char kContentSecurityPolicy[] =
    "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self' data:; "
    "connect-src 'self'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'";

void Reply(QHttpServerResponder& responder, const QByteArray& body, const QByteArray& type,
           Http status) {
  responder.write(body,
                  {{"Content-Type", type},
                   {"Content-Security-Policy", kContentSecurityPolicy},
                   {"X-Content-Type-Options", "nosniff"},
                   {"Referrer-Policy", "no-referrer"},
                   {"Cache-Control", "no-store"}},
                  status);
}

void ReplyJson(QHttpServerResponder& responder, const QByteArray& json, Http status) {
  Reply(responder, json, "application/json; charset=utf-8", status);
}

void ReplyError(QHttpServerResponder& responder, const char* error, Http status) {
  ReplyJson(responder, QByteArray("{\"error\":\"") + error + "\"}", status);
}

// The static files, each by its one path.
struct StaticFile {
  const char* path;
  const char* resource;
  const char* type;
};
constexpr StaticFile kStaticFiles[] = {
    {"/", ":/live/index.html", "text/html; charset=utf-8"},
    {"/tv", ":/live/tv.html", "text/html; charset=utf-8"},
    {"/score", ":/live/score.html", "text/html; charset=utf-8"},
    {"/live.css", ":/live/live.css", "text/css; charset=utf-8"},
    {"/board.js", ":/live/board.js", "text/javascript; charset=utf-8"},
    {"/score.js", ":/live/score.js", "text/javascript; charset=utf-8"},
};

const StaticFile* StaticFileAt(const QString& path) {
  for (const StaticFile& file : kStaticFiles) {
    if (path == QLatin1String(file.path)) return &file;
  }
  return nullptr;
}

// A whole number in range, or nothing.
bool WholeNumber(const QJsonValue& value, double low, double high, int& number) {
  if (!value.isDouble()) return false;
  const double d = value.toDouble();
  if (d != std::floor(d) || d < low || d > high) return false;
  number = static_cast<int>(d);
  return true;
}

bool ParseScore(const QByteArray& body, PhoneScore& score) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(body, &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) return false;
  const QJsonObject object = document.object();
  if (!object.value("code").isString()) return false;
  int player = 0;
  if (!WholeNumber(object.value("player"), 1, 65535, player)) return false;
  if (!WholeNumber(object.value("hole"), 1, 18, score.hole)) return false;
  if (!WholeNumber(object.value("strokes"), 0, 99, score.strokes)) return false;
  score.player = static_cast<std::uint16_t>(player);
  score.code = object.value("code").toString().left(32).toStdString();
  return true;
}

Http StatusOf(PhoneScoreOutcome outcome) {
  switch (outcome) {
    case PhoneScoreOutcome::kStored: return Http::Ok;
    case PhoneScoreOutcome::kMalformed: return Http::BadRequest;
    case PhoneScoreOutcome::kWrongCode:
    case PhoneScoreOutcome::kNotInGroup: return Http::Forbidden;
    case PhoneScoreOutcome::kChecked:
    case PhoneScoreOutcome::kOverridden: return Http::Conflict;
    case PhoneScoreOutcome::kFailed: break;
  }
  return Http::InternalServerError;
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

// How a score refused on arrival is listed: "refused (409): card checked".
QString RefusedState(Http status, const char* error) {
  return QStringLiteral("refused (%1): %2").arg(static_cast<int>(status)).arg(QLatin1String(error));
}

}  // namespace

LiveServer::LiveServer(QObject* parent) : QAbstractHttpServer(parent) {
  InitLiveResources();
  waiting_.setInterval(250);
  connect(&waiting_, &QTimer::timeout, this, &LiveServer::ApplyWaitingScores);
}

LiveServer::~LiveServer() = default;

bool LiveServer::Listen(const QHostAddress& address, quint16 port, QString& error) {
  auto* listener = new QTcpServer(this);
  if (!listener->listen(address, port)) {
    error = listener->serverError() == QAbstractSocket::AddressInUseError
                ? QStringLiteral("Port %1 is in use.").arg(port)
                : listener->errorString();
    delete listener;
    return false;
  }
  bind(listener);
  listener_ = listener;
  waiting_.start();
  ApplyWaitingScores();
  return true;
}

quint16 LiveServer::port() const {
  return listener_ != nullptr ? listener_->serverPort() : 0;
}

void LiveServer::Note(const PhoneScore& score, const QString& state) {
  GroupCard card;
  ReceivedScore entry;
  entry.time = QDateTime::currentDateTime();
  entry.hole = score.hole;
  entry.strokes = score.strokes;
  entry.state = state;
  if (FindGroupCard(score.code, card) == PhoneScoreOutcome::kStored) {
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
  queueFailed_ = ApplyQueuedScores(StorePhoneScore, [this](const PhoneScore& score, PhoneScoreOutcome outcome) {
    Note(score, outcome == PhoneScoreOutcome::kStored ? QStringLiteral("stored after the dialog")
                : outcome == PhoneScoreOutcome::kOverridden
                    ? QStringLiteral("overridden")
                    : QStringLiteral("refused: %1").arg(QLatin1String(ErrorOf(outcome))));
  });
}

QByteArray LiveServer::BoardJsonNow() {
  if (cached_ && App().workingFile == kNoFile) return boardJson_;
  // Within half a second of the last look the board is served as it is,
  // so that many phones at once cost one look, and a stream of scores one
  // build every half second at most: every change still shows within 2 s.
  if (cached_ && boardAge_.isValid() && boardAge_.elapsed() < kBoardFreshMs) return boardJson_;
  const BoardKey key = CurrentBoardKey();
  if (!cached_ || !(key == boardKey_)) {
    LiveBoard board;
    if (BuildLiveBoard(board) != kOk) return {};
    boardJson_ = QByteArray::fromStdString(BoardJson(board));
    boardKey_ = key;
    cached_ = true;
  }
  boardAge_.start();
  return boardJson_;
}

bool LiveServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
  QHttpServerResponder responder = makeResponder(request, socket);
  const QString path = request.url().path();
  const auto method = request.method();
  const bool isGet = method == QHttpServerRequest::Method::Get;
  const bool isPost = method == QHttpServerRequest::Method::Post;
  if (request.body().size() > kMaxRequestBody ||
      request.value("content-length").toLongLong() > kMaxRequestBody) {
    ReplyError(responder, "request too large", Http::PayloadTooLarge);
    return true;
  }
  if (const StaticFile* file = StaticFileAt(path)) {
    if (!isGet) {
      ReplyError(responder, "method not allowed", Http::MethodNotAllowed);
      return true;
    }
    QFile resource(QLatin1String(file->resource));
    resource.open(QIODevice::ReadOnly);
    Reply(responder, resource.readAll(), file->type, Http::Ok);
    return true;
  }
  // The working file is closed only inside an operation of the program
  // (a save, a load) that a box of its own is holding up: nothing reads it
  // then, and the board is answered as it was.
  const bool fileBusy = App().workingFile == kNoFile;
  if (fileBusy && path.startsWith(QLatin1String("/api/")) &&
      !(path == QLatin1String("/api/leaderboard") && cached_)) {
    ReplyError(responder, "busy: try again", Http::ServiceUnavailable);
    return true;
  }
  if (path == QLatin1String("/api/leaderboard")) {
    if (!isGet) {
      ReplyError(responder, "method not allowed", Http::MethodNotAllowed);
      return true;
    }
    const QByteArray json = BoardJsonNow();
    if (json.isEmpty()) {
      ReplyError(responder, "the board could not be built", Http::InternalServerError);
    } else {
      ReplyJson(responder, json, Http::Ok);
    }
    return true;
  }
  const std::string address = request.remoteAddress().toString().toStdString();
  const auto now = WrongCodeLimit::Clock::now();
  if (path == QLatin1String("/api/group")) {
    if (!isGet) {
      ReplyError(responder, "method not allowed", Http::MethodNotAllowed);
      return true;
    }
    if (wrongCodes_.Refused(address, now)) {
      ReplyError(responder, "too many wrong codes", Http::TooManyRequests);
      return true;
    }
    const std::string code = request.query().queryItemValue("code").left(32).toStdString();
    GroupCard card;
    const PhoneScoreOutcome outcome = FindGroupCard(code, card);
    if (outcome == PhoneScoreOutcome::kWrongCode) wrongCodes_.NoteWrongCode(address, now);
    if (outcome != PhoneScoreOutcome::kStored) {
      ReplyError(responder, ErrorOf(outcome), StatusOf(outcome));
      return true;
    }
    ReplyJson(responder, QByteArray::fromStdString(GroupCardJson(card, TypedEntryCode(code))),
              Http::Ok);
    return true;
  }
  if (path == QLatin1String("/api/scores")) {
    if (!isPost) {
      ReplyError(responder, "method not allowed", Http::MethodNotAllowed);
      return true;
    }
    if (wrongCodes_.Refused(address, now)) {
      ReplyError(responder, "too many wrong codes", Http::TooManyRequests);
      return true;
    }
    PhoneScore score;
    if (!ParseScore(request.body(), score)) {
      Note(score, RefusedState(Http::BadRequest, "malformed"));
      ReplyError(responder, "malformed", Http::BadRequest);
      return true;
    }
    const bool wait = DialogOpen();
    // Scores that waited go in before this one, so that the last sent wins.
    if (!wait) ApplyWaitingScores();
    const PhoneScoreOutcome outcome = wait ? CheckPhoneScore(score) : StorePhoneScore(score);
    if (outcome == PhoneScoreOutcome::kWrongCode) wrongCodes_.NoteWrongCode(address, now);
    if (outcome != PhoneScoreOutcome::kStored) {
      Note(score, RefusedState(StatusOf(outcome), ErrorOf(outcome)));
      ReplyError(responder, ErrorOf(outcome), StatusOf(outcome));
      return true;
    }
    score.code = TypedEntryCode(score.code);
    if (wait) {
      queueFailed_ = false;  // a new score tries the waiting ones again
      if (QueueScore(score) != kOk) {
        ReplyError(responder, "not stored", Http::InternalServerError);
        return true;
      }
      Note(score, QStringLiteral("waiting"));
      ReplyJson(responder, "{\"status\":\"queued\"}", Http::Accepted);
      return true;
    }
    Note(score, QStringLiteral("stored"));
    ReplyJson(responder, "{\"status\":\"stored\"}", Http::Ok);
    return true;
  }
  ReplyError(responder, "not found", Http::NotFound);
  return true;
}

void LiveServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
  QHttpServerResponder responder = makeResponder(request, socket);
  ReplyError(responder, "not found", Http::NotFound);
}

}  // namespace vernmark
