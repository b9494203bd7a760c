// The templates of the entry dialogs: compiled in beside the program's other
// templates, and built into dialogs that hold every control the core
// addresses, as the widget it expects.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <utility>
#include <vector>

#include "editing/entity_edit.h"
#include "editing/player_editor.h"
#include "editing/selection_mode.h"
#include "editing/text_record_editor.h"
#include "platform/dialog_button_ids.h"
#include "platform/qt_dialog_builder.h"
#include "platform/qt_key_filter.h"
#include "platform/qt_program_resources.h"
#include "platform/qt_simple_combo_box.h"
#include "scoring/course_par_editor.h"
#include "scoring/score_entry_editor.h"
#include "scoring/selected_holes_editor.h"

namespace vernmark {
namespace {

using Check = bool (*)(QWidget*);
using Controls = std::vector<std::pair<int, Check>>;

bool IsLabel(QWidget* widget) {
  return qobject_cast<QLabel*>(widget);
}
bool IsEdit(QWidget* widget) {
  auto* edit = qobject_cast<QLineEdit*>(widget);
  return edit && edit->isEnabled() && !edit->isReadOnly();
}
bool IsShownPar(QWidget* widget) {
  auto* edit = qobject_cast<QLineEdit*>(widget);
  return edit && !edit->isEnabled() && edit->isReadOnly();
}
bool IsButton(QWidget* widget) {
  auto* button = qobject_cast<QPushButton*>(widget);
  return button && !button->isDefault();
}
bool IsDefaultButton(QWidget* widget) {
  auto* button = qobject_cast<QPushButton*>(widget);
  return button && button->isDefault();
}
bool IsRadio(QWidget* widget) {
  return qobject_cast<QRadioButton*>(widget);
}
bool IsCheckBox(QWidget* widget) {
  return qobject_cast<QCheckBox*>(widget);
}
bool IsSimpleCombo(QWidget* widget) {
  return qobject_cast<SimpleComboBox*>(widget);
}
bool IsChoiceList(QWidget* widget) {
  auto* combo = qobject_cast<QComboBox*>(widget);
  return combo && !combo->isEditable();
}

// count controls with consecutive ids from first.
Controls Run(int first, int count, Check check) {
  Controls controls;
  for (int id = first; id < first + count; ++id) controls.push_back({id, check});
  return controls;
}

Controls Join(std::initializer_list<Controls> parts) {
  Controls all;
  for (const Controls& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

const Controls kOkHelpCancel = {
    {kOkButton, IsDefaultButton}, {kHelpButton, IsButton}, {kCancelButton, IsButton}};

struct TemplateCase {
  const char* name;
  Controls controls;
};

std::vector<TemplateCase> Cases() {
  return {
      {SelectionModeTable(kSelectPlayers).templateName,
       {{kSelectionLabel, IsLabel},
        {kSelectionList, IsSimpleCombo},
        {kSelectionEditButton, IsDefaultButton},
        {kSelectionNewButton, IsButton},
        {kSelectionDeleteButton, IsButton},
        {kHelpButton, IsButton},
        {kCancelButton, IsButton}}},
      {SelectionModeTable(kSelectPlayerScores).templateName,
       {{kSelectionLabel, IsLabel},
        {kSelectionList, IsSimpleCombo},
        {kSelectionEditButton, IsDefaultButton},
        {kHelpButton, IsButton},
        {kCancelButton, IsButton}}},
      {EditorTemplateName(EditorDialog::kEditFlightDialog),
       Join({{{kFlightNameEdit, IsEdit}, {kFlightOtherInfoEdit, IsEdit}}, kOkHelpCancel})},
      {EditorTemplateName(EditorDialog::kEditGroupDialog), Join({{{kGroupNameEdit, IsEdit},
                                                                  {kGroupStartingHoleEdit, IsEdit},
                                                                  {kGroupTeeTimeEdit, IsEdit},
                                                                  {kGroupOtherInfoEdit, IsEdit}},
                                                                 kOkHelpCancel})},
      {EditorTemplateName(EditorDialog::kEditPlayerDialog),
       Join({{{kPlayerFirstNameEdit, IsEdit},
              {kPlayerLastNameEdit, IsEdit},
              {kPlayerHandicapEdit, IsEdit},
              {kPlayerMaleButton, IsRadio},
              {kPlayerFemaleButton, IsRadio},
              {kPlayerGroupList, IsChoiceList},
              {kPlayerFlightList, IsChoiceList}},
             kOkHelpCancel})},
      {"EDITCOURSEPARDIALOG", Join({{{kCourseNameEdit, IsEdit}, {kParTotalStatic, IsLabel}},
                                    Run(kHole1Field, kHoleCount, IsEdit),
                                    kOkHelpCancel})},
      {"EDITSELECTEDHOLESDIALOG", Join({{{kSelectedHolesCourseStatic, IsLabel}},
                                        Run(kHole1Field, kHoleCount, IsShownPar),
                                        Run(kHole1CheckBox, kHoleCount, IsCheckBox),
                                        kOkHelpCancel})},
      {EditorTemplateName(EditorDialog::kEditPlayerScoresDialog),
       Join({{{kScorePlayerNameStatic, IsLabel},
              {kPeoriaFootnoteStatic, IsLabel},
              {kScoreStatusStatic, IsLabel}},
             Run(kHole1Field, kHoleCount, IsEdit),
             Run(kHole1Label, kHoleCount, IsLabel),
             kOkHelpCancel})},
  };
}

TEST(EntryTemplates, AreCompiledIntoTheProgram) {
  const QStringList names = DialogTemplateNames();
  EXPECT_TRUE(names.contains(QStringLiteral("MAINDIALOG")));
  for (const TemplateCase& c : Cases()) {
    EXPECT_TRUE(names.contains(QString::fromLatin1(c.name))) << c.name;
  }
}

TEST(EntryTemplates, HoldEveryControlTheirDialogAddressesAsTheWidgetItExpects) {
  for (const TemplateCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    auto dialog = BuildDialog(QString::fromLatin1(c.name), nullptr);
    ASSERT_TRUE(dialog);
    for (const auto& [id, check] : c.controls) {
      QWidget* widget = ControlById(dialog.get(), id);
      ASSERT_TRUE(widget) << "no control " << id;
      EXPECT_TRUE(check(widget)) << "control " << id << " is a "
                                 << widget->metaObject()->className();
    }
  }
}

}  // namespace
}  // namespace vernmark
