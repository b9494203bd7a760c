/*
 * Turns the argument list into a ReportRequest, a call for help or one line of usage error.
 * Collect sorts the arguments into plain words and raw option texts without knowing the report;
 * RequestFrom then picks the event, merit or tournament form, refuses options that belong to
 * another report, and translates words into values through the tables. Errors are thrown as
 * UsageError from any depth and caught in ParseReportArguments. Nothing here opens a file, so
 * whether a tournament or event exists is settled later.
 */
#include "report_command/report_request.h"

#include <array>
#include <string_view>
#include <utility>

#include "records/misc_file.h"
#include "reports/merit_report.h"
#include "reports/player_list_build.h"
#include "reports/score_report_build.h"
#include "tournament/play_date.h"

namespace vernmark {
namespace {

// One accepted word and the value it stands for. The text has to be in lower case, because Lookup
// lowers the user's word only and then compares exactly. Several words may share a value.
struct Word {
  std::string_view text;
  std::uint16_t value;
};

// "points" and "result" name the net score order, which orders by points
// under Stableford and by the result under Par/Bogey.
constexpr std::array<Word, 8> kScoreSorts{{
    {"gender", kSortByGender},
    {"group", kSortByGroup},
    {"flight", kSortByFlight},
    {"name", kSortByPlayerName},
    {"gross", kSortByGrossScore},
    {"net", kSortByNetScore},
    {"points", kSortByNetScore},
    {"result", kSortByNetScore},
}};
// Gender, group and flight are absent, so they are refused after --then although --sort takes
// them. The values differ from those of kScoreSorts for the same words, so the two tables cannot
// stand in for each other.
constexpr std::array<Word, 5> kSecondarySorts{{
    {"name", kThenByPlayerName},
    {"gross", kThenByGrossScore},
    {"net", kThenByNetScore},
    {"points", kThenByNetScore},
    {"result", kThenByNetScore},
}};
// The event's scores: by the method's own score (net, points or result,
// all three the same), by the gross score, or in name order.
enum EventSort : std::uint16_t { kEventByScore = 0, kEventByGross = 1, kEventByName = 2 };
constexpr std::array<Word, 5> kEventSorts{{
    {"net", kEventByScore},
    {"points", kEventByScore},
    {"result", kEventByScore},
    {"gross", kEventByGross},
    {"name", kEventByName},
}};
// The values have a meaning only inside this parser: RequestFrom turns 1 into teamsByName.
constexpr std::array<Word, 2> kTeamSorts{{
    {"score", 0},
    {"name", 1},
}};
// The reports by their words: those of a tournament, the eclectic of an
// event (--event NAME eclectic; "scores" there is the event's) and the
// order of merit, which names no tournament.
constexpr std::array<Word, 11> kReports{{
    {"scores", static_cast<std::uint16_t>(ReportKind::kScores)},
    {"players", static_cast<std::uint16_t>(ReportKind::kPlayers)},
    {"cards", static_cast<std::uint16_t>(ReportKind::kCards)},
    {"board", static_cast<std::uint16_t>(ReportKind::kBoard)},
    {"startsheet", static_cast<std::uint16_t>(ReportKind::kStartSheet)},
    {"scorecards", static_cast<std::uint16_t>(ReportKind::kScorecards)},
    {"skins", static_cast<std::uint16_t>(ReportKind::kSkins)},
    {"return", static_cast<std::uint16_t>(ReportKind::kReturn)},
    {"teams", static_cast<std::uint16_t>(ReportKind::kTeams)},
    {"eclectic", static_cast<std::uint16_t>(ReportKind::kEclectic)},
    {"merit", static_cast<std::uint16_t>(ReportKind::kMerit)},
}};
// These values land in the same primarySort field as those of kScoreSorts, so the field can be
// read only together with the report kind.
constexpr std::array<Word, 3> kListSorts{{
    {"name", kListAlphabetically},
    {"group", kListByGroup},
    {"flight", kListByFlight},
}};

// Changes A to Z only and does not ask the locale, so the bytes of UTF-8 letters beyond ASCII pass
// through unchanged.
std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// Finds a whole word in any case of A to Z: "NET" finds "net", while "ne" finds nothing, as words
// cannot be shortened. An empty result is left to the caller, which knows what the error has to
// say.
template <std::size_t N>
std::optional<std::uint16_t> Lookup(const std::array<Word, N>& words, std::string_view text) {
  const std::string lower = Lower(text);
  for (const Word& word : words) {
    if (word.text == lower) return word.value;
  }
  return std::nullopt;
}

// What the parser collects before it knows the report.
struct Collected {
  // The arguments that are not options, in their order: tournament and report, or the report alone
  // after --event, or "merit".
  std::vector<std::string> words;
  // Kept as typed, because the same word is looked up in a different table for each report; the
  // check waits until the report is known.
  std::optional<std::string> sort;
  std::optional<std::string> then;
  std::optional<std::string> format;
  // Three states: on, off and not given. The last has to survive into the request, because it is
  // what lets the stored option count.
  std::optional<bool> groupDetail;
  std::optional<bool> flightDetail;
  bool byteOrderMark = false;
  std::optional<bool> countback;
  std::optional<std::string> output;
  std::optional<std::string> home;
  // Grows with each --player, while a repeated option with a single value keeps the last one.
  std::vector<std::string> players;
  std::optional<std::string> grossOrNet;  // "--gross" or "--net", the last given
  bool noCarryOver = false;
  std::optional<std::string> pcc;
  std::optional<std::string> event;
  std::optional<std::string> from;
  std::optional<std::string> to;
  std::optional<std::string> points;
  std::optional<std::string> best;
};

// Carries the error text without the program's name or the hint at --help, which RunReportCommand
// adds. It is not a std::exception, so it has to be caught in ParseReportArguments.
class UsageError {
 public:
  explicit UsageError(std::string line) : line(std::move(line)) {}
  std::string line;
};

// The options that take a value, and where it goes.
std::optional<std::string>* ValueSlot(Collected& c, std::string_view name) {
  // The result points into c and is null for a name that takes no value here: a flag, an unknown
  // option, or --player, which Collect handles itself because it may be repeated.
  if (name == "--home") return &c.home;
  if (name == "--format") return &c.format;
  if (name == "--output" || name == "-o") return &c.output;
  if (name == "--sort") return &c.sort;
  if (name == "--then") return &c.then;
  if (name == "--pcc") return &c.pcc;
  if (name == "--event") return &c.event;
  if (name == "--from") return &c.from;
  if (name == "--to") return &c.to;
  if (name == "--points") return &c.points;
  if (name == "--best") return &c.best;
  return nullptr;
}

// Returns false, with c untouched, when the name is no flag. Of an on and off pair the later one
// counts: "--countback --no-countback" leaves countback false.
bool SetFlag(Collected& c, std::string_view name) {
  if (name == "--group-detail")
    c.groupDetail = true;
  else if (name == "--no-group-detail")
    c.groupDetail = false;
  else if (name == "--flight-detail")
    c.flightDetail = true;
  else if (name == "--no-flight-detail")
    c.flightDetail = false;
  else if (name == "--bom")
    c.byteOrderMark = true;
  else if (name == "--countback")
    c.countback = true;
  else if (name == "--no-countback")
    c.countback = false;
  else if (name == "--gross" || name == "--net") {
    // Unlike the pairs above, two different choices are an error; giving the same one twice is
    // accepted.
    if (c.grossOrNet && *c.grossOrNet != name) throw UsageError("give --gross or --net, not both");
    c.grossOrNet = std::string(name);
  } else if (name == "--no-carry-over")
    c.noCarryOver = true;
  else
    return false;
  return true;
}

// A single pass from left to right that checks only the shape of the options: known name, value
// present, value not empty. Whether an option suits the report is left to RequestFrom.
Collected Collect(const std::vector<std::string>& arguments) {
  Collected c;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // An empty argument and a lone "-" are too short to be options and count as words. After "--"
    // everything does, so a tournament whose name starts with '-' can be given.
    if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
      c.words.push_back(argument);
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    std::string name = argument;
    std::optional<std::string> value;
    // Only names with two dashes are split, at the first '=': "--sort=net" gives "--sort" and
    // "net". "-o=x" stays whole and ends as an unknown option.
    if (const std::size_t equals = argument.find('=');
        argument.rfind("--", 0) == 0 && equals != std::string::npos) {
      name = argument.substr(0, equals);
      value = argument.substr(equals + 1);
    }
    const bool isPlayer = name == "--player";
    std::optional<std::string>* slot = ValueSlot(c, name);
    if (slot == nullptr && !isPlayer) {
      if (!value && SetFlag(c, name)) continue;
      // SetFlag is called here to learn whether the name is a flag at all. That it also sets the
      // flag does not matter, as both ways on from here throw.
      if (value && SetFlag(c, name)) throw UsageError(name + " takes no value");
      throw UsageError("unknown option " + name);
    }
    if (!value) {
      if (i + 1 >= arguments.size()) throw UsageError(name + " needs a value");
      // The next argument is taken whatever it looks like, which is what lets "--pcc -1" and "-o
      // -" work. The increment keeps the loop from reading it again as an option.
      value = arguments[++i];
    }
    // Catches "--sort=" as well as an empty argument after the option, so later code can count on
    // a value that is not empty.
    if (value->empty()) throw UsageError(name + " needs a value");
    if (isPlayer) {
      c.players.push_back(*value);
    } else {
      *slot = value;
    }
  }
  return c;
}

// "a, b or c": the words of a table, in its order.
template <std::size_t N>
std::string ChoicesText(const std::array<Word, N>& words) {
  std::string choices;
  for (std::size_t k = 0; k < N; ++k) {
    // The first word gets no separator and the last gets " or ": the three list orders read "name,
    // group or flight".
    choices += k == 0 ? "" : k + 1 == N ? " or " : ", ";
    choices += words[k].text;
  }
  return choices;
}

// The cast holds because the table is filled from ReportKind values. Event scores are not in it:
// the word "scores" means a tournament's report here, and only EventRequestFrom chooses the
// event's.
ReportKind ReportOf(const std::string& word) {
  if (const std::optional<std::uint16_t> value = Lookup(kReports, word))
    return static_cast<ReportKind>(*value);
  throw UsageError("unknown report \"" + word + "\": give " + ChoicesText(kReports));
}

// Accepts html for any report, since it does not know which one is asked for; the callers refuse
// it where it does not fit.
OutputFormat FormatOf(const std::string& word) {
  const std::string lower = Lower(word);
  if (lower == "text") return OutputFormat::kText;
  if (lower == "csv") return OutputFormat::kCsv;
  if (lower == "pdf") return OutputFormat::kPdf;
  if (lower == "html") return OutputFormat::kHtml;
  throw UsageError("unknown format \"" + word + "\": give text, csv or pdf");
}

// The table decides which words are valid, so "points" is an order for the scores but an error for
// the player list. The message lists the choices of the same table and so stays in step with it.
template <std::size_t N>
std::uint16_t OrderOf(const std::array<Word, N>& words, const std::string& option,
                      const std::string& word) {
  if (const std::optional<std::uint16_t> value = Lookup(words, word)) return *value;
  throw UsageError("unknown order \"" + word + "\" for " + option + ": give " + ChoicesText(words));
}

// The caller works the report into present, so a true value means that the option was given and
// does not belong. An option that would have no effect thus ends the command instead of being
// passed over.
void RefuseFor(bool present, const std::string& option, const char* reports) {
  if (present) throw UsageError(option + " is an option of the " + reports);
}

// The PCC as given: a whole number from -1 to 3 (a sign allowed).
std::optional<int> PccOf(const std::string& text) {
  // The index of the digit, 1 after a sign and 0 without one. "+2" gives 2 and "-1" gives -1; "12"
  // fails the length test below, and so does an empty text, before any character is read.
  const std::size_t digit = text.size() == 2 && (text[0] == '+' || text[0] == '-') ? 1 : 0;
  if (text.size() != digit + 1 || text[digit] < '0' || text[digit] > '9') return std::nullopt;
  const int pcc = (text[0] == '-' ? -1 : 1) * (text[digit] - '0');
  // One digit still allows -9 to 9, so the range needs its own test: "-2" and "4" are refused
  // here.
  if (pcc < -1 || pcc > 3) return std::nullopt;
  return pcc;
}

// The date of --from or --to.
std::uint32_t MeritDateOf(const std::string& option, const std::optional<std::string>& text) {
  if (!text) throw UsageError("merit needs --from and --to");
  const std::optional<std::uint32_t> date = ParsePlayDate(*text);
  // A parsed date of 0 is refused like a text that cannot be read, so the range that reaches the
  // request has two real ends.
  if (!date || *date == 0)
    throw UsageError(option + " takes a date as YYYY-MM-DD, not \"" + *text + "\"");
  return *date;
}

// The options of the event's reports and of the order of merit are theirs
// alone.
void RefuseSeasonOptions(const Collected& c, ReportKind report) {
  // Also called for the event reports, which refuse these four options just as the tournament
  // reports do.
  const bool merit = report == ReportKind::kMerit;
  RefuseFor(!merit && c.from.has_value(), "--from", "merit report");
  RefuseFor(!merit && c.to.has_value(), "--to", "merit report");
  RefuseFor(!merit && c.points.has_value(), "--points", "merit report");
  RefuseFor(!merit && c.best.has_value(), "--best", "merit report");
}

// Output settings shared by the event and merit forms. RequestFrom has its own version, because
// there the board and the scorecards change the default format. Having no board, these two forms
// refuse html outright.
void CommonOutput(const Collected& c, ReportRequest& request) {
  if (c.format) request.format = FormatOf(*c.format);
  if (request.format == OutputFormat::kHtml) {
    throw UsageError("--format html is the format of the board");
  }
  if (c.byteOrderMark && request.format != OutputFormat::kCsv) {
    throw UsageError("--bom is an option of --format csv");
  }
  request.byteOrderMark = c.byteOrderMark;
  // "-" leaves the path empty, which is how the request says standard output.
  if (c.output && *c.output != "-") request.outputPath = *c.output;
  request.home = c.home;
}

// vernmark-report --event NAME scores|eclectic.
ReportRequest EventRequestFrom(const Collected& c) {
  // With --event the plain words hold the report alone, so a second word is an error and not a
  // tournament.
  if (c.words.empty()) throw UsageError("name a report after --event NAME: scores or eclectic");
  if (c.words.size() > 1) throw UsageError("unexpected argument \"" + c.words[1] + "\"");
  ReportRequest request;
  request.eventName = *c.event;
  const std::string report = Lower(c.words[0]);
  if (report == "scores") {
    request.report = ReportKind::kEventScores;
  } else if (report == "eclectic") {
    request.report = ReportKind::kEclectic;
  } else {
    throw UsageError("unknown report \"" + c.words[0] + "\" of an event: give scores or eclectic");
  }
  CommonOutput(c, request);
  RefuseSeasonOptions(c, request.report);
  const bool scores = request.report == ReportKind::kEventScores;
  RefuseFor(c.then.has_value(), "--then", "tournament scores report");
  RefuseFor(!scores && c.sort.has_value(), "--sort", "event scores report");
  // The message names the switch as it was typed, which the stored true or false gives back.
  if (!scores && c.countback) {
    RefuseFor(true, *c.countback ? "--countback" : "--no-countback", "event scores report");
  }
  if (scores && c.grossOrNet) RefuseFor(true, *c.grossOrNet, "eclectic and skins reports");
  if (c.groupDetail) RefuseFor(true, "--group-detail", "players report");
  if (c.flightDetail) RefuseFor(true, "--flight-detail", "players report");
  RefuseFor(!c.players.empty(), "--player", "cards report");
  RefuseFor(c.noCarryOver, "--no-carry-over", "skins report");
  RefuseFor(c.pcc.has_value(), "--pcc", "return report");
  // Both flags stay false for net, points and result, which means the method's own score. With
  // "name" only the listing changes: eventByGross stays false, so the ranking is still by that
  // score.
  if (scores && c.sort) {
    const std::uint16_t sort = OrderOf(kEventSorts, "--sort", *c.sort);
    request.eventByGross = sort == kEventByGross;
    request.eventByName = sort == kEventByName;
  }
  // May stay unset; ProduceSeason then takes countback as on.
  request.countback = c.countback;
  // True only for --net, so --gross and no switch at all come to the same.
  request.netEclectic = c.grossOrNet && *c.grossOrNet == "--net";
  return request;
}

// vernmark-report merit --from DATE --to DATE [--points LIST] [--best N].
ReportRequest MeritRequestFrom(const Collected& c) {
  ReportRequest request;
  request.report = ReportKind::kMerit;
  CommonOutput(c, request);
  RefuseFor(c.sort.has_value(), "--sort", "scores and players reports");
  RefuseFor(c.then.has_value(), "--then", "scores report");
  if (c.countback)
    RefuseFor(true, *c.countback ? "--countback" : "--no-countback", "scores report");
  if (c.grossOrNet) RefuseFor(true, *c.grossOrNet, "eclectic and skins reports");
  if (c.groupDetail) RefuseFor(true, "--group-detail", "players report");
  if (c.flightDetail) RefuseFor(true, "--flight-detail", "players report");
  RefuseFor(!c.players.empty(), "--player", "cards report");
  RefuseFor(c.noCarryOver, "--no-carry-over", "skins report");
  RefuseFor(c.pcc.has_value(), "--pcc", "return report");
  request.meritFrom = MeritDateOf("--from", c.from);
  request.meritTo = MeritDateOf("--to", c.to);
  // An equal pair passes, which makes a range of a single day possible. Only an order the wrong
  // way round is refused.
  if (request.meritFrom > request.meritTo) {
    throw UsageError("--from " + *c.from + " is after --to " + *c.to);
  }
  // Without --points the list stays empty, and ProduceSeason then keeps the default points.
  if (c.points) {
    const std::optional<std::vector<std::int32_t>> points = ParseMeritPoints(*c.points);
    if (!points) {
      throw UsageError("--points takes whole numbers from 0 to 9999 parted by commas, not \"" +
                       *c.points + "\"");
    }
    request.meritPoints = *points;
  }
  if (c.best) {
    // The outer optional is empty when the text cannot be read, the inner one when it was read but
    // holds no number. Both are refused, because --best on the command line has to give a number.
    const std::optional<std::optional<std::size_t>> best = ParseBestResults(*c.best);
    if (!best || !*best) {
      throw UsageError("--best takes a whole number from 1 to 999, not \"" + *c.best + "\"");
    }
    request.meritBest = *best;
  }
  return request;
}

// The form is chosen in a fixed order: --event first, then the single word "merit", then
// tournament and report. A tournament named "merit" can still be reported on, because "merit
// scores" has two words.
ReportRequest RequestFrom(const Collected& c) {
  if (c.event) return EventRequestFrom(c);
  if (c.words.size() == 1 && Lower(c.words[0]) == "merit") return MeritRequestFrom(c);
  if (c.words.empty()) throw UsageError("name a tournament and a report");
  if (c.words.size() == 1)
    throw UsageError("name a report after the tournament: " + ChoicesText(kReports));
  if (c.words.size() > 2) throw UsageError("unexpected argument \"" + c.words[2] + "\"");
  ReportRequest request;
  request.tournament = c.words[0];
  // An empty argument counts as a word in Collect, so an empty name gets this far and has to be
  // stopped here.
  if (request.tournament.empty()) throw UsageError("the tournament's name is empty");
  request.report = ReportOf(c.words[1]);
  // Both words are in kReports, so that they are known and listed, but they need another form of
  // the command; the messages show that form instead of calling the word unknown.
  if (request.report == ReportKind::kEclectic) {
    throw UsageError("the eclectic is a report of an event: give --event NAME eclectic");
  }
  if (request.report == ReportKind::kMerit) {
    throw UsageError("the order of merit names no tournament: give merit --from DATE --to DATE");
  }
  RefuseSeasonOptions(c, request.report);
  if (c.format) request.format = FormatOf(*c.format);
  // The board is a page of the club's web site, and only the board is one.
  const bool board = request.report == ReportKind::kBoard;
  if (board && !c.format) request.format = OutputFormat::kHtml;
  // Refuses a mismatch in both directions. The board with --format text gives true against false,
  // the scores with --format html false against true; the board without --format was set to html
  // just above and passes.
  if (board != (request.format == OutputFormat::kHtml)) {
    throw UsageError(board ? "the board is written as --format html"
                           : "--format html is the format of the board");
  }
  // The scorecards are pictures: a PDF of the cards, or their CSV.
  const bool scorecards = request.report == ReportKind::kScorecards;
  if (scorecards && !c.format) request.format = OutputFormat::kPdf;
  if (scorecards && request.format == OutputFormat::kText) {
    throw UsageError("the scorecards are written as --format pdf or csv");
  }
  // Tested after the defaults are filled in: scorecards with --bom but no --format are a PDF by
  // now and are refused.
  if (c.byteOrderMark && request.format != OutputFormat::kCsv) {
    throw UsageError("--bom is an option of --format csv");
  }
  request.byteOrderMark = c.byteOrderMark;
  if (c.output && *c.output != "-") request.outputPath = *c.output;
  request.home = c.home;

  // The board takes the options of the scores report, so it counts as scores in the tests and
  // lookups below.
  const bool scores = request.report == ReportKind::kScores || board;
  const bool players = request.report == ReportKind::kPlayers;
  const bool cards = request.report == ReportKind::kCards;
  const bool teams = request.report == ReportKind::kTeams;
  // From here to the --pcc test, options of other reports are refused. The plain copies further
  // down rely on it: groupDetail, for one, can be set only for the player list.
  RefuseFor(!scores && c.then.has_value(), "--then", "scores report");
  if (!scores && !teams && c.countback) {
    RefuseFor(true, *c.countback ? "--countback" : "--no-countback", "scores report");
  }
  if (!players && c.groupDetail) {
    RefuseFor(true, *c.groupDetail ? "--group-detail" : "--no-group-detail", "players report");
  }
  if (!players && c.flightDetail) {
    RefuseFor(true, *c.flightDetail ? "--flight-detail" : "--no-flight-detail", "players report");
  }
  RefuseFor(!cards && !c.players.empty(), "--player", "cards report");
  RefuseFor(!scores && !players && !teams && c.sort.has_value(), "--sort",
            "scores and players reports");
  const bool skins = request.report == ReportKind::kSkins;
  const bool handicapReturn = request.report == ReportKind::kReturn;
  if (!skins && c.grossOrNet) RefuseFor(true, *c.grossOrNet, "skins report");
  RefuseFor(!skins && c.noCarryOver, "--no-carry-over", "skins report");
  RefuseFor(!handicapReturn && c.pcc.has_value(), "--pcc", "return report");
  // No --gross or --net means gross skins. This and carryOver are filled in for every report, but
  // only the skins report reads them.
  request.netSkins = c.grossOrNet && *c.grossOrNet == "--net";
  request.carryOver = !c.noCarryOver;
  if (c.pcc) {
    const std::optional<int> pcc = PccOf(*c.pcc);
    if (!pcc) throw UsageError("--pcc takes a whole number from -1 to 3, not \"" + *c.pcc + "\"");
    request.pcc = *pcc;
  }

  // An option left out stays unset in the request, which tells ScoreOptionsFor to take the stored
  // one. A value filled in here would hide the stored choice.
  if (scores) {
    if (c.sort) request.primarySort = OrderOf(kScoreSorts, "--sort", *c.sort);
    if (c.then) request.secondarySort = OrderOf(kSecondarySorts, "--then", *c.then);
    request.countback = c.countback;
  }
  if (players && c.sort) request.primarySort = OrderOf(kListSorts, "--sort", *c.sort);
  if (teams) {
    // Stays unset without --sort, which TeamOptionsFor reads as the order by score.
    if (c.sort) request.teamsByName = OrderOf(kTeamSorts, "--sort", *c.sort) == 1;
    request.countback = c.countback;
  }
  request.groupDetail = c.groupDetail;
  request.flightDetail = c.flightDetail;
  request.players = c.players;
  return request;
}

// Looks through all the arguments before any are parsed, so --help works beside mistakes, and even
// where it stands as the value of another option. After "--" it is an ordinary word.
bool AsksForHelp(const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments) {
    if (argument == "--") return false;
    if (argument == "--help" || argument == "-h") return true;
  }
  return false;
}

}  // namespace

// Reports its result in outcome and does not let a UsageError out. After an error the request is
// still the default one, because the assignment did not take place, so callers have to look at
// outcome first.
ParsedArguments ParseReportArguments(const std::vector<std::string>& arguments) {
  ParsedArguments parsed;
  if (AsksForHelp(arguments)) {
    parsed.outcome = ParsedArguments::Outcome::kHelp;
    return parsed;
  }
  try {
    parsed.request = RequestFrom(Collect(arguments));
  } catch (const UsageError& error) {
    parsed.outcome = ParsedArguments::Outcome::kUsageError;
    parsed.error = error.line;
  }
  return parsed;
}

// A raw string, printed exactly as it stands, line breaks included. Nothing ties it to the tables
// and defaults above, so a new report, sort word, option or default has to be written in here by
// hand as well.
std::string ReportCommandHelp() {
  return R"(Usage: vernmark-report [--home DIR] TOURNAMENT REPORT [options]
                       [--format text|csv [--bom]|pdf] [-o FILE]
       vernmark-report [--home DIR] --event EVENT scores|eclectic [options]
       vernmark-report [--home DIR] merit --from DATE --to DATE [options]

Writes one report of a saved tournament without a window: the very lines
the report's preview shows, as text, as CSV for a spreadsheet, or as PDF.
It only reads: the tournament, the misc file and everything else in DATA
stay as they are.

TOURNAMENT   a saved tournament's name as the Load Tournament list shows it
             (the letters A to Z in any case), or the path of its
             VRNTnnnn.DAT file (an argument holding a '/', or ending in
             .DAT and naming a file, is a path)
REPORT       scores    the tournament scores
             players   the player list
             cards     the individual player cards
             board     the live results board as one HTML page, in the
                       order of the tournament scores (with their options)
             startsheet  the start sheet: each group's tee time, starting
                       hole and players with their handicaps, in start order
             scorecards  the cards to score on, a card per group (PDF, the
                       default, or CSV with the strokes received per hole)
             skins     the skins of each hole and each winner's total
             return    the handicap return: each player's adjusted gross
                       score and score differential
             teams     the team scores of the tournament's team format

Options of scores (without them, the orders last chosen in the program's
Print Tournament Scores dialog, else net and net):
  --sort ORDER        primary sort order: gender, group, flight, name, gross
                      or net (points and result: the same as net, which
                      orders by points under Stableford and by the result
                      under Par/Bogey); name, gross and net bring their own
                      secondary order
  --then ORDER        secondary sort order within each gender, group or
                      flight: name, gross or net (points, result)
  --countback         break ties by countback over the last 9, 6 and 3 holes
                      and the last hole (--no-countback: ties share a rank);
                      without either, the choice last made in the program

Options of teams (without them, the order by the team score, and the
countback choice last made in the program):
  --sort ORDER        score (the best first, with places) or name
  --countback         break ties by countback over the team's results on
                      the last 9, 6 and 3 holes and the last hole
                      (--no-countback: ties share a place)

Options of players (without them, the options last chosen in the program's
Print Player List dialog, else alphabetical without details):
  --sort ORDER        name, group or flight
  --group-detail      with each group's starting hole, tee time and other
                      information (--no-group-detail: without)
  --flight-detail     with each flight's other information
                      (--no-flight-detail: without)

Options of cards:
  --player NAME       one player's card, named "Last, First" or "First Last"
                      (the letters A to Z in any case); repeat the option for
                      more players. Without it, every player's card. The
                      cards follow the tournament's order of players.

Options of skins (without them, gross skins with carry-over):
  --gross             the strokes on each hole (the default)
  --net               the strokes less those received there by stroke index
  --no-carry-over     a tied hole's skin is lost instead of carried over to
                      the next hole

Options of return:
  --pcc N             the playing conditions calculation, -1 to 3 (default
                      0), taken off every score differential

The reports of an event of several rounds (the saved tournaments whose
Event is EVENT, the letters A to Z in any case, in round order):
  --event EVENT scores    a line per player: each round's score ("MC" after
                      a missed cut; NR, DQ or WD), the total and the rounds
                      with a score, ranked
  --event EVENT eclectic  each player's lowest score on each hole over the
                      rounds and their total, lowest first
Options of --event EVENT scores:
  --sort ORDER        net (the default; points and result the same: what
                      the rounds' method ranks by), gross, or name (listed
                      by name, ranked by the score)
  --countback         equal totals by countback on the last round played,
                      then the round before (the default; --no-countback:
                      they share the place)
Options of --event EVENT eclectic:
  --net               each round's net score on the hole (--gross, the
                      default: the strokes)

The order of merit, over every saved tournament dated from DATE to DATE
(an event counted once, by its final result):
  merit               a line per player: the competitions with a place and
                      the points, most first
  --from DATE, --to DATE  the first and the last day, as YYYY-MM-DD
  --points LIST       the points of places 1, 2, ... parted by commas
                      (default 25,18,15,12,10,8,6,4,2,1); players who share
                      a place share the points of the places they cover
  --best N            only each player's N best results count

Output:
  --format FORMAT     text (the default): the report's columns laid out one
                      character each, headings first, in UTF-8
                      csv: a header row and a row per line (RFC 4180, UTF-8)
                      pdf: the pages the program prints
                      html: the board's page (board only, its format)
  --bom               with --format csv: the file starts with the UTF-8 byte
                      order mark, so that Excel on Windows reads its
                      letters beyond ASCII (as in "García") rightly; leave it
                      out for other programs, which may take the mark for
                      part of the first heading
  -o, --output FILE   write FILE (written whole beside it, then renamed over
                      it); without it, or with "-", standard output
  --home DIR          the directory that holds DATA; without it
                      $VERNMARK_HOME, else the program's own directory (see
                      README)
  -h, --help          this text

Exit status: 0 done (a warning may be on standard error), 1 the tournament
cannot be reported on as asked, 2 a wrong command line. Every error is one
line on standard error, and no output file is written.
)";
}

}  // namespace vernmark
