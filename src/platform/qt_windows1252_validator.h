// The validator of every edit field: a field takes only characters that a
// Windows-1252 record text can hold, and an upper-case field turns letters
// into capitals as the code page knows them. A character it leaves out is
// named at once in a small notice under the field, so that nothing the
// user typed or pasted vanishes unseen.
#pragma once

#include <QLabel>
#include <QString>
#include <QStringList>
#include <QValidator>

namespace vernmark {

class Windows1252Validator : public QValidator {
  Q_OBJECT

 public:
  enum class LetterCase { kAsTyped, kUpperCase };

  explicit Windows1252Validator(LetterCase letterCase, QObject* parent = nullptr);

  // Drops every character the code page cannot hold (a typed one or one in
  // pasted text) and keeps the cursor at its place among the rest; in an
  // upper-case field also turns letters into capitals. Always Acceptable.
  // When it drops something from its field while the field is on screen,
  // it shows the field's notice naming what was left out.
  State validate(QString& input, int& position) const override;

  LetterCase letterCase() const { return letterCase_; }

 private:
  LetterCase letterCase_;
};

// The notice's text for the characters left out, in the order met:
// "\"ř\" cannot be kept (not in the Windows character set)." A password
// field names no character.
QString LeftOutNoticeText(const QStringList& characters, bool passwordField);

// The notice under a field while it shows, else nullptr. It goes when the
// field loses the focus or is hidden, or after a few seconds.
QLabel* VisibleLeftOutNotice(const QWidget* field);

}  // namespace vernmark
