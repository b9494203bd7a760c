#include <gtest/gtest.h>

#include "platform/qt_dialog_template_parser.h"
#include "platform/qt_menu_template_parser.h"

namespace vernmark {
namespace {

TEST(DialogTemplateParser, ReadsEveryStatement) {
  const auto dialog = ParseDialogTemplate(
      QStringLiteral("# comment\n"
                     "DIALOG SAMPLEDIALOG 50 15 167 83\n"
                     "caption \"Say \\\"Hi\\\"\"\n"
                     "CLASS \"MainDialog\"\n"
                     "MENU MAINMENU\n"
                     "FONT 10 \"Courier\"\n"
                     "STYLE caption SysMenu modalframe\n"
                     "\n"
                     "CONTROL static -1 \"Two\\nlines\" 6 3 100 16 center noprefix\n"
                     "  CONTROL edit 1003 \"\" 58 26 52 13 password uppercase group\n"
                     "CONTROL combobox 1082 \"\" 7 23 153 49 dropdownlist\n"));
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->name, QStringLiteral("SAMPLEDIALOG"));
  EXPECT_EQ(dialog->rect, QRect(50, 15, 167, 83));
  EXPECT_EQ(dialog->caption, QStringLiteral("Say \"Hi\""));
  EXPECT_EQ(dialog->className, QStringLiteral("MainDialog"));
  EXPECT_EQ(dialog->menuName, QStringLiteral("MAINMENU"));
  EXPECT_EQ(dialog->fontPoints, 10);
  EXPECT_EQ(dialog->fontFace, QStringLiteral("Courier"));
  EXPECT_EQ(dialog->styles,
            DialogStyle::kCaption | DialogStyle::kSystemMenu | DialogStyle::kModalFrame);
  ASSERT_EQ(dialog->controls.size(), 3u);
  const ControlTemplate& label = dialog->controls[0];
  EXPECT_EQ(label.kind, ControlKind::kStatic);
  EXPECT_EQ(label.id, -1);
  EXPECT_EQ(label.text, QStringLiteral("Two\nlines"));
  EXPECT_EQ(label.rect, QRect(6, 3, 100, 16));
  EXPECT_EQ(label.styles, ControlStyle::kAlignCenter | ControlStyle::kNoPrefix);
  const ControlTemplate* edit = dialog->control(1003);
  ASSERT_TRUE(edit);
  EXPECT_EQ(edit->kind, ControlKind::kEdit);
  EXPECT_EQ(edit->styles,
            ControlStyle::kPassword | ControlStyle::kUpperCase | ControlStyle::kGroupStart);
  EXPECT_EQ(dialog->control(1082)->styles, ControlStyles(ControlStyle::kDropDownListCombo));
}

TEST(DialogTemplateParser, RefusesMalformedTextWithTheLineNumber) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"CAPTION \"x\"\n", "does not start with DIALOG"},
      {"DIALOG A 1 2 3\n", "line 1"},
      {"DIALOG A 1 2 3 4\nDIALOG B 1 2 3 4\n", "line 2: a second DIALOG"},
      {"DIALOG A 1 2 3 4\nCONTROL knob 1 \"\" 1 2 3 4\n", "line 2: unknown control kind 'knob'"},
      {"DIALOG A 1 2 3 4\nCONTROL edit x \"\" 1 2 3 4\n", "line 2: control id 'x'"},
      {"DIALOG A 1 2 3 4\nCONTROL edit 1 text 1 2 3 4\n", "line 2: control text must be quoted"},
      {"DIALOG A 1 2 3 4\nCONTROL edit 1 \"\" 1 2 3\n", "line 2"},
      {"DIALOG A 1 2 3 4\nCONTROL edit 1 \"\" 1 2 3 4 shiny\n",
       "line 2: unknown control style 'shiny'"},
      {"DIALOG A 1 2 3 4\nSTYLE wobbly\n", "line 2: unknown dialog style 'wobbly'"},
      {"DIALOG A 1 2 3 4\n\nCAPTION \"open\n", "line 3: unterminated quoted text"},
      {"DIALOG A 1 2 3 4\nCAPTION \"\\q\"\n", "line 2: unknown escape \\q"},
      {"DIALOG A 1 2 3 4\nFONT big \"System\"\n", "line 2"},
      {"DIALOG A 1 2 3 4\nBUTTON 1\n", "line 2: unknown statement 'BUTTON'"},
  };
  for (const Case& c : cases) {
    QString error;
    EXPECT_FALSE(ParseDialogTemplate(QString::fromUtf8(c.text), &error)) << c.text;
    EXPECT_TRUE(error.contains(QString::fromUtf8(c.error)))
        << c.text << " gave: " << error.toStdString();
  }
}

TEST(MenuTemplateParser, ReadsNestedPopupsItemsAndSeparators) {
  const auto menu =
      ParseMenuTemplate(QStringLiteral("MENU SAMPLEMENU\n"
                                       "POPUP \"&File\"\n"
                                       "  ITEM 102 \"&New\"\n"
                                       "  SEPARATOR\n"
                                       "  POPUP \"&Recent\"\n"
                                       "    ITEM 200 \"One\"\n"
                                       "  END\n"
                                       "END\n"
                                       "POPUP \"&Help\"\n"
                                       "  ITEM 112 \"&Contents\\tF1\"\n"
                                       "END\n"));
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->name, QStringLiteral("SAMPLEMENU"));
  ASSERT_EQ(menu->popups.size(), 2u);
  const MenuItemTemplate& file = menu->popups[0];
  EXPECT_EQ(file.text, QStringLiteral("&File"));
  ASSERT_EQ(file.items.size(), 3u);
  EXPECT_EQ(file.items[0].id, 102);
  EXPECT_EQ(file.items[1].kind, MenuItemTemplate::Kind::kSeparator);
  EXPECT_EQ(file.items[2].kind, MenuItemTemplate::Kind::kPopup);
  ASSERT_EQ(file.items[2].items.size(), 1u);
  EXPECT_EQ(file.items[2].items[0].id, 200);
  EXPECT_EQ(menu->popups[1].items[0].text, QStringLiteral("&Contents\tF1"));
}

TEST(MenuTemplateParser, RefusesMalformedMenus) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"POPUP \"&File\"\nEND\n", "does not start with MENU"},
      {"MENU M\nITEM 1 \"x\"\n", "line 2: ITEM outside a POPUP"},
      {"MENU M\nPOPUP \"&File\"\nITEM one \"x\"\nEND\n", "line 3"},
      {"MENU M\nPOPUP \"&File\"\nITEM 1 \"x\"\n", "POPUP \"&File\" has no END"},
      {"MENU M\nEND\n", "line 2: END without a POPUP"},
      {"MENU M\nPOPUP \"&File\"\nBREAK\nEND\n", "line 3: unknown statement 'BREAK'"},
  };
  for (const Case& c : cases) {
    QString error;
    EXPECT_FALSE(ParseMenuTemplate(QString::fromUtf8(c.text), &error)) << c.text;
    EXPECT_TRUE(error.contains(QString::fromUtf8(c.error)))
        << c.text << " gave: " << error.toStdString();
  }
}

}  // namespace
}  // namespace vernmark
