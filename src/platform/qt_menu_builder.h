// Turns a menu template into a menu bar whose items are addressed by id.
#pragma once

#include <QAction>
#include <QMenuBar>
#include <functional>

#include "platform/qt_dialog_template.h"

namespace vernmark {

// Builds the bar with one drop-down menu per popup. Choosing an item (or
// triggering its action) calls command with the item's id. An item text's
// part after "\t" shows right-aligned as its accelerator text; it binds no
// key (the keys are the key filter's and the window's own).
QMenuBar* BuildMenuBar(const MenuTemplate& menu, QWidget* parent, std::function<void(int)> command);

// The action of the item with that id, in any drop-down menu of the bar.
QAction* MenuActionById(const QMenuBar* bar, int id);
// The id of an item's action, or kNoControlId for one that has none.
int MenuItemId(const QAction* action);

}  // namespace vernmark
