/*
 * Turns the tree of a menu template into Qt menus and finds their actions again by id. AddItems
 * calls itself for each popup inside a popup, and stores on each command's action the id that it
 * will report when triggered. MenuActionById walks the finished menus in the same order and reads
 * that stored id back.
 */
#include "platform/qt_menu_builder.h"

#include <QMenu>

namespace vernmark {
namespace {

constexpr const char* kMenuIdProperty = "vernmarkMenuId";

void AddItems(QMenu* menu, const std::vector<MenuItemTemplate>& items,
              const std::function<void(int)>& command) {
  for (const MenuItemTemplate& item : items) {
    switch (item.kind) {
      case MenuItemTemplate::Kind::kSeparator:
        menu->addSeparator();
        break;
      case MenuItemTemplate::Kind::kPopup:
        AddItems(menu->addMenu(item.text), item.items, command);
        break;
      case MenuItemTemplate::Kind::kCommand: {
        QAction* action = menu->addAction(item.text);
        action->setProperty(kMenuIdProperty, item.id);
        const int id = item.id;
        // Captures copies of the callback and the id, because both references end with the
        // building while the menu lives on. With the action as context, the connection ends with
        // it.
        QObject::connect(action, &QAction::triggered, action, [command, id] { command(id); });
        break;
      }
    }
  }
}

QAction* FindAction(const QList<QAction*>& actions, int id) {
  for (QAction* action : actions) {
    // Popups and separators carry no id and compare as kNoControlId. The search goes depth first,
    // so of two items with the same id the earlier one is found.
    if (MenuItemId(action) == id) return action;
    if (QMenu* submenu = action->menu()) {
      if (QAction* found = FindAction(submenu->actions(), id)) return found;
    }
  }
  return nullptr;
}

}  // namespace

QMenuBar* BuildMenuBar(const MenuTemplate& menu, QWidget* parent,
                       std::function<void(int)> command) {
  auto* bar = new QMenuBar(parent);
  bar->setObjectName(menu.name);
  for (const MenuItemTemplate& popup : menu.popups)
    AddItems(bar->addMenu(popup.text), popup.items, command);
  return bar;
}

QAction* MenuActionById(const QMenuBar* bar, int id) {
  return bar ? FindAction(bar->actions(), id) : nullptr;
}

int MenuItemId(const QAction* action) {
  const QVariant id = action ? action->property(kMenuIdProperty) : QVariant();
  // A property that was not set is invalid, which keeps an item with id 0 apart from one with no
  // id.
  return id.isValid() ? id.toInt() : kNoControlId;
}

}  // namespace vernmark
