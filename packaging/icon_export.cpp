// Draws the program's icon for the desktop's icon theme from the picture
// the program shows itself (src/resources/icons/mainicon.xpm):
//
//   vernmark-icon-export <picture> <theme directory> <size>...
//
// writes <theme directory>/<size>x<size>/apps/vernmark.png for each size and
// <theme directory>/scalable/apps/vernmark.svg. A size that is a whole
// multiple of the picture's keeps its pixels sharp; any other is smoothed.
// The SVG draws every pixel as a square, so it scales to any size.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <QTextStream>
#include <cstdio>

namespace {

constexpr const char* kIconName = "vernmark";

bool WritePng(const QImage& picture, int size, const QString& themeDirectory) {
  const QString directory = QStringLiteral("%1/%2x%2/apps").arg(themeDirectory).arg(size);
  if (!QDir().mkpath(directory)) return false;
  const bool whole = size % picture.width() == 0 && size % picture.height() == 0;
  const QImage scaled = picture.scaled(size, size, Qt::IgnoreAspectRatio,
                                       whole ? Qt::FastTransformation : Qt::SmoothTransformation);
  return scaled.save(QStringLiteral("%1/%2.png").arg(directory, kIconName), "PNG");
}

// One rectangle for each run of pixels of one colour in a row.
bool WriteSvg(const QImage& picture, const QString& themeDirectory) {
  const QString directory = themeDirectory + QStringLiteral("/scalable/apps");
  if (!QDir().mkpath(directory)) return false;
  QFile file(QStringLiteral("%1/%2.svg").arg(directory, kIconName));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
  QTextStream out(&file);
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << picture.width() << "\" height=\""
      << picture.height() << "\" viewBox=\"0 0 " << picture.width() << ' ' << picture.height()
      << "\" shape-rendering=\"crispEdges\">\n";
  for (int y = 0; y < picture.height(); ++y) {
    int x = 0;
    while (x < picture.width()) {
      const QRgb colour = picture.pixel(x, y);
      int end = x + 1;
      while (end < picture.width() && picture.pixel(end, y) == colour) ++end;
      if (qAlpha(colour) != 0) {
        out << "  <rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << end - x
            << "\" height=\"1\" fill=\"" << QColor(colour).name(QColor::HexRgb) << '"';
        if (qAlpha(colour) != 255) out << " fill-opacity=\"" << qAlpha(colour) / 255.0 << '"';
        out << "/>\n";
      }
      x = end;
    }
  }
  out << "</svg>\n";
  out.flush();
  return file.error() == QFileDevice::NoError;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s <picture> <theme directory> <size>...\n", argv[0]);
    return 2;
  }
  const QImage picture =
      QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
  if (picture.isNull()) {
    std::fprintf(stderr, "%s: cannot read the picture %s\n", argv[0], argv[1]);
    return 1;
  }
  const QString themeDirectory = QString::fromLocal8Bit(argv[2]);
  for (int i = 3; i < argc; ++i) {
    bool number = false;
    const int size = QString::fromLocal8Bit(argv[i]).toInt(&number);
    if (!number || size <= 0 || !WritePng(picture, size, themeDirectory)) {
      std::fprintf(stderr, "%s: cannot write the icon of size %s\n", argv[0], argv[i]);
      return 1;
    }
  }
  if (!WriteSvg(picture, themeDirectory)) {
    std::fprintf(stderr, "%s: cannot write the scalable icon\n", argv[0]);
    return 1;
  }
  return 0;
}
