#pragma once
// The design files last opened or saved, newest first, at most eight, kept in the per-user
// settings beside the window placement as "Recent1" to "Recent8". Without a settings store
// the list is empty and nothing is kept.

#include <string>
#include <vector>

#include "mainwin/settings_store.h"

namespace tarvik {

class RecentDesigns {
 public:
  static constexpr int kMost = 8;

  explicit RecentDesigns(SettingsStore* settings) : settings_(settings) {}

  std::vector<std::string> paths() const;
  // Puts `path` at the top, once; the oldest beyond eight drops off.
  void add(const std::string& path);
  void remove(const std::string& path);
  void clear() { keep({}); }

 private:
  void keep(const std::vector<std::string>& paths);

  SettingsStore* settings_;
};

}  // namespace tarvik
