#include "platform/qt_template_surface.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QVariant>

#include "platform/dialog_button_ids.h"

namespace vernmark {
namespace {

constexpr const char* kTemplateProperty = "vernmarkTemplate";
constexpr const char* kControlIdProperty = "vernmarkControlId";

void SetChecked(QAbstractButton* button, bool checked) {
  QButtonGroup* group = button->group();
  const bool exclusive = group && group->exclusive();
  if (exclusive) group->setExclusive(false);
  button->setChecked(checked);
  if (exclusive) group->setExclusive(true);
}

}  // namespace

TemplateDialog::TemplateDialog(QWidget* owner) : QDialog(owner) {}

void TemplateDialog::reject() {
  emit Command(kCancelButton);
}

TemplateForm::TemplateForm(QWidget* parent) : QWidget(parent) {}

void MarkTemplateSurface(QWidget* surface, const QString& templateName) {
  surface->setProperty(kTemplateProperty, templateName);
}

bool IsTemplateSurface(const QWidget* widget) {
  return widget && widget->property(kTemplateProperty).isValid();
}

QWidget* TemplateSurfaceOf(QWidget* widget) {
  for (QWidget* candidate = widget; candidate; candidate = candidate->parentWidget()) {
    if (IsTemplateSurface(candidate)) return candidate;
    if (candidate->isWindow()) break;
  }
  return nullptr;
}

void SetControlId(QWidget* control, int id) {
  control->setProperty(kControlIdProperty, id);
}

int ControlId(const QWidget* control) {
  const QVariant id = control ? control->property(kControlIdProperty) : QVariant();
  return id.isValid() ? id.toInt() : kNoControlId;
}

bool IsControl(const QWidget* widget) {
  return widget && widget->property(kControlIdProperty).isValid();
}

QList<QWidget*> ControlsOf(const QWidget* surface) {
  QList<QWidget*> controls;
  if (!surface) return controls;
  for (QWidget* child : surface->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (IsControl(child)) controls.append(child);
  }
  return controls;
}

QWidget* ControlById(const QWidget* surface, int id) {
  if (!surface) return nullptr;
  const auto children = surface->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (QWidget* child : children) {
    const QVariant childId = child->property(kControlIdProperty);
    if (childId.isValid() && childId.toInt() == id) return child;
  }
  return nullptr;
}

void CheckRadioButton(const QWidget* surface, int firstId, int lastId, int checkId) {
  for (int id = firstId; id <= lastId; ++id) {
    if (auto* button = ControlAs<QAbstractButton>(surface, id)) SetChecked(button, id == checkId);
  }
}

}  // namespace vernmark
