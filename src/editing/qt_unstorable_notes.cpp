#include "editing/qt_unstorable_notes.h"

#include <QLineEdit>
#include <QPalette>
#include <QValidator>
#include <algorithm>

#include "platform/qt_template_surface.h"

namespace vernmark {
namespace {

constexpr const char* kNoteName = "vernmarkUnstorableNote";
constexpr const char* kKeeperName = "vernmarkUnstorableNoteKeeper";
constexpr int kNoteGap = 2;  // pixels between the field and its note

std::u32string UnstorableIn(const QLineEdit& field) {
  const QList<uint> codePoints = field.text().toUcs4();
  std::u32string text;
  text.reserve(static_cast<std::size_t>(codePoints.size()));
  for (uint c : codePoints) text.push_back(static_cast<char32_t>(c));
  return UnstorableCharactersOf(text);
}

// The note of one field, a label of the dialog under the field. While it
// shows, every other widget of the dialog that lies below the field and
// begins left of the field's right edge is moved down by the room the
// note takes, and the dialog is that much taller.
class FieldNote : public QObject {
 public:
  FieldNote(QWidget& dialog, QLineEdit& field)
      : QObject(&field), dialog_(dialog), field_(field), label_(new QLabel(&dialog)) {
    setObjectName(QLatin1String(kKeeperName));
    label_->setObjectName(QLatin1String(kNoteName));
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(true);
    label_->setFrameStyle(QFrame::Box | QFrame::Plain);
    label_->setMargin(2);
    label_->setAutoFillBackground(true);
    label_->setBackgroundRole(QPalette::ToolTipBase);
    label_->setForegroundRole(QPalette::ToolTipText);
    label_->hide();
    QObject::connect(&field, &QLineEdit::textChanged, this, [this] { Follow(); });
  }

  QLabel* visibleLabel() const { return label_->isVisible() ? label_ : nullptr; }

 private:
  // The note spans the field's row from the dialog's left margin (where the
  // field's label stands) to the field's right edge.
  QRect Place(int height) const {
    const QRect field = field_.geometry();
    const int left = std::min(field.left(), ControlsLeft());
    return {left, field.bottom() + 1 + kNoteGap, field.right() + 1 - left, height};
  }

  int ControlsLeft() const {
    int left = field_.x();
    for (QWidget* control : ControlsOf(&dialog_)) left = std::min(left, control->x());
    return left;
  }

  void Follow() {
    const std::u32string unstorable = UnstorableIn(field_);
    int room = 0;
    if (!unstorable.empty()) {
      label_->setText(QString::fromStdString(UnstorableNoteText(unstorable)));
      const QRect place = Place(0);
      const int height = label_->heightForWidth(place.width());
      label_->setGeometry(Place(height > 0 ? height : label_->sizeHint().height()));
      room = label_->height() + kNoteGap;
    }
    MoveBelow(room - room_);
    room_ = room;
    label_->setVisible(room > 0);
  }

  // Moves the widgets below the field by delta and grows the dialog by it.
  void MoveBelow(int delta) {
    if (delta == 0) return;
    const QRect field = field_.geometry();
    for (QObject* child : dialog_.children()) {
      auto* widget = qobject_cast<QWidget*>(child);
      if (!widget || widget == label_ || widget->isWindow()) continue;
      if (widget->y() <= field.bottom() || widget->x() > field.right()) continue;
      widget->move(widget->x(), widget->y() + delta);
    }
    const QSize size(dialog_.width(), dialog_.height() + delta);
    const bool fixed = dialog_.minimumSize() == dialog_.maximumSize();
    if (fixed) {
      dialog_.setFixedSize(size);
    } else {
      dialog_.setMinimumHeight(std::max(0, dialog_.minimumHeight() + delta));
      dialog_.resize(size);
    }
  }

  QWidget& dialog_;
  QLineEdit& field_;
  QLabel* label_;
  int room_ = 0;  // the room the note takes now, gap included
};

}  // namespace

void KeepUnstorableCharactersNoted(QWidget& editor, std::span<const NamedTextField> fields) {
  for (const NamedTextField& named : fields) {
    auto* field = ControlAs<QLineEdit>(&editor, named.controlId);
    if (!field) continue;
    if (const QValidator* leavesOut = field->validator()) {
      field->setValidator(nullptr);
      delete leavesOut;
    }
    new FieldNote(editor, *field);
  }
}

UnstorableCharacters UnstorableCharactersIn(const QWidget& editor,
                                            std::span<const NamedTextField> fields) {
  UnstorableCharacters unstorable;
  for (const NamedTextField& named : fields) {
    const auto* field = ControlAs<QLineEdit>(&editor, named.controlId);
    if (!field) continue;
    std::u32string characters = UnstorableIn(*field);
    if (!characters.empty()) unstorable.emplace(named.controlId, std::move(characters));
  }
  return unstorable;
}

QLabel* VisibleUnstorableNote(const QWidget& field) {
  // The keeper is found by its name: it has no meta-object of its own.
  auto* keeper = field.findChild<QObject*>(QLatin1String(kKeeperName), Qt::FindDirectChildrenOnly);
  return keeper ? static_cast<const FieldNote*>(keeper)->visibleLabel() : nullptr;
}

}  // namespace vernmark
