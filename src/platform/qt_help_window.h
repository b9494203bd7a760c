// The help window: the program's own HTML help in a text browser, with its
// contents, its keyword search and its page on using help. It is a window
// of its own, not owned by any dialog, so that it stays usable while a
// modal dialog is open.
#pragma once

#include <QPushButton>
#include <QSplitter>
#include <QTextBrowser>
#include <QWidget>

#include "platform/qt_help_index.h"
#include "platform/qt_help_search_panel.h"

namespace vernmark {

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(HelpIndex index, QWidget* parent = nullptr);

  void ShowContents();
  // The topic of a context number; the contents when no topic has it.
  void ShowContext(unsigned context);
  // Opens the search with a word in its field.
  void ShowSearch(const QString& word);
  void ShowHelpOnHelp();

  const HelpIndex& index() const { return index_; }
  QTextBrowser* browser() const { return browser_; }
  HelpSearchPanel* searchPanel() const { return search_; }
  // The title of the page on show.
  QString currentTitle() const;

 private:
  void ShowPage(const QUrl& url);
  void BringToFront();

  HelpIndex index_;
  QTextBrowser* browser_;
  HelpSearchPanel* search_;
  QPushButton* back_;
};

}  // namespace vernmark
