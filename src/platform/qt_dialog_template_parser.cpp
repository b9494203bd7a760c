// The text form of a dialog template, one statement per line:
//
//   # a comment line
//   DIALOG <name> <x> <y> <width> <height>       first statement, once
//   CAPTION "<text>"
//   CLASS "<window class>"
//   MENU <menu name>
//   FONT <points> "<face>"
//   STYLE <dialog style>...
//   CONTROL <kind> <id> "<text>" <x> <y> <width> <height> <control style>...
//
// Keywords, kinds and styles are case-insensitive; numbers are decimal and
// in dialog units; "<text>" may be "" and knows the escapes \" \\ \n \t.
// Controls keep the order of their lines, which is also their tab order.
//
// Dialog styles: popup caption sysmenu minimizebox maximizebox sizingborder
// modalframe.
// Control kinds: static frame icon edit button defbutton groupbox autoradio
// autocheckbox listbox combobox hscrollbar vscrollbar. The text of an icon
// is the icon's name.
// Control styles: group (starts a group; the radio buttons from it up to the
// next group start form one group) disabled left center right noprefix
// border vscroll hscroll uppercase password readonly notify multiple sort
// simple dropdown dropdownlist.
#include "platform/qt_dialog_template_parser.h"

#include <array>
#include <utility>

#include "platform/qt_template_tokens.h"

namespace vernmark {
namespace {

template <typename Value, std::size_t N>
std::optional<Value> LookUp(const std::array<std::pair<const char*, Value>, N>& table,
                            const QString& word) {
  for (const auto& [name, value] : table) {
    if (word.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return value;
  }
  return std::nullopt;
}

constexpr std::array<std::pair<const char*, ControlKind>, 13> kKinds = {{
    {"static", ControlKind::kStatic},
    {"frame", ControlKind::kFrame},
    {"icon", ControlKind::kIcon},
    {"edit", ControlKind::kEdit},
    {"button", ControlKind::kPushButton},
    {"defbutton", ControlKind::kDefaultButton},
    {"groupbox", ControlKind::kGroupBox},
    {"autoradio", ControlKind::kAutoRadio},
    {"autocheckbox", ControlKind::kAutoCheckBox},
    {"listbox", ControlKind::kListBox},
    {"combobox", ControlKind::kComboBox},
    {"hscrollbar", ControlKind::kHorizontalScrollBar},
    {"vscrollbar", ControlKind::kVerticalScrollBar},
}};

constexpr std::array<std::pair<const char*, ControlStyle>, 18> kControlStyles = {{
    {"group", ControlStyle::kGroupStart},
    {"disabled", ControlStyle::kDisabled},
    {"left", ControlStyle::kAlignLeft},
    {"center", ControlStyle::kAlignCenter},
    {"right", ControlStyle::kAlignRight},
    {"noprefix", ControlStyle::kNoPrefix},
    {"border", ControlStyle::kBorder},
    {"vscroll", ControlStyle::kVerticalScroll},
    {"hscroll", ControlStyle::kHorizontalScroll},
    {"uppercase", ControlStyle::kUpperCase},
    {"password", ControlStyle::kPassword},
    {"readonly", ControlStyle::kReadOnly},
    {"notify", ControlStyle::kNotify},
    {"multiple", ControlStyle::kMultipleSelection},
    {"sort", ControlStyle::kSorted},
    {"simple", ControlStyle::kSimpleCombo},
    {"dropdown", ControlStyle::kDropDownCombo},
    {"dropdownlist", ControlStyle::kDropDownListCombo},
}};

constexpr std::array<std::pair<const char*, DialogStyle>, 7> kDialogStyles = {{
    {"popup", DialogStyle::kPopup},
    {"caption", DialogStyle::kCaption},
    {"sysmenu", DialogStyle::kSystemMenu},
    {"minimizebox", DialogStyle::kMinimizeBox},
    {"maximizebox", DialogStyle::kMaximizeBox},
    {"sizingborder", DialogStyle::kSizingBorder},
    {"modalframe", DialogStyle::kModalFrame},
}};

// Records what is wrong with a line; always false, so that a reader can
// return it.
bool Fail(QString& problem, const TemplateLine& line, const QString& message) {
  problem = TemplateError(line, message);
  return false;
}

bool IsKeyword(const TemplateWord& word, const char* keyword) {
  return !word.quoted && word.text.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
}

// Reads four numbers from words[from] on into a rectangle.
std::optional<QRect> ReadRect(const TemplateLine& line, std::size_t from) {
  std::array<int, 4> values{};
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (from + i >= line.words.size()) return std::nullopt;
    auto value = TemplateNumber(line.words[from + i]);
    if (!value) return std::nullopt;
    values[i] = *value;
  }
  return QRect(values[0], values[1], values[2], values[3]);
}

bool ReadDialogLine(const TemplateLine& line, DialogTemplate& dialog, QString& problem) {
  if (line.words.size() != 6 || line.words[1].quoted) {
    return Fail(problem, line, QStringLiteral("DIALOG needs a name and four numbers"));
  }
  auto rect = ReadRect(line, 2);
  if (!rect) return Fail(problem, line, QStringLiteral("DIALOG needs four numbers"));
  dialog.name = line.words[1].text;
  dialog.rect = *rect;
  return true;
}

// CAPTION, CLASS: one quoted text.
bool ReadQuotedText(const TemplateLine& line, QString& into, QString& problem) {
  if (line.words.size() != 2 || !line.words[1].quoted) {
    return Fail(problem, line, QStringLiteral("%1 needs one quoted text").arg(line.words[0].text));
  }
  into = line.words[1].text;
  return true;
}

bool ReadMenuLine(const TemplateLine& line, DialogTemplate& dialog, QString& problem) {
  if (line.words.size() != 2) return Fail(problem, line, QStringLiteral("MENU needs a name"));
  dialog.menuName = line.words[1].text;
  return true;
}

bool ReadFontLine(const TemplateLine& line, DialogTemplate& dialog, QString& problem) {
  std::optional<int> points;
  if (line.words.size() == 3) points = TemplateNumber(line.words[1]);
  if (!points || !line.words[2].quoted) {
    return Fail(problem, line, QStringLiteral("FONT needs a size and a quoted face"));
  }
  dialog.fontPoints = *points;
  dialog.fontFace = line.words[2].text;
  return true;
}

bool ReadStyleLine(const TemplateLine& line, DialogTemplate& dialog, QString& problem) {
  for (std::size_t i = 1; i < line.words.size(); ++i) {
    auto style = LookUp(kDialogStyles, line.words[i].text);
    if (!style || line.words[i].quoted) {
      return Fail(problem, line,
                  QStringLiteral("unknown dialog style '%1'").arg(line.words[i].text));
    }
    dialog.styles |= *style;
  }
  return true;
}

bool ReadControlLine(const TemplateLine& line, DialogTemplate& dialog, QString& problem) {
  if (line.words.size() < 8) {
    return Fail(problem, line,
                QStringLiteral("CONTROL needs a kind, an id, a text and four numbers"));
  }
  ControlTemplate control;
  auto kind = LookUp(kKinds, line.words[1].text);
  if (!kind || line.words[1].quoted) {
    return Fail(problem, line, QStringLiteral("unknown control kind '%1'").arg(line.words[1].text));
  }
  control.kind = *kind;
  auto id = TemplateNumber(line.words[2]);
  if (!id)
    return Fail(problem, line,
                QStringLiteral("control id '%1' is not a number").arg(line.words[2].text));
  control.id = *id;
  if (!line.words[3].quoted)
    return Fail(problem, line, QStringLiteral("control text must be quoted"));
  control.text = line.words[3].text;
  auto rect = ReadRect(line, 4);
  if (!rect)
    return Fail(problem, line, QStringLiteral("CONTROL needs four numbers after its text"));
  control.rect = *rect;
  for (std::size_t i = 8; i < line.words.size(); ++i) {
    auto style = LookUp(kControlStyles, line.words[i].text);
    if (!style || line.words[i].quoted) {
      return Fail(problem, line,
                  QStringLiteral("unknown control style '%1'").arg(line.words[i].text));
    }
    control.styles |= *style;
  }
  dialog.controls.push_back(std::move(control));
  return true;
}

bool ReadStatement(const TemplateLine& line, DialogTemplate& dialog, QString& problem) {
  const TemplateWord& keyword = line.words.front();
  if (IsKeyword(keyword, "CAPTION")) return ReadQuotedText(line, dialog.caption, problem);
  if (IsKeyword(keyword, "CLASS")) return ReadQuotedText(line, dialog.className, problem);
  if (IsKeyword(keyword, "MENU")) return ReadMenuLine(line, dialog, problem);
  if (IsKeyword(keyword, "FONT")) return ReadFontLine(line, dialog, problem);
  if (IsKeyword(keyword, "STYLE")) return ReadStyleLine(line, dialog, problem);
  if (IsKeyword(keyword, "CONTROL")) return ReadControlLine(line, dialog, problem);
  if (IsKeyword(keyword, "DIALOG")) return Fail(problem, line, QStringLiteral("a second DIALOG"));
  return Fail(problem, line, QStringLiteral("unknown statement '%1'").arg(keyword.text));
}

}  // namespace

std::optional<DialogTemplate> ParseDialogTemplate(const QString& text, QString* error) {
  auto lines = SplitTemplateLines(text, error);
  if (!lines) return std::nullopt;
  QString problem;
  DialogTemplate dialog;
  if (lines->empty() || !IsKeyword(lines->front().words.front(), "DIALOG")) {
    if (error) *error = QStringLiteral("the template does not start with DIALOG");
    return std::nullopt;
  }
  bool ok = ReadDialogLine(lines->front(), dialog, problem);
  for (std::size_t i = 1; ok && i < lines->size(); ++i)
    ok = ReadStatement((*lines)[i], dialog, problem);
  if (!ok) {
    if (error) *error = problem;
    return std::nullopt;
  }
  return dialog;
}

}  // namespace vernmark
