// The HTTP server of live results, in the program's event loop: the three
// pages built into the program, the board as JSON (kept between changes),
// a group's card and the scores sent from phones. While a modal dialog is
// open, arriving scores wait in the queue on disk and are stored once it
// has closed.
#pragma once

#include <QAbstractHttpServer>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QString>
#include <QTimer>
#include <deque>

#include "live/live_board.h"
#include "live/phone_score.h"
#include "live/wrong_code_limit.h"

class QTcpServer;

namespace vernmark {

constexpr quint16 kDefaultLivePort = 8080;
constexpr qsizetype kMaxRequestBody = 4096;
constexpr qint64 kBoardFreshMs = 500;

// One score as the dialog lists it.
struct ReceivedScore {
  QDateTime time;
  QString group;
  QString player;
  int hole = 0;
  int strokes = 0;
  QString state;  // "stored", "waiting", "stored after the dialog", "refused: card checked",
                  // "overridden" (the organiser changed the hole in the window after it came)
};

class LiveServer : public QAbstractHttpServer {
  Q_OBJECT

 public:
  explicit LiveServer(QObject* parent = nullptr);
  ~LiveServer() override;

  // Listens on the address and port; false with the reason in error.
  bool Listen(const QHostAddress& address, quint16 port, QString& error);
  quint16 port() const;

  const std::deque<ReceivedScore>& received() const { return received_; }
  // Stores the waiting scores when no modal dialog is open (also called by
  // a timer while the server runs).
  void ApplyWaitingScores();

 signals:
  void ScoreReceived();

 protected:
  bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
  void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

 private:
  void Note(const PhoneScore& score, const QString& state);
  QByteArray BoardJsonNow();

  QTcpServer* listener_ = nullptr;
  QTimer waiting_;
  WrongCodeLimit wrongCodes_;
  std::deque<ReceivedScore> received_;
  // The queue failed (its message was shown): no more tries until the next
  // score, so that a broken disk does not bring up box after box.
  bool queueFailed_ = false;
  bool cached_ = false;
  BoardKey boardKey_;
  QElapsedTimer boardAge_;  // since the board was last built or found current
  QByteArray boardJson_;
};

}  // namespace vernmark
