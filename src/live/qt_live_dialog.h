// Live Results: the one running server of this program and its window
// (File, "&Live Results..."), which starts and stops it, shows the
// addresses to open with their QR codes, the groups' entry codes and the
// last scores received. The server stops when the tournament is closed
// (another one loaded or a new one created) and when the program ends.
#pragma once

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

class QWidget;

namespace vernmark {

class LiveServer;

constexpr unsigned kLiveResultsHelpContext = 1060;
constexpr const char* kLiveVariable = "VERNMARK_LIVE";

class LiveResults : public QObject {
  Q_OBJECT

 public:
  explicit LiveResults(QObject* parent = nullptr);
  ~LiveResults() override;

  // Gives the groups their entry codes and listens; false with the reason.
  bool Start(const QHostAddress& address, quint16 port, QString& error);
  void Stop();
  LiveServer* server() const { return server_.get(); }
  QHostAddress address() const { return address_; }

 signals:
  void Changed();  // started, stopped or a score received
  void Stopped(const QString& why);

 private:
  void Watch();

  std::unique_ptr<LiveServer> server_;
  QHostAddress address_;
  QTimer watch_;
  std::uint64_t workingFileId_ = 0;
};

// The program's live results, made at first use.
LiveResults& TheLiveResults();

// Shows the Live Results window (one at a time; it does not block the main
// window, so the organiser goes on entering scores while it is open).
void ShowLiveResultsDialog(QWidget* owner);

// VERNMARK_LIVE=ADDRESS:PORT starts the server at start-up ("0.0.0.0:8080",
// "127.0.0.1:0" for any free port). A value that cannot be read, or a start
// that fails, is reported on standard error. True when it was started.
bool StartLiveResultsFromEnvironment();

// The address a phone on the network opens: the listening address, or for
// every interface the first address of this machine that is not loopback.
QString LiveBaseUrl(const QHostAddress& listening, quint16 port);

}  // namespace vernmark
