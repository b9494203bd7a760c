// A combo box of the simple kind: an edit field with its list always shown
// below it. Choosing an entry puts its text into the edit field.
#pragma once

#include <QLineEdit>
#include <QWidget>

#include "platform/qt_text_list.h"

namespace vernmark {

class SimpleComboBox : public QWidget {
  Q_OBJECT

 public:
  explicit SimpleComboBox(QWidget* parent = nullptr);

  QLineEdit* edit() const { return edit_; }
  TextList* list() const { return list_; }

 private:
  QLineEdit* edit_;
  TextList* list_;
};

}  // namespace vernmark
