#pragma once
// Design files: a design kept as a small JSON document,
//   {"format": "tarvik-rlc design", "version": 1, "design": {KEY: VALUE, ...}}
// with the design table's keys and value forms (docs/design-files.md). Version 2 keeps a gun
// of several stages: the shared keys on top, every stage's keys in "stages": [{...}, ...].
//
// Reading is all or nothing: a text that is not such a document, or holds one value of the
// wrong kind, gives no design at all, so that a damaged file never half changes the windows.
// Keys the table does not know are left out and listed, so that a file of a later program
// still opens. Nothing the file holds is run or used as a path.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/design.h"

namespace tarvik {

inline constexpr std::string_view kDesignFormat = "tarvik-rlc design";
// The newest version this program reads, which a gun of 2 or more stages is saved as; a
// design of one stage is saved as the first version, so that older programs keep opening it.
inline constexpr int kDesignVersion = 2;
inline constexpr int kSingleStageVersion = 1;
// The member of `design` that holds every stage's values, stage 1 first, in version 2.
inline constexpr std::string_view kStagesMember = "stages";
inline constexpr std::size_t kMaxDesignFileBytes = 1024 * 1024;
// The name a design goes by before it has a file.
inline constexpr const char* kUntitledDesign = "Untitled";

struct DesignRead {
  std::optional<Design> design;           // the values the file holds; none when refused
  std::vector<std::string> unknown_keys;  // ignored, in the order of the file
  std::string error;                      // why the file was refused
};

DesignRead read_design_text(std::string_view text);
// The file at `path`, read no further than one byte past the size limit; a path that is not
// a regular file is refused unread.
DesignRead read_design_file(const std::string& path);

// The whole design as a design file's text: every key in the table's order, one a line, then
// the values the last run took that the design holds.
std::string design_file_text(const Design& design);

}  // namespace tarvik
