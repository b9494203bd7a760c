/*
 * Puts a text browser and the keyword search side by side and leads each request for help to a
 * page. The contents, context and help-on-help requests hide the search and go through ShowPage,
 * which loads the page and brings the window forward. A topic chosen in the search reaches
 * ShowPage by signal, so the search stays open beside it.
 */
#include "platform/qt_help_window.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vernmark {

// The search panel keeps a reference to the index, so it is given the member index_ and not the
// parameter, which has been moved from. index_ must stay declared before search_ for it to be
// filled by then.
HelpWindow::HelpWindow(HelpIndex index, QWidget* parent)
    : QWidget(parent, Qt::Window),
      index_(std::move(index)),
      browser_(new QTextBrowser(this)),
      search_(new HelpSearchPanel(index_, this)),
      back_(new QPushButton(tr("&Back"), this)) {
  setWindowTitle(tr("Vernmark Help"));
  setAttribute(Qt::WA_QuitOnClose, false);  // help never keeps the program running
  resize(640, 480);

  auto* contents = new QPushButton(tr("&Contents"), this);
  auto* search = new QPushButton(tr("&Search"), this);
  auto* helpOnHelp = new QPushButton(tr("&How to Use Help"), this);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contents);
  buttons->addWidget(search);
  buttons->addWidget(back_);
  buttons->addWidget(helpOnHelp);
  buttons->addStretch();

  auto* splitter = new QSplitter(this);
  splitter->addWidget(search_);
  splitter->addWidget(browser_);
  // Extra width goes to the browser, the splitter's second part.
  splitter->setStretchFactor(1, 1);
  search_->hide();

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(splitter, 1);

  browser_->setOpenLinks(true);
  // There is no history yet; from here on the browser's backwardAvailable signal switches the
  // button.
  back_->setEnabled(false);
  connect(contents, &QPushButton::clicked, this, &HelpWindow::ShowContents);
  // A lambda is needed because clicked passes a bool, while ShowSearch takes a word.
  connect(search, &QPushButton::clicked, this, [this] { ShowSearch(QString()); });
  connect(helpOnHelp, &QPushButton::clicked, this, &HelpWindow::ShowHelpOnHelp);
  connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
  connect(search_, &HelpSearchPanel::TopicChosen, this, &HelpWindow::ShowPage);
}

void HelpWindow::ShowContents() {
  search_->hide();
  ShowPage(index_.contentsUrl());
}

void HelpWindow::ShowContext(unsigned context) {
  search_->hide();
  const HelpTopic* topic = index_.TopicForContext(context);
  ShowPage(topic ? topic->url : index_.contentsUrl());
}

void HelpWindow::ShowSearch(const QString& word) {
  // Fills a browser that has shown nothing yet; a page already being read stays beside the search.
  if (browser_->source().isEmpty()) browser_->setSource(index_.contentsUrl());
  search_->show();
  BringToFront();
  // Comes last, so that the focus Start sets lands in the word field of a window already shown and
  // activated.
  search_->Start(word);
}

void HelpWindow::ShowHelpOnHelp() {
  search_->hide();
  ShowPage(index_.helpOnHelpUrl());
}

QString HelpWindow::currentTitle() const {
  return browser_->documentTitle();
}

void HelpWindow::ShowPage(const QUrl& url) {
  browser_->setSource(url);
  BringToFront();
}

void HelpWindow::BringToFront() {
  show();
  raise();
  activateWindow();
}

}  // namespace vernmark
