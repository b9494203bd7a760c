#include "live/qt_http_connections.h"

#include <sys/resource.h>

#include <QFile>
#include <QHostInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QNetworkInterface>
#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "live/player_card.h"

static void InitLiveResources() {
  Q_INIT_RESOURCE(live);
}

namespace vernmark {
namespace {

using Clock = std::chrono::steady_clock;

// Nothing but this program's own pages, scripts and styles, and no framing.
constexpr char kContentSecurityPolicy[] =
    "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self' data:; "
    "connect-src 'self'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'";
constexpr char kJson[] = "application/json; charset=utf-8";

// The program's own files (the working file, the misc file, a report's,
// the trace) always find a descriptor free: the connections leave these.
constexpr int kReservedFiles = 128;
// The limit of open files the server asks for when the system's hard limit
// allows it (the usual soft limit of 1,024 would leave room for too few
// phones).
constexpr rlim_t kWantedFiles = 4096;
// At most this much of an answer waits in a connection's buffer at once;
// the rest follows as the phone takes it.
constexpr qint64 kWriteWindow = 256 * 1024;
constexpr qint64 kWriteChunk = 64 * 1024;
// Read from a connection at once (a request's head and body fit).
constexpr qint64 kReadChunk = 16 * 1024;
// Sockets answered 503 and closing; past that a new one is closed at once.
constexpr std::size_t kMaxRefused = 64;
// A part of the board is compressed when it is this large, and kept for at
// most this many parts.
constexpr int kPartGzipFrom = 1024;
constexpr int kPartGzipUpTo = 256 * 1024;
constexpr std::size_t kMaxParts = 64;
constexpr qsizetype kMaxPartBytes = 16 * 1024 * 1024;
// The players' cards kept at once (about 2 KB each).
constexpr qsizetype kMaxCardBytes = 8 * 1024 * 1024;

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

const StaticFile* StaticFileAt(std::string_view path) {
  for (const StaticFile& file : kStaticFiles) {
    if (path == file.path) return &file;
  }
  return nullptr;
}

// How many connections the open files allow: the soft limit raised as far
// as the hard limit lets it, less what is open now and the reserve.
int ConnectionCap(int wanted) {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return wanted;
  if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < kWantedFiles) {
    rlimit raised = limit;
    raised.rlim_cur = limit.rlim_max == RLIM_INFINITY ? kWantedFiles
                                                      : std::min(kWantedFiles, limit.rlim_max);
    if (setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
  }
  std::error_code error;
  long openNow = 0;
  for (auto it = std::filesystem::directory_iterator("/proc/self/fd", error);
       !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
    ++openNow;
  }
  const long files = limit.rlim_cur == RLIM_INFINITY ? wanted + openNow + kReservedFiles
                                                     : static_cast<long>(limit.rlim_cur);
  return static_cast<int>(std::clamp<long>(files - openNow - kReservedFiles, 1, wanted));
}

// A whole number in range, or nothing.
bool WholeNumber(const QJsonValue& value, double low, double high, int& number) {
  if (!value.isDouble()) return false;
  const double d = value.toDouble();
  if (d != std::floor(d) || d < low || d > high) return false;
  number = static_cast<int>(d);
  return true;
}

bool ParseScore(const std::string& body, PhoneScore& score) {
  QJsonParseError error;
  const QJsonDocument document =
      QJsonDocument::fromJson(QByteArray::fromStdString(body), &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) return false;
  const QJsonObject object = document.object();
  if (!object.value("code").isString()) return false;
  int player = 0;
  if (!WholeNumber(object.value("player"), 1, 65535, player)) return false;
  if (!WholeNumber(object.value("hole"), 1, 18, score.hole)) return false;
  if (!WholeNumber(object.value("strokes"), 0, 99, score.strokes)) return false;
  score.player = static_cast<std::uint16_t>(player);
  score.code = object.value("code").toString().left(32).toStdString();
  if (object.contains("id")) {
    const QJsonValue id = object.value("id");
    if (!id.isString()) return false;
    const std::string text = id.toString().toStdString();
    if (!IsScoreId(text)) return false;
    score.id = text;
  }
  return true;
}

QByteArray ErrorJson(const char* error) {
  return QByteArray("{\"error\":\"") + error + "\"}";
}

QByteArray TagOf(const QByteArray& json) {
  const std::size_t hash = std::hash<std::string_view>{}(std::string_view(json.constData(), json.size()));
  return "W/\"" + QByteArray::number(static_cast<qulonglong>(hash), 16) + "\"";
}

QByteArray Bytes(const std::string& text) {
  return QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size()));
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// The host of a Host value ("name:port", "[v6]:port"), in lower case, an
// address in its usual text; empty when it cannot be read.
std::string HostPart(std::string_view value) {
  std::string_view host = value;
  if (!host.empty() && host.front() == '[') {
    const std::size_t close = host.find(']');
    if (close == std::string_view::npos) return {};
    host = host.substr(1, close - 1);
  } else {
    const std::size_t colon = host.rfind(':');
    if (colon != std::string_view::npos) host = host.substr(0, colon);
  }
  while (!host.empty() && host.back() == '.') host.remove_suffix(1);
  const QString text = QString::fromLatin1(host.data(), static_cast<qsizetype>(host.size()));
  QHostAddress address;
  if (address.setAddress(text)) return address.toString().toLower().toStdString();
  return Lower(host);
}

}  // namespace

struct HttpConnections::Connection {
  enum class Phase {
    kIdle,       // waiting for a request
    kReceiving,  // a request has begun
    kWaiting,    // the answer is being made (by the window's thread, or paced)
    kSending,    // the answer is being written
  };
  quint64 id = 0;
  QTcpSocket* socket = nullptr;
  std::string address;
  HttpRequestReader reader;
  Phase phase = Phase::kIdle;
  QElapsedTimer since;  // the phase began, or the answer's last bytes were taken
  bool closed = false;

  // The request being answered.
  bool keepAlive = true;
  std::string ifNoneMatch;
  bool gzip = false;
  std::optional<std::pair<std::size_t, std::size_t>> part;
  std::uint16_t card = 0;  // the player whose card is asked for

  // The answer being written: its head, then its body.
  QByteArray head;
  QByteArray body;
  std::shared_ptr<const void> keep;  // what the body's bytes lie in
  qint64 sent = 0;
  bool closeAfter = false;
  std::optional<Clock::time_point> lastPaced;
};

HttpConnections::HttpConnections(LiveServer* server, const ConnectionLimits& limits)
    : server_(server), limits_(limits), sweep_(this), resume_(this) {
  InitLiveResources();
  for (const StaticFile& file : kStaticFiles) {
    QFile resource(QLatin1String(file.resource));
    if (resource.open(QIODevice::ReadOnly)) files_[file.path] = resource.readAll();
  }
  const auto shortest = std::min({limits_.idle, limits_.request, limits_.stalled});
  sweep_.setInterval(std::clamp<std::chrono::milliseconds>(shortest / 4, std::chrono::milliseconds(10),
                                                           std::chrono::milliseconds(250)));
  connect(&sweep_, &QTimer::timeout, this, [this] { Sweep(); });
  resume_.setSingleShot(true);
  resume_.setInterval(200);
  connect(&resume_, &QTimer::timeout, this, [this] {
    if (listener_ != nullptr) listener_->resumeAccepting();
  });
}

HttpConnections::~HttpConnections() {
  for (auto& [id, c] : connections_) {
    // A closed connection's socket has gone, or goes with the listener.
    if (c->closed) continue;
    c->socket->disconnect(this);
    c->socket->abort();
  }
  // Its sockets with it, while what they tell of going is still here.
  delete listener_;
}

bool HttpConnections::Listen(const QHostAddress& address, quint16 port, QString& error) {
  auto* listener = new QTcpServer(this);
  // A thousand phones that arrive at once are not turned away by the queue
  // of connections the system keeps before they are taken.
  listener->setListenBacklogSize(1024);
  if (!listener->listen(address, port)) {
    error = listener->serverError() == QAbstractSocket::AddressInUseError
                ? QStringLiteral("Port %1 is in use.").arg(port)
                : listener->errorString();
    delete listener;
    return false;
  }
  listener_ = listener;
  cap_ = ConnectionCap(limits_.connections);
  connect(listener_, &QTcpServer::newConnection, this, [this] { Accept(); });
  // Out of descriptors for a moment: try again shortly.
  connect(listener_, &QTcpServer::acceptError, this, [this] { resume_.start(); });
  (void)HostIsOurs("");  // the machine's addresses and names, once
  sweep_.start();
  return true;
}

quint16 HttpConnections::port() const {
  return listener_ != nullptr ? listener_->serverPort() : 0;
}

void HttpConnections::Accept() {
  while (listener_->hasPendingConnections()) {
    QTcpSocket* socket = listener_->nextPendingConnection();
    if (connections_.size() >= static_cast<std::size_t>(cap_)) {
      Refuse(socket);
      continue;
    }
    auto c = std::make_unique<Connection>();
    c->id = nextId_++;
    c->socket = socket;
    c->address = socket->peerAddress().toString().toStdString();
    c->since.start();
    // Qt keeps no more of a connection's bytes than a request needs; the
    // rest waits in the system until the connection's turn.
    socket->setReadBufferSize(kReadChunk);
    // An answer's last bytes go at once, not held back until the phone has
    // acknowledged the bytes before them (which a phone may delay by 40 ms).
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    const quint64 id = c->id;
    connect(socket, &QTcpSocket::readyRead, this, [this, id] {
      if (Connection* found = Find(id)) Read(*found);
    });
    connect(socket, &QTcpSocket::bytesWritten, this, [this, id] {
      Connection* found = Find(id);
      if (found == nullptr) return;
      found->since.start();
      if (found->phase == Connection::Phase::kSending) Pump(*found);
    });
    // Queued, so that no handler ever sees its connection go under it.
    connect(socket, &QTcpSocket::disconnected, this, [this, id] {
      if (Connection* found = Find(id)) Close(*found);
    }, Qt::QueuedConnection);
    connections_.emplace(id, std::move(c));
    open_ = static_cast<int>(connections_.size());
    peak_ = std::max(peak_, connections_.size());
    if (socket->bytesAvailable() > 0) Read(*connections_[id]);
  }
}

void HttpConnections::Refuse(QTcpSocket* socket) {
  if (refused_.size() >= kMaxRefused) {
    socket->abort();
    socket->deleteLater();
    return;
  }
  refused_.insert(socket);
  connect(socket, &QObject::destroyed, this, [this, socket] { refused_.erase(socket); });
  connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  const QByteArray body = ErrorJson("too many connections: try again");
  socket->write("HTTP/1.1 503 Service Unavailable\r\nContent-Type: " + QByteArray(kJson) +
                "\r\nContent-Length: " + QByteArray::number(body.size()) +
                "\r\nRetry-After: 2\r\nConnection: close\r\n\r\n" + body);
  socket->disconnectFromHost();
  // One that does not take its answer is dropped.
  QTimer::singleShot(1000, socket, [socket] { socket->abort(); });
}

HttpConnections::Connection* HttpConnections::Find(quint64 id) {
  const auto it = connections_.find(id);
  return it == connections_.end() || it->second->closed ? nullptr : it->second.get();
}

void HttpConnections::Read(Connection& c) {
  using Phase = Connection::Phase;
  while (!c.closed && (c.phase == Phase::kIdle || c.phase == Phase::kReceiving)) {
    HttpRequestReader::State state = c.reader.state();
    if (state == HttpRequestReader::State::kNeedMore) {
      const QByteArray bytes = c.socket->read(kReadChunk);
      if (bytes.isEmpty()) return;
      if (c.phase == Phase::kIdle) {
        c.phase = Phase::kReceiving;
        c.since.start();
      }
      state = c.reader.Add(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    }
    if (state == HttpRequestReader::State::kRefused) {
      // What follows cannot be read as requests: answered, then closed.
      c.keepAlive = false;
      c.phase = Phase::kWaiting;
      SendError(c, c.reader.refusal(), StatusText(c.reader.refusal()), true);
      return;
    }
    if (state == HttpRequestReader::State::kComplete) {
      Handle(c);
      return;
    }
  }
}

void HttpConnections::Handle(Connection& c) {
  const HttpRequest& request = c.reader.request();
  c.phase = Connection::Phase::kWaiting;
  c.keepAlive = request.KeepsAlive();
  c.ifNoneMatch = std::string(request.Field("if-none-match").value_or(""));
  c.gzip = AcceptsGzip(request.Field("accept-encoding").value_or(""));
  c.part.reset();
  c.card = 0;
  Route(c, request);
}

bool HttpConnections::HostIsOurs(std::string_view host) {
  if (!host.empty() && hosts_.count(std::string(host)) > 0) return true;
  // The machine's addresses may have changed since: looked up again, at
  // most every few seconds.
  if (hostsAge_.isValid() && hostsAge_.elapsed() < 5000) return false;
  hostsAge_.start();
  hosts_ = {"localhost"};
  for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
    QHostAddress plain = address;
    plain.setScopeId(QString());
    hosts_.insert(plain.toString().toLower().toStdString());
  }
  const std::string name = QHostInfo::localHostName().toLower().toStdString();
  if (!name.empty()) {
    hosts_.insert(name);
    hosts_.insert(name + ".local");
    const std::string domain = QHostInfo::localDomainName().toLower().toStdString();
    if (!domain.empty()) hosts_.insert(name + "." + domain);
  }
  return !host.empty() && hosts_.count(std::string(host)) > 0;
}

void HttpConnections::Route(Connection& c, const HttpRequest& request) {
  // A page of another site, or a name that is not this machine's (a
  // rebinding name), reads and sends nothing.
  const std::string_view hostValue = request.Field("host").value_or("");
  if (!hostValue.empty() && !HostIsOurs(HostPart(hostValue))) {
    SendError(c, 403, "not an address of this server");
    return;
  }
  if (const auto origin = request.Field("origin")) {
    if (hostValue.empty() || Lower(*origin) != "http://" + Lower(hostValue)) {
      SendError(c, 403, "a page of another site");
      return;
    }
  }
  const std::string& path = request.path;
  const bool isGet = request.method == "GET";
  const bool isPost = request.method == "POST";
  if (const StaticFile* file = StaticFileAt(path)) {
    if (!isGet) {
      SendError(c, 405, "method not allowed");
      return;
    }
    Send(c, 200, files_[file->path], file->type);
    return;
  }
  if (path == "/api/leaderboard") {
    if (!isGet) {
      SendError(c, 405, "method not allowed");
      return;
    }
    ServeBoard(c, request);
    return;
  }
  if (path == "/api/player") {
    if (!isGet) {
      SendError(c, 405, "method not allowed");
      return;
    }
    ServeCard(c, request);
    return;
  }
  const quint64 id = c.id;
  const std::string address = c.address;
  if (path == "/api/group") {
    if (!isGet) {
      SendError(c, 405, "method not allowed");
      return;
    }
    const std::string code = QueryValue(request.query, "code").value_or("").substr(0, 32);
    server_->Ask(id, [code, address](LiveServer& live) { return live.AnswerGroup(code, address); });
    return;
  }
  if (path == "/api/scores") {
    if (!isPost) {
      SendError(c, 405, "method not allowed");
      return;
    }
    // A form or a text/plain body, which any page of any site may send,
    // is never taken for a score.
    if (MediaType(request.Field("content-type").value_or("")) != "application/json") {
      SendError(c, 415, "scores are taken as application/json only");
      return;
    }
    PhoneScore score;
    if (!ParseScore(request.body, score)) {
      server_->Ask(id, [score, address](LiveServer& live) {
        return live.AnswerMalformedScore(score, address);
      });
      return;
    }
    server_->Ask(id, [score, address](LiveServer& live) { return live.AnswerScore(score, address); });
    return;
  }
  SendError(c, 404, "not found");
}

void HttpConnections::ServeBoard(Connection& c, const HttpRequest& request) {
  const std::optional<std::string> fromText = QueryValue(request.query, "from");
  const std::optional<std::string> countText = QueryValue(request.query, "count");
  if (fromText || countText) {
    const std::optional<std::size_t> from = fromText ? WholeNumberText(*fromText) : std::size_t{0};
    const std::optional<std::size_t> count =
        countText ? WholeNumberText(*countText) : std::optional<std::size_t>(std::string::npos);
    if (!from || !count || *count == 0) {
      SendError(c, 400, "from and count are whole numbers, count at least 1");
      return;
    }
    c.part = std::make_pair(*from, *count);
  }
  WantBoardLook();
  if (!board_) {
    waitingForBoard_.push_back(c.id);
    return;
  }
  SendBoard(c);
}

void HttpConnections::SendBoard(Connection& c) {
  QByteArray tag;
  QByteArray body;
  bool gzip = false;
  if (!c.part) {
    tag = Bytes(board_->tag);
    gzip = c.gzip && !board_->gzip.empty();
    body = Bytes(gzip ? board_->gzip : board_->json);
  } else {
    auto found = parts_.find(*c.part);
    if (found == parts_.end()) {
      if (parts_.size() >= kMaxParts || partBytes_ > kMaxPartBytes) {
        parts_.clear();
        partBytes_ = 0;
      }
      BoardPart part;
      const std::string json = BoardPartJson(*board_, c.part->first, c.part->second);
      part.json = QByteArray::fromStdString(json);
      part.tag = QByteArray::fromStdString(BoardPartTag(*board_, c.part->first, c.part->second));
      if (part.json.size() >= kPartGzipFrom && part.json.size() <= kPartGzipUpTo) {
        part.gzip = QByteArray::fromStdString(Gzip(json));
      }
      partBytes_ += part.json.size() + part.gzip.size();
      found = parts_.emplace(*c.part, std::move(part)).first;
    }
    tag = found->second.tag;
    gzip = c.gzip && !found->second.gzip.isEmpty();
    body = gzip ? found->second.gzip : found->second.json;
  }
  std::vector<std::pair<QByteArray, QByteArray>> fields = {
      {"ETag", tag}, {"Cache-Control", "no-cache"}, {"Vary", "Accept-Encoding"}};
  if (TagMatches(c.ifNoneMatch, std::string_view(tag.constData(), static_cast<std::size_t>(tag.size())))) {
    Send(c, 304, {}, {}, std::move(fields));
    return;
  }
  if (gzip) fields.emplace_back("Content-Encoding", "gzip");
  Send(c, 200, body, kJson, std::move(fields), false, board_);
}

void HttpConnections::ServeCard(Connection& c, const HttpRequest& request) {
  const std::optional<std::string> idText = QueryValue(request.query, "id");
  const std::optional<std::size_t> id = idText ? WholeNumberText(*idText) : std::nullopt;
  if (!id || *id == 0 || *id > kLargestId) {
    SendError(c, 400, "id is a player's id, a whole number from 1 to 65535");
    return;
  }
  c.card = static_cast<std::uint16_t>(*id);
  // The card is as fresh as the board.
  WantBoardLook();
  if (!cardSource_) {
    waitingForCard_.push_back(c.id);
    return;
  }
  SendCard(c);
}

void HttpConnections::SendCard(Connection& c) {
  auto found = cards_.find(c.card);
  if (found == cards_.end()) {
    if (cardBytes_ > kMaxCardBytes) {
      cards_.clear();
      cardBytes_ = 0;
    }
    std::string json;
    const bool known = PlayerCardJson(*cardSource_, c.card, json);
    found = cards_.emplace(c.card, known ? QByteArray::fromStdString(json) : QByteArray()).first;
    cardBytes_ += found->second.size() + 64;
  }
  if (found->second.isEmpty()) {
    SendError(c, 404, "no such player");
    return;
  }
  SendJson(c, 200, found->second, true);
}

void HttpConnections::SetCardSource(std::shared_ptr<const BoardSource> source) {
  cardSource_ = std::move(source);
  cards_.clear();
  cardBytes_ = 0;
  std::vector<quint64> waiting;
  waiting.swap(waitingForCard_);
  for (const quint64 id : waiting) {
    if (Connection* c = Find(id)) SendCard(*c);
  }
}

void HttpConnections::WantBoardLook() {
  if (lookPending_) return;
  if (board_ && lastLook_.isValid() &&
      lastLook_.elapsed() < std::chrono::duration_cast<std::chrono::milliseconds>(kBoardFresh).count()) {
    return;
  }
  lookPending_ = true;
  server_->AskToLookAtBoard();
}

void HttpConnections::BoardLooked() {
  lookPending_ = false;
  lastLook_.start();
}

void HttpConnections::SetBoard(std::shared_ptr<const BoardAnswer> board) {
  board_ = std::move(board);
  parts_.clear();
  partBytes_ = 0;
  std::vector<quint64> waiting;
  waiting.swap(waitingForBoard_);
  for (const quint64 id : waiting) {
    if (Connection* c = Find(id)) SendBoard(*c);
  }
}

void HttpConnections::NoBoard(int status, const QByteArray& body) {
  std::vector<quint64> waiting;
  waiting.swap(waitingForBoard_);
  waiting.insert(waiting.end(), waitingForCard_.begin(), waitingForCard_.end());
  waitingForCard_.clear();
  for (const quint64 id : waiting) {
    if (Connection* c = Find(id)) SendJson(*c, status, body, false);
  }
}

void HttpConnections::Answer(quint64 id, const LiveAnswer& answer) {
  Connection* c = Find(id);
  if (c == nullptr) return;
  if (!answer.paced) {
    SendJson(*c, answer.status, answer.body, answer.tagged);
    return;
  }
  // Answers about refused codes come no faster than every 200 ms on one
  // connection, and the connection reads nothing more meanwhile.
  const Clock::time_point now = Clock::now();
  const Clock::time_point due =
      c->lastPaced ? std::max(now, *c->lastPaced + WrongCodeLimit::kWrongCodePace) : now;
  c->lastPaced = due;
  if (due <= now) {
    SendJson(*c, answer.status, answer.body, answer.tagged);
    return;
  }
  QTimer::singleShot(std::chrono::duration_cast<std::chrono::milliseconds>(due - now), this,
                     [this, id, answer] {
                       if (Connection* later = Find(id))
                         SendJson(*later, answer.status, answer.body, answer.tagged);
                     });
}

void HttpConnections::SendJson(Connection& c, int status, const QByteArray& json, bool tagged) {
  if (!tagged) {
    Send(c, status, json, kJson);
    return;
  }
  const QByteArray tag = TagOf(json);
  std::vector<std::pair<QByteArray, QByteArray>> fields = {{"ETag", tag},
                                                           {"Cache-Control", "no-cache"}};
  if (TagMatches(c.ifNoneMatch, std::string_view(tag.constData(), static_cast<std::size_t>(tag.size())))) {
    Send(c, 304, {}, {}, std::move(fields));
    return;
  }
  Send(c, status, json, kJson, std::move(fields));
}

void HttpConnections::SendError(Connection& c, int status, const char* error, bool close) {
  Send(c, status, ErrorJson(error), kJson, {}, close);
}

void HttpConnections::Send(Connection& c, int status, QByteArray body, const QByteArray& type,
                           std::vector<std::pair<QByteArray, QByteArray>> fields, bool close,
                           std::shared_ptr<const void> keep) {
  c.closeAfter = close || !c.keepAlive;
  QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + StatusText(status) + "\r\n";
  if (status != 304) {
    head += "Content-Type: " + type + "\r\nContent-Length: " + QByteArray::number(body.size()) +
            "\r\n";
  }
  head += QByteArray("Content-Security-Policy: ") + kContentSecurityPolicy +
          "\r\nX-Content-Type-Options: nosniff\r\nReferrer-Policy: no-referrer\r\n";
  const bool cacheGiven = std::any_of(fields.begin(), fields.end(),
                                      [](const auto& field) { return field.first == "Cache-Control"; });
  if (!cacheGiven) head += "Cache-Control: no-store\r\n";
  for (const auto& [name, value] : fields) head += name + ": " + value + "\r\n";
  if (c.closeAfter) {
    head += "Connection: close\r\n";
  } else if (c.reader.request().minorVersion == 0) {
    head += "Connection: keep-alive\r\n";
  }
  head += "\r\n";
  c.head = std::move(head);
  c.body = std::move(body);
  c.keep = std::move(keep);
  c.sent = 0;
  c.phase = Connection::Phase::kSending;
  c.since.start();
  Pump(c);
}

void HttpConnections::Pump(Connection& c) {
  const qint64 total = c.head.size() + c.body.size();
  while (!c.closed && c.sent < total && c.socket->bytesToWrite() < kWriteWindow) {
    qint64 written = 0;
    if (c.sent < c.head.size()) {
      written = c.socket->write(c.head.constData() + c.sent, c.head.size() - c.sent);
    } else {
      const qint64 offset = c.sent - c.head.size();
      written = c.socket->write(c.body.constData() + offset,
                                std::min(kWriteChunk, c.body.size() - offset));
    }
    if (written <= 0) {
      Close(c);
      return;
    }
    c.sent += written;
  }
  if (!c.closed && c.sent == total) Done(c);
}

void HttpConnections::Done(Connection& c) {
  if (c.closeAfter) {
    // Closed once the answer has gone; Close follows from disconnected.
    c.head.clear();
    c.socket->disconnectFromHost();
    return;
  }
  c.head.clear();
  c.body.clear();
  c.keep.reset();
  c.sent = 0;
  const HttpRequestReader::State next = c.reader.Next();
  c.phase = c.reader.Started() ? Connection::Phase::kReceiving : Connection::Phase::kIdle;
  c.since.start();
  if (next == HttpRequestReader::State::kNeedMore && c.socket->bytesAvailable() == 0) return;
  // The next request on this connection waits its turn behind the others'.
  const quint64 id = c.id;
  QMetaObject::invokeMethod(this, [this, id] {
    if (Connection* found = Find(id)) Read(*found);
  }, Qt::QueuedConnection);
}

void HttpConnections::Close(Connection& c) {
  if (c.closed) return;
  c.closed = true;
  QTcpSocket* socket = c.socket;
  socket->disconnect(this);
  socket->abort();
  socket->deleteLater();
  const quint64 id = c.id;
  // Removed once every handler that may hold it has returned.
  QMetaObject::invokeMethod(this, [this, id] {
    connections_.erase(id);
    open_ = static_cast<int>(connections_.size());
  }, Qt::QueuedConnection);
}

void HttpConnections::Sweep() {
  using Phase = Connection::Phase;
  std::vector<Connection*> late;
  for (auto& [id, c] : connections_) {
    if (c->closed) continue;
    const auto elapsed = std::chrono::milliseconds(c->since.elapsed());
    // Idle, slow to send its request, or not taking its answer (also one
    // that is closing after its answer).
    if ((c->phase == Phase::kIdle && elapsed >= limits_.idle) ||
        (c->phase == Phase::kReceiving && elapsed >= limits_.request) ||
        (c->phase == Phase::kSending && elapsed >= limits_.stalled)) {
      late.push_back(c.get());
    }
  }
  for (Connection* c : late) Close(*c);
  // What many connections took is given back to the system once most of
  // them have gone.
  if (peak_ >= 64 && connections_.size() <= peak_ / 2) {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    peak_ = connections_.size();
  }
}

}  // namespace vernmark
