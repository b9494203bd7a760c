// The course and par dialog (EDITCOURSEPARDIALOG): the course name and the
// par of each hole of the header in memory, with a running total that
// follows every keystroke. The header changes only on OK; nothing is
// written to any file here. The dialog always ends with 0.
#pragma once

#include <string>

#include "platform/host.h"
#include "platform/ok_outcome.h"
#include "scoring/course_ratings.h"
#include "scoring/hole_fields.h"

namespace vernmark {

constexpr int kCourseNameEdit = 1085;
constexpr int kParTotalStatic = 1105;
// The holes played: "18 holes", "Front nine", "Back nine" (1106 + HolesPlayedChoice).
constexpr int kEighteenHolesButton = 1106;
constexpr int kFrontNineButton = 1107;
constexpr int kBackNineButton = 1108;
constexpr unsigned kCourseParHelpContext = 1012;

struct CourseParForm {
  std::string courseName;      // edit 1085
  HoleTexts par;               // edits 1022 to 1039
  CourseRatingsForm ratings;   // edits 1110 to 1118, 1120 to 1137, 1140 to 1157
  std::uint16_t holesPlayed = kPlayedEighteenHoles;  // radio buttons 1106 to 1108
};

class CourseParEditor {
 public:
  // Edits the header (kept, not copied); takes a working copy of its pars.
  explicit CourseParEditor(TournamentRecord& header);

  // What the dialog shows when it opens: the header's course name and pars
  // (blank for 0).
  CourseParForm Form() const;

  // Static 1105: "Par:  72" from the working copy.
  std::string ParTotalText() const;

  // A par field was edited by the user: reads that field into the working
  // copy and gives the new text of static 1105.
  std::string ParFieldChanged(int controlId, const std::string& text);

  // OK: a course name longer than 50 characters is refused with a message
  // and the focus on 1085, then the ratings, stroke indexes and allowance
  // are checked (course_ratings.h); otherwise the name, the 18 pars, the
  // ratings and the holes played of the form go into the header and the
  // dialog ends. Cancel needs nothing: the
  // header keeps its name and pars.
  OkOutcome Ok(WindowHandle dialog, const CourseParForm& form);

 private:
  TournamentRecord& header_;
  HoleArray workingPar_;
};

}  // namespace vernmark
