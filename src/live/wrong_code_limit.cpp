#include "live/wrong_code_limit.h"

namespace vernmark {

void WrongCodeLimit::Forget(Clock::time_point now) {
  for (auto it = windows_.begin(); it != windows_.end();) {
    it = now - it->second.start >= kMinute ? windows_.erase(it) : std::next(it);
  }
  if (all_.wrong > 0 && now - all_.start >= kMinute) all_ = Window{};
}

bool WrongCodeLimit::Refused(const std::string& address, Clock::time_point now) {
  Forget(now);
  const auto it = windows_.find(address);
  return it != windows_.end() && it->second.wrong >= kWrongCodes;
}

bool WrongCodeLimit::AllRefused(Clock::time_point now) {
  Forget(now);
  return all_.wrong >= kAllWrongCodes;
}

void WrongCodeLimit::NoteWrongCode(const std::string& address, Clock::time_point now) {
  Forget(now);
  auto [it, fresh] = windows_.try_emplace(address, Window{now, 0});
  ++it->second.wrong;
  if (all_.wrong == 0) all_.start = now;
  ++all_.wrong;
}

}  // namespace vernmark
