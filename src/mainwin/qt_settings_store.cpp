/*
 * Reads and writes text settings through a QSettings object opened afresh for each call, so calls
 * share only the folder and the file itself. A missing key reads as the caller's default.
 */
#include "mainwin/qt_settings_store.h"

#include <QSettings>
#include <memory>

#include "toolkit/qt_text.h"

namespace tarvik {
namespace {

QString setting_key(std::string_view section, std::string_view key) {
  return toolkit::to_qstring(section) + '/' + toolkit::to_qstring(key);
}

std::unique_ptr<QSettings> open(const QString& folder, std::string_view application) {
  if (folder.isEmpty()) {
    // The application name is passed as the organisation, so the file is named after it and lies
    // directly in the user's configuration folder.
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       toolkit::to_qstring(application));
  }
  return std::make_unique<QSettings>(folder + '/' + toolkit::to_qstring(application) + ".conf",
                                     QSettings::IniFormat);
}

}  // namespace

std::string QtSettingsStore::get(std::string_view application, std::string_view section,
                                 std::string_view key, std::string_view default_value) {
  const auto settings = open(folder_, application);
  return settings->value(setting_key(section, key), toolkit::to_qstring(default_value))
      .toString()
      .toStdString();
}

void QtSettingsStore::save(std::string_view application, std::string_view section,
                           std::string_view key, std::string_view value) {
  const auto settings = open(folder_, application);
  settings->setValue(setting_key(section, key), toolkit::to_qstring(value));
  // Writes the change out now instead of leaving it to the destructor.
  settings->sync();
}

}  // namespace tarvik
