#include "platform/qt_simple_combo_box.h"

#include <QVBoxLayout>

namespace vernmark {

SimpleComboBox::SimpleComboBox(QWidget* parent)
    : QWidget(parent), edit_(new QLineEdit(this)), list_(new TextList(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(edit_);
  layout->addWidget(list_, 1);
  setFocusProxy(list_);
  connect(list_, &TextList::currentTextChanged, edit_, &QLineEdit::setText);
}

}  // namespace vernmark
