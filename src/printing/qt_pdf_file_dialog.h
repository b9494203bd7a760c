// The question where "PDF File" writes a report: the desktop's save dialog.
#pragma once

#include <QString>
#include <QWidget>

namespace vernmark {

// Asks for the PDF file, proposing the file name in the user's documents
// folder (the home folder where there is none); the chosen path, or empty
// when the user cancelled.
QString AskPdfFileName(QWidget* owner, const QString& proposedName);

}  // namespace vernmark
