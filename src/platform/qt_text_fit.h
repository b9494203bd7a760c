// Texts that fit. A template gives every control its place, and that place
// stays as long as the control's text fits it. A text the program puts into
// a control while it runs may need more room: a static whose text does not
// fit grows, and so does a list box whose entries are wider than the list.
// The surface grows with them. Growing stretches the band of the surface
// that the control spans: controls beside the band move out by the same
// amount, controls that share the band stretch with it. So they all keep
// their places relative to each other and nothing comes to overlap.
//
// A one-line static grows across until its text fits on one line. A static
// meant to wrap, or a one-line static that has reached the screen's edge,
// then grows down until every wrapped line shows. A list box grows across
// until its widest entry shows whole. Past the screen's edge it shows a
// horizontal scroll bar instead. Nothing shrinks back below its template's
// size, or below a size it has grown to.
#pragma once

#include <QListView>
#include <QWidget>

namespace vernmark {

// Watches the controls of a template surface. The surface is fitted when it
// is shown and when a control's text changes while it is on screen. A list
// box is fitted each time entries are added to it or changed.
void KeepTextsFitting(QWidget* surface);

// The list's entries are texts alone, all of one height (no icon, check
// box, font or size of their own): its widest entry is found from the
// widths of its texts' characters, and only the entries that could be the
// widest are measured whole. Set before the entries come; a TextList's
// entries are always so.
void DeclareTextEntries(QListView& list);

// Grows one control of a template surface, and the surface, until the
// control's text fits. The program calls it right after it sets a text.
void FitControlText(QWidget* control);

// Fits every control of the surface.
void FitTexts(QWidget* surface);

// Where coordinate x lands when the band [start, end) is stretched by extra
// pixels. It stays put before the band, moves by extra after it and is
// spread evenly within it.
int StretchedCoordinate(int x, int start, int end, int extra);

}  // namespace vernmark
