#include "scoring/qt_selected_holes_dialog.h"

#include <QAbstractButton>
#include <cstddef>

#include "platform/qt_control_text.h"
#include "platform/qt_dialog_builder.h"
#include "platform/qt_editor_dialog.h"
#include "platform/qt_host.h"
#include "scoring/qt_hole_grid.h"
#include "scoring/selected_holes_editor.h"

namespace vernmark {
namespace {

constexpr const char* kSelectedHolesTemplate = "EDITSELECTEDHOLESDIALOG";

QAbstractButton* HoleCheckBox(const QWidget* dialog, std::size_t hole) {
  return ControlAs<QAbstractButton>(dialog, kHole1CheckBox + static_cast<int>(hole));
}

void ShowSelectedHolesForm(const QWidget* dialog, const SelectedHolesForm& form) {
  SetControlText(dialog, kSelectedHolesCourseStatic, form.courseName);
  ShowHoleTexts(dialog, form.par);
  for (std::size_t hole = 0; hole < kHoleCount; ++hole) {
    if (QAbstractButton* box = HoleCheckBox(dialog, hole)) box->setChecked(form.selected[hole]);
  }
}

HoleChecks HoleChecksOf(const QWidget* dialog) {
  HoleChecks checks{};
  for (std::size_t hole = 0; hole < kHoleCount; ++hole) {
    const QAbstractButton* box = HoleCheckBox(dialog, hole);
    checks[hole] = box && box->isChecked();
  }
  return checks;
}

}  // namespace

void RunSelectedHolesDialog(QWidget* owner, TournamentRecord& header) {
  auto dialog = BuildDialog(QString::fromLatin1(kSelectedHolesTemplate), owner);
  if (!dialog) return;
  TemplateDialog* window = dialog.get();
  ShowSelectedHolesForm(window, LoadSelectedHolesForm(ConstHeaderRecord(header)));
  // A warning answered with Cancel leaves the dialog open on its boxes.
  // Cancel of the dialog also ends with 0.
  ConnectEditorButtons(
      *window, kSelectedHolesHelpContext,
      [window, &header] {
        if (SelectedHolesOk(HandleOf(window), HoleChecksOf(window), header)) window->done(0);
      },
      0);
  window->exec();
}

}  // namespace vernmark
