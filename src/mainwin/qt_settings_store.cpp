#include "mainwin/qt_settings_store.h"

#include <QSettings>
#include <memory>

namespace tarvik {
namespace {

QString qtext(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString setting_key(std::string_view section, std::string_view key) {
  return qtext(section) + '/' + qtext(key);
}

std::unique_ptr<QSettings> open(const QString& folder, std::string_view application) {
  if (folder.isEmpty()) {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       qtext(application));
  }
  return std::make_unique<QSettings>(folder + '/' + qtext(application) + ".conf",
                                     QSettings::IniFormat);
}

}  // namespace

std::string QtSettingsStore::get(std::string_view application, std::string_view section,
                                 std::string_view key, std::string_view default_value) {
  const auto settings = open(folder_, application);
  return settings->value(setting_key(section, key), qtext(default_value)).toString().toStdString();
}

void QtSettingsStore::save(std::string_view application, std::string_view section,
                           std::string_view key, std::string_view value) {
  const auto settings = open(folder_, application);
  settings->setValue(setting_key(section, key), qtext(value));
  settings->sync();
}

}  // namespace tarvik
