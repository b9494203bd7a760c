#include "scoring/course_par_editor.h"

#include "base/messages.h"
#include "scoring/score_display.h"
#include "tournament/text_field_checks.h"

namespace vernmark {

CourseParEditor::CourseParEditor(TournamentRecord& header)
    : header_(header), workingPar_(ConstHeaderRecord(header).par()) {}

CourseParForm CourseParEditor::Form() const {
  const ConstHeaderRecord header(header_);
  return {header.courseName(), HoleFieldTexts(header.par()), CourseRatingsFormOf(header),
          header.holesPlayed()};
}

std::string CourseParEditor::ParTotalText() const {
  return ParTotalLine(workingPar_);
}

std::string CourseParEditor::ParFieldChanged(int controlId, const std::string& text) {
  ReadHoleField(controlId, text, workingPar_);
  return ParTotalText();
}

OkOutcome CourseParEditor::Ok(WindowHandle dialog, const CourseParForm& form) {
  if (TextTooLong(form.courseName)) {
    ShowMessage(dialog, kCaptionEditCoursePar, kBoxIconStop | kBoxOk,
                "Course Name must be %i characters or less.", static_cast<int>(kMaxTextLength));
    return OkKeepsOpen(kCourseNameEdit);
  }
  // The ratings are checked and stored on a copy, so that a refusal leaves
  // the header exactly as it was.
  TournamentRecord edited = header_;
  const HeaderRecord header(edited);
  const OkOutcome ratings = StoreCourseRatings(dialog, form.ratings, header);
  if (!ratings.endDialog) return ratings;
  header.setCourseName(form.courseName);
  header.setPar(ReadHoleFields(form.par));
  // A word that reads as 18 holes stays as it was while 18 holes are chosen.
  if (form.holesPlayed != header.holesPlayed()) header.setHolesPlayed(form.holesPlayed);
  header_ = edited;
  return OkEndsDialog();
}

}  // namespace vernmark
