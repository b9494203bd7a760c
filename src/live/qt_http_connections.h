// The live results server's connections, on a thread of their own: HTTP/1.1
// on a QTcpServer with the request reader of live/http_request.h. Each
// connection answers one request at a time, in order. A connection idle
// for too long, one that sends its request too slowly, or one whose phone
// does not take its answer is closed; past the cap on open connections a
// new one is answered 503. Requests are refused whose Host is not an
// address or name of this machine, or whose Origin is another site (403).
// The pages and the board's cached answer (with its ETag, 304 and gzip)
// are served here; a group's card and the scores go to the window's thread
// (LiveServer) and their answers come back.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTimer>
#include <atomic>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "live/board_answer.h"
#include "live/http_request.h"
#include "live/qt_live_server.h"

class QTcpServer;
class QTcpSocket;

namespace vernmark {

class HttpConnections : public QObject {
 public:
  HttpConnections(LiveServer* server, const ConnectionLimits& limits);
  ~HttpConnections() override;

  // On this object's thread: listens; false with the reason in error.
  bool Listen(const QHostAddress& address, quint16 port, QString& error);
  quint16 port() const;
  int open() const { return open_.load(); }

  // From the window's thread, each by a queued call:
  // the answer to the request that connection `id` handed over;
  void Answer(quint64 id, const LiveAnswer& answer);
  // a new board;
  void SetBoard(std::shared_ptr<const BoardAnswer> board);
  // what the last board was built from, for the players' cards;
  void SetCardSource(std::shared_ptr<const BoardSource> source);
  // the look at the board is done (a new one may be on its way);
  void BoardLooked();
  // no board can be had now: the phones waiting for one get this.
  void NoBoard(int status, const QByteArray& body);

 private:
  struct Connection;
  // A part of the board, cut and compressed once per board.
  struct BoardPart {
    QByteArray json;
    QByteArray gzip;
    QByteArray tag;
  };

  void Accept();
  void Refuse(QTcpSocket* socket);
  void Read(Connection& c);
  void Handle(Connection& c);
  void Route(Connection& c, const HttpRequest& request);
  void ServeBoard(Connection& c, const HttpRequest& request);
  void SendBoard(Connection& c);
  void ServeCard(Connection& c, const HttpRequest& request);
  void SendCard(Connection& c);
  void Send(Connection& c, int status, QByteArray body, const QByteArray& type,
            std::vector<std::pair<QByteArray, QByteArray>> fields = {}, bool close = false,
            std::shared_ptr<const void> keep = {});
  void SendJson(Connection& c, int status, const QByteArray& json, bool tagged);
  void SendError(Connection& c, int status, const char* error, bool close = false);
  void Pump(Connection& c);
  void Done(Connection& c);
  void Close(Connection& c);
  void Sweep();
  void WantBoardLook();
  bool HostIsOurs(std::string_view host);
  Connection* Find(quint64 id);

  LiveServer* server_;
  ConnectionLimits limits_;
  QTcpServer* listener_ = nullptr;
  int cap_ = 0;
  std::unordered_map<quint64, std::unique_ptr<Connection>> connections_;
  std::set<QTcpSocket*> refused_;  // answered 503, closing
  quint64 nextId_ = 1;
  std::atomic<int> open_{0};
  std::size_t peak_ = 0;
  QTimer sweep_;
  QTimer resume_;  // accepting again after the system refused an accept
  std::map<QByteArray, QByteArray> files_;  // the built-in pages by path

  // The machine's addresses and names that a Host may name.
  std::set<std::string> hosts_;
  QElapsedTimer hostsAge_;

  std::shared_ptr<const BoardAnswer> board_;
  std::map<std::pair<std::size_t, std::size_t>, BoardPart> parts_;
  qsizetype partBytes_ = 0;
  std::vector<quint64> waitingForBoard_;
  // The players' cards, made from the source of the last board once each.
  std::shared_ptr<const BoardSource> cardSource_;
  std::unordered_map<std::uint16_t, QByteArray> cards_;  // JSON, empty: no such player
  qsizetype cardBytes_ = 0;
  std::vector<quint64> waitingForCard_;
  bool lookPending_ = false;
  QElapsedTimer lastLook_;
};

}  // namespace vernmark
