/*
 * Turns a dialog template into live widgets, either a modal dialog or a form inside another
 * window. Both run through the same steps: set the font, create the controls in template order,
 * find one base unit that lets the one-line texts fit, then place the controls with it. That unit
 * is handed back because the outer size and position must be scaled by the same factor. The
 * template's controls and the created widgets are matched by index throughout. Button clicks leave
 * as the surface's Command signal with the control id.
 */
#include "platform/qt_dialog_builder.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <functional>
#include <map>
#include <vector>

#include "platform/qt_control_factory.h"
#include "platform/qt_dialog_units.h"
#include "platform/qt_program_resources.h"
#include "platform/qt_template_mnemonics.h"
#include "platform/qt_text_fit.h"

namespace vernmark {
namespace {

using CommandSink = std::function<void(int)>;

// Every group start opens a new group; the radio buttons of one group go
// into one exclusive button group.
void GroupRadioButtons(const DialogTemplate& dialog, const std::vector<QWidget*>& widgets,
                       QWidget* surface) {
  std::map<int, QButtonGroup*> groups;
  int group = 0;
  for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
    const ControlTemplate& control = dialog.controls[i];
    // Counted before the kind is checked, so a group start on a label or push button also closes
    // the radio group before it. Radio buttons ahead of the first start share group 0.
    if (control.styles.testFlag(ControlStyle::kGroupStart)) ++group;
    if (control.kind != ControlKind::kAutoRadio) continue;
    // A reference into the map: the slot is null when a group meets its first radio button, and
    // the assignment below fills it. Groups without radio buttons create nothing.
    QButtonGroup*& buttons = groups[group];
    if (!buttons) {
      buttons = new QButtonGroup(surface);
      buttons->setExclusive(true);
    }
    buttons->addButton(static_cast<QAbstractButton*>(widgets[i]));
  }
}

// Frames stay behind the controls they surround, whatever their order.
bool LiesBehind(ControlKind kind) {
  return kind == ControlKind::kGroupBox || kind == ControlKind::kFrame;
}

void Place(const ControlTemplate& control, QWidget* widget, const DialogBaseUnits& base) {
  QRect pixels = DialogUnitsToPixels(control.rect, base);
  if (control.kind == ControlKind::kIcon) {
    pixels.setSize(widget->sizeHint());  // an icon keeps its own size
  } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    // The template's height includes the dropped-down list.
    const int editHeight = combo->sizeHint().height();
    const int lineHeight = QFontMetrics(combo->font()).height();
    // The height left under the edit part, in whole lines, becomes the list length: 100 pixels
    // with an edit height of 24 and lines of 16 give 76 / 16 = 4 entries. The two lower limits of
    // 1 prevent a division by zero and a list without entries.
    combo->setMaxVisibleItems(
        std::max(1, (pixels.height() - editHeight) / std::max(1, lineHeight)));
    pixels.setHeight(editHeight);
  }
  widget->setGeometry(pixels);
  if (LiesBehind(control.kind)) widget->lower();
}

void ConnectCommand(QWidget* widget, int id, const CommandSink& command) {
  auto* button = qobject_cast<QAbstractButton*>(widget);
  if (!button || id == kNoControlId) return;
  // The lambda holds its own copy of the sink, since the caller's is a temporary that is gone by
  // the time of a click. With the button as context, the connection ends with it.
  QObject::connect(button, &QAbstractButton::clicked, button, [command, id] { command(id); });
}

QSize ClientSize(const DialogTemplate& dialog, const DialogBaseUnits& base) {
  return DialogUnitsToPixels(QRect(QPoint(0, 0), dialog.rect.size()), base).size();
}

// The width in pixels that a one-line text control needs for the text its
// template gives it; 0 for other controls and for texts meant to wrap.
int NeededTextWidth(const ControlTemplate& control, QWidget* widget) {
  constexpr int kOneLineHeight = 16;  // two lines of text in dialog units
  if (control.rect.height() >= kOneLineHeight || control.text.isEmpty()) return 0;
  if (control.kind == ControlKind::kAutoRadio || control.kind == ControlKind::kAutoCheckBox) {
    return widget->sizeHint().width();
  }
  if (control.kind != ControlKind::kStatic) return 0;
  // An ampersand that only marks a mnemonic takes no room on screen, so it must not count towards
  // the width.
  const QString shown = control.styles.testFlag(ControlStyle::kNoPrefix)
                            ? control.text
                            : WithoutMnemonic(control.text);
  const QFontMetrics metrics(widget->font());
  int widest = 0;
  for (const QString& line : shown.split(u'\n'))
    widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

// The units of the dialog font, widened where a label's text would not fit.
DialogBaseUnits FittingBaseUnits(const DialogTemplate& dialog, const std::vector<QWidget*>& widgets,
                                 const QFont& font) {
  // Each pass starts from the result of the one before and the width unit never shrinks, so the
  // neediest control decides for the whole dialog. A needed width of 0 changes nothing.
  DialogBaseUnits base = DialogBaseUnitsOf(font);
  for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
    const ControlTemplate& control = dialog.controls[i];
    base = WidenToFit(base, control.rect.width(), NeededTextWidth(control, widgets[i]));
  }
  return base;
}

// Builds every control of the template on the surface; returns the units
// it was laid out in.
DialogBaseUnits BuildControls(const DialogTemplate& dialog, QWidget* surface,
                              const CommandSink& command) {
  const QFont font = DialogFont(dialog);
  // Comes before the controls are created and measured, so that they can inherit the font from
  // which the base units are taken.
  if (font != surface->font()) surface->setFont(font);
  MarkTemplateSurface(surface, dialog.name);
  std::vector<QWidget*> widgets;
  widgets.reserve(dialog.controls.size());
  for (const ControlTemplate& control : dialog.controls) {
    QWidget* widget = CreateControl(control, surface);
    ConnectCommand(widget, control.id, command);
    widgets.push_back(widget);
  }
  // Needs every widget to exist and must precede placing: a control placed before the last one was
  // measured could get a smaller unit than the rest.
  const DialogBaseUnits base = FittingBaseUnits(dialog, widgets, font);
  for (std::size_t i = 0; i < widgets.size(); ++i) Place(dialog.controls[i], widgets[i], base);
  GroupRadioButtons(dialog, widgets, surface);
  ConnectMnemonics(dialog, widgets);
  KeepTextsFitting(surface);
  return base;
}

// The template's position is relative to the owner's client area, or to the
// screen's work area for a dialog without an owner.
QPoint DialogOrigin(const DialogTemplate& dialog, const DialogBaseUnits& base,
                    const QWidget* owner) {
  const QPoint offset = DialogUnitsToPixels(QRect(dialog.rect.topLeft(), QSize()), base).topLeft();
  if (owner) return owner->mapToGlobal(QPoint(0, 0)) + offset;
  const QScreen* screen = QGuiApplication::primaryScreen();
  return (screen ? screen->availableGeometry().topLeft() : QPoint()) + offset;
}

void ApplyFrame(const DialogTemplate& dialog, const DialogBaseUnits& base, TemplateDialog* widget,
                QWidget* owner) {
  widget->setWindowFlags(TemplateWindowFlags(dialog, Qt::Dialog));
  widget->setWindowTitle(dialog.caption);
  widget->setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
  widget->setSizeGripEnabled(false);
  const QSize size = ClientSize(dialog, base);
  if (dialog.styles.testFlag(DialogStyle::kSizingBorder)) {
    widget->resize(size);
  } else {
    widget->setFixedSize(size);
  }
  widget->move(DialogOrigin(dialog, base, owner));
}

}  // namespace

// CustomizeWindowHint switches off the default window hints, so each wanted part is added by hand.
// Without a caption the system menu and box styles are not looked at.
Qt::WindowFlags TemplateWindowFlags(const DialogTemplate& dialog, Qt::WindowType type) {
  const DialogStyles styles = dialog.styles;
  Qt::WindowFlags flags = type | Qt::CustomizeWindowHint;
  if (!styles.testFlag(DialogStyle::kCaption)) return flags | Qt::FramelessWindowHint;
  flags |= Qt::WindowTitleHint;
  if (styles.testFlag(DialogStyle::kSystemMenu))
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (styles.testFlag(DialogStyle::kMinimizeBox)) flags |= Qt::WindowMinimizeButtonHint;
  if (styles.testFlag(DialogStyle::kMaximizeBox)) flags |= Qt::WindowMaximizeButtonHint;
  return flags;
}

std::unique_ptr<TemplateDialog> BuildDialog(const DialogTemplate& dialog, QWidget* owner) {
  auto widget = std::make_unique<TemplateDialog>(owner);
  widget->setObjectName(dialog.name);
  TemplateDialog* raw = widget.get();
  // The signal goes through the raw pointer, which stays valid when the unique_ptr is moved out to
  // the caller.
  const DialogBaseUnits base = BuildControls(dialog, raw, [raw](int id) { emit raw->Command(id); });
  ApplyFrame(dialog, base, raw, owner);
  return widget;
}

std::unique_ptr<TemplateDialog> BuildDialog(const QString& templateName, QWidget* owner) {
  QString error;
  auto dialog = LoadDialogTemplate(templateName, &error);
  if (!dialog) {
    qWarning("dialog template %s: %s", qPrintable(templateName), qPrintable(error));
    return nullptr;
  }
  return BuildDialog(*dialog, owner);
}

TemplateForm* BuildForm(const DialogTemplate& dialog, QWidget* parent) {
  auto* form = new TemplateForm(parent);
  form->setObjectName(dialog.name);
  const DialogBaseUnits base =
      BuildControls(dialog, form, [form](int id) { emit form->Command(id); });
  form->setWindowTitle(dialog.caption);
  const QSize size = ClientSize(dialog, base);
  // The controls are placed at fixed pixels, so the form may grow but not shrink below the area
  // they were laid out for.
  form->setMinimumSize(size);
  form->resize(size);
  return form;
}

}  // namespace vernmark
