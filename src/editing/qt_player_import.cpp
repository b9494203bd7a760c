#include "editing/qt_player_import.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "editing/player_import.h"
#include "platform/dialog_button_ids.h"
#include "platform/qt_host.h"
#include "platform/qt_key_filter.h"
#include "platform/qt_template_surface.h"

namespace vernmark {
namespace {

const char* const kCaption = "Import Players";
constexpr int kTextWidthInCharacters = 80;

// The folder the file dialog opens in: that of the last file chosen.
QString& LastImportFolder() {
  static QString folder = QDir::homePath();
  return folder;
}

QPushButton* AddButton(QDialog& dialog, QHBoxLayout& row, const QString& text, int id) {
  auto* button = new QPushButton(text, &dialog);
  SetControlId(button, id);
  button->setAutoDefault(false);
  row.addWidget(button);
  return button;
}

}  // namespace

QString ChooseImportFile(QWidget* owner) {
  const QString path =
      QFileDialog::getOpenFileName(owner, QString::fromLatin1(kCaption), LastImportFolder(),
                                   QStringLiteral("CSV files (*.csv *.CSV);;All files (*)"));
  if (!path.isEmpty()) LastImportFolder() = QFileInfo(path).absolutePath();
  return path;
}

bool ConfirmPlayerImport(QWidget* owner, const std::string& preview) {
  QDialog dialog(owner);
  dialog.setWindowTitle(QString::fromLatin1(kCaption));
  MarkTemplateSurface(&dialog, QStringLiteral("IMPORTPLAYERSPREVIEW"));  // F1 presses Help

  // The summary (counts, unused columns, how many rows are skipped) above
  // the skipped rows, each row on a line of its own.
  const QString text = QString::fromUtf8(preview);
  const qsizetype lineEnd = text.indexOf(QStringLiteral("\nRow "));
  auto* layout = new QVBoxLayout(&dialog);
  auto* counts = new QLabel(text.left(lineEnd), &dialog);
  SetControlId(counts, kImportPreviewText);
  counts->setTextFormat(Qt::PlainText);
  counts->setWordWrap(true);
  counts->setMinimumWidth(QFontMetrics(counts->font()).averageCharWidth() * kTextWidthInCharacters);
  layout->addWidget(counts);
  if (lineEnd >= 0) {
    auto* rows = new QLabel(text.mid(lineEnd + 1), &dialog);
    SetControlId(rows, kImportPreviewRows);
    rows->setTextFormat(Qt::PlainText);
    rows->setWordWrap(true);
    rows->setTextInteractionFlags(Qt::TextSelectableByMouse);
    rows->setIndent(QFontMetrics(rows->font()).averageCharWidth() * 2);
    layout->addWidget(rows);
  }
  layout->addSpacing(QFontMetrics(counts->font()).height() / 2);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  QPushButton* ok = AddButton(dialog, *buttons, QStringLiteral("&OK"), kOkButton);
  QPushButton* cancel = AddButton(dialog, *buttons, QStringLiteral("&Cancel"), kCancelButton);
  QPushButton* help = AddButton(dialog, *buttons, QStringLiteral("&Help"), kHelpButton);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  ok->setDefault(true);
  ok->setFocus();

  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  QObject::connect(help, &QPushButton::clicked, &dialog, [&dialog] {
    CurrentHost().Help(HandleOf(&dialog), HelpCommand::kContext, kPlayerImportHelpContext);
  });
  return dialog.exec() == QDialog::Accepted;
}

bool RunPlayerImport(QWidget* owner, RememberedChoices& remembered) {
  const QString path = ChooseImportFile(owner);
  if (path.isEmpty()) return false;
  PlayerImportPlan plan;
  if (PreparePlayerImport(HandleOf(owner), QFile::encodeName(path).toStdString(), plan) != kOk) {
    return false;
  }
  if (!ConfirmPlayerImport(owner, PlayerImportPreview(plan))) return false;
  bool wrote = false;
  (void)ApplyPlayerImport(HandleOf(owner), plan, remembered,
                          wrote);  // a failure has shown its message
  return wrote;
}

}  // namespace vernmark
