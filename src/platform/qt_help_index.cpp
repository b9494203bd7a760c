/*
 * Reads the help pages of a folder into a list of topics and answers lookups by context number,
 * page address and keyword. Load lists the pages and passes each one's text to ReadHelpTopic,
 * which picks the title, context numbers and keywords out of the HTML with regular expressions.
 * The lookups then scan the topics in file name order. The topic pointers they return point into
 * the index's own list, so they must not be used after the index is gone.
 */
#include "platform/qt_help_index.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>

#include "platform/qt_program_resources.h"

namespace vernmark {
namespace {

const QString kContentsPage = QStringLiteral("contents.html");
const QString kHelpOnHelpPage = QStringLiteral("using_help.html");

// The content of <meta name="..." content="...">, empty when absent.
QString MetaContent(const QString& html, const QString& name) {
  // The name is escaped so that it matches literally. The pattern wants name before content, both
  // in double quotes; a tag with the two the other way round counts as absent.
  const QRegularExpression meta(QStringLiteral("<meta\\s+name=\"%1\"\\s+content=\"([^\"]*)\"")
                                    .arg(QRegularExpression::escape(name)),
                                QRegularExpression::CaseInsensitiveOption);
  return meta.match(html).captured(1);
}

QString Title(const QString& html) {
  const QRegularExpression title(QStringLiteral("<title>([^<]*)</title>"),
                                 QRegularExpression::CaseInsensitiveOption);
  return title.match(html).captured(1).trimmed();
}

std::vector<unsigned> Contexts(const QString& list) {
  std::vector<unsigned> contexts;
  for (const QString& part : list.split(u',', Qt::SkipEmptyParts)) {
    bool ok = false;
    // A part that is not a whole number is dropped and the rest still count: "1028, x, 1030" gives
    // 1028 and 1030.
    const unsigned context = part.trimmed().toUInt(&ok);
    if (ok) contexts.push_back(context);
  }
  return contexts;
}

QStringList Keywords(const QString& list) {
  QStringList keywords;
  for (const QString& part : list.split(u';', Qt::SkipEmptyParts)) {
    // The split drops parts of no length but keeps one made of blanks, so the trimmed text is
    // tested again: "load; ;tournament" gives two keywords.
    if (!part.trimmed().isEmpty()) keywords << part.trimmed();
  }
  return keywords;
}

QUrl PageUrl(const QString& folder, const QString& file) {
  QString path = folder;
  // The scheme brings its own colon, so a resource folder ":/help" and "contents.html" give
  // "qrc:/help/contents.html". TopicForUrl compares whole addresses and depends on this one form.
  if (path.startsWith(u':')) path.remove(0, 1);
  return QUrl(QStringLiteral("qrc") + u':' + path + u'/' + file);
}

bool LessByTitle(const HelpTopic* a, const HelpTopic* b) {
  return QString::compare(a->title, b->title, Qt::CaseInsensitive) < 0;
}

}  // namespace

HelpTopic ReadHelpTopic(const QUrl& url, const QString& html) {
  HelpTopic topic;
  topic.url = url;
  topic.title = Title(html);
  topic.contexts = Contexts(MetaContent(html, QStringLiteral("vernmark-context")));
  topic.keywords = Keywords(MetaContent(html, QStringLiteral("keywords")));
  return topic;
}

HelpIndex HelpIndex::Load(const QString& folder) {
  // Comes before the folder is listed, because the default folder lies in the program's resources.
  InitProgramResources();
  const QString source = folder.isEmpty() ? QString::fromLatin1(kHelpResourceFolder) : folder;
  HelpIndex index;
  index.contentsUrl_ = PageUrl(source, kContentsPage);
  index.helpOnHelpUrl_ = PageUrl(source, kHelpOnHelpPage);
  // Sorting by name fixes the order of the topics, and so which page wins when two name the same
  // context number. A missing folder gives no files and an index without topics, though its two
  // page addresses are set.
  const QStringList files =
      QDir(source).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
  for (const QString& file : files) {
    QFile page(source + u'/' + file);
    // A page that cannot be opened is left out; the others still load.
    if (!page.open(QIODevice::ReadOnly)) continue;
    index.topics_.push_back(
        ReadHelpTopic(PageUrl(source, file), QString::fromUtf8(page.readAll())));
  }
  return index;
}

const HelpTopic* HelpIndex::TopicForContext(unsigned context) const {
  for (const HelpTopic& topic : topics_) {
    if (std::find(topic.contexts.begin(), topic.contexts.end(), context) != topic.contexts.end())
      return &topic;
  }
  return nullptr;
}

const HelpTopic* HelpIndex::TopicForUrl(const QUrl& url) const {
  // The topics are stored without a fragment, so a link to "page.html#part" finds the topic of
  // "page.html".
  const QUrl wanted = url.adjusted(QUrl::RemoveFragment);
  for (const HelpTopic& topic : topics_) {
    if (topic.url == wanted) return &topic;
  }
  return nullptr;
}

QStringList HelpIndex::Keywords() const {
  QStringList keywords;
  for (const HelpTopic& topic : topics_) {
    for (const QString& keyword : topic.keywords) {
      // The first spelling met is kept: with "Load" on one page and "load" on a later one, the
      // list shows "Load".
      const bool known = std::any_of(keywords.begin(), keywords.end(), [&](const QString& k) {
        return QString::compare(k, keyword, Qt::CaseInsensitive) == 0;
      });
      if (!known) keywords << keyword;
    }
  }
  std::sort(keywords.begin(), keywords.end(), [](const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
  });
  return keywords;
}

std::vector<const HelpTopic*> HelpIndex::TopicsForKeyword(const QString& keyword) const {
  std::vector<const HelpTopic*> found;
  for (const HelpTopic& topic : topics_) {
    // Compares whole keywords, not beginnings: "load" does not find a topic that carries "loading"
    // alone.
    if (topic.keywords.contains(keyword, Qt::CaseInsensitive)) found.push_back(&topic);
  }
  std::sort(found.begin(), found.end(), LessByTitle);
  return found;
}

}  // namespace vernmark
