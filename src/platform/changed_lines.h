// The lines a list filled again changes: those between the lines the old
// and the new entries share at the start and at the end. A list filled
// again after one change (an entry added, removed, renamed or moved) then
// changes only that line, and keeps the rest.
#pragma once

namespace vernmark {

// The old rows [head, oldEnd) give way to the new rows [head, newEnd).
struct ChangedLines {
  int head = 0;
  int oldEnd = 0;
  int newEnd = 0;
  bool movedDown = false;  // the first of them now stands last
  bool movedUp = false;    // the last of them now stands first
};

// same(oldRow, newRow) tells whether an old and a new line are the same.
template <typename Same>
ChangedLines FindChangedLines(int oldCount, int newCount, Same same) {
  ChangedLines lines;
  int& head = lines.head;
  while (head < oldCount && head < newCount && same(head, head)) ++head;
  int tail = 0;
  while (tail < oldCount - head && tail < newCount - head &&
         same(oldCount - 1 - tail, newCount - 1 - tail)) {
    ++tail;
  }
  lines.oldEnd = oldCount - tail;
  lines.newEnd = newCount - tail;
  if (lines.oldEnd - head == lines.newEnd - head && lines.oldEnd - head >= 2) {
    lines.movedDown = lines.movedUp = true;
    for (int k = head; k + 1 < lines.oldEnd && (lines.movedDown || lines.movedUp); ++k) {
      lines.movedDown = lines.movedDown && same(k + 1, k);
      lines.movedUp = lines.movedUp && same(k, k + 1);
    }
  }
  return lines;
}

}  // namespace vernmark
