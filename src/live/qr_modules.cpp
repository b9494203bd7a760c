/*
 * Encodes a text with libqrencode and copies the result into a plain array of its own.
 */
#include "live/qr_modules.h"

#include <qrencode.h>

namespace vernmark {

QrModules QrModulesOf(const std::string& text) {
  QrModules modules;
  QRcode* code = QRcode_encodeString(text.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
  if (code == nullptr) return modules;
  modules.width = code->width;
  modules.dark.resize(static_cast<std::size_t>(code->width * code->width));
  // Only the lowest bit of a libqrencode module byte tells dark from light.
  for (std::size_t i = 0; i < modules.dark.size(); ++i) modules.dark[i] = code->data[i] & 1;
  QRcode_free(code);
  return modules;
}

}  // namespace vernmark
