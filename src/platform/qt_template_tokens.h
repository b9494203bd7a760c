// Splits the text of a dialog or menu template into lines of words, the
// common first step of both template parsers.
#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace vernmark {

struct TemplateWord {
  QString text;
  bool quoted = false;  // written in double quotes
};

struct TemplateLine {
  int number = 0;  // 1-based line number in the text, for error messages
  std::vector<TemplateWord> words;
};

// Words are separated by blanks and tabs. A word in double quotes may hold
// blanks and the escapes \" \\ \n and \t. An empty line, or one whose first
// word starts with '#', is left out. Returns nothing and sets error on an
// unterminated quote or an unknown escape.
std::optional<std::vector<TemplateLine>> SplitTemplateLines(const QString& text, QString* error);

// A decimal whole number, possibly negative; nothing if the word is not one.
std::optional<int> TemplateNumber(const TemplateWord& word);

// "line N: message", the form of every template error.
QString TemplateError(const TemplateLine& line, const QString& message);

}  // namespace vernmark
