#include "staged_outputs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>

#include "core/signal_cleanup.h"

namespace tarvik::cli {
namespace {

namespace fs = std::filesystem;

constexpr int kMostLinks = 40;           // as the kernel follows at most
constexpr size_t kLongestExtension = 8;  // kept on a temporary file: the plots' format

[[noreturn]] void cannot_write(const std::string& option, const std::string& target, int error) {
  throw UsageError(option + ": cannot write '" + target + "': " + std::strerror(error));
}

struct Followed {
  std::string place;
  int error;
};

// The path a target ends at, its links followed, each relative one from its link's folder.
// A path that does not exist (yet) is where the file will be made.
Followed follow_links(std::string path) {
  for (int hops = 0; hops <= kMostLinks; ++hops) {
    struct stat info;
    if (lstat(path.c_str(), &info) != 0) return {path, errno == ENOENT ? 0 : errno};
    if (!S_ISLNK(info.st_mode)) return {path, 0};
    char link[PATH_MAX];
    const ssize_t length = readlink(path.c_str(), link, sizeof link);
    if (length < 0) return {path, errno};
    const std::string target(link, static_cast<size_t>(length));
    path = target.starts_with('/') ? target : (fs::path(path).parent_path() / target).string();
  }
  return {path, ELOOP};
}

fs::path folder_of(const std::string& path) {
  const fs::path folder = fs::path(path).parent_path();
  return folder.empty() ? fs::path(".") : folder;
}

fs::path temporary_folder() {
  std::error_code error;
  const fs::path folder = fs::temp_directory_path(error);
  return error ? fs::path("/tmp") : folder;
}

// A new file in `folder` under a name of its own, with the ending of `like` (the picture
// exports choose their format by it). Returns the error, or 0.
int make_temp(const fs::path& folder, const std::string& like, std::string& made) {
  static std::atomic<long> made_so_far = 0;
  std::string ending = fs::path(like).extension().string();
  if (ending.size() > kLongestExtension) ending.clear();
  for (;;) {
    made = (folder /
            (".tarvik-" + std::to_string(getpid()) + "-" + std::to_string(++made_so_far) + ending))
               .string();
    // 0666 less the user's mask: the permissions a new output file gets.
    const int file = open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file >= 0) {
      close(file);
      return 0;
    }
    if (errno != EEXIST) return errno;
  }
}

bool write_all(int file, const char* bytes, size_t size) {
  while (size > 0) {
    const ssize_t written = write(file, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

// Copies the file `from` into the existing `to`. Returns the error, or 0.
int copy_into(const std::string& from, const std::string& to) {
  const int in = open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return errno;
  const int out = open(to.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  int error = out < 0 ? errno : 0;
  char buffer[1 << 16];
  while (error == 0) {
    const ssize_t got = read(in, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) error = errno;
    if (got <= 0) break;
    if (!write_all(out, buffer, static_cast<size_t>(got))) error = errno;
  }
  if (out >= 0 && close(out) != 0 && error == 0) error = errno;
  close(in);
  return error;
}

// A temporary file nothing was written to stands for an output that produced nothing: its
// target is left as it was.
bool written_to(const std::string& temp) {
  struct stat info;
  return stat(temp.c_str(), &info) == 0 && info.st_size > 0;
}

}  // namespace

StagedOutputs::StagedOutputs(const std::vector<OutputFile>& files) {
  for (const auto& [option, target] : files) {
    if (std::any_of(staged_.begin(), staged_.end(),
                    [&](const Staged& s) { return s.target == target; })) {
      continue;
    }
    Staged staged{option, target, target, {}, false};
    struct stat info;
    const bool exists = stat(target.c_str(), &info) == 0;
    if (exists && S_ISDIR(info.st_mode)) cannot_write(option, target, EISDIR);
    if (exists && !S_ISREG(info.st_mode)) {
      // A device or a pipe: written through the name as given, links and all.
      if (access(target.c_str(), W_OK) != 0) cannot_write(option, target, errno);
      staged.copied = true;
    } else {
      const Followed followed = follow_links(target);
      if (followed.error != 0) cannot_write(option, target, followed.error);
      if (fs::path(followed.place).filename().empty()) cannot_write(option, target, ENOENT);
      staged.place = followed.place;
      const int error = make_temp(folder_of(staged.place), staged.place, staged.temp);
      if (error != 0 && !(exists && access(target.c_str(), W_OK) == 0)) {
        cannot_write(option, target, error);
      }
      staged.copied = error != 0;
      // A replaced file keeps its permissions.
      if (!staged.copied && exists) chmod(staged.temp.c_str(), info.st_mode & 07777);
    }
    if (staged.copied) {
      const int error = make_temp(temporary_folder(), staged.place, staged.temp);
      if (error != 0) cannot_write(option, target, error);
    }
    temps_.add(staged.temp);
    staged_.push_back(std::move(staged));
  }
}

StagedOutputs::TemporaryFiles::~TemporaryFiles() {
  for (const std::string& path : paths_) {
    unlink(path.c_str());
    forget_on_signal(path);
  }
}

void StagedOutputs::TemporaryFiles::add(const std::string& path) {
  paths_.push_back(path);
  remove_on_signal(path);
}

void StagedOutputs::TemporaryFiles::release(const std::string& path) {
  std::erase(paths_, path);
  forget_on_signal(path);
}

const StagedOutputs::Staged& StagedOutputs::staged(const std::string& target) const {
  return *std::find_if(staged_.begin(), staged_.end(),
                       [&](const Staged& s) { return s.target == target; });
}

const std::string& StagedOutputs::temp_path(const std::string& target) const {
  return staged(target).temp;
}

std::string StagedOutputs::second_temp(const std::string& target) {
  const Staged& shared = staged(target);
  std::string second;
  const int error = make_temp(folder_of(shared.temp), shared.place, second);
  if (error != 0) cannot_write(shared.option, target, error);
  temps_.add(second);
  return second;
}

void StagedOutputs::replace_temp(const std::string& target, const std::string& second) {
  const Staged& shared = staged(target);
  if (rename(second.c_str(), shared.temp.c_str()) != 0) cannot_write(shared.option, target, errno);
  temps_.release(second);
}

void StagedOutputs::commit(const std::function<void()>& between) {
  for (const Staged& s : staged_) {
    if (!s.copied || !written_to(s.temp)) continue;
    if (const int error = copy_into(s.temp, s.place); error != 0) {
      cannot_write(s.option, s.target, error);
    }
  }
  between();
  for (const Staged& s : staged_) {
    if (s.copied || !written_to(s.temp)) continue;
    if (rename(s.temp.c_str(), s.place.c_str()) != 0) cannot_write(s.option, s.target, errno);
    temps_.release(s.temp);
  }
}

}  // namespace tarvik::cli
