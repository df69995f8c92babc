/*
 * Makes a uniquely named folder and registers it for removal on a signal; an early return leaves
 * the path empty.
 */
#include "field/temporary_folder.h"

#include <stdlib.h>

#include <string>
#include <system_error>

#include "core/signal_cleanup.h"

namespace tarvik {

TemporaryFolder::TemporaryFolder() {
  std::error_code error;
  const std::filesystem::path base = std::filesystem::temp_directory_path(error);
  if (error) return;
  std::string pattern = (base / "tarvik-field-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return;
  path_ = pattern;
  remove_on_signal(path_);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  if (path_.empty()) return;
  // Removed before it is forgotten, so a signal in between still finds it registered.
  std::filesystem::remove_all(path_, ignored);
  forget_on_signal(path_);
}

}  // namespace tarvik
