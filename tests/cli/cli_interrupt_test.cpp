// The program ended by a signal while the field solver computes, as a shell or a terminal's
// Ctrl-C ends it: it dies by that signal and leaves neither the solver's work folder nor the
// staging files of its outputs behind.

#include <gtest/gtest.h>
#include <signal.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <chrono>
#include <thread>

#include "cli_fixture.h"
#include "field/field_tools.h"

namespace tarvik::cli {
namespace {

struct InterruptRow {
  const char* name;
  int signal_number;
};

class CliInterrupted : public testing::TestWithParam<InterruptRow> {};

// The solver's work folder is recognised by its name prefix alone. Its appearance is the sign that
// the child has begun the field computation.
bool holds_work_folder(const ScratchFolder& folder) {
  for (const std::string& name : folder.names()) {
    if (name.starts_with("tarvik-field-")) return true;
  }
  return false;
}

TEST_P(CliInterrupted, LeavesNoWorkFolderAndNoStagingFile) {
  if (!field_tools_installed()) GTEST_SKIP() << kFieldToolsHint;
  // TMPDIR sends the work folder to temporary and --save puts the staging file into outputs, so
  // each can be checked alone. The cache folder is not checked afterwards.
  const ScratchFolder temporary;
  const ScratchFolder outputs;
  const ScratchFolder cache;
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("TMPDIR", QString::fromStdString(temporary.file("")));
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(TARVIK_CLI_PROGRAM),
                {"--projectile", "--model", "field-solver", "--field-cache",
                 QString::fromStdString(cache.file("")), "--save",
                 QString::fromStdString(outputs.file("design.tarvik"))});
  ASSERT_TRUE(program.waitForStarted());
  // The signal must land while the solver is at work, so the loop looks every 5 ms and gives up
  // after 60 s. The assertion after it tells a find from a time-out.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!holds_work_folder(temporary) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(holds_work_folder(temporary));
  // A staging file has to be there already, or the empty folder at the end would prove nothing.
  EXPECT_FALSE(outputs.names().empty());
  kill(static_cast<pid_t>(program.processId()), GetParam().signal_number);
  ASSERT_TRUE(program.waitForFinished(30000));
  // QProcess reports CrashExit for a child that died by a signal, and on Unix exitCode() is then
  // the signal's number. A handler that ended in exit() would give NormalExit and fail here.
  EXPECT_EQ(program.exitStatus(), QProcess::CrashExit);
  EXPECT_EQ(program.exitCode(), GetParam().signal_number);
  EXPECT_EQ(temporary.names(), std::set<std::string>{});
  EXPECT_EQ(outputs.names(), std::set<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Signals, CliInterrupted,
                         testing::Values(InterruptRow{"Interrupt", SIGINT},
                                         InterruptRow{"Terminate", SIGTERM}),
                         [](const testing::TestParamInfo<InterruptRow>& row) {
                           return row.param.name;
                         });

}  // namespace
}  // namespace tarvik::cli
