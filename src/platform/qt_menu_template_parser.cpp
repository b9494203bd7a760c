// The text form of a menu template, one statement per line:
//
//   # a comment line
//   MENU <name>                 first statement, once
//   POPUP "<text>"              opens a drop-down menu (also inside another)
//     ITEM <id> "<text>"        a command; "\t" comes before its accelerator
//     SEPARATOR
//   END                         closes the innermost open POPUP
//
// Keywords are case-insensitive; every POPUP needs its END; ITEM and
// SEPARATOR belong inside a POPUP.
#include "platform/qt_menu_template_parser.h"

#include <vector>

#include "platform/qt_template_tokens.h"

namespace vernmark {
namespace {

// A quoted word is text and not a keyword, so "END" in quotes does not close a popup.
bool IsKeyword(const TemplateWord& word, const char* keyword) {
  return !word.quoted && word.text.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
}

// Returns false so that a reader can report the problem and stop in one return statement.
bool Fail(QString& problem, const TemplateLine& line, const QString& message) {
  problem = TemplateError(line, message);
  return false;
}

// The popups that are open while the lines are read, innermost last.
using OpenPopups = std::vector<MenuItemTemplate>;

// The new popup goes on the stack alone; it joins its parent or the menu when ReadEnd closes it.
// Until then the items that follow are added to it.
bool ReadPopup(const TemplateLine& line, OpenPopups& open, QString& problem) {
  if (line.words.size() != 2 || !line.words[1].quoted) {
    return Fail(problem, line, QStringLiteral("POPUP needs one quoted text"));
  }
  MenuItemTemplate popup;
  popup.kind = MenuItemTemplate::Kind::kPopup;
  popup.text = line.words[1].text;
  open.push_back(std::move(popup));
  return true;
}

bool ReadItem(const TemplateLine& line, OpenPopups& open, QString& problem) {
  if (open.empty()) return Fail(problem, line, QStringLiteral("ITEM outside a POPUP"));
  // The id stays empty when the word count is wrong, so one test below covers a missing word and a
  // bad number. Testing the id first also keeps words[2] from being read on a line that is too
  // short.
  std::optional<int> id;
  if (line.words.size() == 3) id = TemplateNumber(line.words[1]);
  if (!id || !line.words[2].quoted) {
    return Fail(problem, line, QStringLiteral("ITEM needs an id and a quoted text"));
  }
  MenuItemTemplate item;
  item.id = *id;
  item.text = line.words[2].text;
  open.back().items.push_back(std::move(item));
  return true;
}

bool ReadSeparator(const TemplateLine& line, OpenPopups& open, QString& problem) {
  if (open.empty()) return Fail(problem, line, QStringLiteral("SEPARATOR outside a POPUP"));
  if (line.words.size() != 1) return Fail(problem, line, QStringLiteral("SEPARATOR takes nothing"));
  MenuItemTemplate separator;
  separator.kind = MenuItemTemplate::Kind::kSeparator;
  open.back().items.push_back(std::move(separator));
  return true;
}

bool ReadEnd(const TemplateLine& line, OpenPopups& open, MenuTemplate& menu, QString& problem) {
  if (open.empty()) return Fail(problem, line, QStringLiteral("END without a POPUP"));
  // Moved out before pop_back, which destroys the entry. The new last entry, if there is one, is
  // then the parent.
  MenuItemTemplate closed = std::move(open.back());
  open.pop_back();
  // With "File" open and "Recent" open inside it, the first END puts Recent among File's items and
  // the second puts File into the menu bar's list.
  if (open.empty()) {
    menu.popups.push_back(std::move(closed));
  } else {
    open.back().items.push_back(std::move(closed));
  }
  return true;
}

// Needs a line with at least one word. MENU is not among the keywords here, so a second MENU line
// fails as an unknown statement.
bool ReadStatement(const TemplateLine& line, OpenPopups& open, MenuTemplate& menu,
                   QString& problem) {
  const TemplateWord& keyword = line.words.front();
  if (IsKeyword(keyword, "POPUP")) return ReadPopup(line, open, problem);
  if (IsKeyword(keyword, "ITEM")) return ReadItem(line, open, problem);
  if (IsKeyword(keyword, "SEPARATOR")) return ReadSeparator(line, open, problem);
  if (IsKeyword(keyword, "END")) return ReadEnd(line, open, menu, problem);
  return Fail(problem, line, QStringLiteral("unknown statement '%1'").arg(keyword.text));
}

}  // namespace

// The result is all or nothing: the first problem ends the reading with nullopt, and the popups
// read up to then are dropped. error may be null and is then left out.
std::optional<MenuTemplate> ParseMenuTemplate(const QString& text, QString* error) {
  auto lines = SplitTemplateLines(text, error);
  if (!lines) return std::nullopt;
  // The emptiness test must come first, since front() needs a line. The name may be quoted or not.
  const bool startsWithMenu = !lines->empty() && IsKeyword(lines->front().words.front(), "MENU") &&
                              lines->front().words.size() == 2;
  if (!startsWithMenu) {
    if (error) *error = QStringLiteral("the template does not start with MENU <name>");
    return std::nullopt;
  }
  MenuTemplate menu;
  menu.name = lines->front().words[1].text;
  OpenPopups open;
  // The readers write to this local text by reference, so they need not know whether the caller
  // asked for an error.
  QString problem;
  for (std::size_t i = 1; i < lines->size(); ++i) {
    if (!ReadStatement((*lines)[i], open, menu, problem)) {
      if (error) *error = problem;
      return std::nullopt;
    }
  }
  // Names the innermost popup still open: with File and Recent both unclosed, the message is about
  // Recent.
  if (!open.empty()) {
    if (error) *error = QStringLiteral("POPUP \"%1\" has no END").arg(open.back().text);
    return std::nullopt;
  }
  return menu;
}

}  // namespace vernmark
