#pragma once
// The per-user settings store over QSettings: one INI file per application name, sections
// as groups. By default the user's configuration folder holds the files.

#include <QString>

#include "mainwin/settings_store.h"

namespace tarvik {

class QtSettingsStore final : public SettingsStore {
 public:
  QtSettingsStore() = default;
  // Keeps the files in `folder` instead (tests use a temporary one).
  explicit QtSettingsStore(QString folder) : folder_(std::move(folder)) {}

  std::string get(std::string_view application, std::string_view section, std::string_view key,
                  std::string_view default_value) override;
  void save(std::string_view application, std::string_view section, std::string_view key,
            std::string_view value) override;

 private:
  QString folder_;
};

}  // namespace tarvik
