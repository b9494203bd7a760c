// The modules of a QR code (libqrencode, error correction M) of a text, so
// that a QR code can be drawn on any device, paper included.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vernmark {

struct QrModules {
  int width = 0;                  // modules across and down; 0: no code
  std::vector<std::uint8_t> dark;  // width x width, row by row: 1 dark
  bool Dark(int x, int y) const { return dark[static_cast<std::size_t>(y * width + x)] != 0; }
};

// The code of a UTF-8 text; width 0 when it cannot be encoded.
QrModules QrModulesOf(const std::string& text);

// Modules of white around a code, as readers need.
constexpr int kQrQuietZone = 4;

}  // namespace vernmark
