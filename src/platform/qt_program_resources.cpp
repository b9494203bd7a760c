#include "platform/qt_program_resources.h"

#include <QDir>
#include <QFile>
#include <mutex>

#include "platform/qt_dialog_template_parser.h"
#include "platform/qt_menu_template_parser.h"

// The resource initialiser has to be named outside every namespace.
static void InitVernmarkResourceFile() {
  Q_INIT_RESOURCE(vernmark);
}

namespace vernmark {
namespace {

const QString kTemplateFolder = QStringLiteral(":/templates/");
const QString kIconFolder = QStringLiteral(":/icons/");

std::optional<QString> ReadResourceText(const QString& path, QString* error) {
  InitProgramResources();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = QStringLiteral("no resource %1").arg(path);
    return std::nullopt;
  }
  return QString::fromUtf8(file.readAll());
}

}  // namespace

void InitProgramResources() {
  static std::once_flag once;
  std::call_once(once, InitVernmarkResourceFile);
}

std::optional<DialogTemplate> LoadDialogTemplate(const QString& name, QString* error) {
  const QString path = kTemplateFolder + name.toUpper() + QStringLiteral(".dlg");
  auto text = ReadResourceText(path, error);
  if (!text) return std::nullopt;
  QString problem;
  auto dialog = ParseDialogTemplate(*text, &problem);
  if (!dialog && error) *error = path + QStringLiteral(", ") + problem;
  return dialog;
}

std::optional<MenuTemplate> LoadMenuTemplate(const QString& name, QString* error) {
  const QString path = kTemplateFolder + name.toUpper() + QStringLiteral(".menu");
  auto text = ReadResourceText(path, error);
  if (!text) return std::nullopt;
  QString problem;
  auto menu = ParseMenuTemplate(*text, &problem);
  if (!menu && error) *error = path + QStringLiteral(", ") + problem;
  return menu;
}

QStringList DialogTemplateNames() {
  InitProgramResources();
  QStringList names;
  const QStringList files = QDir(kTemplateFolder).entryList({QStringLiteral("*.dlg")}, QDir::Files);
  for (const QString& file : files) names << file.chopped(4).toUpper();
  return names;
}

QPixmap LoadIconPixmap(const QString& name) {
  InitProgramResources();
  return QPixmap(kIconFolder + name.toLower() + QStringLiteral(".xpm"));
}

QIcon LoadIcon(const QString& name) {
  const QPixmap pixmap = LoadIconPixmap(name);
  return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}

}  // namespace vernmark
