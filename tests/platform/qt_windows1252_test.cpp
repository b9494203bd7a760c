#include "platform/qt_windows1252.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include "platform/qt_windows1252_validator.h"

namespace vernmark {
namespace {

TEST(QtWindows1252, RecordBytesAndQStringsConvertBothWays) {
  std::string bytes;
  for (int byte = 1; byte < 256; ++byte) bytes += static_cast<char>(byte);
  const QString text = FromWindows1252(bytes);
  EXPECT_EQ(text.size(), 255);
  EXPECT_EQ(ToWindows1252(text), bytes);
  EXPECT_EQ(FromWindows1252("Caf\xE9 \x80"), QStringLiteral(u"Café €"));
  EXPECT_EQ(ToWindows1252(QStringLiteral(u"a☃b")), "a?b");
}

class EditFieldTest : public ::testing::Test {
 protected:
  QLineEdit* EditWith(Windows1252Validator::LetterCase letterCase) {
    edit_.setValidator(new Windows1252Validator(letterCase, &edit_));
    return &edit_;
  }
  QLineEdit edit_;
};

TEST_F(EditFieldTest, RefusesCharactersTheCodePageCannotHoldAndKeepsTheCursorInPlace) {
  QLineEdit* edit = EditWith(Windows1252Validator::LetterCase::kAsTyped);
  edit->insert(QStringLiteral("ab"));
  edit->insert(QStringLiteral(u"☃"));
  EXPECT_EQ(edit->text(), QStringLiteral("ab"));
  edit->setCursorPosition(1);
  edit->insert(QStringLiteral(u"x😀Āy"));  // pasted text keeps what fits
  EXPECT_EQ(edit->text(), QStringLiteral("axyb"));
  EXPECT_EQ(edit->cursorPosition(), 3);
  edit->insert(QStringLiteral(u"é€"));
  EXPECT_EQ(edit->text(), QStringLiteral(u"axyé€b"));
}

TEST_F(EditFieldTest, UpperCaseFieldTurnsLettersIntoCapitalsOfTheCodePage) {
  QLineEdit* edit = EditWith(Windows1252Validator::LetterCase::kUpperCase);
  edit->insert(QStringLiteral(u"secret straße µ ÿ é 1"));
  EXPECT_EQ(edit->text(), QStringLiteral(u"SECRET STRAßE µ Ÿ É 1"));
}

}  // namespace
}  // namespace vernmark
