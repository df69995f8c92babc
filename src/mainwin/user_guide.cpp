/*
 * Adds a help menu item that opens a local HTML page through the desktop's handler. Each trigger
 * builds the candidate paths from the program's folder and takes the first that is a file. If
 * there is none, a message lists those same paths and tells how to build the guide.
 */
#include "mainwin/user_guide.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

namespace tarvik {
namespace {

constexpr const char* kItem = "&User Guide";
constexpr const char* kMissingTitle = "User Guide";
constexpr const char* kMissingIntro = "The user guide was not found. It was looked for in:";
constexpr const char* kHowToBuild =
    "A build makes the guide when python3-markdown is installed (apt-get install "
    "python3-markdown): install it, then configure and build again, or build the target "
    "guide alone (cmake --build build --target guide).";
constexpr const char* kInstalled = "../share/doc/tarvik-rlc/guide/index.html";
constexpr const char* kBuildTree = "docs/guide/index.html";

void open_user_guide(QWidget* owner) {
  const QStringList places = user_guide_places(QCoreApplication::applicationDirPath());
  const QString guide = find_user_guide(places);
  if (guide.isEmpty()) {
    QMessageBox::information(owner, kMissingTitle, user_guide_missing_text(places));
    return;
  }
  QDesktopServices::openUrl(QUrl::fromLocalFile(guide));
}

}  // namespace

QStringList user_guide_places(const QString& program_dir) {
  const QDir dir(program_dir);
  // The order decides: an installed guide wins over one in the build tree. For a program in
  // /usr/bin the first path becomes /usr/share/doc/tarvik-rlc/guide/index.html, since cleanPath
  // folds the ".." away.
  return {QDir::cleanPath(dir.filePath(kInstalled)), QDir::cleanPath(dir.filePath(kBuildTree))};
}

QString find_user_guide(const QStringList& places) {
  for (const QString& place : places) {
    // A folder of that name does not count.
    if (QFileInfo(place).isFile()) return place;
  }
  return {};
}

QString user_guide_missing_text(const QStringList& places) {
  return QString(kMissingIntro) + "\n" + places.join("\n") + "\n\n" + kHowToBuild;
}

QAction* add_user_guide_item(QMenu& help_menu) {
  auto* item = new QAction(kItem, &help_menu);
  item->setShortcut(QKeySequence::HelpContents);
  item->setShortcutContext(Qt::ApplicationShortcut);
  // For an empty menu value(0) is null, and insertAction then appends the item.
  help_menu.insertAction(help_menu.actions().value(0), item);
  QWidget* owner = help_menu.parentWidget();
  // With the menu as context, the connection ends when the menu is destroyed.
  QObject::connect(item, &QAction::triggered, &help_menu, [owner] { open_user_guide(owner); });
  return item;
}

}  // namespace tarvik
