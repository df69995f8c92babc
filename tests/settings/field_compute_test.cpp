// Computing the field table from the projectile window: the progress it shows, Cancel, and
// the projectile graph's note while the field solver has no table that fits the design. The
// computations run the real programs on a coarse grid and mesh; without them they are skipped.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QPushButton>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "field/field_tools.h"
#include "field/temporary_folder.h"
#include "settings_fixture.h"

namespace tarvik::testing {
namespace {

constexpr const char* kNoTableNote = "Field solver: no table, analytic model shown";

// The processes whose parent is this one.
std::vector<int> child_processes() {
  std::vector<int> children;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    // pid (name) state ppid ...: the name may hold spaces, so read after its closing bracket.
    const auto close = line.rfind(')');
    if (close == std::string::npos) continue;
    char state = 0;
    int parent = 0;
    if (std::sscanf(line.c_str() + close + 1, " %c %d", &state, &parent) != 2) continue;
    if (parent == getpid()) children.push_back(std::stoi(entry.path().filename().string()));
  }
  return children;
}

// Cancel as the user presses it.
void press_cancel(QProgressDialog& progress) {
  progress.findChild<QPushButton*>()->click();
}

bool graph_notes_missing_table(const SimulationWindows& windows) {
  const auto& lines = windows.last_redraw().texts.projectile;
  return std::any_of(lines.begin(), lines.end(),
                     [](const SummaryLine& line) { return line.text == kNoTableNote; });
}

class FieldComputeTest : public WindowsTest {
 protected:
  void SetUp() override {
    windows_->session().field_table().set_resolution(GridSettings{0.01, 2},
                                                     MeshSettings{.scale = 2});
    windows_->session().field_table().set_cache(cache_.path());
    started();
    grafici().Check1.click();
  }

  void require_tools() {
    if (!FieldTableState::tools_available()) GTEST_SKIP() << kFieldToolsHint;
  }

  // Takes events until `done` holds or the computation has ended; the highest progress
  // the dialog showed.
  template <class Done>
  int take_events_until(Done done) {
    int shown = 0;
    while (projectile().computing_field_table() && !done()) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
      if (QProgressDialog* progress = projectile().field_table_progress()) {
        shown = std::max(shown, progress->value());
      }
    }
    return shown;
  }

  const TableFieldForce* table() {
    return windows_->session().field_table().current(store_,
                                                     windows_->session().projectile()->analytic);
  }

  TemporaryFolder cache_;
};

struct NoteRow {
  const char* name;
  bool field_solver;
  bool noted;
};

class GraphNote : public FieldComputeTest, public ::testing::WithParamInterface<NoteRow> {};

// Without a table only the field solver's choice brings the note; the analytic models never.
TEST_P(GraphNote, OnlyWhileTheFieldSolverHasNoTable) {
  const NoteRow& row = GetParam();
  dina& p = projectile();
  (row.field_solver ? p.Option4 : p.Option2).click();
  EXPECT_EQ(graph_notes_missing_table(*windows_), row.noted);
  p.Option1.click();
  EXPECT_FALSE(graph_notes_missing_table(*windows_));
}

INSTANTIATE_TEST_SUITE_P(Models, GraphNote,
                         ::testing::Values(NoteRow{"FieldSolver", true, true},
                                           NoteRow{"HyperbolicTangent", false, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(FieldComputeTest, ComputeShowsItsProgressThenUsesTheTable) {
  require_tools();
  dina& p = projectile();
  p.Option4.click();
  ASSERT_TRUE(graph_notes_missing_table(*windows_));
  p.Command1.click();
  ASSERT_TRUE(p.computing_field_table());
  QProgressDialog* progress = p.field_table_progress();
  ASSERT_NE(progress, nullptr);
  const int total = progress->maximum();
  EXPECT_GT(total, 1);
  EXPECT_NE(progress->labelText().toStdString().find("of " + std::to_string(total)),
            std::string::npos);
  const int shown = take_events_until([] { return false; });
  EXPECT_FALSE(p.computing_field_table());
  EXPECT_GT(shown, 0);
  ASSERT_NE(table(), nullptr) << p.Label16.caption();
  EXPECT_EQ(p.Label16.caption(), "Table in use");
  EXPECT_FALSE(graph_notes_missing_table(*windows_));
  EXPECT_TRUE(child_processes().empty());
}

TEST_F(FieldComputeTest, CancelStopsTheProgramsAndLeavesNoTable) {
  require_tools();
  dina& p = projectile();
  p.Option4.click();
  p.Command1.click();
  QProgressDialog* progress = p.field_table_progress();
  ASSERT_NE(progress, nullptr);
  // Mid-way: a position done and the solver's programs running on the next ones.
  take_events_until([progress] { return progress->value() >= 1 && !child_processes().empty(); });
  ASSERT_TRUE(p.computing_field_table());
  grafici().draw_graph();  // another window's edit meanwhile
  EXPECT_EQ(p.Label16.caption(), "Computing...");
  press_cancel(*progress);
  EXPECT_FALSE(p.computing_field_table());
  EXPECT_EQ(table(), nullptr);
  EXPECT_TRUE(child_processes().empty());
  EXPECT_EQ(p.Label16.caption(), "No table: analytic");
  EXPECT_TRUE(graph_notes_missing_table(*windows_));
}

TEST_F(FieldComputeTest, ASecondComputeWhileOneRunsIsIgnored) {
  require_tools();
  dina& p = projectile();
  p.Option4.click();
  p.Command1.click();
  QProgressDialog* first = p.field_table_progress();
  p.Command1.click();
  EXPECT_EQ(p.field_table_progress(), first);
  press_cancel(*first);
  EXPECT_FALSE(p.computing_field_table());
  EXPECT_TRUE(child_processes().empty());
}

}  // namespace
}  // namespace tarvik::testing
