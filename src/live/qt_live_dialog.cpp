/*
 * Runs the live results server and the window that controls it. LiveResults owns the server and a
 * timer that stops it once another tournament is open; the view keeps no server pointer and asks
 * TheLiveResults() afresh each time. Commands go from the dialog to LiveResults, whose Changed,
 * ScoreReceived and Stopped signals bring the view up to date. Groups are polled from the record
 * files into a list that feeds the table, the code renewal and the printed sheet. The server
 * outlives the dialog, and can also be started from an environment variable with no dialog at all.
 */
#include "live/qt_live_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkInterface>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "base/app_context.h"
#include "live/entry_code.h"
#include "live/entry_code_sheet.h"
#include "live/group_start_order.h"
#include "live/qt_live_server.h"
#include "live/qt_qr_code.h"
#include "platform/dialog_button_ids.h"
#include "platform/host.h"
#include "platform/qt_dialog_builder.h"
#include "platform/qt_host.h"
#include "platform/qt_windows1252.h"
#include "printing/qt_report_printing.h"
#include "records/record_file.h"
#include "records/system_calls.h"
#include "tournament/tournament_identity.h"
#include "tournament/tournament_record.h"

namespace vernmark {
namespace {

// The working file's identity, through the seam: loading a tournament puts
// a new file in its place, creating one empties it (0 then).
std::uint64_t WorkingFileId() {
  sys::PathFacts facts;
  // A failed lookup, a missing file and an empty one all give 0, so Watch sees each of them as a
  // change from a file that had an identity.
  if (!sys::LookUpPath(App().workingFileName, facts) || !facts.exists || facts.size == 0) return 0;
  return facts.fileId;
}

// The header's tournament identity, 0 while it has none.
std::uint64_t TournamentId(const TournamentRecord& header) {
  return ConstHeaderRecord(header).identity();
}

// The window's groups table: the group, its start, its code and players.
enum GroupColumn { kGroupName, kGroupTeeTime, kGroupHole, kGroupCode, kGroupPlayers, kGroupColumns };
// The last scores received, the newest first.
enum ReceivedColumn { kTime, kGroup, kPlayer, kHole, kStrokes, kState, kReceivedColumns };

// A table in place of a frame of the template: its size and place, its
// id, its place in the tab order.
QTableWidget* TableOverFrame(QWidget* dialog, int id, const QStringList& headings,
                             int previousId) {
  // The frame is looked up before the table exists, because the table is going to carry the same
  // id. If the template has no such frame, the table keeps its default geometry.
  QWidget* frame = ControlById(dialog, id);
  auto* table = new QTableWidget(0, static_cast<int>(headings.size()), dialog);
  table->setHorizontalHeaderLabels(headings);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table->horizontalHeader()->setStretchLastSection(true);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->verticalHeader()->hide();
  if (frame != nullptr) {
    table->setGeometry(frame->geometry());
    // Deleted before the id is handed on, so that a later ControlById finds the table and not the
    // frame.
    delete frame;
  }
  SetControlId(table, id);
  if (QWidget* previous = ControlById(dialog, previousId)) QWidget::setTabOrder(previous, table);
  return table;
}

QString Players(const StartingGroup& group) {
  QStringList names;
  for (const std::string& name : group.players) names << FromWindows1252(name);
  return names.join(QStringLiteral("; "));
}

// Compares position by position, so the same groups in another order count as different and the
// table is redrawn. The size check comes first and keeps b[i] in range.
bool SameGroups(const std::vector<StartingGroup>& a, const std::vector<StartingGroup>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // These are the fields behind the table's five columns, plus the id that selection and code
    // renewal go by. A new column needs its field here too, or its changes would not show.
    if (a[i].id != b[i].id || a[i].name != b[i].name || a[i].code != b[i].code ||
        a[i].teeTime != b[i].teeTime || a[i].startingHole != b[i].startingHole ||
        a[i].players != b[i].players) {
      return false;
    }
  }
  return true;
}

// Whether a score was kept out of the tournament ("refused ...",
// "overridden"): its line stands out.
bool NotStored(const QString& state) {
  // "stored" is matched as a prefix, so a state with more text after it still counts as stored,
  // while "waiting" has to match exactly.
  return !state.startsWith(QLatin1String("stored")) && state != QLatin1String("waiting");
}

// The window's part: it shows LiveResults and the groups, and redraws
// only what changed.
class LiveResultsView : public QObject {
 public:
  // The view is a child of the dialog and is deleted with it, which also ends its connections to
  // the longer-lived LiveResults. The header is held by reference and has to outlive the dialog.
  LiveResultsView(TemplateDialog& dialog, const TournamentRecord& header)
      : QObject(&dialog), dialog_(dialog), header_(header) {
    address_ = ControlAs<QComboBox>(&dialog, kLiveAddressList);
    port_ = ControlAs<QLineEdit>(&dialog, kLivePortEdit);
    // Each entry carries its address as text in the item data. StartServer listens on that data,
    // not on the label, and ShowServer finds the running address by it.
    address_->addItem(QStringLiteral("Every network interface"),
                      QHostAddress(QHostAddress::Any).toString());
    for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
      if (a.protocol() == QAbstractSocket::IPv4Protocol) address_->addItem(a.toString(), a.toString());
    }
    // The validator still lets an empty field stand while typing, so StartServer checks the number
    // again.
    port_->setValidator(new QIntValidator(1, 65535, port_));
    port_->setText(QString::number(kDefaultLivePort));
    for (const int id : {kLivePhoneQrCode, kLiveScreenQrCode}) {
      ControlAs<QLabel>(&dialog, id)->setAlignment(Qt::AlignCenter);
    }
    for (const int id : {kLivePhoneAddress, kLiveScreenAddress}) {
      ControlAs<QLabel>(&dialog, id)->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    groups_ = TableOverFrame(&dialog, kLiveGroupTable,
                             {QStringLiteral("Group"), QStringLiteral("Tee-Off Time"),
                              QStringLiteral("Starting Hole"), QStringLiteral("Entry Code"),
                              QStringLiteral("Players")},
                             kLiveStopButton);
    received_ = TableOverFrame(&dialog, kLiveReceivedTable,
                               {QStringLiteral("Time"), QStringLiteral("Group"),
                                QStringLiteral("Player"), QStringLiteral("Hole"),
                                QStringLiteral("Strokes"), QStringLiteral("State")},
                               kLivePrintCodesButton);
    // Only the groups table has a selection that a command uses.
    received_->setSelectionMode(QAbstractItemView::NoSelection);

    LiveResults& live = TheLiveResults();
    connect(&dialog, &TemplateDialog::Command, this, [this](int id) { Command(id); });
    // Start gives the groups their codes: they show at once.
    connect(&live, &LiveResults::Changed, this, [this] {
      ShowServer();
      LookAtGroups();
    });
    connect(&live, &LiveResults::ScoreReceived, this, [this] { AddReceived(); });
    connect(&live, &LiveResults::Stopped, this, [this](const QString& why) {
      // ShowServer writes its own state text, so the reason has to be set after it or it would be
      // lost.
      ShowServer();
      ControlAs<QLabel>(&dialog_, kLiveStateText)->setText(why);
    });
    groupLook_.setInterval(kLiveGroupLookMs);
    connect(&groupLook_, &QTimer::timeout, this, [this] { LookAtGroups(); });
    groupLook_.start();
    ShowServer();
    LookAtGroups();
  }

 private:
  void Command(int id) {
    switch (id) {
      case kLiveStartButton: StartServer(); break;
      case kLiveStopButton: TheLiveResults().Stop(); break;
      case kLiveNewCodeButton: RenewSelected(); break;
      case kLivePrintCodesButton: PrintCodes(); break;
      case kLiveResultsFinalCheck:
        TheLiveResults().SetResultsFinal(ControlAs<QCheckBox>(&dialog_, kLiveResultsFinalCheck)->isChecked());
        break;
      case kHelpButton:
        CurrentHost().Help(HandleOf(&dialog_), HelpCommand::kContext, kLiveResultsHelpContext);
        break;
      case kCancelButton: dialog_.done(0); break;
      default: break;
    }
  }

  // On success nothing is refreshed here, since Start has already emitted Changed. An already
  // running server also counts as success.
  void StartServer() {
    bool read = false;
    const uint port = port_->text().toUInt(&read);
    // Preset for the port check: with 70000 typed, the condition fails before Start is called and
    // this text is what shows. Once Start is called, it puts its own reason here.
    QString error = QStringLiteral("Type a port from 1 to 65535.");
    if (read && port >= 1 && port <= 65535 &&
        TheLiveResults().Start(header_, QHostAddress(address_->currentData().toString()),
                               static_cast<quint16>(port), error)) {
      return;
    }
    ShowServer();
    ControlAs<QLabel>(&dialog_, kLiveStateText)->setText(error);
  }

  // A part per group, in start order, with the link that opens its scoring
  // page, through the print job of the reports ("PDF File" included).
  void PrintCodes() {
    LiveServer* server = TheLiveResults().server();
    if (server == nullptr) return;
    // Brings the list up to date first, so that a code renewed or a group added since the last
    // timer tick is printed as it now stands.
    LookAtGroups();
    const QString base = LiveBaseUrl(TheLiveResults().address(), server->port());
    std::vector<EntryCodeLine> lines;
    for (const StartingGroup& group : shownGroups_) {
      EntryCodeLine line;
      line.group = group.name;
      line.code = group.code;
      // The code stands after the "#", in the part of a link that a browser keeps to itself and
      // does not send in the page request. The base already ends in a slash.
      line.address =
          (base + QStringLiteral("score#code=") + QString::fromLatin1(group.code.c_str()))
              .toStdString();
      line.teeTime = group.teeTime;
      line.startingHole = group.startingHole;
      line.players = group.players;
      lines.push_back(std::move(line));
    }
    EntryCodeSheet sheet(std::move(lines), ConstHeaderRecord(header_).tournamentName());
    PrintReportFromPreview(&dialog_, sheet);
  }

  void RenewSelected() {
    // Row i of the table is shownGroups_[i], which holds because LookAtGroups fills both together
    // and the table is not sortable. With no current row this is -1.
    const int row = groups_->currentRow();
    if (row < 0 || row >= static_cast<int>(shownGroups_.size())) return;
    (void)RenewEntryCode(shownGroups_[static_cast<std::size_t>(row)].id);
    LookAtGroups();
  }

  // The server's state, its addresses and their QR codes: the codes are
  // drawn only when the address they carry changes.
  void ShowServer() {
    LiveResults& live = TheLiveResults();
    LiveServer* server = live.server();
    const bool running = server != nullptr;
    ControlById(&dialog_, kLiveStartButton)->setEnabled(!running);
    ControlById(&dialog_, kLiveStopButton)->setEnabled(running);
    address_->setEnabled(!running);
    port_->setEnabled(!running);
    if (running) {
      // The address and port actually listened on (VERNMARK_LIVE may have
      // chosen them).
      port_->setText(QString::number(server->port()));
      // An address that is not in the list, as one set through the environment may be, gives -1
      // and leaves the choice as it was.
      const int shown = address_->findData(live.address().toString());
      if (shown >= 0) address_->setCurrentIndex(shown);
    }
    ControlAs<QLabel>(&dialog_, kLiveStateText)
        ->setText(running ? QStringLiteral("Running on port %1.").arg(server->port())
                          : QStringLiteral("Not running."));
    ControlAs<QCheckBox>(&dialog_, kLiveResultsFinalCheck)->setChecked(live.resultsFinal());
    const QString base = running ? LiveBaseUrl(live.address(), server->port()) : QString();
    // This uses the groups as last read. When Start has just given out codes, the LookAtGroups
    // that follows in the Changed handler sets the button again from the new list.
    ControlById(&dialog_, kLivePrintCodesButton)->setEnabled(running && !shownGroups_.empty());
    // The received lines are rebuilt only when the server starts or stops. As wasRunning_ begins
    // false, a dialog opened over a running server also gets the scores that came in before it.
    if (running != wasRunning_) {
      received_->setRowCount(0);
      if (running) {
        const std::deque<ReceivedScore>& scores = server->received();
        // The server keeps the newest score at the front and AddLine inserts at the top, so the
        // walk goes backwards: scores held as 3, 2, 1 are added as 1, 2, 3 and end up with 3 on
        // top.
        for (auto score = scores.rbegin(); score != scores.rend(); ++score) AddLine(*score);
      }
      wasRunning_ = running;
    }
    // The base is empty while stopped, and so is shownBase_ at first. Without drawnOnce_ the first
    // call with no server would return here and leave the captions unset.
    if (base == shownBase_ && drawnOnce_) return;
    shownBase_ = base;
    drawnOnce_ = true;
    const QString urls[2] = {base, base.isEmpty() ? QString() : base + QStringLiteral("tv")};
    const char* captions[2] = {"On a phone:\n", "On the clubhouse screen:\n"};
    const int labels[2] = {kLivePhoneAddress, kLiveScreenAddress};
    const int codes[2] = {kLivePhoneQrCode, kLiveScreenQrCode};
    for (int i = 0; i < 2; ++i) {
      ControlAs<QLabel>(&dialog_, labels[i])->setText(QLatin1String(captions[i]) + urls[i]);
      auto* code = ControlAs<QLabel>(&dialog_, codes[i]);
      const int side = std::min(code->width(), code->height());
      // Drawn a pixel a module, then made as large as fits by a whole
      // number, so that every module is as large as every other.
      const QImage image = urls[i].isEmpty() ? QImage() : QrCodeImage(urls[i], 1);
      // Whole-number division rounds down: a label 200 pixels wide and an image of 33 give 6,
      // drawn at 198. The lower bound of 1 keeps an image wider than the label from being scaled
      // to nothing.
      const int scale = image.isNull() ? 1 : std::max(1, side / image.width());
      code->setPixmap(image.isNull() ? QPixmap()
                                     : QPixmap::fromImage(image.scaled(
                                           image.width() * scale, image.height() * scale,
                                           Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    }
  }

  // The newest score received goes first; the oldest beyond the list's
  // length goes.
  void AddReceived() {
    LiveServer* server = TheLiveResults().server();
    if (server == nullptr || server->received().empty()) return;
    // Takes one score per signal, from the front where the newest stands.
    AddLine(server->received().front());
  }

  void AddLine(const ReceivedScore& s) {
    // The order has to follow ReceivedColumn. Hole 0 means the line is about no single hole, and
    // both number cells stay empty; hole 5 with 0 strokes shows "5" and "cleared".
    const QString cells[kReceivedColumns] = {
        s.time.toString(QStringLiteral("HH:mm:ss")),
        s.group,
        s.player,
        s.hole != 0 ? QString::number(s.hole) : QString(),
        s.hole == 0 ? QString()
                    : s.strokes == 0 ? QStringLiteral("cleared") : QString::number(s.strokes),
        s.state};
    received_->insertRow(0);
    const bool notStored = NotStored(s.state);
    for (int c = 0; c < kReceivedColumns; ++c) {
      auto* item = new QTableWidgetItem(cells[c]);
      if (notStored) item->setForeground(QColor(160, 16, 16));
      received_->setItem(0, c, item);
    }
    // Shortening the table drops rows from the bottom, where the oldest are.
    if (received_->rowCount() > kLiveReceivedLines) received_->setRowCount(kLiveReceivedLines);
  }

  // The groups are read again only after the record layer changed a file
  // (and never while a save or load holds the working file closed), and
  // redrawn only when they differ from those shown.
  void LookAtGroups() {
    // groupsReadAt_ starts at the largest value, which no real count is expected to reach, so the
    // first look reads the groups even if no file has changed yet.
    if (App().workingFile == kNoFile || FileChangeCount() == groupsReadAt_) return;
    std::vector<StartingGroup> groups;
    // A failed read leaves groupsReadAt_ alone, so the next timer tick tries again.
    if (ReadGroupsInStartOrder(groups) != kOk) return;
    groupsReadAt_ = FileChangeCount();
    // The first pass goes on even when there are no groups, as an empty list equals the initial
    // one and the buttons below would otherwise not be set.
    if (SameGroups(groups, shownGroups_) && shownOnce_) return;
    shownOnce_ = true;
    // The selection is remembered by group id, because a new start order may move the group to
    // another row. It has to be read before shownGroups_ is replaced.
    const int row = groups_->currentRow();
    const std::uint16_t selected =
        row >= 0 && row < static_cast<int>(shownGroups_.size())
            ? shownGroups_[static_cast<std::size_t>(row)].id
            : 0;
    shownGroups_ = std::move(groups);
    groups_->setRowCount(static_cast<int>(shownGroups_.size()));
    for (std::size_t i = 0; i < shownGroups_.size(); ++i) {
      const StartingGroup& group = shownGroups_[i];
      const QString cells[kGroupColumns] = {
          FromWindows1252(group.name), FromWindows1252(group.teeTime),
          FromWindows1252(group.startingHole), QString::fromLatin1(group.code.c_str()),
          Players(group)};
      for (int c = 0; c < kGroupColumns; ++c) {
        // The table owns its items, and setItem deletes the one it replaces.
        groups_->setItem(static_cast<int>(i), c, new QTableWidgetItem(cells[c]));
      }
      if (group.id == selected) groups_->setCurrentCell(static_cast<int>(i), 0);
    }
    ControlById(&dialog_, kLiveNewCodeButton)->setEnabled(!shownGroups_.empty());
    ControlById(&dialog_, kLivePrintCodesButton)
        ->setEnabled(TheLiveResults().server() != nullptr && !shownGroups_.empty());
  }

  TemplateDialog& dialog_;
  // Also handed to LiveResults::Start, which keeps its address for as long as the server runs.
  const TournamentRecord& header_;
  QComboBox* address_ = nullptr;
  QLineEdit* port_ = nullptr;
  QTableWidget* groups_ = nullptr;
  QTableWidget* received_ = nullptr;
  QTimer groupLook_;
  // The base address the labels and QR codes were last drawn for, empty while stopped.
  QString shownBase_;
  bool drawnOnce_ = false;
  bool wasRunning_ = false;
  std::vector<StartingGroup> shownGroups_;
  bool shownOnce_ = false;
  std::uint64_t groupsReadAt_ = ~std::uint64_t{0};
};

}  // namespace

// The timer is only set up here. Start and Stop switch it, so Watch has a header_ to read whenever
// it fires.
LiveResults::LiveResults(QObject* parent) : QObject(parent) {
  watch_.setInterval(500);
  connect(&watch_, &QTimer::timeout, this, &LiveResults::Watch);
}

LiveResults::~LiveResults() = default;

bool LiveResults::Start(const TournamentRecord& header, const QHostAddress& address, quint16 port,
                        QString& error) {
  // While a server runs, the header, address and port passed in are ignored; a change of port
  // needs Stop first.
  if (server_) return true;
  if (GiveGroupsEntryCodes() != kOk) {
    error = QStringLiteral("The groups' entry codes could not be written.");
    return false;
  }
  // Held locally until it listens, so a failed Listen destroys it and leaves LiveResults as it
  // was, still stopped.
  auto server = std::make_unique<LiveServer>(header);
  server->SetResultsFinal(resultsFinal());
  if (!server->Listen(address, port, error)) return false;
  // Passed on through LiveResults, so that the view connects once and need not follow each new
  // server.
  connect(server.get(), &LiveServer::ScoreReceived, this, &LiveResults::ScoreReceived);
  server_ = std::move(server);
  address_ = address;
  // From here on the state that Watch compares with is recorded. The header is kept as a pointer
  // and has to stay valid until Stop.
  workingFileId_ = WorkingFileId();
  header_ = &header;
  tournamentId_ = TournamentId(header);
  // Counted after the codes were written, so that those writes do not make Watch give codes again.
  codesGivenAt_ = FileChangeCount();
  watch_.start();
  // Emitted last, since the handlers read the server and its address straight away.
  emit Changed();
  return true;
}

void LiveResults::SetResultsFinal(bool final) {
  resultsFinal_ = final;
  // The mark is tied to the tournament it was set for. Set under identity 7, it reads as false
  // once 8 is open, without being reset, and as true again when 7 returns.
  resultsFinalFor_ = CurrentTournamentIdentity();
  if (server_) server_->SetResultsFinal(final);
  emit Changed();
}

bool LiveResults::resultsFinal() const {
  return resultsFinal_ && resultsFinalFor_ == CurrentTournamentIdentity();
}

void LiveResults::Stop() {
  if (!server_) return;
  watch_.stop();
  // Gone before Changed is emitted, because ShowServer tells running from stopped by whether
  // server() is null.
  server_.reset();
  emit Changed();
}

// Another tournament is open once the working file is another or empty,
// or the header's tournament identity is another (a tournament that gets
// its first identity is still the one that was open).
void LiveResults::Watch() {
  const std::uint64_t tournament = TournamentId(*header_);
  // A run begun with identity 0 takes the first one that appears: 0 then 9 is recorded as 9 and
  // goes on, while a later change from 9 to 4 stops the server.
  if (tournamentId_ == 0) tournamentId_ = tournament;
  if (WorkingFileId() != workingFileId_ || tournament != tournamentId_) {
    // Stop emits Changed, which makes the window say "Not running."; Stopped comes after it so
    // that the reason is the text that stays.
    Stop();
    emit Stopped(QStringLiteral("Stopped: the tournament was closed."));
    return;
  }
  // Groups added while the server runs get their codes too: looked for
  // only after a file changed, never under a dialog or while a save holds
  // the working file closed.
  if (QApplication::activeModalWidget() != nullptr || App().workingFile == kNoFile ||
      FileChangeCount() == codesGivenAt_) {
    return;
  }
  (void)GiveGroupsEntryCodes();
  // Read again after the call, so that codes just written do not count as a new change on the next
  // tick.
  codesGivenAt_ = FileChangeCount();
}

// Made on first use and owned by the application object. The QPointer turns null when that deletes
// it, so no dangling pointer is returned.
LiveResults& TheLiveResults() {
  static QPointer<LiveResults> live;
  if (live.isNull()) live = new LiveResults(qApp);
  return *live;
}

QWidget* ShowLiveResultsDialog(QWidget* owner, const TournamentRecord& header) {
  // One dialog at a time: while it is open, another call only brings it forward and its header
  // argument is not used. Closing deletes the dialog, which clears this pointer, and the next call
  // builds a new one.
  static QPointer<TemplateDialog> shown;
  if (shown.isNull()) {
    std::unique_ptr<TemplateDialog> dialog =
        BuildDialog(QString::fromLatin1(kLiveResultsTemplate), owner);
    if (!dialog) return nullptr;
    shown = dialog.release();
    shown->setWindowModality(Qt::NonModal);
    shown->setAttribute(Qt::WA_DeleteOnClose);
    // Not leaked: the view makes itself a child of the dialog. It is built before show() so that
    // the tables are in place when the window appears.
    new LiveResultsView(*shown, header);
    shown->show();
  }
  shown->raise();
  shown->activateWindow();
  return shown;
}

bool StartLiveResultsFromEnvironment(const TournamentRecord& header) {
  const char* value = std::getenv(kLiveVariable);
  // Unset or empty means that no server was asked for, so this returns false without a message,
  // unlike the failures below.
  if (value == nullptr || *value == '\0') return false;
  const QString text = QString::fromLocal8Bit(value);
  // The last colon is the separator, since an IPv6 address has colons of its own. With no colon,
  // or nothing before it, portRead stays false and the value is rejected below.
  const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
  bool portRead = false;
  const uint port = colon > 0 ? text.mid(colon + 1).toUInt(&portRead) : 0;
  QHostAddress address;
  // Port 0 passes here, unlike in the window, and lets the system choose a free one.
  if (!portRead || port > 65535 || !address.setAddress(text.left(colon))) {
    std::fprintf(stderr, "vernmark: %s=%s is not ADDRESS:PORT\n", kLiveVariable, value);
    return false;
  }
  QString error;
  if (!TheLiveResults().Start(header, address, static_cast<quint16>(port), error)) {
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
  // "Every interface" is no address a phone can open, so the first IPv4 address that is not
  // loopback stands in for it, or localhost if there is none. A specific listening address is
  // shown as it is.
  if (listening == QHostAddress(QHostAddress::Any) ||
      listening == QHostAddress(QHostAddress::AnyIPv4)) {
    shown = QHostAddress(QHostAddress::LocalHost);
    for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
      if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback()) {
        shown = a;
        break;
      }
    }
  }
  // The closing slash is relied on by callers, which append "tv" or "score" directly.
  return QStringLiteral("http://%1:%2/").arg(shown.toString()).arg(port);
}

}  // namespace vernmark
