// The page choices of a queue as CUPS options: media names read back into
// paper sizes, and a page layout kept and applied again.
#include "printing/qt_page_options.h"

#include <gtest/gtest.h>

#include <QPrinter>

namespace vernmark {
namespace {

// Only ids are compared in the table, so a custom size has to be matched to a standard paper: 612
// x 792 points at 72 to the inch is 8.5 x 11 inches, hence Letter.
TEST(PageSizeOfMedia, ReadsQtsAndPwgsNamesAndCustomSizes) {
  struct Case {
    const char* media;
    QPageSize::PageSizeId size;
  };
  const Case cases[] = {
      {"A4", QPageSize::A4},
      {"letter", QPageSize::Letter},
      {"iso_a4_210x297mm", QPageSize::A4},
      {"na_letter_8.5x11in", QPageSize::Letter},
      {"na_legal_8.5x14in", QPageSize::Legal},
      {"Custom.612x792", QPageSize::Letter},  // points
      {"A5,tray1", QPageSize::A5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.media);
    const std::optional<QPageSize> size = PageSizeOfMedia(c.media);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->id(), c.size);
  }
  // An id would not prove the dimensions of a custom paper, so the size itself is compared in
  // millimetres.
  const std::optional<QPageSize> custom = PageSizeOfMedia("Custom.200x300mm");
  ASSERT_TRUE(custom);
  EXPECT_EQ(custom->size(QPageSize::Millimeter), QSizeF(200, 300));
  // Each of these gives an empty optional, not a default paper. "tray1" is passed over after "A5,"
  // above, but alone it names no size.
  for (const char* unreadable : {"", "tray1", "Custom.x300mm", "iso_a4"})
    EXPECT_FALSE(PageSizeOfMedia(unreadable)) << unreadable;
}

TEST(PageLayoutOptions, KeepPaperOrientationAndChangedMarginsThatApplyAgain) {
  QPrinter chosen(QPrinter::HighResolution);
  chosen.setOutputFormat(QPrinter::PdfFormat);
  // Taken before any change, this layout is the baseline for the margins and for the untouched
  // printer at the end.
  const QPageLayout before = chosen.pageLayout();
  chosen.setPageSize(QPageSize(QPageSize::Letter));
  chosen.setPageOrientation(QPageLayout::Landscape);
  // Comparing a layout with itself leaves out the margins as unchanged, while paper and
  // orientation are still written; 4 is landscape in IPP.
  EXPECT_EQ(PageLayoutOptions(chosen.pageLayout(), chosen.pageLayout()),
            (QueueOptions{{"media", "Letter"}, {"orientation-requested", "4"}}));

  // QMarginsF takes left, top, right, bottom, so 18 has to come back as page-top and 72 as
  // page-bottom.
  chosen.setPageMargins(QMarginsF(36, 18, 36, 72), QPageLayout::Point);
  const QueueOptions options = PageLayoutOptions(chosen.pageLayout(), before);
  EXPECT_EQ(options, (QueueOptions{{"media", "Letter"},
                                   {"orientation-requested", "4"},
                                   {"page-left", "36"},
                                   {"page-top", "18"},
                                   {"page-right", "36"},
                                   {"page-bottom", "72"}}));

  // A new printer shares nothing with the chosen one, so an equivalent layout can only come from
  // the options.
  QPrinter later(QPrinter::HighResolution);
  later.setOutputFormat(QPrinter::PdfFormat);
  ApplyPageOptions(later, options);
  EXPECT_TRUE(later.pageLayout().isEquivalentTo(chosen.pageLayout()));

  QPrinter untouched(QPrinter::HighResolution);
  untouched.setOutputFormat(QPrinter::PdfFormat);
  ApplyPageOptions(untouched, {{"media", "tray1"}, {"orientation-requested", "7"}});
  EXPECT_TRUE(untouched.pageLayout().isEquivalentTo(before));
}

}  // namespace
}  // namespace vernmark
