#include "live/qt_qr_code.h"

#include <QPainter>

#include "drawing/qr_modules.h"

namespace vernmark {

QImage QrCodeImage(const QString& text, int scale) {
  const QrModules code = QrModulesOf(text.toUtf8().toStdString());
  if (code.width == 0) return {};
  const int modules = code.width + 2 * kQrQuietZone;
  QImage image(modules * scale, modules * scale, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  for (int y = 0; y < code.width; ++y) {
    for (int x = 0; x < code.width; ++x) {
      if (code.Dark(x, y)) {
        painter.fillRect((x + kQrQuietZone) * scale, (y + kQrQuietZone) * scale, scale, scale,
                         Qt::black);
      }
    }
  }
  return image;
}

}  // namespace vernmark
