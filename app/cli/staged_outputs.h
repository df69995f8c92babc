#pragma once
// The files a command line writes: all of them or none, and an existing file is never left
// half written. Each output is written first to a temporary file of its own, and only when
// the whole command line has succeeded are they put in place:
// - a regular file (or a new one) has its temporary file beside it, renamed over it at the
//   end, so it is replaced whole; a link is followed and the file it names is replaced;
// - any other target (a device such as /dev/full or /dev/stdout, a pipe) cannot be replaced:
//   its temporary file lies in the system's temporary folder and is copied into the target
//   at the end, before any rename, so that a copy that fails leaves every file untouched.
// A regular file in a folder that takes no new file, but that may itself be written, is
// written like a device.

#include <functional>
#include <string>
#include <vector>

#include "cli_options.h"

namespace tarvik::cli {

class StagedOutputs {
 public:
  // Throws UsageError, naming the option, when a target cannot be written.
  explicit StagedOutputs(const std::vector<OutputFile>& files);
  StagedOutputs(const StagedOutputs&) = delete;
  StagedOutputs& operator=(const StagedOutputs&) = delete;

  // Where the output for `target` (one of the files given, as given) is written meanwhile.
  // Options that name the same file share it: the last one written wins, as it would on the
  // file itself.
  const std::string& temp_path(const std::string& target) const;
  // Another temporary file beside that of `target`, for an output written while others may
  // write the shared one; replace_temp puts it in the shared one's place.
  std::string second_temp(const std::string& target);
  void replace_temp(const std::string& target, const std::string& second);

  // Puts every output in place, but one whose temporary file is empty: nothing was written
  // for it, and its target stays as it was. The copies into devices and pipes come first,
  // then `between` (where the command line writes its standard output, which cannot be taken
  // back either), then the renames. Throws UsageError, naming the option, when an output
  // cannot be put in place; an exception from `between` stops the renames as well.
  void commit(const std::function<void()>& between);

 private:
  struct Staged {
    std::string option;
    std::string target;  // as given
    std::string place;   // the target with its links followed
    std::string temp;
    bool copied;  // into a target that is not replaced
  };
  const Staged& staged(const std::string& target) const;

  // Every temporary file made and not put in place, removed when dropped (when the outputs
  // are, and when the constructor fails part way) and when the program is ended by SIGINT or
  // SIGTERM (signal_cleanup).
  class TemporaryFiles {
   public:
    TemporaryFiles() = default;
    TemporaryFiles(const TemporaryFiles&) = delete;
    TemporaryFiles& operator=(const TemporaryFiles&) = delete;
    ~TemporaryFiles();
    void add(const std::string& path);
    // The file is in place, or renamed onto another temporary file.
    void release(const std::string& path);

   private:
    std::vector<std::string> paths_;
  };

  TemporaryFiles temps_;
  std::vector<Staged> staged_;
};

}  // namespace tarvik::cli
