// The modules of a QR code (libqrencode, error correction M) of a text, so
// that a QR code can be drawn on any device, paper included.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "drawing/report_device.h"

namespace vernmark {

struct QrModules {
  int width = 0;                   // modules across and down; 0: no code
  std::vector<std::uint8_t> dark;  // width x width, row by row: 1 dark
  bool Dark(int x, int y) const { return dark[static_cast<std::size_t>(y * width + x)] != 0; }
};

// The code of a UTF-8 text; width 0 when it cannot be encoded.
QrModules QrModulesOf(const std::string& text);

// Modules of white around a code, as readers need.
constexpr int kQrQuietZone = 4;

// Draws the code of the text in the square of side size at x, y (its quiet
// zone included), each row's runs of dark modules as one filled rectangle,
// clipped. Nothing is drawn for a text that cannot be encoded or a square
// too small for a module. False when drawing failed.
bool DrawQrCode(ReportDevice& device, const std::string& text, int x, int y, int size,
                const DeviceRect& clip);

}  // namespace vernmark
