// The page choices of a printer as CUPS keeps them among a queue's options:
// "media" (the paper size's name: "A4", "Letter", "iso_a4_210x297mm",
// "Custom.200x300mm"), "orientation-requested" ("3" portrait, "4"
// landscape, "5" and "6" their reverse forms) and the margins "page-left",
// "page-right", "page-top", "page-bottom" in points.
#pragma once

#include <QPageLayout>
#include <QPrinter>
#include <optional>
#include <string>

#include "printing/cups_queues.h"

namespace vernmark {

// The paper size a media name gives; none for a name it cannot read.
std::optional<QPageSize> PageSizeOfMedia(const std::string& media);

// The options that keep a page layout: paper size and orientation, and the
// margins only when they differ from those of before.
QueueOptions PageLayoutOptions(const QPageLayout& layout, const QPageLayout& before);

// The options a job is sent with: its paper size and its orientation.
QueueOptions JobPageOptions(const QPageLayout& layout);

// Applies the page choices among the options to the printer; a choice it
// cannot read leaves the printer's own.
void ApplyPageOptions(QPrinter& printer, const QueueOptions& options);

}  // namespace vernmark
