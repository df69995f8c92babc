/*
 * Checks that an output reaches its target through a temporary file and a commit. Each case may
 * prepare an old target, writes to the temporary path or leaves it out, and commits or not.
 * Afterwards the target must hold the new text, its old text or not exist, and no temporary file
 * may be left in the folder.
 */
#include "staged_outputs.h"

#include <gtest/gtest.h>

#include <optional>

#include "cli_fixture.h"

namespace tarvik::cli {
namespace {

struct StagingCase {
  const char* name;
  std::optional<std::string> before;  // the target's contents beforehand, if it exists
  // Empty means that the temporary file is not created at all.
  std::string written;                // what the output writes to its temporary file
  bool committed;
  std::optional<std::string> after;
};

class StagedOutputsCases : public testing::TestWithParam<StagingCase> {};

TEST_P(StagedOutputsCases, PutWhatWasWrittenInPlaceOnCommitOnly) {
  ScratchFolder folder;
  const std::string target = folder.file("out.txt");
  if (GetParam().before) write_text_file(target, *GetParam().before);
  {
    // The inner scope destroys the object before the checks, so whatever its destructor tidies up
    // is part of what is tested.
    StagedOutputs outputs({{"--report", target}});
    if (!GetParam().written.empty()) {
      write_text_file(outputs.temp_path(target), GetParam().written);
    }
    if (GetParam().committed) outputs.commit([] {});
  }
  EXPECT_EQ(std::filesystem::exists(target), GetParam().after.has_value());
  // A missing file reads as an empty string, which is why its existence is checked separately
  // above.
  EXPECT_EQ(file_contents(target), GetParam().after.value_or(""));
  // The target is the one name allowed in the folder; a temporary file left behind would raise the
  // count by one.
  EXPECT_EQ(folder.names().size(), GetParam().after ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StagedOutputsCases,
    testing::Values(StagingCase{"NewFile", std::nullopt, "new", true, "new"},
                    StagingCase{"ReplacedFile", "old", "new", true, "new"},
                    StagingCase{"NotCommittedNewFile", std::nullopt, "new", false, std::nullopt},
                    StagingCase{"NotCommittedExistingFile", "old", "new", false, "old"},
                    StagingCase{"NothingWrittenForANewFile", std::nullopt, "", true, std::nullopt},
                    StagingCase{"NothingWrittenForAnExistingFile", "old", "", true, "old"}),
    [](const testing::TestParamInfo<StagingCase>& row) { return row.param.name; });

}  // namespace
}  // namespace tarvik::cli
