#include "field/field_tools.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "field/temporary_folder.h"

namespace tarvik {
namespace {

// A folder that stands for PATH, with stand-ins for the programs that print a version and
// leave a mark when they are run.
class StandInTools : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder_.path().empty());
    if (const char* path = std::getenv("PATH")) saved_path_ = path;
    setenv("PATH", folder_.path().c_str(), 1);
  }
  void TearDown() override { setenv("PATH", saved_path_.c_str(), 1); }

  void add_program(const std::string& name, const std::string& version = "1.0") {
    const std::filesystem::path program = folder_.path() / name;
    std::ofstream(program) << "#!/bin/sh\n/usr/bin/touch '" << mark().string() << "'\necho "
                           << version << "\n";
    chmod(program.c_str(), 0755);
  }
  std::filesystem::path mark() const { return folder_.path() / "ran"; }
  bool any_ran() const { return std::filesystem::exists(mark()); }
  void forget_runs() const { std::filesystem::remove(mark()); }

 private:
  TemporaryFolder folder_;
  std::string saved_path_;
};

TEST_F(StandInTools, InstalledIsToldWithoutRunningEitherProgram) {
  add_program("gmsh");
  add_program("getdp-sparskit");
  EXPECT_TRUE(field_tools_installed());
  EXPECT_FALSE(any_ran());
  // A table's computation does ask them for their versions, the cache's key.
  const std::optional<FieldTools> tools = find_field_tools({});
  ASSERT_TRUE(tools.has_value());
  EXPECT_EQ(tools->gmsh_version, "1.0");
  EXPECT_TRUE(any_ran());
}

// Starting the programs costs more than a run from a cached table: their versions are kept in
// the cache and asked again only for programs whose files changed.
TEST_F(StandInTools, VersionsAreAskedAgainOnlyWhenAProgramChanges) {
  add_program("gmsh");
  add_program("getdp-sparskit");
  const TemporaryFolder cache;
  const std::optional<FieldTools> first = find_field_tools(cache.path());
  ASSERT_TRUE(first.has_value());
  EXPECT_TRUE(any_ran());

  forget_runs();
  const std::optional<FieldTools> again = find_field_tools(cache.path());
  ASSERT_TRUE(again.has_value());
  EXPECT_FALSE(any_ran());
  EXPECT_EQ(again->gmsh_version, "1.0");
  EXPECT_EQ(again->getdp_version, "1.0");
  EXPECT_EQ(again->stamp, first->stamp);

  add_program("gmsh", "2.0.1");
  const std::optional<FieldTools> changed = find_field_tools(cache.path());
  ASSERT_TRUE(changed.has_value());
  EXPECT_TRUE(any_ran());
  EXPECT_EQ(changed->gmsh_version, "2.0.1");
  EXPECT_NE(changed->stamp, first->stamp);
}

TEST_F(StandInTools, WithoutACacheTheVersionsAreAskedEachTime) {
  add_program("gmsh");
  add_program("getdp-sparskit");
  ASSERT_TRUE(find_field_tools({}).has_value());
  forget_runs();
  ASSERT_TRUE(find_field_tools({}).has_value());
  EXPECT_TRUE(any_ran());
}

TEST_F(StandInTools, EitherBuildOfGetdpServes) {
  add_program("gmsh");
  add_program("getdp");
  EXPECT_TRUE(field_tools_installed());
}

TEST_F(StandInTools, OneProgramAloneIsNotInstalled) {
  add_program("gmsh");
  EXPECT_FALSE(field_tools_installed());
  EXPECT_FALSE(find_field_tools({}).has_value());
  EXPECT_FALSE(any_ran());
}

}  // namespace
}  // namespace tarvik
