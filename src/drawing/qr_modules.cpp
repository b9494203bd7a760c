#include "drawing/qr_modules.h"

#include <qrencode.h>

namespace vernmark {

QrModules QrModulesOf(const std::string& text) {
  QrModules modules;
  QRcode* code = QRcode_encodeString(text.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
  if (code == nullptr) return modules;
  modules.width = code->width;
  modules.dark.resize(static_cast<std::size_t>(code->width * code->width));
  for (std::size_t i = 0; i < modules.dark.size(); ++i) modules.dark[i] = code->data[i] & 1;
  QRcode_free(code);
  return modules;
}

bool DrawQrCode(ReportDevice& device, const std::string& text, int x, int y, int size,
                const DeviceRect& clip) {
  const QrModules code = QrModulesOf(text);
  if (code.width == 0) return true;
  const int module = size / (code.width + 2 * kQrQuietZone);
  if (module <= 0) return true;
  // The code in the middle of the square, whatever the rounding left over.
  const int left = x + (size - code.width * module) / 2;
  const int top = y + (size - code.width * module) / 2;
  for (int row = 0; row < code.width; ++row) {
    int column = 0;
    while (column < code.width) {
      if (!code.Dark(column, row)) {
        ++column;
        continue;
      }
      const int first = column;
      while (column < code.width && code.Dark(column, row)) ++column;
      const DeviceRect run{left + first * module, top + row * module, left + column * module,
                           top + (row + 1) * module};
      if (!device.FillRect(run, clip)) return false;
    }
  }
  return true;
}

}  // namespace vernmark
