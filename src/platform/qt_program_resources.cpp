#include "platform/qt_program_resources.h"

#include <QDir>
#include <QFile>
#include <mutex>

#include "platform/qt_dialog_template_parser.h"
#include "platform/qt_menu_template_parser.h"

// The resource initialisers have to be named outside every namespace.
static void InitVernmarkResourceFile() {
  Q_INIT_RESOURCE(vernmark);
  Q_INIT_RESOURCE(program_icon);  // drawn at build time
}

namespace vernmark {
namespace {

const QString kTemplateFolder = QStringLiteral(":/templates/");
const QString kIconFolder = QStringLiteral(":/icons/");
// The size of an icon in a dialog, that of every one-picture icon.
constexpr int kDialogIconSize = 32;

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

// An icon drawn at several sizes is a folder icons/<name>/ of PNG files,
// one per size; the others are one picture, icons/<name>.xpm.
QPixmap LoadIconPixmap(const QString& name) {
  InitProgramResources();
  const QString path = kIconFolder + name.toLower();
  if (QDir(path).exists()) return LoadIcon(name).pixmap(kDialogIconSize);
  return QPixmap(path + QStringLiteral(".xpm"));
}

QIcon LoadIcon(const QString& name) {
  InitProgramResources();
  const QDir sizes(kIconFolder + name.toLower());
  if (!sizes.exists()) {
    const QPixmap pixmap = LoadIconPixmap(name);
    return pixmap.isNull() ? QIcon() : QIcon(pixmap);
  }
  QIcon icon;
  for (const QString& file : sizes.entryList({QStringLiteral("*.png")}, QDir::Files)) {
    icon.addFile(sizes.filePath(file));
  }
  return icon;
}

}  // namespace vernmark
