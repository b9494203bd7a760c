// The wait cursor on the application's override cursor. Begin pushes the
// hourglass and returns how many were pushed before; End takes that number
// back and pops down to it, so pairs nest and an inner pair that was left
// open is closed with its outer one.
#pragma once

#include "platform/host.h"

namespace vernmark {

class WaitCursorStack {
 public:
  WaitCursorStack() = default;
  WaitCursorStack(const WaitCursorStack&) = delete;
  WaitCursorStack& operator=(const WaitCursorStack&) = delete;
  ~WaitCursorStack();

  CursorToken Begin();
  void End(CursorToken previous);
  int depth() const { return depth_; }

 private:
  int depth_ = 0;
};

// Shows the normal pointer for its lifetime while an override cursor (a
// wait cursor) is in force, so that a box opened in the middle of a long
// operation can be used with the mouse.
class NormalPointerScope {
 public:
  NormalPointerScope();
  ~NormalPointerScope();
  NormalPointerScope(const NormalPointerScope&) = delete;
  NormalPointerScope& operator=(const NormalPointerScope&) = delete;

 private:
  bool pushed_;
};

}  // namespace vernmark
