// The keys that every dialog of the program shares, on an event filter
// installed on the application:
// - F1 in a dialog (or the main window's form) acts as the dialog's Help
//   button, the control with id 19: the button is clicked as soon as the
//   key has been handled, and the key goes no further.
// - Enter in one of the 18 hole fields (ids 1022 to 1039) of a dialog that
//   is registered as a hole grid moves the focus to the next field (after
//   hole 18 to hole 1) with its whole text selected; the key goes no
//   further, so it never presses the default button there.
// - Up, Down, Page Up, Page Down, Home and End in a list of single choice
//   that has entries but none chosen choose its first entry, even when the
//   focus has made a line current without choosing it (with one entry,
//   Down would otherwise choose nothing; with more, it would pass over the
//   first).
#pragma once

#include <QAbstractItemView>
#include <QObject>
#include <QWidget>

namespace vernmark {

constexpr int kFirstHoleFieldId = 1022;  // hole 1
constexpr int kLastHoleFieldId = 1039;   // hole 18

class DialogKeyFilter : public QObject {
  Q_OBJECT

 public:
  explicit DialogKeyFilter(QObject* parent = nullptr);

  bool eventFilter(QObject* watched, QEvent* event) override;
};

// A dialog whose hole fields take part in the Enter key's stepping: the par
// and score grids register when they open; the mark goes with the dialog.
void RegisterHoleGrid(QWidget* dialog);
bool IsHoleGrid(const QWidget* dialog);

// The id of the hole field that follows a hole field.
int NextHoleFieldId(int id);

// The keys that move the choice in a list.
bool IsListMoveKey(int key);

// Before a move key reaches a list of single choice with entries but none
// chosen: forgets the line the focus made current without choosing it, so
// that the key chooses the first entry. Any other list is left as it is.
void StartChoiceFromFirstEntry(QAbstractItemView& list);

}  // namespace vernmark
