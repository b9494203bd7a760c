// One address that sends 10 wrong entry codes within a minute is refused
// for the rest of that minute, so that codes cannot be guessed by trying.
#pragma once

#include <chrono>
#include <map>
#include <string>

namespace vernmark {

class WrongCodeLimit {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr int kWrongCodes = 10;
  static constexpr std::chrono::seconds kMinute{60};

  // Whether the address is refused now.
  bool Refused(const std::string& address, Clock::time_point now);
  // A wrong code from the address.
  void NoteWrongCode(const std::string& address, Clock::time_point now);

 private:
  struct Window {
    Clock::time_point start;
    int wrong = 0;
  };
  void Forget(Clock::time_point now);
  std::map<std::string, Window> windows_;
};

}  // namespace vernmark
