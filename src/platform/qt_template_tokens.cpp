#include "platform/qt_template_tokens.h"

#include <QStringList>

namespace vernmark {
namespace {

bool IsBlank(QChar c) {
  return c == u' ' || c == u'\t' || c == u'\r';
}

std::optional<QChar> Unescape(QChar c) {
  switch (c.unicode()) {
    case u'"':
      return u'"';
    case u'\\':
      return u'\\';
    case u'n':
      return u'\n';
    case u't':
      return u'\t';
    default:
      return std::nullopt;
  }
}

// Reads a quoted word starting after the opening quote at `at`; leaves `at`
// after the closing quote.
std::optional<QString> ReadQuoted(const QString& line, qsizetype& at, QString* problem) {
  QString word;
  while (at < line.size()) {
    const QChar c = line[at++];
    if (c == u'"') return word;
    if (c != u'\\') {
      word += c;
      continue;
    }
    if (at >= line.size()) break;
    const auto escaped = Unescape(line[at]);
    if (!escaped) {
      *problem = QStringLiteral("unknown escape \\%1").arg(line[at]);
      return std::nullopt;
    }
    word += *escaped;
    ++at;
  }
  *problem = QStringLiteral("unterminated quoted text");
  return std::nullopt;
}

std::optional<std::vector<TemplateWord>> SplitWords(const QString& line, QString* problem) {
  std::vector<TemplateWord> words;
  qsizetype at = 0;
  while (at < line.size()) {
    if (IsBlank(line[at])) {
      ++at;
      continue;
    }
    if (line[at] == u'"') {
      ++at;
      auto quoted = ReadQuoted(line, at, problem);
      if (!quoted) return std::nullopt;
      words.push_back({*quoted, true});
      continue;
    }
    const qsizetype start = at;
    while (at < line.size() && !IsBlank(line[at]) && line[at] != u'"') ++at;
    words.push_back({line.mid(start, at - start), false});
  }
  return words;
}

}  // namespace

std::optional<std::vector<TemplateLine>> SplitTemplateLines(const QString& text, QString* error) {
  std::vector<TemplateLine> lines;
  const QStringList rawLines = text.split(u'\n');
  for (qsizetype i = 0; i < rawLines.size(); ++i) {
    TemplateLine line;
    line.number = static_cast<int>(i + 1);
    QString problem;
    auto words = SplitWords(rawLines[i], &problem);
    if (!words) {
      if (error) *error = TemplateError(line, problem);
      return std::nullopt;
    }
    if (words->empty() || (!words->front().quoted && words->front().text.startsWith(u'#'))) {
      continue;
    }
    line.words = std::move(*words);
    lines.push_back(std::move(line));
  }
  return lines;
}

std::optional<int> TemplateNumber(const TemplateWord& word) {
  if (word.quoted) return std::nullopt;
  bool ok = false;
  const int value = word.text.toInt(&ok, 10);
  if (!ok) return std::nullopt;
  return value;
}

QString TemplateError(const TemplateLine& line, const QString& message) {
  return QStringLiteral("line %1: %2").arg(line.number).arg(message);
}

}  // namespace vernmark
