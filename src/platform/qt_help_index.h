// The topics of the program's help: HTML pages in the resources, each
// naming in its head the help context numbers that lead to it and the
// keywords under which the search finds it:
//   <title>Load Tournament</title>
//   <meta name="vernmark-context" content="1028">
//   <meta name="keywords" content="load; tournament; saved tournaments">
// Several context numbers are separated by commas, keywords by semicolons.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <vector>

namespace vernmark {

struct HelpTopic {
  QUrl url;  // qrc:/help/<file>
  QString title;
  std::vector<unsigned> contexts;
  QStringList keywords;
};

class HelpIndex {
 public:
  // Reads every .html page of the folder (by default the program's help).
  static HelpIndex Load(const QString& folder = QString());

  const std::vector<HelpTopic>& topics() const { return topics_; }
  // The topic of a context number, or nullptr when no page names it.
  const HelpTopic* TopicForContext(unsigned context) const;
  const HelpTopic* TopicForUrl(const QUrl& url) const;
  // Every keyword once, in alphabetical order without regard to case.
  QStringList Keywords() const;
  // The topics that carry a keyword (compared without regard to case), in
  // title order.
  std::vector<const HelpTopic*> TopicsForKeyword(const QString& keyword) const;

  QUrl contentsUrl() const { return contentsUrl_; }
  QUrl helpOnHelpUrl() const { return helpOnHelpUrl_; }

 private:
  std::vector<HelpTopic> topics_;
  QUrl contentsUrl_;
  QUrl helpOnHelpUrl_;
};

// Reads the title, context numbers and keywords of one page.
HelpTopic ReadHelpTopic(const QUrl& url, const QString& html);

}  // namespace vernmark
