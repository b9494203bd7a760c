#include "scoring/qt_course_par_dialog.h"

#include <QAbstractButton>
#include <cstddef>

#include "platform/qt_control_text.h"
#include "platform/qt_dialog_builder.h"
#include "platform/qt_editor_dialog.h"
#include "platform/qt_host.h"
#include "platform/qt_key_filter.h"
#include "scoring/course_par_editor.h"
#include "scoring/qt_hole_grid.h"

namespace vernmark {
namespace {

constexpr const char* kCourseParTemplate = "EDITCOURSEPARDIALOG";

void ShowStrokeIndexTexts(const QWidget* dialog, int firstField, const HoleTexts& texts) {
  for (std::size_t hole = 0; hole < kHoleCount; ++hole)
    SetControlText(dialog, firstField + static_cast<int>(hole), texts[hole]);
}

HoleTexts StrokeIndexTextsOf(const QWidget* dialog, int firstField) {
  HoleTexts texts;
  for (std::size_t hole = 0; hole < kHoleCount; ++hole)
    texts[hole] = ControlText(dialog, firstField + static_cast<int>(hole));
  return texts;
}

void ShowCourseParForm(const QWidget* dialog, const CourseParForm& form) {
  SetControlText(dialog, kCourseNameEdit, form.courseName);
  ShowHoleTexts(dialog, form.par);
  const CourseRatingsForm& ratings = form.ratings;
  SetControlText(dialog, kMenCourseRatingEdit, ratings.menCourseRating);
  SetControlText(dialog, kMenSlopeRatingEdit, ratings.menSlopeRating);
  SetControlText(dialog, kWomenCourseRatingEdit, ratings.womenCourseRating);
  SetControlText(dialog, kWomenSlopeRatingEdit, ratings.womenSlopeRating);
  SetControlText(dialog, kAllowanceEdit, ratings.allowance);
  SetControlText(dialog, kMenNineHoleCourseRatingEdit, ratings.menNineHoleCourseRating);
  SetControlText(dialog, kMenNineHoleSlopeRatingEdit, ratings.menNineHoleSlopeRating);
  SetControlText(dialog, kWomenNineHoleCourseRatingEdit, ratings.womenNineHoleCourseRating);
  SetControlText(dialog, kWomenNineHoleSlopeRatingEdit, ratings.womenNineHoleSlopeRating);
  CheckRadioButton(dialog, kEighteenHolesButton, kBackNineButton,
                   kEighteenHolesButton + form.holesPlayed);
  ShowStrokeIndexTexts(dialog, kMenStrokeIndex1Field, ratings.menStrokeIndex);
  ShowStrokeIndexTexts(dialog, kWomenStrokeIndex1Field, ratings.womenStrokeIndex);
}

CourseParForm CourseParFormOf(const QWidget* dialog) {
  CourseRatingsForm ratings;
  ratings.menCourseRating = ControlText(dialog, kMenCourseRatingEdit);
  ratings.menSlopeRating = ControlText(dialog, kMenSlopeRatingEdit);
  ratings.womenCourseRating = ControlText(dialog, kWomenCourseRatingEdit);
  ratings.womenSlopeRating = ControlText(dialog, kWomenSlopeRatingEdit);
  ratings.allowance = ControlText(dialog, kAllowanceEdit);
  ratings.menNineHoleCourseRating = ControlText(dialog, kMenNineHoleCourseRatingEdit);
  ratings.menNineHoleSlopeRating = ControlText(dialog, kMenNineHoleSlopeRatingEdit);
  ratings.womenNineHoleCourseRating = ControlText(dialog, kWomenNineHoleCourseRatingEdit);
  ratings.womenNineHoleSlopeRating = ControlText(dialog, kWomenNineHoleSlopeRatingEdit);
  ratings.menStrokeIndex = StrokeIndexTextsOf(dialog, kMenStrokeIndex1Field);
  ratings.womenStrokeIndex = StrokeIndexTextsOf(dialog, kWomenStrokeIndex1Field);
  std::uint16_t holesPlayed = kPlayedEighteenHoles;
  for (const int id : {kFrontNineButton, kBackNineButton}) {
    const auto* button = ControlAs<QAbstractButton>(dialog, id);
    if (button != nullptr && button->isChecked())
      holesPlayed = static_cast<std::uint16_t>(id - kEighteenHolesButton);
  }
  return {ControlText(dialog, kCourseNameEdit), HoleTextsOf(dialog), ratings, holesPlayed};
}

}  // namespace

void RunCourseParDialog(QWidget* owner, TournamentRecord& header) {
  auto dialog = BuildDialog(QString::fromLatin1(kCourseParTemplate), owner);
  if (!dialog) return;
  TemplateDialog* window = dialog.get();
  CourseParEditor editor(header);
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
