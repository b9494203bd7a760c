#include "platform/joined_entries.h"

namespace vernmark {

void JoinedEntries::Insert(std::size_t index, const JoinedEntries& other,
                                  std::size_t first, std::size_t last) {
  if (first >= last) return;
  const std::size_t from = other.StartOf(first);
  const std::size_t length = other.ends_[last - 1] - from;
  const std::size_t at = StartOf(index);
  if (text_.empty() && &other != this) {
    text_.assign(other.text_, from, length);
  } else {
    text_.insert(at, other.text_, from, length);
  }
  for (std::size_t i = index; i < ends_.size(); ++i) ends_[i] += length;
  ends_.insert(ends_.begin() + static_cast<std::ptrdiff_t>(index), other.ends_.begin() +
                   static_cast<std::ptrdiff_t>(first), other.ends_.begin() + static_cast<std::ptrdiff_t>(last));
  for (std::size_t i = index; i < index + (last - first); ++i) ends_[i] = ends_[i] - from + at;
}

void JoinedEntries::Erase(std::size_t first, std::size_t last) {
  if (first >= last) return;
  const std::size_t from = StartOf(first);
  const std::size_t length = ends_[last - 1] - from;
  text_.erase(from, length);
  ends_.erase(ends_.begin() + static_cast<std::ptrdiff_t>(first),
              ends_.begin() + static_cast<std::ptrdiff_t>(last));
  for (std::size_t i = first; i < ends_.size(); ++i) ends_[i] -= length;
}

}  // namespace vernmark
