// Draws the program's icon at the sizes asked for, from its SVG picture:
//
//   vernmark-icon-render <picture.svg> <directory> <size>...
//
// writes <directory>/<size>x<size>/apps/vernmark.png for each size, the
// layout of the desktop's icon theme. Used by the build only.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>

namespace {

bool WritePng(QSvgRenderer& renderer, int size, const QString& directory) {
  const QString folder = QStringLiteral("%1/%2x%2/apps").arg(directory).arg(size);
  if (!QDir().mkpath(folder)) return false;
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter, QRectF(0, 0, size, size));
  painter.end();
  return image.save(folder + QStringLiteral("/vernmark.png"), "PNG");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s <picture.svg> <directory> <size>...\n", argv[0]);
    return 2;
  }
  QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
  if (!renderer.isValid()) {
    std::fprintf(stderr, "%s: cannot read the picture %s\n", argv[0], argv[1]);
    return 1;
  }
  const QString directory = QString::fromLocal8Bit(argv[2]);
  for (int i = 3; i < argc; ++i) {
    bool number = false;
    const int size = QString::fromLocal8Bit(argv[i]).toInt(&number);
    if (!number || size <= 0 || !WritePng(renderer, size, directory)) {
      std::fprintf(stderr, "%s: cannot write the icon of size %s\n", argv[0], argv[i]);
      return 1;
    }
  }
  return 0;
}
