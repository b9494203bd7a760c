// Every box the program shows goes through these three operations.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/host.h"

namespace vernmark {

// The caption of a ShowMessage box, by its code in the caption table.
enum CaptionCode : std::uint16_t {
  kCaptionSaveTournament = 1,
  kCaptionEditFlights = 2,
  kCaptionEditPlayers = 3,
  kCaptionEditSelectedHoles = 4,
  kCaptionEditScores = 5,
  kCaptionPrintTournamentScores = 6,
  kCaptionVernmark = 7,
  kCaptionLoadTournament = 8,
  kCaptionEditCoursePar = 9,
  kCaptionEditGroups = 10,
  kCaptionCopyTournament = 11,
  kCaptionBackupData = 12,
  kCaptionRestoreData = 13,
  kCaptionPrintPlayerList = 14,
  kCaptionDebugMode = 15,
  kCaptionTraceMode = 16,
  kCaptionPrintIndividualPlayer = 17,
};

// A formatted message holds at most this many characters; more is cut.
constexpr std::size_t kMaxMessageLength = 249;
constexpr std::size_t kMaxCaptionLength = 50;

// The caption text of a code; empty for a code outside the table.
std::string CaptionText(std::uint16_t code);

// printf-style formatting cut to at most 249 characters.
std::string FormatMessageText(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string FormatMessageTextV(const char* format, va_list args);

// Formats the text, looks the caption up and shows the box; returns the
// button pressed (1 OK, 2 Cancel, 6 Yes, 7 No).
int ShowMessage(WindowHandle owner, std::uint16_t captionCode, unsigned style, const char* format,
                ...) __attribute__((format(printf, 4, 5)));

// File layer failures: no owner, caption "System Error", stop icon, OK.
void ShowSystemError(const std::string& text);
// Memory failures: the same with caption "System Memory Error".
void ShowMemoryError(const std::string& text);

}  // namespace vernmark
