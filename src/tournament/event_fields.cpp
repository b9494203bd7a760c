/*
 * Turns a typed round into its stored number and back, and checks event and round as a pair,
 * keeping 0 for no round apart from an empty optional for unusable text.
 */
#include "tournament/event_fields.h"

#include "platform/blanks.h"

#include <string>

namespace vernmark {
namespace {}  // namespace

std::optional<std::uint16_t> ParseRoundNumber(const std::string& typed) {
  const std::string text = std::string(TrimBlanks(typed));
  if (text.empty()) return std::uint16_t{0};
  // A typed "0" is refused here, so 0 comes only from blank text; "07" fails on its length.
  if (text.size() != 1 || text[0] < '1' || text[0] > '0' + kMostEventRounds) return std::nullopt;
  return static_cast<std::uint16_t>(text[0] - '0');
}

std::string RoundNumberText(std::uint16_t round) {
  return round == 0 ? std::string() : std::to_string(round);
}

std::string EventFieldsComplaint(const std::optional<std::string>& eventText,
                                 const std::optional<std::string>& roundText,
                                 ConstHeaderRecord header) {
  if (eventText && eventText->size() > kMaxTextLength) {
    return "Event must be " + std::to_string(kMaxTextLength) + " characters or less.";
  }
  std::optional<std::uint16_t> round = header.roundNumber();
  if (roundText) round = ParseRoundNumber(*roundText);
  // The upper bound also catches a stored round out of range when no round text was given.
  if (!round || *round > kMostEventRounds) {
    return "Round must be a number from 1 to " + std::to_string(kMostEventRounds) + ", or empty.";
  }
  // An event of blanks only counts as none, though the length check above counts those blanks.
  const bool named =
      !(eventText ? std::string(TrimBlanks(*eventText)) : header.eventName()).empty();
  if (named && *round == 0) return "Round must be entered for a round of an event.";
  if (!named && *round != 0) return "Event must be entered for a tournament with a Round.";
  return {};
}

}  // namespace vernmark
