#include "scoring/qt_course_par_dialog.h"

#include "editing/qt_editor_dialog.h"
#include "platform/qt_control_text.h"
#include "platform/qt_dialog_builder.h"
#include "platform/qt_host.h"
#include "platform/qt_key_filter.h"
#include "scoring/course_par_editor.h"
#include "scoring/qt_hole_grid.h"

namespace vernmark {
namespace {

constexpr const char* kCourseParTemplate = "EDITCOURSEPARDIALOG";

void ShowCourseParForm(const QWidget* dialog, const CourseParForm& form) {
  SetControlText(dialog, kCourseNameEdit, form.courseName);
  ShowHoleTexts(dialog, form.par);
}

CourseParForm CourseParFormOf(const QWidget* dialog) {
  return {ControlText(dialog, kCourseNameEdit), HoleTextsOf(dialog)};
}

}  // namespace

void RunCourseParDialog(QWidget* owner) {
  auto dialog = BuildDialog(QString::fromLatin1(kCourseParTemplate), owner);
  if (!dialog) return;
  TemplateDialog* window = dialog.get();
  CourseParEditor editor;
  ShowCourseParForm(window, editor.Form());
  SetControlText(window, kParTotalStatic, editor.ParTotalText());
  RegisterHoleGrid(window);
  OnHoleFieldEdited(window, [window, &editor](int controlId, const std::string& text) {
    SetControlText(window, kParTotalStatic, editor.ParFieldChanged(controlId, text));
  });
  // Cancel also ends with 0: the header keeps its course and pars.
  ConnectEditorButtons(
      *window, kCourseParHelpContext,
      [window, &editor] {
        ApplyOkOutcome(*window, editor.Ok(HandleOf(window), CourseParFormOf(window)));
      },
      0);
  window->exec();
}

}  // namespace vernmark
