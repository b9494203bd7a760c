// A QR code of a text (libqrencode), drawn black on white with a quiet
// zone of four modules, each module `scale` pixels.
#pragma once

#include <QImage>
#include <QString>

namespace vernmark {

QImage QrCodeImage(const QString& text, int scale);

}  // namespace vernmark
