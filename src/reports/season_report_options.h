// The options dialogs of the reports over many tournaments: Print > Event
// Scores... (EVENTSCORESDEFDIALOG: the event's scores or its eclectic, the
// order and countback of the scores, the eclectic's gross or net scores)
// and Print > Order of Merit... (MERITDEFDIALOG: the dates, the points by
// place and how many best results count). What they choose is kept for
// the rest of the run (event_report.h, merit_report.h) and offered again.
#pragma once

#include <string>

#include "platform/host.h"
#include "reports/option_buttons.h"
#include "tournament/current_tournament.h"

namespace vernmark {

constexpr int kEventLineText = 1330;
constexpr int kEventScoresButton = 1331;
constexpr int kEclecticButton = 1332;
constexpr int kEventByScoreButton = 1333;
constexpr int kEventByGrossButton = 1334;
constexpr int kEventByNameButton = 1335;
constexpr int kEventCountbackCheckBox = 1336;
constexpr int kEclecticGrossButton = 1337;
constexpr int kEclecticNetButton = 1338;

constexpr int kMeritFromEdit = 1341;
constexpr int kMeritToEdit = 1342;
constexpr int kMeritPointsEdit = 1343;
constexpr int kMeritBestEdit = 1344;

constexpr const char* kEventScoresOptionsCaption = "Print Event Scores";
constexpr const char* kMeritOptionsCaption = "Print Order of Merit";

class EventScoresOptionsDialog {
 public:
  // For the event the open tournament is a round of (kept, not copied).
  EventScoresOptionsDialog(WindowHandle dialog, OptionButtons& buttons,
                           const TournamentState& open);

  // The options last chosen, the score button named after what the open
  // tournament's method ranks by.
  void Open();
  // "Event: Club Championship".
  std::string EventLineText() const;
  // The report chosen: the buttons that go with it are enabled.
  void ChoiceChanged();
  // True when the options were kept and the dialog ends with 0; false
  // after the refusal of the event (no rounds, rounds that clash, not one
  // method, or for the eclectic not one set of pars), which keeps nothing.
  bool Ok();
  void Help();

 private:
  WindowHandle dialog_;
  OptionButtons& buttons_;
  const TournamentState& open_;
  std::string eventName_;
};

class MeritOptionsDialog {
 public:
  explicit MeritOptionsDialog(WindowHandle dialog);

  // The fields' texts when the dialog opens: the dates (YYYY-MM-DD), the
  // points ("25,18,15,...") and the best results (empty for all).
  std::string FromText() const;
  std::string ToText() const;
  std::string PointsText() const;
  std::string BestText() const;
  // True when the options were kept; false after a refusal naming the
  // field (focus: its id), which keeps nothing.
  bool Ok(const std::string& from, const std::string& to, const std::string& points,
          const std::string& best, int& focus);
  void Help();

 private:
  WindowHandle dialog_;
};

}  // namespace vernmark
