#include "scoring/course_par_editor.h"

#include "base/app_context.h"
#include "base/messages.h"
#include "editing/text_field_checks.h"
#include "scoring/score_display.h"

namespace vernmark {

CourseParEditor::CourseParEditor() : workingPar_(ConstHeaderRecord(App().header).par()) {}

CourseParForm CourseParEditor::Form() const {
  const ConstHeaderRecord header(App().header);
  return {header.courseName(), HoleFieldTexts(header.par())};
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
  const HeaderRecord header(App().header);
  header.setCourseName(form.courseName);
  header.setPar(ReadHoleFields(form.par));
  return OkEndsDialog();
}

}  // namespace vernmark
