#include "platform/qt_host.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTest>
#include <vector>

#include "support/modal_helper.h"

namespace vernmark {
namespace {

using testing::AnswerNextMessageBox;
using testing::ShownBox;

struct StyleCase {
  unsigned style;
  QMessageBox::Icon icon;
  std::vector<int> results;  // the buttons, in their results
};

const StyleCase kStyles[] = {
    {0x10, QMessageBox::Critical, {kIdOk}},
    {0x40, QMessageBox::Information, {kIdOk}},
    {0x41, QMessageBox::Information, {kIdOk, kIdCancel}},
    {0x24, QMessageBox::Question, {kIdYes, kIdNo}},
    {0x23, QMessageBox::Question, {kIdYes, kIdNo, kIdCancel}},
};

QMessageBox::StandardButtons ButtonsOf(const std::vector<int>& results) {
  QMessageBox::StandardButtons buttons;
  for (int result : results) buttons |= testing::ButtonOfResult(result);
  return buttons;
}

TEST(QtHostMessageBox, EachStyleShowsItsIconAndButtonsAndEachButtonGivesItsResult) {
  QtHost host;
  QWidget owner;
  owner.show();
  for (const StyleCase& c : kStyles) {
    for (int result : c.results) {
      SCOPED_TRACE(::testing::Message() << "style " << c.style << " result " << result);
      ShownBox shown;
      AnswerNextMessageBox(result, &shown);
      EXPECT_EQ(host.MessageBox(HandleOf(&owner), "text", "caption", c.style), result);
      EXPECT_EQ(shown.icon, c.icon);
      EXPECT_EQ(shown.buttons, ButtonsOf(c.results));
      EXPECT_EQ(shown.defaultButton, testing::ButtonOfResult(c.results.front()));
      EXPECT_EQ(shown.owner, &owner);
      EXPECT_EQ(shown.modality, Qt::WindowModal);
    }
  }
}

TEST(QtHostMessageBox, EscapeGivesCancelOrNoOrOk) {
  const std::pair<unsigned, int> cases[] = {
      {0x23, kIdCancel}, {0x41, kIdCancel}, {0x24, kIdNo}, {0x10, kIdOk}};
  QtHost host;
  for (const auto& [style, result] : cases) {
    SCOPED_TRACE(style);
    testing::OnNextModal([](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_EQ(host.MessageBox(nullptr, "text", "caption", style), result);
  }
}

TEST(QtHostMessageBox, ShowsWindows1252TextAndCaptionAsTypedWithoutAnOwner) {
  QtHost host;
  ShownBox shown;
  AnswerNextMessageBox(kIdOk, &shown);
  host.MessageBox(nullptr, "Changes to \"<2> Caf\xE9 \x80\" have been saved.", "Save Tournament",
                  0x40);
  EXPECT_EQ(shown.text, QStringLiteral(u"Changes to \"<2> Café €\" have been saved."));
  EXPECT_EQ(shown.textFormat, Qt::PlainText);
  EXPECT_EQ(shown.caption, QStringLiteral("Save Tournament"));
  EXPECT_EQ(shown.owner, nullptr);
  EXPECT_EQ(shown.modality, Qt::ApplicationModal);
}

Qt::CursorShape OverrideShape() {
  const QCursor* cursor = QGuiApplication::overrideCursor();
  return cursor ? cursor->shape() : Qt::BlankCursor;  // blank: no override
}

TEST(QtHostWaitCursor, PairsNestAndTheLastEndRestoresTheNormalCursor) {
  QtHost host;
  EXPECT_EQ(OverrideShape(), Qt::BlankCursor);
  const CursorToken outer = host.BeginWaitCursor();
  EXPECT_EQ(OverrideShape(), Qt::WaitCursor);
  const CursorToken inner = host.BeginWaitCursor();
  host.EndWaitCursor(inner);
  EXPECT_EQ(OverrideShape(), Qt::WaitCursor);  // the outer operation still runs
  host.EndWaitCursor(outer);
  EXPECT_EQ(OverrideShape(), Qt::BlankCursor);

  const CursorToken first = host.BeginWaitCursor();
  host.BeginWaitCursor();  // left open by an inner operation
  host.EndWaitCursor(first);
  EXPECT_EQ(OverrideShape(), Qt::BlankCursor);
}

TEST(QtHostWaitCursor, AMessageBoxUnderTheWaitCursorShowsTheNormalPointer) {
  QtHost host;
  ShownBox shown;
  AnswerNextMessageBox(kIdOk, &shown);
  host.MessageBox(nullptr, "no wait", "caption", 0x40);
  EXPECT_FALSE(shown.overrideCursor);  // nothing pushed without a wait cursor

  const CursorToken token = host.BeginWaitCursor();
  AnswerNextMessageBox(kIdOk, &shown);
  host.MessageBox(nullptr, "under wait", "caption", 0x40);
  EXPECT_TRUE(shown.overrideCursor);
  EXPECT_EQ(shown.cursorShape, Qt::ArrowCursor);
  EXPECT_EQ(OverrideShape(), Qt::WaitCursor);  // and back to waiting after it
  host.EndWaitCursor(token);
  EXPECT_EQ(OverrideShape(), Qt::BlankCursor);
}

}  // namespace
}  // namespace vernmark
