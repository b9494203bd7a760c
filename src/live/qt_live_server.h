// The HTTP server of live results. Its connections live on a thread of
// their own (live/qt_http_connections.h): reading requests, the limits on
// connections, the pages built into the program and the board's answer
// cached between changes are all served there, so that a thousand phones
// never wait on the window and the window never waits on them. What needs
// the tournament runs here, in the window's thread: a group's card, the
// scores sent from phones, and the snapshot the board is built from, which
// is then built on a third thread. While a modal dialog is open, arriving
// scores wait in the queue on disk and are stored once it has closed.
#pragma once

#include <QDateTime>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "live/live_board.h"
#include "live/phone_score.h"
#include "live/wrong_code_limit.h"

namespace vernmark {

class HttpConnections;
struct BoardAnswer;

constexpr quint16 kDefaultLivePort = 8080;
// The board is looked at again at most this often while phones read it, so
// that many phones at once cost one look, and a stream of scores one build
// per look at most: every change still shows within 2 s.
constexpr std::chrono::milliseconds kBoardFresh{250};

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

// How the server treats its connections (the tests make them short).
struct ConnectionLimits {
  // Open connections at most; fewer when the program's limit of open files
  // leaves less after a reserve for its own files. Past it: 503.
  int connections = 2000;
  // A connection that sends no request for this long is closed.
  std::chrono::milliseconds idle{10000};
  // A request must have come whole this long after its first byte.
  std::chrono::milliseconds request{10000};
  // An answer whose bytes the phone does not take for this long is dropped.
  std::chrono::milliseconds stalled{10000};
};

// What the window's thread answers to a request it was handed.
struct LiveAnswer {
  int status = 200;
  QByteArray body;      // JSON
  bool tagged = false;  // a GET's JSON: with an ETag, 304 when it matches
  bool paced = false;   // about an entry code refused: no faster than every 200 ms
};

class LiveServer : public QObject {
  Q_OBJECT

 public:
  // Serves the tournament of that header (kept, not copied).
  explicit LiveServer(const TournamentRecord& header, QObject* parent = nullptr);
  ~LiveServer() override;

  // Listens on the address and port; false with the reason in error.
  bool Listen(const QHostAddress& address, quint16 port, QString& error,
              const ConnectionLimits& limits = {});
  quint16 port() const { return port_; }
  // The open connections, as last counted on the connections' thread.
  int OpenConnections() const;

  const std::deque<ReceivedScore>& received() const { return received_; }
  // The organiser has set the results final: the board shows the report's
  // order whether or not every card is complete.
  void SetResultsFinal(bool final);
  bool resultsFinal() const { return resultsFinal_; }
  // Stores the waiting scores when no modal dialog is open (also called by
  // a timer while the server runs).
  void ApplyWaitingScores();

 signals:
  void ScoreReceived();

 private:
  friend class HttpConnections;
  // From the connections' thread: the question is answered in this thread
  // and its answer handed back to the connection.
  void Ask(quint64 connection, std::function<LiveAnswer(LiveServer&)> question);
  // From the connections' thread: phones want the board.
  void AskToLookAtBoard();

  LiveAnswer AnswerGroup(const std::string& code, const std::string& address);
  LiveAnswer AnswerScore(PhoneScore score, const std::string& address);
  // A score whose body could not be read is listed as refused.
  LiveAnswer AnswerMalformedScore(const PhoneScore& score, const std::string& address);
  LiveAnswer WrongCode(const std::string& address);
  // Whether the board has changed since its source was last taken (from
  // what the program knows, reading no file): if so, takes the source and
  // builds the board on the build thread. Tells the connections when the
  // look is done.
  void LookAtBoard();
  // The build is done: a board that differs from the last one goes to the
  // connections, and the source it was built from always (the players'
  // cards are made from it).
  void BoardBuilt(std::shared_ptr<const BoardAnswer> board,
                  std::shared_ptr<const BoardSource> source, bool built);
  // The phones waiting for a first board get this.
  void Unavailable(int status, const char* error);
  void Note(const PhoneScore& score, const QString& state);

  struct LookedAtBoard {
    explicit LookedAtBoard(HttpConnections* connections) : connections_(connections) {}
    ~LookedAtBoard();
    HttpConnections* connections_;
  };

  const TournamentRecord& header_;
  QThread thread_;
  HttpConnections* connections_ = nullptr;  // lives on thread_
  QThreadPool builder_;                     // one build at a time
  quint16 port_ = 0;
  QTimer waiting_;
  WrongCodeLimit wrongCodes_;
  std::deque<ReceivedScore> received_;
  // The queue failed (its message was shown): no more tries until the next
  // score, so that a broken disk does not bring up box after box.
  bool queueFailed_ = false;
  // The state the board handed out (or being built) was taken at.
  bool taken_ = false;
  BoardKey takenKey_;
  bool building_ = false;
  bool lookAgain_ = false;   // a look came while building
  bool handedOut_ = false;   // a board has gone to the connections
  bool resultsFinal_ = false;
  // The builder's last board and answer; only the build thread touches them.
  std::shared_ptr<const LiveBoard> lastBoard_;
  std::shared_ptr<const BoardAnswer> lastBuilt_;
};

}  // namespace vernmark
