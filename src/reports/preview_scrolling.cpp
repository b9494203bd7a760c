#include "reports/preview_scrolling.h"

#include <algorithm>

namespace vernmark {

constexpr int kCharactersPerPage = 8;

int HorizontalScrollStep(int request, int thumb, int position) {
  switch (request) {
    case kScrollLineUp:
      return -1;
    case kScrollLineDown:
      return 1;
    case kScrollPageUp:
      return -kCharactersPerPage;
    case kScrollPageDown:
      return kCharactersPerPage;
    case kScrollThumbPosition:
      return thumb - position;
    default:
      return 0;
  }
}

int VerticalScrollStep(int request, int thumb, int position, int maximum, int wholeLines) {
  const int page = std::max(1, wholeLines);
  switch (request) {
    case kScrollLineUp:
      return -1;
    case kScrollLineDown:
      return 1;
    case kScrollPageUp:
      return -page;
    case kScrollPageDown:
      return page;
    case kScrollThumbTrack:
      return thumb - position;
    case kScrollTop:
      return -position;
    case kScrollBottom:
      return maximum - position;
    default:
      return 0;
  }
}

int ClampScrollStep(int step, int position, int maximum) {
  return std::max(std::min(step, maximum - position), -position);
}

}  // namespace vernmark
