#include "platform/qt_windows1252_validator.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>
#include <QToolTip>

#include "platform/windows1252.h"

namespace vernmark {
namespace {

constexpr const char* kNoticeName = "vernmarkLeftOutNotice";
constexpr int kNoticeShownMs = 6000;
constexpr qsizetype kMostCharactersNamed = 5;

// The byte of one character (one UTF-16 unit, or two for a character
// outside the BMP, which never fits), or nothing when the code page cannot
// hold it.
std::optional<unsigned char> ByteOf(const QString& character) {
  if (character.size() != 1) return std::nullopt;
  return CodePointToWindows1252(character[0].unicode());
}

// The character starting at index i: a surrogate pair whole, else one unit.
QString CharacterAt(const QString& text, qsizetype i) {
  const bool pair =
      text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
  return text.mid(i, pair ? 2 : 1);
}

// "A", "A and B", "A, B and C".
QString ListedWithAnd(const QStringList& items) {
  if (items.size() < 2) return items.join(QString());
  return QStringList(items.begin(), items.end() - 1).join(QStringLiteral(", ")) +
         QStringLiteral(" and ") + items.back();
}

// Hides the notice when its field loses the focus or goes from the screen.
class NoticeKeeper : public QObject {
 public:
  NoticeKeeper(QLabel* notice, QWidget* field) : QObject(notice), notice_(notice) {
    field->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusOut || event->type() == QEvent::Hide) notice_->hide();
    return QObject::eventFilter(watched, event);
  }

 private:
  QLabel* notice_;
};

QLabel* NoticeOf(QWidget* field) {
  if (auto* notice =
          field->findChild<QLabel*>(QLatin1String(kNoticeName), Qt::FindDirectChildrenOnly)) {
    return notice;
  }
  auto* notice = new QLabel(field, Qt::ToolTip);
  notice->setObjectName(QLatin1String(kNoticeName));
  notice->setTextFormat(Qt::PlainText);
  notice->setFont(QToolTip::font());
  notice->setPalette(QToolTip::palette());
  notice->setForegroundRole(QPalette::ToolTipText);
  notice->setBackgroundRole(QPalette::ToolTipBase);
  notice->setAutoFillBackground(true);
  notice->setFrameStyle(QFrame::Box | QFrame::Plain);
  notice->setMargin(2);
  auto* timer = new QTimer(notice);
  timer->setObjectName(QStringLiteral("hideTimer"));
  timer->setSingleShot(true);
  QObject::connect(timer, &QTimer::timeout, notice, &QWidget::hide);
  new NoticeKeeper(notice, field);
  return notice;
}

// Shows the notice just under the field's left edge for a few seconds.
void ShowLeftOutNotice(QWidget* field, const QString& text) {
  QLabel* notice = NoticeOf(field);
  notice->setText(text);
  notice->adjustSize();
  notice->move(field->mapToGlobal(QPoint(0, field->height())));
  notice->show();
  notice->findChild<QTimer*>(QStringLiteral("hideTimer"))->start(kNoticeShownMs);
}

bool IsPasswordField(const QLineEdit* field) {
  return field->echoMode() != QLineEdit::Normal;
}

}  // namespace

Windows1252Validator::Windows1252Validator(LetterCase letterCase, QObject* parent)
    : QValidator(parent), letterCase_(letterCase) {}

QValidator::State Windows1252Validator::validate(QString& input, int& position) const {
  QString kept;
  kept.reserve(input.size());
  QStringList leftOut;
  int keptBeforeCursor = 0;
  for (qsizetype i = 0; i < input.size();) {
    const QString character = CharacterAt(input, i);
    const bool beforeCursor = i < position;
    i += character.size();
    auto byte = ByteOf(character);
    if (!byte) {
      if (!leftOut.contains(character)) leftOut << character;
      continue;
    }
    if (letterCase_ == LetterCase::kUpperCase) byte = UpperCaseWindows1252(*byte);
    kept += QChar(static_cast<char16_t>(Windows1252ToCodePoint(*byte)));
    if (beforeCursor) ++keptBeforeCursor;
  }
  input = kept;
  position = keptBeforeCursor;
  auto* field = qobject_cast<QLineEdit*>(parent());
  if (!leftOut.isEmpty() && field && field->isVisible()) {
    ShowLeftOutNotice(field, LeftOutNoticeText(leftOut, IsPasswordField(field)));
  }
  return Acceptable;
}

QString LeftOutNoticeText(const QStringList& characters, bool passwordField) {
  const QString reason = QStringLiteral(" (not in the Windows character set).");
  if (passwordField) {
    return (characters.size() == 1 ? QStringLiteral("A character cannot be kept")
                                   : QStringLiteral("Some characters cannot be kept")) +
           reason;
  }
  QStringList quoted;
  for (const QString& character : characters.mid(0, kMostCharactersNamed)) {
    quoted << QStringLiteral("\"%1\"").arg(character);
  }
  if (characters.size() > kMostCharactersNamed) quoted << QStringLiteral("others");
  return ListedWithAnd(quoted) + QStringLiteral(" cannot be kept") + reason;
}

QLabel* VisibleLeftOutNotice(const QWidget* field) {
  auto* notice = field->findChild<QLabel*>(QLatin1String(kNoticeName), Qt::FindDirectChildrenOnly);
  return notice && notice->isVisible() ? notice : nullptr;
}

}  // namespace vernmark
