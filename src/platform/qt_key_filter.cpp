#include "platform/qt_key_filter.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaObject>

#include "platform/dialog_button_ids.h"
#include "platform/qt_template_surface.h"

namespace vernmark {
namespace {

constexpr const char* kHoleGridProperty = "vernmarkHoleGrid";

// A key event reaches the focus widget first and then, if it is ignored,
// each parent; only the first delivery counts.
bool IsFirstDelivery(const QWidget* widget) {
  // When nothing in the window has the focus, the window itself is the first to get the key.
  const QWidget* focus = widget->window()->focusWidget();
  return focus ? focus == widget : widget->isWindow();
}

bool IsHoleField(int id) {
  return id >= kFirstHoleFieldId && id <= kLastHoleFieldId;
}

bool PressHelpButton(QWidget* focus) {
  QWidget* surface = TemplateSurfaceOf(focus);
  if (!surface) return false;
  // The click is queued, so whatever it opens runs after this key event is finished. A dialog
  // without a Help button still swallows F1.
  if (auto* help = ControlAs<QAbstractButton>(surface, kHelpButton)) {
    QMetaObject::invokeMethod(help, &QAbstractButton::click, Qt::QueuedConnection);
  }
  return true;
}

bool StepToNextHoleField(QWidget* focus) {
  const int id = ControlId(focus);
  if (!IsHoleField(id) || !qobject_cast<QLineEdit*>(focus)) return false;
  QWidget* surface = TemplateSurfaceOf(focus);
  if (!IsHoleGrid(surface)) return false;
  // A field that takes no entry (a hole outside the nine played) is passed.
  for (int next = NextHoleFieldId(id); next != id; next = NextHoleFieldId(next)) {
    auto* field = ControlAs<QLineEdit>(surface, next);
    if (field == nullptr || !field->isEnabled()) continue;
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
    break;
  }
  return true;
}

bool PrepareListForMoveKey(QWidget* focus) {
  if (auto* list = qobject_cast<QAbstractItemView*>(focus)) StartChoiceFromFirstEntry(*list);
  return false;  // the list moves its choice itself
}

}  // namespace

DialogKeyFilter::DialogKeyFilter(QObject* parent) : QObject(parent) {}

// The filter sees every event of the program, those Qt makes for its own
// objects and plugins included. It asks the run-time type information
// whether an event is a key event before it reads anything of it, and lets
// every other event pass untouched: UndefinedBehaviorSanitizer's check of
// a member call (event->type()) can fail on an event class of a Qt plugin,
// whose type it cannot match across the plugin's boundary, although the
// event is sound; a key event is always one of Qt's own classes.
bool DialogKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  const auto* keyEvent = dynamic_cast<const QKeyEvent*>(event);
  if (keyEvent == nullptr || keyEvent->type() != QEvent::KeyPress) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || !IsFirstDelivery(widget)) return false;
  const int key = keyEvent->key();
  if (IsListMoveKey(key)) return PrepareListForMoveKey(widget);
  switch (key) {
    case Qt::Key_F1:
      return PressHelpButton(widget);
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return StepToNextHoleField(widget);
    default:
      return false;
  }
}

void RegisterHoleGrid(QWidget* dialog) {
  if (dialog) dialog->setProperty(kHoleGridProperty, true);
}

bool IsHoleGrid(const QWidget* dialog) {
  return dialog && dialog->property(kHoleGridProperty).toBool();
}

int NextHoleFieldId(int id) {
  // 1022 leads to 1023, and 1039 wraps round to 1022.
  return id >= kLastHoleFieldId ? kFirstHoleFieldId : id + 1;
}

bool IsListMoveKey(int key) {
  switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
      return true;
    default:
      return false;
  }
}

// A list with no current line moves its first key press to the first
// entry, and that move chooses it.
void StartChoiceFromFirstEntry(QAbstractItemView& list) {
  QItemSelectionModel* choice = list.selectionModel();
  if (list.selectionMode() != QAbstractItemView::SingleSelection || choice == nullptr) return;
  if (choice->hasSelection() || !choice->currentIndex().isValid()) return;
  choice->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

}  // namespace vernmark
