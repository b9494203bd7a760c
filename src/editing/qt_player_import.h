// Import Players on screen: the desktop's file dialog for a .csv file, the
// preview box with what the import will do, and the import itself on OK.
#pragma once

#include <QString>
#include <QWidget>
#include <string>

#include "tournament/current_tournament.h"

namespace vernmark {

// The control ids of the preview box: its summary and the skipped rows
// below it. OK, Cancel and Help are 1, 2 and the program's Help id 19, so
// that F1 presses Help.
constexpr int kImportPreviewText = 1201;
constexpr int kImportPreviewRows = 1202;

// Runs the command from the main window: asks for the file, prepares the
// import, shows the preview and imports on OK (the flight and group of the
// last new player kept in remembered). True when a record was written, so
// that the caller shows the counts line again.
bool RunPlayerImport(QWidget* owner, RememberedChoices& remembered);

// The file dialog: the chosen .csv file, or an empty text after Cancel.
// It opens in the folder of the file chosen last in this run.
QString ChooseImportFile(QWidget* owner);

// The preview box (caption "Import Players") showing the preview text
// (UTF-8) with OK, Cancel and Help (F1: the import's help topic).
// True for OK; Cancel, Escape and the close box give false.
bool ConfirmPlayerImport(QWidget* owner, const std::string& preview);

}  // namespace vernmark
