// The validator of every edit field: a field takes only characters that a
// Windows-1252 record text can hold, and an upper-case field turns letters
// into capitals as the code page knows them.
#pragma once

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
  State validate(QString& input, int& position) const override;

  LetterCase letterCase() const { return letterCase_; }

 private:
  LetterCase letterCase_;
};

}  // namespace vernmark
