#pragma once
// The user guide, a local HTML page opened in the system's browser: installed under the
// program's prefix, or in the build tree for a run from there. Nothing is fetched.

#include <QMenu>
#include <QString>
#include <QStringList>

namespace tarvik {

// Where the guide is looked for, in order, for a program in `program_dir`.
QStringList user_guide_places(const QString& program_dir);
// The first of `places` that exists; empty when none does.
QString find_user_guide(const QStringList& places);
// What the user is told when the guide is in none of `places`.
QString user_guide_missing_text(const QStringList& places);

// Puts "User Guide" (F1, in every window of the program) at the top of `help_menu`.
QAction* add_user_guide_item(QMenu& help_menu);

}  // namespace tarvik
