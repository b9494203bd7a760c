/*
 * Turns a command line into one finished report and an exit status. RunReportCommand parses the
 * arguments; Produce then opens a session on the home directory, loads the tournament, checks that
 * the report can be made and sets its options. Deliver builds the report, prints its warnings on
 * err and sends text, CSV or PDF bytes on through Emit; the board skips Deliver. Failures below
 * the parser travel as exceptions and become one line and a status in RunReportCommand. The order
 * matters, because the checks and the tournament reports read the current tournament, which has to
 * be loaded first.
 */
#include "report_command/report_command.h"

#include <cerrno>
#include <cstring>
#include <exception>

#include "base/app_context.h"
#include "live/live_board.h"
#include "platform/windows1252.h"
#include "records/program_directories.h"
#include "records/system_calls.h"
#include "report_command/command_failure.h"
#include "report_command/command_host.h"
#include "report_command/csv_report.h"
#include "report_command/csv_writer.h"
#include "report_command/output_file.h"
#include "report_command/report_options.h"
#include "report_command/report_pdf.h"
#include "report_command/report_run.h"
#include "report_command/report_session.h"
#include "report_command/start_csv.h"
#include "report_command/tournament_source.h"
#include "tournament/current_tournament.h"

namespace vernmark {
namespace {

constexpr const char* kProgramName = "vernmark-report";
// The end of the line of a usage error.
constexpr const char* kSeeHelp = " (see vernmark-report --help)\n";

// The reports with their options given by the command line rather than
// read from the misc file by the preview.
class GivenScoreReport : public ScoreReport {
 public:
  using ScoreReport::ScoreReport;
  // Answers kOk without reading, so the orders that Produce sets through SetOrders are not
  // replaced by stored ones.
  Status ReadOptions() override { return kOk; }
};

class GivenPlayerListReport : public PlayerListReport {
 public:
  using PlayerListReport::PlayerListReport;
  Status ReadOptions() override { return kOk; }
};

class GivenSkinsReport : public SkinsReport {
 public:
  using SkinsReport::SkinsReport;
  Status ReadOptions() override { return kOk; }
};

class GivenReturnReport : public ReturnReport {
 public:
  using ReturnReport::ReturnReport;
  Status ReadOptions() override { return kOk; }
};

// Takes no tournament header, unlike the reports above: its input is chosen by SetEvent.
class GivenEventScoresReport : public EventScoresReport {
 public:
  Status ReadOptions() override { return kOk; }
};

class GivenEclecticReport : public EclecticReport {
 public:
  Status ReadOptions() override { return kOk; }
};

class GivenMeritReport : public MeritReport {
 public:
  Status ReadOptions() override { return kOk; }
};

// Whether both paths name one file (or directory) that is there.
bool SameFile(const std::string& first, const std::string& second) {
  // File and device number are compared together, because a file number is unique only within its
  // device. A lookup that fails or finds nothing gives false, so an output file that does not
  // exist yet clashes with nothing.
  sys::PathFacts a;
  sys::PathFacts b;
  return sys::LookUpPath(first, a) && sys::LookUpPath(second, b) && a.exists && b.exists &&
         a.fileId == b.fileId && a.deviceId == b.deviceId;
}

// "/srv/golf" becomes "/srv/golf/", and a name that already ends in '/' stays as it is. The empty
// test comes first because back() may not be called on an empty string.
std::string WithSeparator(std::string directory) {
  if (directory.empty() || directory.back() != '/') directory += '/';
  return directory;
}

// --home wins over VERNMARK_HOME and the program's own place, and has to name an existing
// directory; otherwise the command ends with a data error.
std::string HomeDirectory(const ReportRequest& request, const CommandEnvironment& environment) {
  if (request.home) {
    sys::PathFacts facts;
    if (!sys::LookUpPath(*request.home, facts)) {
      FailWithData("cannot read " + *request.home + ": " + std::strerror(errno != 0 ? errno : EIO));
    }
    if (!facts.isDirectory) {
      FailWithData("no directory " + *request.home + " (--home)");
    }
    return WithSeparator(*request.home);
  }
  const char* variable = environment.homeVariable ? environment.homeVariable->c_str() : nullptr;
  return ChooseModuleDirectory(environment.programPath, variable);
}

// The output never takes the place of saved data: no file of DATA, and
// not the tournament file the report is made from, also not through a
// symbolic link (which the output follows).
void CheckOutputPath(const std::string& output, const std::string& tournamentFile) {
  if (output.empty()) return;
  const std::string target = OutputTarget(output);
  const std::size_t slash = target.rfind('/');
  // The directory part is what gets compared with DATA: "a.csv" gives ".", "/a.csv" gives "/" and
  // "/tmp/a.csv" gives "/tmp". A slash at 0 has its own case because cutting there would leave an
  // empty name.
  const std::string directory = slash == std::string::npos ? "."
                                : slash == 0               ? "/"
                                                           : target.substr(0, slash);
  if (SameFile(directory, App().dataDirectory)) {
    FailWithUsage("-o " + output + " is in the DATA directory, which this command never writes");
  }
  if (SameFile(output, tournamentFile)) {
    FailWithUsage("-o " + output + " is the tournament file itself");
  }
}

// Flushes before it tests the stream, since a failed write may show only when the buffer is
// emptied; without that the command could return 0 for output that did not arrive.
void ToStandardOutput(const std::string& bytes, std::ostream& out) {
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.flush();
  if (!out) FailWithData("cannot write to standard output");
}

// An empty outputPath means standard output; the parser leaves it empty for "-o -" as well.
void Emit(const ReportRequest& request, const std::string& bytes, std::ostream& out) {
  if (request.outputPath.empty()) {
    ToStandardOutput(bytes, out);
    return;
  }
  WriteOutputFile(request.outputPath, bytes);
}

// The PDF is printed into the private directory, checked to be a complete
// document, and then goes to its file by the same rules as text and CSV,
// or to standard output.
void EmitPdf(const ReportRequest& request, PrintableReport& report, const ReportSession& session,
             std::ostream& out) {
  const std::string path = session.privateDirectory() + "report.pdf";
  // A failure is told with the file name the user gave; the private path is shown only when there
  // is no such name.
  const std::string shownName = request.outputPath.empty() ? path : request.outputPath;
  std::string failure;
  if (!WriteReportPdf(report, path, shownName, failure)) FailWithData(failure);
  Emit(request, ReadBytes(path), out);
}

// The shared end of every report but the board. Csv is a function of the report and the host, and
// it is called only after Build, so it finds the report built.
template <typename Report, typename Csv>
void Deliver(Report& report, const Csv& csv, const ReportRequest& request,
             const ReportSession& session, CommandHost& host, std::ostream& out,
             std::ostream& err) {
  ReportRun run(report, host);
  for (const std::string& warning : run.Build()) {
    // Warnings go to err and leave the exit status alone, so a report on standard output is not
    // mixed with them.
    err << kProgramName << ": " << OneLine({warning}) << '\n';
  }
  switch (request.format) {
    case OutputFormat::kText:
      Emit(request, run.Text(), out);
      break;
    case OutputFormat::kCsv:
      Emit(request,
           std::string(request.byteOrderMark ? kUtf8ByteOrderMark : "") + csv(report, host), out);
      break;
    case OutputFormat::kPdf:
      EmitPdf(request, report, session, out);
      break;
    case OutputFormat::kHtml:  // the board's format, refused for the reports
      FailWithUsage("--format html is the format of the board");
      break;
  }
}

// The event's name as the records hold it; a name the code page cannot
// hold names no event.
std::string EventNameOf(const ReportRequest& request) {
  const Windows1252Text name = Utf8ToWindows1252(request.eventName);
  if (!name.complete()) {
    FailWithData("no tournament is a round of the event \"" + request.eventName + "\"");
  }
  return name.bytes;
}

// The reports over many saved tournaments: an event's and the order of
// merit. The printed title is the event's name, or "Order of Merit".
void ProduceSeason(const ReportRequest& request, const ReportSession& session, CommandHost& host,
                   std::ostream& out, std::ostream& err) {
  CheckOutputPath(request.outputPath, "");
  if (request.report == ReportKind::kMerit) {
    GivenMeritReport report;
    MeritOptions options;
    options.from = request.meritFrom;
    options.to = request.meritTo;
    // An empty list means that --points was not given, and the default of MeritOptions stays.
    if (!request.meritPoints.empty()) options.points = request.meritPoints;
    options.best = request.meritBest;
    report.SetOptions(options);
    Deliver(report, MeritCsv, request, session, host, out, err);
    // The count is asked for after Deliver, which builds the report. It goes to err, so the CSV
    // holds rows only.
    if (request.format == OutputFormat::kCsv && report.undated() > 0)
      err << kProgramName << ": " << UndatedLineText(report.undated()) << '\n';
    return;
  }
  const std::string eventName = EventNameOf(request);
  EventReportOptions options;
  // Without a switch an event's ties are broken by countback; the stored choice that the scores
  // and teams reports fall back on is not read here.
  options.standings.countback = request.countback.value_or(true);
  options.standings.basis =
      request.eventByGross ? EventScoreBasis::kGross : EventScoreBasis::kMethod;
  options.standings.byName = request.eventByName;
  options.net = request.netEclectic;
  if (request.report == ReportKind::kEventScores) {
    GivenEventScoresReport report;
    report.SetEvent(eventName, nullptr);
    report.SetOptions(options);
    Deliver(report, EventScoresCsv, request, session, host, out, err);
  } else {
    options.eclectic = true;
    GivenEclecticReport report;
    report.SetEvent(eventName, nullptr);
    report.SetOptions(options);
    Deliver(report, EclecticCsv, request, session, host, out, err);
  }
}

void Produce(const ReportRequest& request, const CommandEnvironment& environment, CommandHost& host,
             std::ostream& out, std::ostream& err) {
  const ReportSession session(HomeDirectory(request, environment));
  if (request.report == ReportKind::kEventScores || request.report == ReportKind::kEclectic ||
      request.report == ReportKind::kMerit) {
    ProduceSeason(request, session, host, out, err);
    return;
  }
  // The output path is checked before anything is loaded, so a refused -o ends the command early.
  // Loading then fills CurrentTournament(), which CheckReportCanRun and the report constructors
  // below read.
  const std::string tournamentFile = FindTournamentFile(request.tournament, host);
  CheckOutputPath(request.outputPath, tournamentFile);
  LoadTournamentForReport(tournamentFile, host);
  CheckReportCanRun(request);
  switch (request.report) {
    case ReportKind::kScores: {
      GivenScoreReport report(CurrentTournament().header);
      report.SetOrders(ScoreOptionsFor(request, host));
      Deliver(report, ScoreReportCsv, request, session, host, out, err);
      break;
    }
    case ReportKind::kPlayers: {
      GivenPlayerListReport report(CurrentTournament().header);
      report.SetOptions(PlayerListOptionsFor(request, host));
      Deliver(report, PlayerListCsv, request, session, host, out, err);
      break;
    }
    case ReportKind::kBoard: {
      // The board is built straight into a LiveBoard and written as one page, without ReportRun,
      // but with the same options as the scores.
      LiveBoard board;
      if (BuildLiveBoard(CurrentTournament().header, ScoreOptionsFor(request, host), board) !=
          kOk) {
        FailWithData("the board could not be built: " + OneLine(host.TakeMessages()));
      }
      Emit(request, BoardHtmlPage(board), out);
      break;
    }
    case ReportKind::kTeams: {
      TeamReport report(CurrentTournament().header);
      report.SetOptions(TeamOptionsFor(request, host));
      Deliver(report, TeamReportCsv, request, session, host, out, err);
      break;
    }
    case ReportKind::kCards: {
      // Marks the wanted players in the working store; this has to come before Deliver, which
      // builds the cards.
      ChoosePlayers(request, host);
      PlayerCardsReport report(CurrentTournament().header);
      Deliver(report, PlayerCardsCsv, request, session, host, out, err);
      break;
    }
    case ReportKind::kStartSheet: {
      StartSheetReport report(CurrentTournament().header);
      Deliver(report, StartSheetCsv, request, session, host, out, err);
      break;
    }
    case ReportKind::kScorecards: {
      ScorecardsReport report(CurrentTournament().header);
      Deliver(report, ScorecardsCsv, request, session, host, out, err);
      break;
    }
    case ReportKind::kSkins: {
      GivenSkinsReport report(CurrentTournament().header);
      report.SetOptions({request.netSkins, request.carryOver});
      Deliver(report, SkinsCsv, request, session, host, out, err);
      break;
    }
    case ReportKind::kReturn: {
      GivenReturnReport report(CurrentTournament().header);
      report.SetPcc(request.pcc);
      Deliver(report, HandicapReturnCsv, request, session, host, out, err);
      break;
    }
    case ReportKind::kEventScores:
    case ReportKind::kEclectic:
    case ReportKind::kMerit:
      break;  // ProduceSeason
  }
}

}  // namespace

// Help comes first, then a usage error found by the parser, then the run itself. A throw out of
// Produce destroys its report and session before a handler runs, so the error line is printed
// after their cleanup.
int RunReportCommand(const std::vector<std::string>& arguments,
                     const CommandEnvironment& environment, std::ostream& out, std::ostream& err) {
  const ParsedArguments parsed = ParseReportArguments(arguments);
  if (parsed.outcome == ParsedArguments::Outcome::kHelp) {
    out << ReportCommandHelp();
    out.flush();
    return out ? kExitSuccess : kExitDataError;
  }
  if (parsed.outcome == ParsedArguments::Outcome::kUsageError) {
    err << kProgramName << ": " << parsed.error << kSeeHelp;
    return kExitUsageError;
  }
  CommandHost host;
  try {
    Produce(parsed.request, environment, host, out, err);
    return kExitSuccess;
  } catch (const CommandFailure& failure) {
    // A usage failure can still come from below the parser, for example when -o names a file in
    // DATA, and gets the same hint as the parser's own.
    err << kProgramName << ": " << failure.what()
        << (failure.exitStatus() == kExitUsageError ? kSeeHelp : "\n");
    return failure.exitStatus();
  } catch (const std::exception& failure) {
    err << kProgramName << ": " << failure.what() << '\n';
    return kExitDataError;
  }
}

std::string RunningProgramPath(const char* argv0) {
  std::string path;
  // ReadLinkTarget gives 0 on success. The fallback argv[0] may be null, which gives an empty
  // path.
  if (sys::ReadLinkTarget("/proc/self/exe", path) == 0) return path;
  return argv0 != nullptr ? argv0 : "";
}

// Ignoring SIGPIPE turns a write to a closed pipe into an error that ToStandardOutput can see. The
// four other signals are blocked, so they stay pending; the same call saves the old mask in
// previous_ for the destructor.
DeferredTermination::DeferredTermination() {
  std::signal(SIGPIPE, SIG_IGN);
  sigset_t deferred;
  sigemptyset(&deferred);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&deferred, signal);
  sigprocmask(SIG_BLOCK, &deferred, &previous_);
}

// Restoring the saved mask delivers a signal that arrived meanwhile; one that was already blocked
// before the constructor ran stays blocked.
DeferredTermination::~DeferredTermination() {
  sigprocmask(SIG_SETMASK, &previous_, nullptr);
}

}  // namespace vernmark
