#include "platform/qt_text_fit.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QListView>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/qt_simple_combo_box.h"
#include "platform/qt_template_mnemonics.h"
#include "platform/qt_template_surface.h"
#include "platform/qt_text_list.h"
#include "platform/qt_windows1252.h"

namespace vernmark {
namespace {

// The widest entry a list has held, in pixels, kept on the list so that an
// added entry is measured once and not the whole list again.
constexpr const char* kWidestEntryProperty = "vernmarkWidestEntry";

// A pixel of room past a text's own width, so that rounding in the
// label's own layout never wraps a line that was measured to fit.
constexpr int kTextSlack = 2;

// The room kept for a window's frame until the window is on screen and its
// frame is known: a border on each side and a caption bar.
constexpr QSize kFrameReserve(16, 40);

enum class Axis { kAcross, kDown };

QSize FrameSize(const QWidget* window) {
  const QSize frame = window->frameGeometry().size() - window->size();
  return window->testAttribute(Qt::WA_Mapped) ? frame : frame.expandedTo(kFrameReserve);
}

// What a surface may still grow by before its window leaves the screen.
QSize RoomOnScreen(const QWidget* surface) {
  const QWidget* window = surface->window();
  const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return {};
  const QSize free = screen->availableGeometry().size() - window->size() - FrameSize(window);
  return free.expandedTo(QSize(0, 0));
}

void KeepOnScreen(QWidget* window) {
  const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen || !window->isWindow()) return;
  const QRect area = screen->availableGeometry();
  const QRect frame(window->pos(), window->size() + FrameSize(window));
  QPoint shift;
  if (frame.right() > area.right())
    shift.setX(std::max(area.left() - frame.left(), area.right() - frame.right()));
  if (frame.bottom() > area.bottom())
    shift.setY(std::max(area.top() - frame.top(), area.bottom() - frame.bottom()));
  if (!shift.isNull()) window->move(window->pos() + shift);
}

void GrowSurface(QWidget* surface, const QSize& extra) {
  const QSize size = surface->size() + extra;
  if (surface->minimumSize() == surface->maximumSize()) {
    surface->setFixedSize(size);
  } else {
    if (!surface->isWindow()) surface->setMinimumSize(surface->minimumSize() + extra);
    surface->resize(size);
  }
  KeepOnScreen(surface->window());
}

// Stretches the band of the surface that the control spans by extra pixels
// along one axis; returns the pixels it grew by (no more than the screen
// leaves room for).
int StretchBand(QWidget* control, Axis axis, int extra) {
  QWidget* surface = control->parentWidget();
  const QSize room = RoomOnScreen(surface);
  extra = std::min(extra, axis == Axis::kAcross ? room.width() : room.height());
  if (extra <= 0) return 0;
  const QRect band = control->geometry();
  const int start = axis == Axis::kAcross ? band.left() : band.top();
  const int end = start + (axis == Axis::kAcross ? band.width() : band.height());
  for (QWidget* other : ControlsOf(surface)) {
    const QRect place = other->geometry();
    if (axis == Axis::kAcross) {
      const int left = StretchedCoordinate(place.left(), start, end, extra);
      const int right = StretchedCoordinate(place.left() + place.width(), start, end, extra);
      other->setGeometry(left, place.top(), right - left, place.height());
    } else {
      const int top = StretchedCoordinate(place.top(), start, end, extra);
      const int bottom = StretchedCoordinate(place.top() + place.height(), start, end, extra);
      other->setGeometry(place.left(), top, place.width(), bottom - top);
    }
  }
  GrowSurface(surface, axis == Axis::kAcross ? QSize(extra, 0) : QSize(0, extra));
  return extra;
}

// A static that shows text (not an icon).
bool ShowsText(const QLabel* label) {
  return label->pixmap().isNull() && !label->text().isEmpty();
}

QString ShownText(const QLabel* label) {
  return label->buddy() ? WithoutMnemonic(label->text()) : label->text();
}

// The width the label needs: its longest line for a one-line static, its
// longest word for a static that wraps.
int NeededLabelWidth(const QLabel* label) {
  const QFontMetrics metrics(label->font());
  const bool oneLine = label->height() < 2 * metrics.height();
  int needed = 0;
  for (const QString& line : ShownText(label).split(u'\n')) {
    if (oneLine) {
      needed = std::max(needed, metrics.horizontalAdvance(line));
      continue;
    }
    for (const QString& word : line.split(u' ', Qt::SkipEmptyParts))
      needed = std::max(needed, metrics.horizontalAdvance(word));
  }
  return needed + kTextSlack;
}

// How much taller the label must be to show every line its text wraps
// into; 0 while the text takes one line, which the template's height holds.
int LabelShortfallDown(const QLabel* label) {
  const int needed = label->heightForWidth(label->width());
  if (needed < 2 * QFontMetrics(label->font()).height()) return 0;
  return needed - label->height();
}

void FitLabel(QLabel* label) {
  if (!ShowsText(label)) return;
  const int across = NeededLabelWidth(label) - label->contentsRect().width();
  if (across > 0) StretchBand(label, Axis::kAcross, across);
  const int down = LabelShortfallDown(label);
  if (down > 0) StretchBand(label, Axis::kDown, down);
}

// The list box of a control: a list, or the list of a simple combo box.
QListView* ListOf(QWidget* control) {
  if (auto* list = qobject_cast<QListView*>(control)) return list;
  if (auto* combo = qobject_cast<SimpleComboBox*>(control)) return combo->list();
  return nullptr;
}

std::array<std::int32_t, 256> MinusOnes() {
  std::array<std::int32_t, 256> all{};
  all.fill(-1);
  return all;
}

// The widths of single characters in one font, each looked up once (a
// look-up takes as long as laying out a short text): a text's width as the
// sum of them is found without laying the text out.
class CharacterWidths {
 public:
  explicit CharacterWidths(const QFont& font) : metrics_(font) { latin_.fill(-1); }

  qreal Of(QStringView text) {
    qreal width = 0;
    for (const QChar c : text) {
      const char16_t code = c.unicode();
      if (code >= latin_.size()) {
        width += Other(code);
        continue;
      }
      if (latin_[code] < 0) latin_[code] = metrics_.horizontalAdvance(c);
      width += latin_[code];
    }
    return width;
  }

  // The same for a text as Windows-1252 bytes, which need not be converted.
  // The widths are summed in 64ths of a pixel, as the font engine gives
  // them, so that a sum of thousands of entries is a run of integer adds.
  qreal OfWindows1252(std::string_view bytes) {
    std::int64_t width = 0;
    for (const char c : bytes) {
      std::int32_t& known = bytes_[static_cast<unsigned char>(c)];
      if (known < 0) known = static_cast<std::int32_t>(std::lround(64 * ByteWidth(c)));
      width += known;
    }
    return static_cast<qreal>(width) / 64;
  }

 private:
  qreal ByteWidth(char byte) { return Of(FromWindows1252(std::string_view(&byte, 1))); }

  qreal Other(char16_t code) {
    auto found = others_.find(code);
    if (found == others_.end())
      found = others_.insert(code, metrics_.horizontalAdvance(QChar(code)));
    return *found;
  }

  QFontMetricsF metrics_;
  std::array<qreal, 256> latin_{};  // Latin-1's characters, -1 until looked up
  std::array<std::int32_t, 256> bytes_ = MinusOnes();  // Windows-1252's, the same
  QHash<char16_t, qreal> others_;
};

// The texts of the entries a list has measured, with the font they were
// measured in. A list refilled with the entries it held before measures
// only the entries it has not held: an entry that holds its text alone is
// as wide as any earlier entry of the same text in the same font, and that
// width is already part of the widest entry, which never shrinks.
struct MeasuredTexts {
  QFont font;
  QSet<QString> texts;
  std::optional<CharacterWidths> characters;  // in that font, for a list of texts alone
};

// An entry whose width is its text's alone: no icon, check box, font or
// size of its own.
bool HoldsTextAlone(const QModelIndex& entry) {
  return !entry.data(Qt::DecorationRole).isValid() && !entry.data(Qt::CheckStateRole).isValid() &&
         !entry.data(Qt::FontRole).isValid() && !entry.data(Qt::SizeHintRole).isValid();
}

// A list whose entries are texts alone, all of one height (the chooser's
// TextList, ListWidgetView): its widest entry is the entry of the widest
// text.
constexpr const char* kTextEntriesProperty = "vernmarkTextEntries";
// The width of the widest text such a list has held, unrounded.
constexpr const char* kWidestTextProperty = "vernmarkWidestText";

// How much wider a text can come out when it is laid out whole than the
// sum of its characters' own widths (kerning, rounding).
constexpr qreal kShapingSlack = 2;

bool HoldsTextsAlone(const QListView* list) {
  return qobject_cast<const TextListModel*>(list->model()) != nullptr ||
         list->property(kTextEntriesProperty).toBool();
}

int RowsOf(const QListView* list) {
  return list->model()->rowCount();
}

// The text an entry shows, read where the list holds it.
QString TextOf(const QListView* list, int row) {
  if (const auto* texts = qobject_cast<const TextListModel*>(list->model()))
    return texts->TextAt(row);
  return list->model()->index(row, 0).data(Qt::DisplayRole).toString();
}

// The sum of the widths of the characters an entry shows; the entries of
// a TextList are summed from their bytes, without being converted.
qreal CharacterSum(const QListView* list, const TextListModel* texts, int row,
                   CharacterWidths& characters) {
  if (texts) return characters.OfWindows1252(texts->EntryAt(row));
  const QVariant shown = list->model()->index(row, 0).data(Qt::DisplayRole);
  if (shown.metaType() == QMetaType::fromType<QString>())
    return characters.Of(*static_cast<const QString*>(shown.constData()));
  return characters.Of(shown.toString());
}

// Notes the entries first to last of a list of texts alone in its widest
// entry. Only the entries whose text could be the widest are measured as
// the list lays them out: the others are ruled out by the sum of their
// characters' widths, which no text exceeds by more than the slack.
void NoteTextEntries(QListView* list, int first, int last, MeasuredTexts& measured) {
  first = std::max(0, first);
  last = std::min(last, RowsOf(list) - 1);
  if (first > last) return;
  if (!measured.characters) measured.characters.emplace(list->font());
  CharacterWidths& characters = *measured.characters;
  const QFontMetricsF metrics(list->font());
  qreal widestText = list->property(kWidestTextProperty).toReal();
  int widest = list->property(kWidestEntryProperty).toInt();
  // An entry whose text is within a pixel of the widest is measured as the
  // list measures it (its size hint); one narrower cannot be the widest.
  auto measure = [&](int row) {
    const qreal width = metrics.horizontalAdvance(TextOf(list, row));
    if (width + 1 < widestText) return;
    widestText = std::max(widestText, width);
    widest = std::max(widest, list->sizeHintForIndex(list->model()->index(row, 0)).width());
  };
  std::vector<std::pair<qreal, int>> sums;  // the sum of the characters' widths, row
  sums.reserve(static_cast<std::size_t>(last - first + 1));
  const auto* texts = qobject_cast<const TextListModel*>(list->model());
  for (int row = first; row <= last; ++row)
    sums.emplace_back(CharacterSum(list, texts, row, characters), row);
  // The entry of the largest sum first, then those that can still beat the
  // widest text, largest sum first, until none can.
  std::iter_swap(sums.begin(), std::max_element(sums.begin(), sums.end()));
  measure(sums.front().second);
  const auto rest = std::partition(sums.begin() + 1, sums.end(), [&](const auto& sum) {
    return sum.first + kShapingSlack >= widestText;
  });
  std::sort(sums.begin() + 1, rest, std::greater<>());
  for (auto sum = sums.begin() + 1; sum != rest && sum->first + kShapingSlack >= widestText; ++sum)
    measure(sum->second);
  list->setProperty(kWidestTextProperty, widestText);
  list->setProperty(kWidestEntryProperty, widest);
}

// Notes the width of the entries first to last in the widest entry. With
// measured, an entry holding a text it has measured before is skipped.
void NoteEntries(QListView* list, int first, int last, MeasuredTexts* measured = nullptr) {
  if (measured && measured->font != list->font()) *measured = {list->font(), {}, {}};
  if (HoldsTextsAlone(list)) {
    MeasuredTexts once{list->font(), {}, {}};
    NoteTextEntries(list, first, last, measured ? *measured : once);
    return;
  }
  int widest = list->property(kWidestEntryProperty).toInt();
  for (int row = std::max(0, first); row <= last && row < RowsOf(list); ++row) {
    const QModelIndex entry = list->model()->index(row, 0);
    if (measured && HoldsTextAlone(entry)) {
      const QString text = entry.data(Qt::DisplayRole).toString();
      if (measured->texts.contains(text)) continue;
      measured->texts.insert(text);
    }
    widest = std::max(widest, list->sizeHintForIndex(entry).width());
  }
  list->setProperty(kWidestEntryProperty, widest);
}

int WidestEntry(QListView* list) {
  if (!list->property(kWidestEntryProperty).isValid()) NoteEntries(list, 0, RowsOf(list) - 1);
  return list->property(kWidestEntryProperty).toInt();
}

// The width of the list's frame and of the vertical scroll bar it shows
// once it holds more entries than its height.
int ListChromeWidth(const QListView* list) {
  int chrome = 2 * list->frameWidth() + 2 * list->spacing();
  if (list->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
    chrome += list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    if (list->style()->styleHint(QStyle::SH_ScrollView_FrameOnlyAroundContents, nullptr, list))
      chrome += list->style()->pixelMetric(QStyle::PM_ScrollView_ScrollBarSpacing, nullptr, list);
  }
  return chrome;
}

void FitList(QWidget* control, QListView* list) {
  const int widest = WidestEntry(list);
  if (widest == 0) return;
  const int across = widest + ListChromeWidth(list) - list->width();
  if (across <= 0) return;
  if (StretchBand(control, Axis::kAcross, across) < across) {
    // As wide as the screen allows: the rest of an entry is a scroll away.
    list->setTextElideMode(Qt::ElideNone);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  }
}

class TextFitWatcher : public QObject {
 public:
  explicit TextFitWatcher(QWidget* surface) : QObject(surface), surface_(surface) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == surface_ &&
        (event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest)) {
      FitTexts(surface_);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* surface_;
};

void WatchList(QObject* watcher, QWidget* control, QListView* list) {
  QAbstractItemModel* model = list->model();
  auto measured = std::make_shared<MeasuredTexts>();
  QObject::connect(model, &QAbstractItemModel::rowsInserted, watcher,
                   [control, list, measured](const QModelIndex&, int first, int last) {
                     NoteEntries(list, first, last, measured.get());
                     FitControlText(control);
                   });
  // A changed entry is measured again: what changed may be more than its text.
  QObject::connect(model, &QAbstractItemModel::dataChanged, watcher,
                   [control, list](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                     NoteEntries(list, topLeft.row(), bottomRight.row());
                     FitControlText(control);
                   });
}

}  // namespace

int StretchedCoordinate(int x, int start, int end, int extra) {
  if (x <= start) return x;
  if (x >= end) return x + extra;
  const double scale = static_cast<double>(end - start + extra) / (end - start);
  return start + static_cast<int>(std::lround((x - start) * scale));
}

void DeclareTextEntries(QListView& list) {
  list.setProperty(kTextEntriesProperty, true);
}

void KeepTextsFitting(QWidget* surface) {
  auto* watcher = new TextFitWatcher(surface);
  surface->installEventFilter(watcher);
  for (QWidget* control : ControlsOf(surface)) {
    if (QListView* list = ListOf(control)) WatchList(watcher, control, list);
  }
}

void FitControlText(QWidget* control) {
  if (!IsControl(control) || !control->parentWidget()) return;
  if (auto* label = qobject_cast<QLabel*>(control)) {
    FitLabel(label);
  } else if (QListView* list = ListOf(control)) {
    FitList(control, list);
  }
}

void FitTexts(QWidget* surface) {
  for (QWidget* control : ControlsOf(surface)) FitControlText(control);
}

}  // namespace vernmark
