// The search of the help window: the user types a word or picks one from
// the list of keywords, shows the topics that carry it and goes to one.
#pragma once

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QUrl>
#include <QWidget>

#include "platform/qt_help_index.h"

namespace vernmark {

class HelpSearchPanel : public QWidget {
  Q_OBJECT

 public:
  HelpSearchPanel(const HelpIndex& index, QWidget* parent = nullptr);

  // Puts the word into the search field and selects the first keyword that
  // begins with it.
  void Start(const QString& word);

  QLineEdit* wordField() const { return word_; }
  QListWidget* keywordList() const { return keywords_; }
  QListWidget* topicList() const { return topics_; }

 signals:
  void TopicChosen(const QUrl& url);

 private:
  void SelectFirstKeywordStartingWith(const QString& word);
  void ShowTopicsOfSelectedKeyword();
  void GoToSelectedTopic();

  const HelpIndex& index_;
  QLineEdit* word_;
  QListWidget* keywords_;
  QPushButton* showTopics_;
  QListWidget* topics_;
  QPushButton* goTo_;
};

}  // namespace vernmark
