// What the preview window does with its events besides the scroll bars'
// and the buttons: the wheel over the lines and the scrolling keys become
// the preview's scroll requests, and a change of the window's size gives
// the frame of the line area the room and lays the report out again.
#pragma once

#include <QScrollBar>

#include "platform/qt_template_surface.h"
#include "reports/preview_state.h"
#include "reports/qt_report_dialog.h"

namespace vernmark {

class ReportPreview;

// From now on, for as long as the dialog lives:
// - the wheel over the canvas or the frame of the line area moves the lines
//   by line steps, as many a notch as the desktop's wheel setting says
//   (three by default), and with Shift (or a sideways turn) by characters
//   across;
// - the arrows, Page Up, Page Down, Home and End scroll as the scroll bars'
//   own steps do, wherever the focus is in the dialog (Enter and Escape keep
//   their meaning);
// - the dialog can be no smaller than it was built; when it is larger, the
//   frame grows by the difference, the scroll bars keep to the frame's right
//   and bottom edges, the buttons to the dialog's bottom, the canvas covers
//   the dialog, and the preview is laid out again for the new frame.
void FollowPreviewEvents(TemplateDialog& dialog, PreviewCanvas& canvas, ReportPreview& preview,
                         QScrollBar* vertical);

// The vertical thumb's page: the whole lines that fit in the line area.
void FollowPageStep(QScrollBar* vertical, const PreviewState& state);

// After the build: widens the dialog to show the whole report, every
// column at its full width, when the screen has the room, else gives it
// the screen's available area (where the columns that can give way are
// then narrowed to fit).
void OpenToReportWidth(TemplateDialog& dialog, const PreviewState& state);

}  // namespace vernmark
