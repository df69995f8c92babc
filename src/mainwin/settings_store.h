#pragma once
// The per-user settings store, which keeps the main window's placement between runs.

#include <string>
#include <string_view>

namespace tarvik {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual std::string get(std::string_view application, std::string_view section,
                          std::string_view key, std::string_view default_value) = 0;
  virtual void save(std::string_view application, std::string_view section, std::string_view key,
                    std::string_view value) = 0;
};

}  // namespace tarvik
