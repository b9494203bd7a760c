// The widgets that a dialog template becomes: TemplateDialog for a dialog
// box, TemplateForm for a dialog-based window such as the main window. Both
// are "template surfaces": their controls are direct children found by id,
// and every button click reaches the owner as a command with the button's
// id, as the program's dialog procedures expect.
#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QWidget>

#include "platform/qt_dialog_template.h"

namespace vernmark {

class TemplateDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TemplateDialog(QWidget* owner = nullptr);

 signals:
  // A push button, radio button or check box with this id was clicked, or
  // kCancelButton for the Escape key and the close box. The dialog stays
  // open until its owner ends it with done().
  void Command(int id);

 protected:
  void reject() override;
};

class TemplateForm : public QWidget {
  Q_OBJECT

 public:
  explicit TemplateForm(QWidget* parent = nullptr);

 signals:
  // A push button, radio button or check box with this id was clicked.
  void Command(int id);
};

// Marks a widget as a template surface built from the named template.
void MarkTemplateSurface(QWidget* surface, const QString& templateName);
bool IsTemplateSurface(const QWidget* widget);
// The template surface that holds a widget: the widget itself or its
// nearest ancestor within the same window; nullptr when there is none (for
// instance inside a message box).
QWidget* TemplateSurfaceOf(QWidget* widget);

// Gives a control its id.
void SetControlId(QWidget* control, int id);
// The id of a control, or kNoControlId for a widget that has none.
int ControlId(const QWidget* control);
// Whether the widget is a control built from a template (its id may be
// kNoControlId, as a label's is).
bool IsControl(const QWidget* widget);
// The controls of a surface, in their stacking order.
QList<QWidget*> ControlsOf(const QWidget* surface);
// The first control of a surface with that id, or nullptr.
QWidget* ControlById(const QWidget* surface, int id);

template <typename Widget>
Widget* ControlAs(const QWidget* surface, int id) {
  return qobject_cast<Widget*>(ControlById(surface, id));
}

// Checks the radio button checkId among the buttons firstId to lastId and
// unchecks the others; a checkId outside the range unchecks them all, which
// an exclusive group cannot do by itself.
void CheckRadioButton(const QWidget* surface, int firstId, int lastId, int checkId);

}  // namespace vernmark
