// Wrong entry codes, so that codes cannot be guessed by trying: one address
// that sends 10 wrong codes within a minute is refused for the rest of that
// minute, whatever it sends; and once 100 wrong codes have come within a
// minute from all addresses together, every wrong code is refused for the
// rest of that minute (right codes are still served). The server also
// answers wrong codes no faster than every 200 ms on one connection.
#pragma once

#include <chrono>
#include <map>
#include <string>

namespace vernmark {

class WrongCodeLimit {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr int kWrongCodes = 10;
  static constexpr int kAllWrongCodes = 100;
  static constexpr std::chrono::seconds kMinute{60};
  static constexpr std::chrono::milliseconds kWrongCodePace{200};

  // Whether the address is refused now.
  bool Refused(const std::string& address, Clock::time_point now);
  // Whether wrong codes from every address are refused now.
  bool AllRefused(Clock::time_point now);
  // A wrong code from the address.
  void NoteWrongCode(const std::string& address, Clock::time_point now);

 private:
  struct Window {
    Clock::time_point start;
    int wrong = 0;
  };
  void Forget(Clock::time_point now);
  std::map<std::string, Window> windows_;
  Window all_;
};

}  // namespace vernmark
