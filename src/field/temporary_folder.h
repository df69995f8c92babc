#pragma once
// A new, private folder under the system's temporary directory, removed with all it holds
// when the object goes, or when the program is ended by SIGINT or SIGTERM (signal_cleanup).
// An empty path means it could not be made.

#include <filesystem>

namespace tarvik {

class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace tarvik
