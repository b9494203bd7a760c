// The dialog templates, menus, icons and help pages compiled into the
// program. Names are looked up without regard to letter case, as resource
// names always were: "MainIcon" and "MAINICON" are the same icon.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/qt_dialog_template.h"

namespace vernmark {

// Makes the compiled resources available; every loader below calls it, so
// only code that reads the resource paths itself needs it.
void InitProgramResources();

// The template of that name (file templates/<NAME>.dlg); nothing and an
// error text when it is missing or malformed.
std::optional<DialogTemplate> LoadDialogTemplate(const QString& name, QString* error = nullptr);
// The menu of that name (file templates/<NAME>.menu).
std::optional<MenuTemplate> LoadMenuTemplate(const QString& name, QString* error = nullptr);
// The names of every dialog template, in upper case.
QStringList DialogTemplateNames();

// The icon of that name (file icons/<name>.xpm, or the folder icons/<name>/
// of one PNG file per size), and its picture at the 32 pixels of a dialog's
// icon; a null pixmap or an empty icon when there is none.
QPixmap LoadIconPixmap(const QString& name);
QIcon LoadIcon(const QString& name);

// Resource folder of the help pages, for the help window.
inline constexpr const char* kHelpResourceFolder = ":/help";

}  // namespace vernmark
