#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <set>

#include "platform/qt_host.h"
#include "platform/qt_program_resources.h"

namespace vernmark {
namespace {

// The help context numbers that the program's dialogs ask for.
const unsigned kContexts[] = {1001, 1002, 1011, 1012, 1013, 1014, 1015, 1016, 1017,
                              1018, 1019, 1020, 1021, 1022, 1028, 1029, 1030, 1031,
                              1035, 1039, 1040, 1045, 1046, 1136, 1137, 1138};

QString PageText(const QUrl& url) {
  QFile page(QStringLiteral(":") + url.path());
  return page.open(QIODevice::ReadOnly) ? QString::fromUtf8(page.readAll()) : QString();
}

QStringList LinksOf(const QString& html) {
  QStringList links;
  const QRegularExpression href(QStringLiteral("href=\"([^\"#]+)"));
  for (auto match = href.globalMatch(html); match.hasNext();) links << match.next().captured(1);
  return links;
}

TEST(HelpIndex, EveryContextNumberHasItsOwnTopic) {
  const HelpIndex index = HelpIndex::Load();
  std::set<QUrl> pages;
  for (unsigned context : kContexts) {
    SCOPED_TRACE(context);
    const HelpTopic* topic = index.TopicForContext(context);
    ASSERT_TRUE(topic);
    EXPECT_FALSE(topic->title.isEmpty());
    EXPECT_FALSE(topic->keywords.isEmpty());
    EXPECT_TRUE(pages.insert(topic->url).second) << "shares its page";
  }
  EXPECT_EQ(index.TopicForContext(1003), nullptr);
}

TEST(HelpIndex, ContentsLeadToEveryTopicAndNoLinkIsBroken) {
  const HelpIndex index = HelpIndex::Load();
  const QStringList fromContents = LinksOf(PageText(index.contentsUrl()));
  for (const HelpTopic& topic : index.topics()) {
    const QString file = topic.url.fileName();
    SCOPED_TRACE(file.toStdString());
    if (topic.url != index.contentsUrl() && topic.url != index.helpOnHelpUrl()) {
      EXPECT_TRUE(fromContents.contains(file));
    }
    for (const QString& link : LinksOf(PageText(topic.url))) {
      EXPECT_TRUE(index.TopicForUrl(topic.url.resolved(QUrl(link))))
          << "broken link " << link.toStdString();
    }
  }
}

class HelpWindowTest : public ::testing::Test {
 protected:
  HelpWindow* Window() {
    HelpWindow* window = host_.helpWindow();
    EXPECT_TRUE(window && window->isVisible());
    return window;
  }
  QtHost host_;
};

TEST_F(HelpWindowTest, OpensTheContentsAContextsTopicAndHelpOnHelp) {
  host_.Help(nullptr, HelpCommand::kContext, 1028);
  EXPECT_EQ(Window()->currentTitle(), QStringLiteral("Load Tournament"));
  host_.Help(nullptr, HelpCommand::kContents, 0);
  EXPECT_EQ(Window()->currentTitle(), QStringLiteral("Vernmark Help Contents"));
  host_.Help(nullptr, HelpCommand::kHelpOnHelp, 0);
  EXPECT_EQ(Window()->currentTitle(), QStringLiteral("How to Use Help"));
  host_.Help(nullptr, HelpCommand::kContext, 4242);  // no such topic
  EXPECT_EQ(Window()->currentTitle(), QStringLiteral("Vernmark Help Contents"));
  EXPECT_FALSE(Window()->searchPanel()->isVisible());
}

TEST_F(HelpWindowTest, SearchFindsTopicsByKeywordAndGoesToOne) {
  host_.Help(nullptr, HelpCommand::kSearch, 0);
  HelpSearchPanel* search = Window()->searchPanel();
  ASSERT_TRUE(search->isVisible());
  EXPECT_TRUE(search->wordField()->text().isEmpty());
  QTest::keyClicks(search->wordField(), QStringLiteral("PASS"));
  ASSERT_TRUE(search->keywordList()->currentItem());
  EXPECT_EQ(search->keywordList()->currentItem()->text(), QStringLiteral("password"));
  QTest::keyClick(search->wordField(), Qt::Key_Return);
  QStringList titles;
  for (int row = 0; row < search->topicList()->count(); ++row)
    titles << search->topicList()->item(row)->text();
  EXPECT_EQ(titles,
            (QStringList{QStringLiteral("Edit Password"), QStringLiteral("Vernmark Password")}));
  search->topicList()->setCurrentRow(1);
  emit search->topicList()->itemActivated(search->topicList()->currentItem());
  EXPECT_EQ(Window()->currentTitle(), QStringLiteral("Vernmark Password"));
}

TEST_F(HelpWindowTest, QuitClosesTheWindowAndTheNextRequestOpensItAgain) {
  host_.Help(nullptr, HelpCommand::kContents, 0);
  ASSERT_TRUE(Window());
  host_.Help(nullptr, HelpCommand::kQuit, 0);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(host_.helpWindow(), nullptr);
  host_.Help(nullptr, HelpCommand::kQuit, 0);  // nothing open: nothing happens
  host_.Help(nullptr, HelpCommand::kContext, 1017);
  EXPECT_EQ(Window()->currentTitle(), QStringLiteral("Edit Password"));
}

}  // namespace
}  // namespace vernmark
