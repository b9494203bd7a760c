// Alt and a letter reach one control or one menu item only: no two controls
// of a dialog template, no two titles of the menu bar and no two items of
// one drop-down menu mark the same letter.
#include <gtest/gtest.h>

#include <QChar>
#include <QString>
#include <map>

#include "platform/qt_program_resources.h"

namespace vernmark {
namespace {

// The letter that "&" marks, in small letters; none for a text without one
// ("&&" is an ampersand).
QChar MnemonicLetter(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] != QLatin1Char('&')) return text[i + 1].toLower();
    ++i;
  }
  return {};
}

// The one pair that shares its letter on purpose: each scoring method's
// button is marked with a letter of its own name, and "Par/&Bogey" keeps the
// B of Bogey beside "Sta&bleford". Alt+B moves the focus between the two and
// the space bar chooses.
bool SharesOnPurpose(const QString& first, const QString& second) {
  const QString stableford = QStringLiteral("Sta&bleford");
  const QString parBogey = QStringLiteral("Par/&Bogey");
  return (first == stableford && second == parBogey) || (first == parBogey && second == stableford);
}

// Fails naming the two texts that share a letter.
template <typename Texts>
void ExpectEachLetterOnce(const Texts& texts) {
  std::map<QChar, QString> seen;
  for (const QString& text : texts) {
    const QChar letter = MnemonicLetter(text);
    if (letter.isNull()) continue;
    const auto found = seen.find(letter);
    if (found != seen.end() && SharesOnPurpose(found->second, text)) continue;
    const auto [where, inserted] = seen.emplace(letter, text);
    EXPECT_TRUE(inserted) << '"' << where->second.toStdString() << "\" and \"" << text.toStdString()
                          << "\" share " << QString(letter).toStdString();
  }
}

TEST(Mnemonics, NoTwoControlsOfADialogTemplateShareALetter) {
  EXPECT_EQ(MnemonicLetter(QStringLiteral("Li&ve Results...")), QLatin1Char('v'));
  EXPECT_TRUE(MnemonicLetter(QStringLiteral("Fish && Chips")).isNull());
  for (const QString& name : DialogTemplateNames()) {
    SCOPED_TRACE(name.toStdString());
    const auto dialog = LoadDialogTemplate(name);
    ASSERT_TRUE(dialog);
    QStringList texts;
    for (const ControlTemplate& control : dialog->controls) {
      if (control.kind != ControlKind::kIcon) texts << control.text;
    }
    ExpectEachLetterOnce(texts);
  }
}

TEST(Mnemonics, NoTwoMenuTitlesAndNoTwoItemsOfOneMenuShareALetter) {
  const auto menu = LoadMenuTemplate(QStringLiteral("MAINMENU"));
  ASSERT_TRUE(menu);
  // The menu bar's titles share the main window with its controls.
  const auto form = LoadDialogTemplate(QStringLiteral("MAINDIALOG"));
  ASSERT_TRUE(form);
  QStringList titles;
  for (const ControlTemplate& control : form->controls) titles << control.text;
  for (const MenuItemTemplate& popup : menu->popups) {
    titles << popup.text;
    SCOPED_TRACE(popup.text.toStdString());
    QStringList items;
    for (const MenuItemTemplate& item : popup.items) items << item.text;
    ExpectEachLetterOnce(items);
  }
  ExpectEachLetterOnce(titles);
}

}  // namespace
}  // namespace vernmark
