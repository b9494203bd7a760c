// A dialog template held as data: the dialog's frame and every control with
// its id, kind, text, place and styles. Places and sizes are dialog units
// (a quarter of the dialog font's average character width across, an eighth
// of its height down). Templates are read from the program's resources
// (qt_template_resources.h) and turned into widgets by qt_dialog_builder.h.
#pragma once

#include <QFlags>
#include <QRect>
#include <QString>
#include <vector>

namespace vernmark {

// The id of a control that nothing addresses (labels, frames).
constexpr int kNoControlId = -1;

enum class ControlKind {
  kStatic,         // text label
  kFrame,          // black rectangle that a dialog draws inside
  kIcon,           // icon named by the control's text
  kEdit,           // one-line edit field
  kPushButton,     // push button
  kDefaultButton,  // the default push button, pressed by Enter
  kGroupBox,       // frame with an optional title
  kAutoRadio,      // radio button that checks itself
  kAutoCheckBox,   // check box that toggles itself
  kListBox,        // list of entries
  kComboBox,       // list with an edit field or a drop-down button
  kHorizontalScrollBar,
  kVerticalScrollBar,
};

enum class ControlStyle : unsigned {
  kNone = 0,
  kGroupStart = 1u << 0,  // starts a group: the radio buttons up to the next
                          // group start form one group
  kDisabled = 1u << 1,
  kAlignLeft = 1u << 2,  // static text alignment (left is the default)
  kAlignCenter = 1u << 3,
  kAlignRight = 1u << 4,
  kNoPrefix = 1u << 5,  // static text: "&" is an ordinary character
  kBorder = 1u << 6,
  kVerticalScroll = 1u << 7,
  kHorizontalScroll = 1u << 8,  // edit: scrolls horizontally as the text grows
  kUpperCase = 1u << 9,         // edit: typed letters become capitals
  kPassword = 1u << 10,         // edit: typed characters are hidden
  kReadOnly = 1u << 11,
  kNotify = 1u << 12,             // list: reports clicks and double clicks
  kMultipleSelection = 1u << 13,  // list: every click toggles an entry
  kSorted = 1u << 14,             // list or combo box sorts its entries itself
  kSimpleCombo = 1u << 15,        // combo: list always shown under an edit
  kDropDownCombo = 1u << 16,      // combo: edit with a drop-down list
  kDropDownListCombo = 1u << 17,  // combo: choice only, no typing
};
Q_DECLARE_FLAGS(ControlStyles, ControlStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(ControlStyles)

enum class DialogStyle : unsigned {
  kNone = 0,
  kPopup = 1u << 0,
  kCaption = 1u << 1,     // caption bar
  kSystemMenu = 1u << 2,  // system menu and close box
  kMinimizeBox = 1u << 3,
  kMaximizeBox = 1u << 4,
  kSizingBorder = 1u << 5,
  kModalFrame = 1u << 6,
};
Q_DECLARE_FLAGS(DialogStyles, DialogStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(DialogStyles)

struct ControlTemplate {
  ControlKind kind = ControlKind::kStatic;
  int id = kNoControlId;
  QString text;  // label text; for an icon, the icon's name
  QRect rect;    // dialog units
  ControlStyles styles;
};

struct DialogTemplate {
  QString name;
  QRect rect;  // place (relative to the owner) and client size, dialog units
  QString caption;
  QString className;
  QString menuName;
  int fontPoints = 8;
  QString fontFace = QStringLiteral("System");
  DialogStyles styles;
  std::vector<ControlTemplate> controls;

  // The first control with this id, or nullptr.
  const ControlTemplate* control(int id) const {
    for (const ControlTemplate& candidate : controls) {
      if (candidate.id == id) return &candidate;
    }
    return nullptr;
  }
};

struct MenuItemTemplate {
  enum class Kind { kCommand, kSeparator, kPopup };
  Kind kind = Kind::kCommand;
  int id = kNoControlId;
  QString text;                         // "\t" separates the accelerator text
  std::vector<MenuItemTemplate> items;  // of a popup
};

struct MenuTemplate {
  QString name;
  std::vector<MenuItemTemplate> popups;
};

}  // namespace vernmark
