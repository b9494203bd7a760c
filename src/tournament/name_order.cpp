#include "tournament/name_order.h"

namespace vernmark {
namespace {
unsigned char FoldAsciiLetter(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte >= 'A' && byte <= 'Z') ? static_cast<unsigned char>(byte + ('a' - 'A')) : byte;
}
}  // namespace

int CompareNames(std::string_view left, std::string_view right) {
  const std::size_t common = std::min(left.size(), right.size());
  for (std::size_t i = 0; i < common; ++i) {
    const int difference = FoldAsciiLetter(left[i]) - FoldAsciiLetter(right[i]);
    if (difference != 0) return difference;
  }
  if (left.size() == right.size()) return 0;
  return left.size() < right.size() ? -1 : 1;
}

void AppendPlayerDisplayName(ConstPlayerRecord player, std::string& text) {
  const std::string_view first = player.firstNameView();
  const std::string_view last = player.lastNameView();
  if (!first.empty() && !last.empty()) {
    text.append(last).append(", ").append(first);
    return;
  }
  text.append(first).append(last);
}

std::string PlayerDisplayName(ConstPlayerRecord player) {
  std::string name;
  AppendPlayerDisplayName(player, name);
  return name;
}

}  // namespace vernmark
