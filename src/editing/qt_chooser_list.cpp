#include "editing/qt_chooser_list.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <vector>

#include "platform/qt_key_filter.h"
#include "platform/qt_template_surface.h"

namespace vernmark {
namespace {

void SelectRow(TextList& list, int row) {
  // The list would put the entry's text into the edit field, over what is
  // being typed.
  const QSignalBlocker quiet(&list);
  if (row < 0) {
    list.clearSelection();
    list.setCurrentIndex(QModelIndex());
    return;
  }
  list.setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
  list.scrollTo(list.model()->index(row, 0));
}

// Up, Down, Page Up and Page Down in the edit field move the choice in the
// list, as in a combo box's edit field; the focus stays in the field.
class MoveKeysToList : public QObject {
 public:
  MoveKeysToList(QLineEdit& edit, TextList& list) : QObject(&edit), list_(list) {
    edit.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_PageUp:
      case Qt::Key_PageDown:
        StartChoiceFromFirstEntry(list_);
        QCoreApplication::sendEvent(&list_, event);
        return true;
      default:
        return QObject::eventFilter(watched, event);
    }
  }

 private:
  TextList& list_;
};

// How a control follows the dialog's size: the list stretches both ways,
// a control as wide as the list above or below it stretches across, and a
// control to its right moves with the right edge. Each keeps its distance
// from the edges it follows.
struct Anchor {
  QWidget* control;
  bool stretchAcross = false;
  bool stretchDown = false;
  bool followRight = false;
  int rightGap = 0;   // from the right edge to the control's right (stretching) or left side
  int bottomGap = 0;  // from the bottom edge to the control's bottom side
};

class ListGrower : public QObject {
 public:
  ListGrower(QDialog& dialog, QWidget& listControl) : QObject(&dialog), dialog_(dialog) {
    const QRect list = listControl.geometry();
    const QSize size = dialog.size();
    for (QWidget* control : ControlsOf(&dialog)) {
      const QRect place = control->geometry();
      Anchor anchor{control};
      if (control == &listControl) {
        anchor.stretchAcross = anchor.stretchDown = true;
        anchor.bottomGap = size.height() - (place.y() + place.height());
      } else if (place.x() == list.x() && place.width() == list.width()) {
        anchor.stretchAcross = true;
      } else if (place.x() >= list.x() + list.width()) {
        anchor.followRight = true;
      } else {
        continue;
      }
      anchor.rightGap = size.width() - (anchor.followRight ? place.x() : place.x() + place.width());
      anchors_.push_back(anchor);
    }
    dialog.setMinimumSize(size);
    dialog.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    dialog.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &dialog_ && event->type() == QEvent::Resize) Follow();
    return QObject::eventFilter(watched, event);
  }

 private:
  QRect Target(const Anchor& anchor) const {
    const QSize size = dialog_.size();
    QRect place = anchor.control->geometry();
    if (anchor.followRight) place.moveLeft(size.width() - anchor.rightGap);
    if (anchor.stretchAcross) place.setWidth(size.width() - anchor.rightGap - place.x());
    if (anchor.stretchDown) place.setHeight(size.height() - anchor.bottomGap - place.y());
    return place;
  }

  void Follow() {
    bool moved = false;
    for (const Anchor& anchor : anchors_) {
      const QRect target = Target(anchor);
      if (target == anchor.control->geometry()) continue;
      anchor.control->setGeometry(target);
      moved = true;
    }
    // Controls that already sit where the new size puts them were placed by
    // the program growing the dialog to fit a text: it is not to shrink
    // back below that.
    if (!moved) dialog_.setMinimumSize(dialog_.minimumSize().expandedTo(dialog_.size()));
  }

  QDialog& dialog_;
  std::vector<Anchor> anchors_;
};

}  // namespace

int FirstEntryStartingWith(const TextList& list, const QString& text) {
  if (text.isEmpty()) return -1;
  const TextListModel& entries = list.entries();
  for (int row = 0; row < entries.count(); ++row) {
    if (entries.TextAt(row).startsWith(text, Qt::CaseInsensitive)) return row;
  }
  return -1;
}

void SelectEntriesAsTyped(SimpleComboBox& combo) {
  TextList* list = combo.list();
  QObject::connect(combo.edit(), &QLineEdit::textEdited, list, [list](const QString& text) {
    SelectRow(*list, FirstEntryStartingWith(*list, text));
  });
  new MoveKeysToList(*combo.edit(), *list);
}

void GrowListWithDialog(QDialog& dialog, QWidget& listControl) {
  new ListGrower(dialog, listControl);
}

}  // namespace vernmark
