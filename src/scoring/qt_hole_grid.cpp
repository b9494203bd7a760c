#include "scoring/qt_hole_grid.h"

#include <QLineEdit>
#include <cstddef>

#include "platform/qt_control_text.h"
#include "platform/qt_template_surface.h"
#include "platform/qt_windows1252.h"

namespace vernmark {
namespace {

int FieldIdOfHole(std::size_t hole) {
  return kHole1Field + static_cast<int>(hole);
}

}  // namespace

void ShowHoleTexts(const QWidget* dialog, const HoleTexts& texts) {
  for (std::size_t hole = 0; hole < kHoleCount; ++hole) {
    SetControlText(dialog, FieldIdOfHole(hole), texts[hole]);
  }
}

HoleTexts HoleTextsOf(const QWidget* dialog) {
  HoleTexts texts;
  for (std::size_t hole = 0; hole < kHoleCount; ++hole) {
    texts[hole] = ControlText(dialog, FieldIdOfHole(hole));
  }
  return texts;
}

void OnHoleFieldEdited(const QWidget* dialog,
                       std::function<void(int controlId, const std::string& text)> edited) {
  for (std::size_t hole = 0; hole < kHoleCount; ++hole) {
    const int id = FieldIdOfHole(hole);
    auto* field = ControlAs<QLineEdit>(dialog, id);
    if (!field) continue;
    QObject::connect(field, &QLineEdit::textEdited, field,
                     [id, edited](const QString& text) { edited(id, ToWindows1252(text)); });
  }
}

}  // namespace vernmark
