// The scroll requests of the preview's two scroll bars and the step each
// gives: in characters across, in lines down.
#pragma once

namespace vernmark {

// The request codes a scroll bar sends.
enum ScrollRequest : int {
  kScrollLineUp = 0,  // line left across
  kScrollLineDown = 1,
  kScrollPageUp = 2,
  kScrollPageDown = 3,
  kScrollThumbPosition = 4,  // the thumb was released at a position
  kScrollThumbTrack = 5,     // the thumb is being dragged
  kScrollTop = 6,            // far left across
  kScrollBottom = 7,
  kScrollEndScroll = 8,
};

// Across: one character, eight for a page; the view moves only when the
// thumb is released. Every other request gives 0.
int HorizontalScrollStep(int request, int thumb, int position);

// Down: one line, a page of the whole lines that fit (at least one), the
// top and the bottom; the view follows the thumb while it is dragged and
// the release changes nothing.
int VerticalScrollStep(int request, int thumb, int position, int maximum, int wholeLines);

// The step cut so that the position stays within 0..maximum.
int ClampScrollStep(int step, int position, int maximum);

}  // namespace vernmark
