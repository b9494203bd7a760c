/*
 * Translates page settings between Qt's types and the text options of a print queue.
 * ApplyPageOptions reads size, orientation and margins from the options and sets on the printer
 * those it can understand; PageLayoutOptions and JobPageOptions write a layout back as options.
 * Both directions share the option names and values defined at the top.
 */
#include "printing/qt_page_options.h"

#include <QMarginsF>
#include <QRegularExpression>
#include <cmath>

namespace vernmark {
namespace {

constexpr const char* kMedia = "media";
constexpr const char* kOrientation = "orientation-requested";
constexpr const char* kPortrait = "3";
constexpr const char* kLandscape = "4";
constexpr const char* kReverseLandscape = "5";
constexpr const char* kReversePortrait = "6";
// The order left, top, right, bottom is that of QMarginsF's constructor; reading and writing both
// index by it.
const char* const kMarginOptions[] = {"page-left", "page-top", "page-right", "page-bottom"};

// The unit of a size in a media name: millimetres (centimetres are given
// as millimetres), inches, or points without a unit.
QPageSize::Unit UnitOf(const QString& unit) {
  if (unit == u"mm" || unit == u"cm") return QPageSize::Millimeter;
  if (unit == u"in") return QPageSize::Inch;
  return QPageSize::Point;
}

// "<width>x<height><unit>" at the end of a media name: the self-describing
// names of PWG ("iso_a4_210x297mm") and custom sizes ("Custom.200x300mm",
// in points without a unit).
std::optional<QPageSize> PageSizeOfDimensions(const QString& media) {
  // The size must follow an underscore or a leading "Custom." and end the name: "iso_a4_210x297mm"
  // yields 210, 297 and "mm".
  static const QRegularExpression dimensions(
      QStringLiteral("(?:_|^Custom\\.)(\\d+(?:\\.\\d+)?)x(\\d+(?:\\.\\d+)?)(mm|cm|in|pt)?$"),
      QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch match = dimensions.match(media);
  if (!match.hasMatch()) return std::nullopt;
  QSizeF size(match.captured(1).toDouble(), match.captured(2).toDouble());
  const QString unit = match.captured(3).toLower();
  // Qt's page units have no centimetre, so "Custom.21x29.7cm" becomes 210 by 297 and UnitOf then
  // calls it millimetres.
  if (unit == u"cm") size *= 10;
  const QPageSize pageSize(size, UnitOf(unit));
  if (!pageSize.isValid()) return std::nullopt;
  return pageSize;
}

std::optional<QPageLayout::Orientation> OrientationOf(const std::string& value) {
  // Qt's layout knows two orientations only, so a reversed one is taken as its plain counterpart.
  if (value == kPortrait || value == kReversePortrait) return QPageLayout::Portrait;
  if (value == kLandscape || value == kReverseLandscape) return QPageLayout::Landscape;
  return std::nullopt;
}

std::optional<QMarginsF> MarginsOf(const QueueOptions& options) {
  double points[4];
  for (int i = 0; i < 4; ++i) {
    bool ok = false;
    points[i] = QString::fromStdString(OptionValue(options, kMarginOptions[i])).toDouble(&ok);
    // Margins count as a set: one value that is negative or not a number drops all four.
    if (!ok || points[i] < 0) return std::nullopt;
  }
  return QMarginsF(points[0], points[1], points[2], points[3]);
}

std::string PointsText(double points) {
  // Margins are written in whole points, so 14.17 becomes "14".
  return std::to_string(static_cast<long>(std::lround(points)));
}

}  // namespace

std::optional<QPageSize> PageSizeOfMedia(const std::string& media) {
  // A media option may name more than the size ("A4,tray1"): the size
  // comes first.
  const QString size = QString::fromStdString(media).section(u',', 0, 0).trimmed();
  if (size.isEmpty()) return std::nullopt;
  // Qt's own size keys are tried first, without regard to case, so "a4" finds A4; a name that
  // matches none is then read for its dimensions. Custom is skipped because it stands for no fixed
  // size.
  for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
    const auto pageId = static_cast<QPageSize::PageSizeId>(id);
    if (pageId != QPageSize::Custom &&
        QPageSize::key(pageId).compare(size, Qt::CaseInsensitive) == 0)
      return QPageSize(pageId);
  }
  return PageSizeOfDimensions(size);
}

QueueOptions PageLayoutOptions(const QPageLayout& layout, const QPageLayout& before) {
  QueueOptions options = JobPageOptions(layout);
  const QMarginsF margins = layout.margins(QPageLayout::Point);
  // Margins are sent only when they differ from the earlier layout, compared in points whatever
  // units the layouts use; otherwise the options leave them out. Size and orientation are written
  // in either case.
  if (margins != before.margins(QPageLayout::Point)) {
    const double points[4] = {margins.left(), margins.top(), margins.right(), margins.bottom()};
    for (int i = 0; i < 4; ++i) options.emplace_back(kMarginOptions[i], PointsText(points[i]));
  }
  return options;
}

QueueOptions JobPageOptions(const QPageLayout& layout) {
  return {{kMedia, layout.pageSize().key().toStdString()},
          {kOrientation, layout.orientation() == QPageLayout::Landscape ? kLandscape : kPortrait}};
}

void ApplyPageOptions(QPrinter& printer, const QueueOptions& options) {
  // An option that cannot be read leaves the printer's present setting alone. Margins come last
  // because Qt checks them against the page size and orientation in force.
  if (const std::optional<QPageSize> size = PageSizeOfMedia(OptionValue(options, kMedia)))
    printer.setPageSize(*size);
  if (const auto orientation = OrientationOf(OptionValue(options, kOrientation)))
    printer.setPageOrientation(*orientation);
  if (const std::optional<QMarginsF> margins = MarginsOf(options))
    printer.setPageMargins(*margins, QPageLayout::Point);
}

}  // namespace vernmark
