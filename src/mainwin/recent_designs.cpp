#include "mainwin/recent_designs.h"

#include <algorithm>

#include "mainwin/program_title.h"

namespace tarvik {
namespace {

std::string recent_key(int number) {
  return "Recent" + std::to_string(number);
}

}  // namespace

std::vector<std::string> RecentDesigns::paths() const {
  std::vector<std::string> paths;
  if (!settings_) return paths;
  for (int number = 1; number <= kMost; ++number) {
    std::string path = settings_->get(kProgramTitle, kSettingsSection, recent_key(number), "");
    // An entry edited by hand may repeat one above it or leave a gap.
    if (!path.empty() && std::find(paths.begin(), paths.end(), path) == paths.end()) {
      paths.push_back(std::move(path));
    }
  }
  return paths;
}

void RecentDesigns::add(const std::string& path) {
  std::vector<std::string> paths = this->paths();
  std::erase(paths, path);
  paths.insert(paths.begin(), path);
  keep(paths);
}

void RecentDesigns::remove(const std::string& path) {
  std::vector<std::string> paths = this->paths();
  std::erase(paths, path);
  keep(paths);
}

// Keys beyond the list are emptied, since the store has no way to delete one.
void RecentDesigns::keep(const std::vector<std::string>& paths) {
  if (!settings_) return;
  for (int number = 1; number <= kMost; ++number) {
    const auto at = static_cast<std::size_t>(number - 1);
    settings_->save(kProgramTitle, kSettingsSection, recent_key(number),
                    at < paths.size() ? paths[at] : std::string());
  }
}

}  // namespace tarvik
