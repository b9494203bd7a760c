#include "platform/qt_control_factory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "platform/qt_mnemonic_group_box.h"
#include "platform/qt_program_resources.h"
#include "platform/qt_simple_combo_box.h"
#include "platform/qt_template_surface.h"
#include "platform/qt_windows1252_validator.h"

namespace vernmark {
namespace {

bool Has(const ControlTemplate& control, ControlStyle style) {
  return control.styles.testFlag(style);
}

Qt::Alignment StaticAlignment(const ControlTemplate& control) {
  if (Has(control, ControlStyle::kAlignCenter)) return Qt::AlignHCenter | Qt::AlignTop;
  if (Has(control, ControlStyle::kAlignRight)) return Qt::AlignRight | Qt::AlignTop;
  return Qt::AlignLeft | Qt::AlignTop;
}

QWidget* CreateStatic(const ControlTemplate& control, QWidget* surface) {
  auto* label = new QLabel(surface);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(StaticAlignment(control));
  label->setWordWrap(true);
  label->setText(control.text);
  return label;
}

QWidget* CreateFrame(QWidget* surface) {
  auto* frame = new QFrame(surface);
  frame->setFrameStyle(QFrame::Box | QFrame::Plain);
  frame->setLineWidth(1);
  QPalette palette = frame->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  frame->setPalette(palette);
  return frame;
}

QWidget* CreateIcon(const ControlTemplate& control, QWidget* surface) {
  auto* label = new QLabel(surface);
  label->setPixmap(LoadIconPixmap(control.text));
  label->setAccessibleName(control.text);
  return label;
}

Windows1252Validator::LetterCase LetterCaseOf(const ControlTemplate& control) {
  return Has(control, ControlStyle::kUpperCase) ? Windows1252Validator::LetterCase::kUpperCase
                                                : Windows1252Validator::LetterCase::kAsTyped;
}

QWidget* CreateEdit(const ControlTemplate& control, QWidget* surface) {
  auto* edit = new QLineEdit(surface);
  edit->setValidator(new Windows1252Validator(LetterCaseOf(control), edit));
  if (Has(control, ControlStyle::kPassword)) edit->setEchoMode(QLineEdit::Password);
  edit->setReadOnly(Has(control, ControlStyle::kReadOnly));
  edit->setFrame(true);
  return edit;
}

QWidget* CreatePushButton(const ControlTemplate& control, QWidget* surface) {
  auto* button = new QPushButton(control.text, surface);
  button->setDefault(control.kind == ControlKind::kDefaultButton);
  return button;
}

QWidget* CreateRadio(const ControlTemplate& control, QWidget* surface) {
  auto* radio = new QRadioButton(control.text, surface);
  radio->setAutoExclusive(false);  // the builder puts it in its group
  return radio;
}

void ApplyScrollBars(const ControlTemplate& control, QAbstractScrollArea* area) {
  area->setVerticalScrollBarPolicy(
      Has(control, ControlStyle::kVerticalScroll) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  area->setHorizontalScrollBarPolicy(Has(control, ControlStyle::kHorizontalScroll)
                                         ? Qt::ScrollBarAsNeeded
                                         : Qt::ScrollBarAlwaysOff);
}

QWidget* CreateListBox(const ControlTemplate& control, QWidget* surface) {
  auto* list = new QListWidget(surface);
  list->setSelectionMode(Has(control, ControlStyle::kMultipleSelection)
                             ? QAbstractItemView::MultiSelection
                             : QAbstractItemView::SingleSelection);
  list->setSortingEnabled(Has(control, ControlStyle::kSorted));
  if (!Has(control, ControlStyle::kBorder)) list->setFrameShape(QFrame::NoFrame);
  ApplyScrollBars(control, list);
  return list;
}

QWidget* CreateSimpleCombo(const ControlTemplate& control, QWidget* surface) {
  auto* combo = new SimpleComboBox(surface);
  combo->edit()->setValidator(new Windows1252Validator(LetterCaseOf(control), combo->edit()));
  combo->list()->setSortingEnabled(Has(control, ControlStyle::kSorted));
  ApplyScrollBars(control, combo->list());
  return combo;
}

QWidget* CreateComboBox(const ControlTemplate& control, QWidget* surface) {
  if (Has(control, ControlStyle::kSimpleCombo)) return CreateSimpleCombo(control, surface);
  auto* combo = new QComboBox(surface);
  combo->setEditable(Has(control, ControlStyle::kDropDownCombo));
  if (combo->lineEdit()) {
    combo->lineEdit()->setValidator(
        new Windows1252Validator(LetterCaseOf(control), combo->lineEdit()));
  }
  combo->setInsertPolicy(Has(control, ControlStyle::kSorted) ? QComboBox::InsertAlphabetically
                                                             : QComboBox::InsertAtBottom);
  return combo;
}

QWidget* CreateWidget(const ControlTemplate& control, QWidget* surface) {
  switch (control.kind) {
    case ControlKind::kStatic:
      return CreateStatic(control, surface);
    case ControlKind::kFrame:
      return CreateFrame(surface);
    case ControlKind::kIcon:
      return CreateIcon(control, surface);
    case ControlKind::kEdit:
      return CreateEdit(control, surface);
    case ControlKind::kPushButton:
    case ControlKind::kDefaultButton:
      return CreatePushButton(control, surface);
    case ControlKind::kGroupBox:
      return new MnemonicGroupBox(control.text, surface);
    case ControlKind::kAutoRadio:
      return CreateRadio(control, surface);
    case ControlKind::kAutoCheckBox:
      return new QCheckBox(control.text, surface);
    case ControlKind::kListBox:
      return CreateListBox(control, surface);
    case ControlKind::kComboBox:
      return CreateComboBox(control, surface);
    case ControlKind::kHorizontalScrollBar:
      return new QScrollBar(Qt::Horizontal, surface);
    case ControlKind::kVerticalScrollBar:
      return new QScrollBar(Qt::Vertical, surface);
  }
  return new QWidget(surface);
}

}  // namespace

QWidget* CreateControl(const ControlTemplate& control, QWidget* surface) {
  QWidget* widget = CreateWidget(control, surface);
  SetControlId(widget, control.id);
  widget->setEnabled(!Has(control, ControlStyle::kDisabled));
  return widget;
}

bool TakesFocus(ControlKind kind) {
  switch (kind) {
    case ControlKind::kEdit:
    case ControlKind::kPushButton:
    case ControlKind::kDefaultButton:
    case ControlKind::kAutoRadio:
    case ControlKind::kAutoCheckBox:
    case ControlKind::kListBox:
    case ControlKind::kComboBox:
      return true;
    default:
      return false;
  }
}

}  // namespace vernmark
