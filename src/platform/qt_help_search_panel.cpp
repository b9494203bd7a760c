/*
 * Leads the user from a word to a help page in three steps. Typing moves the selection in the
 * keyword list, showing fills the topic list from the index for the selected keyword, and going
 * emits TopicChosen with the address kept on the chosen line. The keywords are read from the index
 * once, at construction, and the index is held by reference, so it must outlive the panel.
 */
#include "platform/qt_help_search_panel.h"

#include <QLabel>
#include <QVBoxLayout>

namespace vernmark {
namespace {

constexpr int kUrlRole = Qt::UserRole;

QLabel* LabelFor(const QString& text, QWidget* buddy, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  // The buddy is what makes the label's "&" letter move the focus to that field.
  label->setBuddy(buddy);
  label->setWordWrap(true);
  return label;
}

}  // namespace

HelpSearchPanel::HelpSearchPanel(const HelpIndex& index, QWidget* parent)
    : QWidget(parent),
      index_(index),
      word_(new QLineEdit(this)),
      keywords_(new QListWidget(this)),
      showTopics_(new QPushButton(tr("&Show Topics"), this)),
      topics_(new QListWidget(this)),
      goTo_(new QPushButton(tr("&Go To"), this)) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(LabelFor(tr("&Type a word, or select one from the list."), word_, this));
  layout->addWidget(word_);
  layout->addWidget(keywords_, 2);
  layout->addWidget(showTopics_);
  layout->addWidget(LabelFor(tr("Select a &topic, then choose Go To."), topics_, this));
  layout->addWidget(topics_, 1);
  layout->addWidget(goTo_);
  keywords_->addItems(index_.Keywords());

  connect(word_, &QLineEdit::textChanged, this, &HelpSearchPanel::SelectFirstKeywordStartingWith);
  connect(word_, &QLineEdit::returnPressed, this, &HelpSearchPanel::ShowTopicsOfSelectedKeyword);
  connect(keywords_, &QListWidget::itemActivated, this,
          &HelpSearchPanel::ShowTopicsOfSelectedKeyword);
  connect(showTopics_, &QPushButton::clicked, this, &HelpSearchPanel::ShowTopicsOfSelectedKeyword);
  connect(topics_, &QListWidget::itemActivated, this, &HelpSearchPanel::GoToSelectedTopic);
  connect(goTo_, &QPushButton::clicked, this, &HelpSearchPanel::GoToSelectedTopic);
}

void HelpSearchPanel::Start(const QString& word) {
  word_->setText(word);
  topics_->clear();
  // Called directly as well, because setText emits textChanged just when the text differs:
  // starting twice with the same word would otherwise leave an old selection standing.
  SelectFirstKeywordStartingWith(word);
  word_->setFocus();
}

void HelpSearchPanel::SelectFirstKeywordStartingWith(const QString& word) {
  for (int row = 0; row < keywords_->count(); ++row) {
    QListWidgetItem* item = keywords_->item(row);
    // An empty word is the beginning of every keyword, so it selects the first line.
    if (item->text().startsWith(word.trimmed(), Qt::CaseInsensitive)) {
      keywords_->setCurrentItem(item);
      keywords_->scrollToItem(item, QAbstractItemView::PositionAtTop);
      return;
    }
  }
  // With no match nothing stays current, so showing topics then leaves the topic list empty
  // instead of using an earlier keyword.
  keywords_->setCurrentItem(nullptr);
}

void HelpSearchPanel::ShowTopicsOfSelectedKeyword() {
  topics_->clear();
  const QListWidgetItem* keyword = keywords_->currentItem();
  if (!keyword) return;
  for (const HelpTopic* topic : index_.TopicsForKeyword(keyword->text())) {
    auto* item = new QListWidgetItem(topic->title, topics_);
    // The address travels with the line, so topics of equal title still lead to their own pages.
    item->setData(kUrlRole, topic->url);
  }
  // Selecting the first topic lets Go To work at once.
  if (topics_->count() > 0) topics_->setCurrentRow(0);
}

void HelpSearchPanel::GoToSelectedTopic() {
  const QListWidgetItem* topic = topics_->currentItem();
  if (topic) emit TopicChosen(topic->data(kUrlRole).toUrl());
}

}  // namespace vernmark
