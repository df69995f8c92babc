/*
 * Ties a uniquely named folder's life to an object, reporting failure through an empty path
 * instead of an exception.
 */
#include "field/temporary_folder.h"

#include <stdlib.h>

#include <string>
#include <system_error>

namespace tarvik {

TemporaryFolder::TemporaryFolder() {
  std::error_code error;
  const std::filesystem::path base = std::filesystem::temp_directory_path(error);
  if (error) return;
  // mkdtemp replaces the six X's in place, so `pattern` holds the real name afterwards.
  std::string pattern = (base / "tarvik-field-XXXXXX").string();
  if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

}  // namespace tarvik
