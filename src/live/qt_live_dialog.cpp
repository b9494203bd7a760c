/*
 * Runs the live results server for the program and shows it in a window. LiveResults owns the
 * server and a timer that stops it when the working file changes identity; the window owns nothing
 * of this and redraws itself from LiveResults and the working file at each Changed signal. Start
 * gives the groups their codes before it listens, and both the window and the environment variable
 * go through it. Since the server lives in LiveResults, closing the window leaves it running.
 */
#include "live/qt_live_dialog.h"

#include <sys/stat.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QNetworkInterface>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "base/app_context.h"
#include "live/entry_code.h"
#include "live/entry_code_sheet.h"
#include "live/qt_live_server.h"
#include "live/qt_qr_code.h"
#include "platform/host.h"
#include "platform/qt_host.h"
#include "platform/qt_windows1252.h"
#include "printing/qt_report_printing.h"
#include "tournament/tournament_record.h"
#include "tournament/working_store.h"

namespace vernmark {
namespace {

// The working file's identity: loading a tournament puts a new file in its
// place, creating one empties it.
std::uint64_t WorkingFileId() {
  // A missing or empty file gives 0, so a tournament emptied in place also differs from the inode
  // number noted at the start.
  struct stat facts {};
  if (::stat(App().workingFileName.c_str(), &facts) != 0 || facts.st_size == 0) return 0;
  return static_cast<std::uint64_t>(facts.st_ino);
}

struct GroupCode {
  std::uint16_t id = 0;
  QString name;
  QString code;
  // The window shows the converted name, while the printed sheet takes these unconverted bytes.
  std::string record;  // the name as the record holds it
};

std::vector<GroupCode> GroupCodes() {
  std::vector<GroupCode> groups;
  std::vector<TournamentRecord> records;
  // A failed read gives an empty list, which leaves the table empty and the group buttons
  // disabled.
  if (ReadWorkingRecords(records) != kOk) return groups;
  for (const TournamentRecord& record : records) {
    if (record.kind() != kGroupKind) continue;
    const ConstGroupRecord group(record);
    groups.push_back({group.id(), FromWindows1252(group.name()),
                      QString::fromLatin1(group.entryCode().c_str()), group.name()});
  }
  return groups;
}

// The window keeps no running state of its own: its buttons call LiveResults, and the signals that
// come back lead to Refresh. The slots have the window as their context object, so they are
// disconnected when it is deleted.
class LiveResultsDialog : public QDialog {
 public:
  explicit LiveResultsDialog(QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Live Results"));
    // Closing deletes the window, which clears the QPointer in ShowLiveResultsDialog and lets the
    // next call make a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);

    auto* settings = new QGridLayout;
    address_ = new QComboBox;
    // Each entry carries its address as data beside the visible text; StartServer and Refresh use
    // the data, since this first text is no address.
    address_->addItem(QStringLiteral("Every network interface"),
                      QHostAddress(QHostAddress::Any).toString());
    for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
      if (a.protocol() == QAbstractSocket::IPv4Protocol) address_->addItem(a.toString(), a.toString());
    }
    port_ = new QSpinBox;
    port_->setRange(1, 65535);
    port_->setValue(kDefaultLivePort);
    auto* addressLabel = new QLabel(QStringLiteral("&Address:"));
    addressLabel->setBuddy(address_);
    auto* portLabel = new QLabel(QStringLiteral("&Port:"));
    portLabel->setBuddy(port_);
    start_ = new QPushButton(QStringLiteral("&Start"));
    stop_ = new QPushButton(QStringLiteral("S&top"));
    settings->addWidget(addressLabel, 0, 0);
    settings->addWidget(address_, 0, 1);
    settings->addWidget(portLabel, 0, 2);
    settings->addWidget(port_, 0, 3);
    settings->addWidget(start_, 0, 4);
    settings->addWidget(stop_, 0, 5);
    layout->addLayout(settings);
    status_ = new QLabel;
    status_->setObjectName(QStringLiteral("status"));
    layout->addWidget(status_);

    auto* codes = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
      auto* column = new QVBoxLayout;
      urlLabels_[i] = new QLabel;
      urlLabels_[i]->setAlignment(Qt::AlignCenter);
      urlLabels_[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
      qrLabels_[i] = new QLabel;
      qrLabels_[i]->setFixedSize(180, 180);
      qrLabels_[i]->setAlignment(Qt::AlignCenter);
      column->addWidget(urlLabels_[i]);
      column->addWidget(qrLabels_[i]);
      codes->addLayout(column);
    }
    layout->addLayout(codes);

    layout->addWidget(new QLabel(QStringLiteral("Groups and their entry codes:")));
    groups_ = new QTableWidget(0, 2);
    groups_->setHorizontalHeaderLabels({QStringLiteral("Group"), QStringLiteral("Entry Code")});
    groups_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    groups_->horizontalHeader()->setStretchLastSection(true);
    groups_->setSelectionBehavior(QAbstractItemView::SelectRows);
    groups_->setSelectionMode(QAbstractItemView::SingleSelection);
    groups_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    groups_->verticalHeader()->hide();
    groups_->setMinimumHeight(110);
    layout->addWidget(groups_);
    auto* groupButtons = new QHBoxLayout;
    renew_ = new QPushButton(QStringLiteral("&New Code"));
    groupButtons->addWidget(renew_);
    printCodes_ = new QPushButton(QStringLiteral("P&rint Codes..."));
    groupButtons->addWidget(printCodes_);
    groupButtons->addStretch();
    layout->addLayout(groupButtons);

    layout->addWidget(new QLabel(QStringLiteral("Last scores received:")));
    received_ = new QTableWidget(0, 6);
    received_->setHorizontalHeaderLabels({QStringLiteral("Time"), QStringLiteral("Group"),
                                          QStringLiteral("Player"), QStringLiteral("Hole"),
                                          QStringLiteral("Strokes"), QStringLiteral("State")});
    received_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    received_->horizontalHeader()->setStretchLastSection(true);
    received_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    received_->verticalHeader()->hide();
    received_->setMinimumHeight(130);
    layout->addWidget(received_);

    auto* buttons = new QDialogButtonBox;
    auto* close = buttons->addButton(QStringLiteral("&Close"), QDialogButtonBox::RejectRole);
    auto* help = buttons->addButton(QStringLiteral("&Help"), QDialogButtonBox::HelpRole);
    layout->addWidget(buttons);

    LiveResults& live = TheLiveResults();
    connect(start_, &QPushButton::clicked, this, [this] { StartServer(); });
    // Needs no Refresh here: Stop emits Changed when it has stopped a server.
    connect(stop_, &QPushButton::clicked, this, [] { TheLiveResults().Stop(); });
    connect(renew_, &QPushButton::clicked, this, [this] { RenewSelected(); });
    connect(printCodes_, &QPushButton::clicked, this, [this] { PrintCodes(); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    connect(help, &QPushButton::clicked, this, [this] {
      CurrentHost().Help(HandleOf(this), HelpCommand::kContext, kLiveResultsHelpContext);
    });
    connect(&live, &LiveResults::Changed, this, [this] { Refresh(); });
    // Refresh writes its own status line, so the reason has to be set after it or it would be
    // overwritten.
    connect(&live, &LiveResults::Stopped, this, [this](const QString& why) {
      Refresh();
      status_->setText(why);
    });
    Refresh();
  }

 private:
  // A successful start emits Changed and so refreshes the window. A failed one emits nothing, so
  // the window is refreshed here, and the error is set last because Refresh replaces the status
  // text.
  void StartServer() {
    QString error;
    if (!TheLiveResults().Start(QHostAddress(address_->currentData().toString()),
                                static_cast<quint16>(port_->value()), error)) {
      Refresh();
      status_->setText(error);
    }
  }

  // One line per group with its code and the link that opens its scoring
  // page, through the print job of the reports ("PDF File" included).
  void PrintCodes() {
    // The links need the server's port, so without a running server there is nothing to print.
    LiveServer* server = TheLiveResults().server();
    if (server == nullptr) return;
    const QString base = LiveBaseUrl(TheLiveResults().address(), server->port());
    std::vector<EntryCodeLine> lines;
    for (const GroupCode& group : GroupCodes()) {
      // The code stands after the '#', a part of a link that browsers do not send with the request
      // for the page.
      lines.push_back({group.record, group.code.toStdString(),
                       (base + QStringLiteral("score#code=") + group.code).toStdString()});
    }
    EntryCodeSheet sheet(std::move(lines));
    PrintReportFromPreview(this, sheet);
  }

  void RenewSelected() {
    const int row = groups_->currentRow();
    // currentRow is -1 when no row is current. The row is an index into groupIds_, which Refresh
    // fills in the same order as the table.
    if (row < 0 || row >= static_cast<int>(groupIds_.size())) return;
    (void)RenewEntryCode(groupIds_[static_cast<std::size_t>(row)]);
    Refresh();
  }

  // Redraws everything from the present state instead of applying single changes, so it can be
  // called after any event and in any order. It reads the working records again each time, which
  // is how new groups and renewed codes appear.
  void Refresh() {
    LiveResults& live = TheLiveResults();
    LiveServer* server = live.server();
    const bool running = server != nullptr;
    start_->setEnabled(!running);
    stop_->setEnabled(running);
    address_->setEnabled(!running);
    port_->setEnabled(!running);
    if (running) {
      // The address and port actually listened on (VERNMARK_LIVE may have
      // chosen them).
      port_->setValue(server->port());
      // findData gives -1 for an address that is not in the list, such as one set through the
      // environment; the box then keeps its selection, and the link below still shows the right
      // address.
      const int shown = address_->findData(live.address().toString());
      if (shown >= 0) address_->setCurrentIndex(shown);
    }
    const QString base = running ? LiveBaseUrl(live.address(), server->port()) : QString();
    status_->setText(running ? QStringLiteral("Running on port %1.").arg(server->port())
                             : QStringLiteral("Not running."));
    // Without a base the second link stays empty too, so that no code is drawn for a bare "tv".
    const QString urls[2] = {base, base.isEmpty() ? QString() : base + QStringLiteral("tv")};
    const char* captions[2] = {"On a phone:\n", "On the clubhouse screen:\n"};
    for (int i = 0; i < 2; ++i) {
      urlLabels_[i]->setText(QLatin1String(captions[i]) + urls[i]);
      // An empty pixmap clears the old code when the server stops. Fast scaling does not blend
      // pixels, which keeps the edges of the modules sharp, and 170 pixels fit the label's 180.
      qrLabels_[i]->setPixmap(urls[i].isEmpty()
                                  ? QPixmap()
                                  : QPixmap::fromImage(QrCodeImage(urls[i], 4)).scaled(
                                        170, 170, Qt::KeepAspectRatio, Qt::FastTransformation));
    }
    const std::vector<GroupCode> groups = GroupCodes();
    // Rebuilt together with the rows, so that groupIds_[row] is the group shown in that row.
    groupIds_.clear();
    groups_->setRowCount(static_cast<int>(groups.size()));
    for (std::size_t i = 0; i < groups.size(); ++i) {
      groupIds_.push_back(groups[i].id);
      // The table takes ownership of the new item and deletes the one it replaces.
      groups_->setItem(static_cast<int>(i), 0, new QTableWidgetItem(groups[i].name));
      groups_->setItem(static_cast<int>(i), 1, new QTableWidgetItem(groups[i].code));
    }
    // A code can be renewed while the server is stopped, but printing needs the server as well,
    // for the links.
    renew_->setEnabled(!groups.empty());
    printCodes_->setEnabled(running && !groups.empty());
    // Stands in for the server's list when there is none; it lives to the end of the function, as
    // the reference to it requires.
    const std::deque<ReceivedScore> none;
    const std::deque<ReceivedScore>& scores = running ? server->received() : none;
    received_->setRowCount(static_cast<int>(scores.size()));
    for (std::size_t i = 0; i < scores.size(); ++i) {
      const ReceivedScore& s = scores[i];
      // A score of 0 strokes clears the hole, so it is shown as a word and not as a number.
      const QString cells[6] = {s.time.toString(QStringLiteral("HH:mm:ss")), s.group, s.player,
                                QString::number(s.hole),
                                s.strokes == 0 ? QStringLiteral("cleared")
                                               : QString::number(s.strokes),
                                s.state};
      for (int c = 0; c < 6; ++c) {
        received_->setItem(static_cast<int>(i), c, new QTableWidgetItem(cells[c]));
      }
    }
  }

  QComboBox* address_ = nullptr;
  QSpinBox* port_ = nullptr;
  QPushButton* start_ = nullptr;
  QPushButton* stop_ = nullptr;
  QPushButton* renew_ = nullptr;
  QPushButton* printCodes_ = nullptr;
  QLabel* status_ = nullptr;
  QLabel* urlLabels_[2] = {};
  QLabel* qrLabels_[2] = {};
  QTableWidget* groups_ = nullptr;
  QTableWidget* received_ = nullptr;
  // Group ids by table row, for RenewSelected.
  std::vector<std::uint16_t> groupIds_;
};

}  // namespace

// The timer is only set up here, at two looks a second; it runs from a successful Start until
// Stop.
LiveResults::LiveResults(QObject* parent) : QObject(parent) {
  watch_.setInterval(500);
  connect(&watch_, &QTimer::timeout, this, &LiveResults::Watch);
}

// Defined here because the header only declares LiveServer, and unique_ptr needs the complete type
// to delete it.
LiveResults::~LiveResults() = default;

// The new server stays local until it listens, so a failure leaves LiveResults as it was, stopped
// and free to try again. Codes already given to the groups remain.
bool LiveResults::Start(const QHostAddress& address, quint16 port, QString& error) {
  // A second start while running succeeds without looking at the address or port it was given.
  if (server_) return true;
  if (GiveGroupsEntryCodes() != kOk) {
    error = QStringLiteral("The groups' entry codes could not be written.");
    return false;
  }
  auto server = std::make_unique<LiveServer>();
  if (!server->Listen(address, port, error)) return false;
  // Passes each received score on as Changed. Listen may already have applied scores left in the
  // queue, before this connection exists; the Changed emitted below brings those to the window.
  connect(server.get(), &LiveServer::ScoreReceived, this, &LiveResults::Changed);
  server_ = std::move(server);
  address_ = address;
  // Noted before the timer starts, since Watch compares every later look with it.
  workingFileId_ = WorkingFileId();
  watch_.start();
  emit Changed();
  return true;
}

// The server is gone before Changed is emitted, so a listener that asks for server() gets null.
// Stopping when nothing runs emits nothing.
void LiveResults::Stop() {
  if (!server_) return;
  watch_.stop();
  server_.reset();
  emit Changed();
}

void LiveResults::Watch() {
  // For example, a file with inode 512 at the start that is replaced by one with 733, or emptied
  // to give 0, stops the server. Stop comes before Stopped, so the reason is the last thing the
  // window shows.
  if (WorkingFileId() != workingFileId_) {
    Stop();
    emit Stopped(QStringLiteral("Stopped: the tournament was closed."));
    return;
  }
  // Groups added while the server runs get their codes too.
  if (QApplication::activeModalWidget() == nullptr) (void)GiveGroupsEntryCodes();
}

LiveResults& TheLiveResults() {
  // The object is a child of the application and is deleted with it; the QPointer then turns null
  // instead of dangling.
  static QPointer<LiveResults> live;
  if (live.isNull()) live = new LiveResults(qApp);
  return *live;
}

// While a window is open, a further call only brings it to the front, and its owner argument is
// not used.
void ShowLiveResultsDialog(QWidget* owner) {
  static QPointer<QDialog> shown;
  if (shown.isNull()) {
    shown = new LiveResultsDialog(owner);
    shown->show();
  }
  shown->raise();
  shown->activateWindow();
}

bool StartLiveResultsFromEnvironment() {
  const char* value = std::getenv(kLiveVariable);
  if (value == nullptr || *value == '\0') return false;
  const QString text = QString::fromLocal8Bit(value);
  // The last colon is the divider, because an IPv6 address has colons of its own.
  const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
  bool portRead = false;
  // With no colon, or one in first place, portRead stays false and the value is rejected below.
  const uint port = colon > 0 ? text.mid(colon + 1).toUInt(&portRead) : 0;
  QHostAddress address;
  // The port is checked before it is narrowed to 16 bits, where 65536 would become 0 and ask for
  // any free port.
  if (!portRead || port > 65535 || !address.setAddress(text.left(colon))) {
    std::fprintf(stderr, "vernmark: %s=%s is not ADDRESS:PORT\n", kLiveVariable, value);
    return false;
  }
  QString error;
  if (!TheLiveResults().Start(address, static_cast<quint16>(port), error)) {
    std::fprintf(stderr, "vernmark: live results did not start: %s\n", qPrintable(error));
    return false;
  }
  // Tests and kiosks read the port chosen for port 0 from here.
  std::fprintf(stderr, "vernmark: live results on %s\n",
               qPrintable(LiveBaseUrl(address, TheLiveResults().server()->port())));
  return true;
}

QString LiveBaseUrl(const QHostAddress& listening, quint16 port) {
  QHostAddress shown = listening;
  if (listening == QHostAddress(QHostAddress::Any) ||
      listening == QHostAddress(QHostAddress::AnyIPv4)) {
    // Loopback remains the answer when the machine has no other IPv4 address, so the link then
    // works only on this machine.
    shown = QHostAddress(QHostAddress::LocalHost);
    for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
      if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback()) {
        shown = a;
        break;
      }
    }
  }
  return QStringLiteral("http://%1:%2/").arg(shown.toString()).arg(port);
}

}  // namespace vernmark
