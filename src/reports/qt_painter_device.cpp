#include "reports/qt_painter_device.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPen>
#include <QRect>
#include <utility>

#include "platform/qt_windows1252.h"

namespace vernmark {

LineMetrics LineMetricsOfFont(const QFont& font) {
  const QFontMetrics metrics(font);
  LineMetrics line;
  line.charWidth = static_cast<std::int16_t>(metrics.averageCharWidth());
  line.capsWidth = CapsWidthFor(line.charWidth, !QFontInfo(font).fixedPitch());
  line.lineHeight = static_cast<std::int16_t>(metrics.lineSpacing());
  return line;
}

PainterDevice::PainterDevice(QPainter& painter, Observer observer)
    : painter_(painter), observer_(std::move(observer)) {}

bool PainterDevice::GetLineMetrics(LineMetrics& metrics) {
  if (!painter_.isActive()) return false;
  metrics = LineMetricsOfFont(painter_.font());
  return true;
}

int PainterDevice::TextWidth(const std::string& text) {
  return QFontMetrics(painter_.font()).horizontalAdvance(FromWindows1252(text));
}

bool PainterDevice::DrawText(const std::string& text, int x, int y, TextAlign align,
                             const DeviceRect& clip) {
  if (!painter_.isActive()) return false;
  if (observer_) observer_(text, x, y, align, clip);
  if (clip.width() <= 0 || clip.height() <= 0) return true;  // nothing of it shows
  const QString shown = FromWindows1252(text);
  const QFontMetrics metrics(painter_.font());
  const int left = align == TextAlign::kCentre ? x - metrics.horizontalAdvance(shown) / 2 : x;
  painter_.save();
  painter_.setClipRect(QRect(clip.left, clip.top, clip.width(), clip.height()), Qt::IntersectClip);
  painter_.drawText(QPoint(left, y + metrics.ascent()), shown);
  painter_.restore();
  return true;
}

bool PainterDevice::FillRect(const DeviceRect& rect, const DeviceRect& clip) {
  if (!painter_.isActive()) return false;
  if (clip.width() <= 0 || clip.height() <= 0) return true;
  painter_.save();
  painter_.setClipRect(QRect(clip.left, clip.top, clip.width(), clip.height()), Qt::IntersectClip);
  painter_.fillRect(QRect(rect.left, rect.top, rect.width(), rect.height()),
                    painter_.pen().color());
  painter_.restore();
  return true;
}

bool PainterDevice::DrawLine(int x1, int y1, int x2, int y2, LineWeight weight,
                             const DeviceRect& clip) {
  if (!painter_.isActive()) return false;
  if (clip.width() <= 0 || clip.height() <= 0) return true;
  painter_.save();
  painter_.setClipRect(QRect(clip.left, clip.top, clip.width(), clip.height()), Qt::IntersectClip);
  QPen pen = painter_.pen();
  pen.setWidth(weight == LineWeight::kThick ? 2 : 1);
  painter_.setPen(pen);
  painter_.drawLine(x1, y1, x2, y2);
  painter_.restore();
  return true;
}

}  // namespace vernmark
