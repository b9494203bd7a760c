// A group box whose title mnemonic moves the focus to a buddy control, as a
// dialog's group box title does: the controls it frames are not its
// children, so the group box itself cannot find them.
#pragma once

#include <QGroupBox>
#include <QPointer>

namespace vernmark {

class MnemonicGroupBox : public QGroupBox {
 public:
  explicit MnemonicGroupBox(const QString& title, QWidget* parent = nullptr);

  void setBuddy(QWidget* buddy) { buddy_ = buddy; }
  QWidget* buddy() const { return buddy_; }

 protected:
  bool event(QEvent* event) override;

 private:
  QPointer<QWidget> buddy_;
};

}  // namespace vernmark
