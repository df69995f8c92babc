#include "field/run_program.h"

#include <gtest/gtest.h>
#include <signal.h>

#include "core/text_file.h"
#include "field/temporary_folder.h"

namespace tarvik {
namespace {

struct ProgramRow {
  const char* program;
  std::vector<std::string> arguments;
  ProgramEnd end;
  int exit_status;
  const char* log;  // the log's whole text, or nullptr when not checked
};

class RunProgram : public ::testing::TestWithParam<ProgramRow> {};

TEST_P(RunProgram, EndsAsExpected) {
  const ProgramRow row = GetParam();
  const TemporaryFolder folder;
  // With an empty path the log's path would shrink to a plain log.txt, relative to the current
  // folder.
  ASSERT_FALSE(folder.path().empty());
  const ProgramResult result =
      run_program(row.program, row.arguments, folder.path(), folder.path() / "log.txt", {});
  EXPECT_EQ(result.end, row.end);
  // A program that did not start has no exit status, so the -1 in that row is not compared.
  if (row.end == ProgramEnd::exited) {
    EXPECT_EQ(result.exit_status, row.exit_status);
  }
  if (row.log != nullptr) {
    EXPECT_EQ(read_text_file(folder.path() / "log.txt"), row.log);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Programs, RunProgram,
    ::testing::Values(
        ProgramRow{"/bin/true", {}, ProgramEnd::exited, 0, ""},
        ProgramRow{"/bin/false", {}, ProgramEnd::exited, 1, ""},
        // The arguments arrive unchanged, not through a shell.
        ProgramRow{"/bin/echo", {"a b", "$HOME", ";"}, ProgramEnd::exited, 0, "a b $HOME ;\n"},
        // Standard input is closed: cat reads end-of-file at once.
        ProgramRow{"/bin/cat", {}, ProgramEnd::exited, 0, ""},
        // Standard error goes to the same log.
        ProgramRow{"/bin/ls", {"no-such-file"}, ProgramEnd::exited, 2, nullptr},
        ProgramRow{"/no/such/program", {}, ProgramEnd::not_started, -1, nullptr}));

TEST(RunProgram, RunsInItsWorkingFolder) {
  const TemporaryFolder folder;
  run_program("/bin/pwd", {}, folder.path(), folder.path() / "log.txt", {});
  EXPECT_EQ(read_text_file(folder.path() / "log.txt"), folder.path().string() + "\n");
}

TEST(RunProgram, WritesErrorsToTheLog) {
  const TemporaryFolder folder;
  // The wording of the message differs between systems, so only the file's name is looked for.
  run_program("/bin/ls", {"no-such-file"}, folder.path(), folder.path() / "log.txt", {});
  EXPECT_NE(read_text_file(folder.path() / "log.txt").find("no-such-file"), std::string::npos);
}

// The command line blocks SIGINT and SIGTERM in its threads to take them in one of its own; a
// program it starts must still be ended by a terminal's Ctrl-C.
TEST(RunProgram, StartsWithNoSignalBlocked) {
  sigset_t blocked;
  sigemptyset(&blocked);
  sigaddset(&blocked, SIGINT);
  sigaddset(&blocked, SIGTERM);
  sigset_t before;
  ASSERT_EQ(pthread_sigmask(SIG_BLOCK, &blocked, &before), 0);
  const TemporaryFolder folder;
  run_program("/bin/grep", {"SigBlk", "/proc/self/status"}, folder.path(),
              folder.path() / "log.txt", {});
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  EXPECT_EQ(read_text_file(folder.path() / "log.txt"), "SigBlk:\t0000000000000000\n");
}

TEST(RunProgram, ACancelledProgramIsKilled) {
  const TemporaryFolder folder;
  // The callback answers false twice and true on the third poll; a count of exactly 3 shows that
  // it is not asked again afterwards.
  int polls = 0;
  const ProgramResult result = run_program("/bin/sleep", {"30"}, folder.path(),
                                           folder.path() / "log.txt", [&] { return ++polls > 2; });
  EXPECT_EQ(result.end, ProgramEnd::cancelled);
  EXPECT_EQ(polls, 3);
}

}  // namespace
}  // namespace tarvik
