#include "reports/report_lines.h"

#include "tournament/tournament_record.h"

namespace vernmark {

template <std::size_t Size>
std::uint16_t LineBytes<Size>::word(std::size_t offset) const {
  return ReadWord(bytes.data() + offset);
}

template <std::size_t Size>
void LineBytes<Size>::setWord(std::size_t offset, std::uint16_t value) {
  WriteWord(bytes.data() + offset, value);
}

template <std::size_t Size>
std::uint32_t LineBytes<Size>::longWord(std::size_t offset) const {
  return ReadLong(bytes.data() + offset);
}

template <std::size_t Size>
void LineBytes<Size>::setLongWord(std::size_t offset, std::uint32_t value) {
  WriteLong(bytes.data() + offset, value);
}

template <std::size_t Size>
std::string LineBytes<Size>::text(std::size_t offset, std::size_t size) const {
  return ReadTextField(bytes.data() + offset, size);
}

template <std::size_t Size>
void LineBytes<Size>::setText(std::size_t offset, std::size_t size, std::string_view value) {
  WriteTextField(bytes.data() + offset, size, value);
}

template struct LineBytes<246>;
template struct LineBytes<414>;
template struct LineBytes<152>;
template struct LineBytes<274>;  // the start sheet
template struct LineBytes<170>;  // the scorecards
// The skins report's and the handicap return's lines.
template struct LineBytes<120>;
template struct LineBytes<168>;
template struct LineBytes<744>;  // the team scores (team_report_lines.h)
template struct LineBytes<270>;  // the event scores and the eclectic (event_report.h)
template struct LineBytes<140>;  // the order of merit (merit_report.h)

}  // namespace vernmark
