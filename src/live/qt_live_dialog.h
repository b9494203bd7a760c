// Live Results: the one running server of this program and its window
// (File, "&Live Results...", built from LIVERESULTSDIALOG), which starts
// and stops it, shows the addresses to open with their QR codes, the
// groups' entry codes in start order and the last scores received. The
// server stops when the tournament is closed (another one loaded or a new
// one created) and when the program ends.
//
// The window redraws only what changed: a score received adds its line,
// the QR codes are drawn when the address changes, and the groups are read
// again only after the record layer changed a file, and redrawn only when
// they differ.
#pragma once

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <memory>

#include "tournament/tournament_record.h"

class QWidget;

namespace vernmark {

class LiveServer;

constexpr unsigned kLiveResultsHelpContext = 1060;
constexpr const char* kLiveVariable = "VERNMARK_LIVE";

// The controls of LIVERESULTSDIALOG.
constexpr const char* kLiveResultsTemplate = "LIVERESULTSDIALOG";
constexpr int kLiveAddressList = 1171;
constexpr int kLivePortEdit = 1172;
constexpr int kLiveStartButton = 1173;
constexpr int kLiveStopButton = 1174;
constexpr int kLiveStateText = 1175;
constexpr int kLivePhoneAddress = 1176;
constexpr int kLiveScreenAddress = 1177;
constexpr int kLivePhoneQrCode = 1178;
constexpr int kLiveScreenQrCode = 1179;
constexpr int kLiveGroupTable = 1180;      // a table over the template's frame
constexpr int kLiveNewCodeButton = 1181;
constexpr int kLivePrintCodesButton = 1182;
constexpr int kLiveReceivedTable = 1183;   // a table over the template's frame
constexpr int kLiveResultsFinalCheck = 1184;
// The groups are looked at again this often while the window is open.
constexpr int kLiveGroupLookMs = 1000;
// The last scores received the window lists, the newest first.
constexpr int kLiveReceivedLines = 100;

class LiveResults : public QObject {
  Q_OBJECT

 public:
  explicit LiveResults(QObject* parent = nullptr);
  ~LiveResults() override;

  // Gives the groups their entry codes and listens for the tournament of
  // that header (kept, not copied); false with the reason.
  bool Start(const TournamentRecord& header, const QHostAddress& address, quint16 port,
             QString& error);
  void Stop();
  LiveServer* server() const { return server_.get(); }
  QHostAddress address() const { return address_; }
  // The organiser's "Results final" for the tournament open now: the board
  // shows the final results before every card is complete. It holds for
  // that tournament only, the server running or not.
  void SetResultsFinal(bool final);
  bool resultsFinal() const;

 signals:
  void Changed();        // started or stopped, or Results final set
  void ScoreReceived();  // the server's list of scores received has a new first line
  void Stopped(const QString& why);

 private:
  void Watch();

  const TournamentRecord* header_ = nullptr;  // while it runs
  std::unique_ptr<LiveServer> server_;
  QHostAddress address_;
  QTimer watch_;
  // What told the tournament that was open at Start: the working file's
  // identity and the header's tournament identity.
  std::uint64_t workingFileId_ = 0;
  std::uint64_t tournamentId_ = 0;
  // The record layer's change count when the groups last got their codes.
  std::uint64_t codesGivenAt_ = 0;
  // Results final, and the identity of the tournament it was set for.
  bool resultsFinal_ = false;
  std::uint64_t resultsFinalFor_ = 0;
};

// The program's live results, made at first use.
LiveResults& TheLiveResults();

// Shows the Live Results window (one at a time; it does not block the main
// window, so the organiser goes on entering scores while it is open) and
// returns it; nullptr when its template cannot be built. Its Start serves
// the tournament of that header.
QWidget* ShowLiveResultsDialog(QWidget* owner, const TournamentRecord& header);

// VERNMARK_LIVE=ADDRESS:PORT starts the server at start-up ("0.0.0.0:8080",
// "127.0.0.1:0" for any free port). A value that cannot be read, or a start
// that fails, is reported on standard error. True when it was started.
bool StartLiveResultsFromEnvironment(const TournamentRecord& header);

// The address a phone on the network opens: the listening address, or for
// every interface the first address of this machine that is not loopback.
QString LiveBaseUrl(const QHostAddress& listening, quint16 port);

}  // namespace vernmark
