// Every window's controls fit the window font: captions wholly visible, no overlaps, each
// control inside its frame and each frame inside the client area, in the states that change
// what the controls say.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "layout_faults.h"
#include "mainwin/frm_about.h"
#include "program.h"
#include "settings/bh.h"
#include "settings/ctrl.h"
#include "settings/dina.h"
#include "settings/grafici.h"

namespace tarvik::testing {
namespace {

struct FitCase {
  const char* name;
  // Brings the window into the state, returns the window; the test shows it.
  std::function<toolkit::Window&(Program&)> window;
};

SimulationWindows& simulation(Program& p) {
  return p.app.simulation();
}

// Reaches the state through clicks on the controls, so the dialog is measured as a user's choices
// leave it. The topology number is passed on to option() as it is, 1 to 5 in the cases.
toolkit::Window& topology_dialog_at(Program& p, int topology) {
  simulation(p).grafici().Option2.click();
  ctrl& dialog = simulation(p).topology_dialog();
  dialog.option(topology).click();
  return dialog;
}

// The lambdas state their return type because a deduced one would drop the reference and try to
// return a window by value. They run only when a test calls them, each with a fresh Program, so a
// state set in one row cannot leak into another. A window whose controls change what they say has
// a row for each such state.
const FitCase kCases[] = {
    {"Designer", [](Program& p) -> toolkit::Window& { return p.main(); }},
    {"DesignerForced",
     [](Program& p) -> toolkit::Window& {
       p.main().Check1.click();
       return p.main();
     }},
    {"DesignerIncompleteLayer",
     [](Program& p) -> toolkit::Window& {
       p.main().Text1.set_text("333");
       return p.main();
     }},
    {"Forcing", [](Program& p) -> toolkit::Window& { return p.force(); }},
    {"About", [](Program& p) -> toolkit::Window& { return p.app.about_box(); }},
    {"CircuitGraph", [](Program& p) -> toolkit::Window& { return simulation(p).grafici(); }},
    {"Topology1", [](Program& p) -> toolkit::Window& { return topology_dialog_at(p, 1); }},
    {"Topology2", [](Program& p) -> toolkit::Window& { return topology_dialog_at(p, 2); }},
    {"Topology3", [](Program& p) -> toolkit::Window& { return topology_dialog_at(p, 3); }},
    {"Topology4", [](Program& p) -> toolkit::Window& { return topology_dialog_at(p, 4); }},
    {"Topology5", [](Program& p) -> toolkit::Window& { return topology_dialog_at(p, 5); }},
    {"ProjectileGraph",
     [](Program& p) -> toolkit::Window& { return simulation(p).projectile_window(); }},
    {"ProjectileFieldSolver",
     [](Program& p) -> toolkit::Window& {
       dina& projectile = simulation(p).projectile_window();
       projectile.Option4.click();
       return projectile;
     }},
    {"BhEditor", [](Program& p) -> toolkit::Window& { return simulation(p).curve_editor(); }},
};

class WindowFit : public ::testing::TestWithParam<FitCase> {};

// The state is set first, then the window is shown, and the layout is measured last; measuring
// earlier would judge a layout the user never sees. A new window or a new state needs only a row
// in kCases.
TEST_P(WindowFit, EveryControlFitsItsCaptionAndItsPlace) {
  Program p(nullptr, false);
  p.start();
  toolkit::Window& window = GetParam().window(p);
  window.show_window();
  const std::vector<std::string> faults = layout_faults(*window.client());
  // Joins the faults into one message, so a failing case lists all of its misfits at once instead
  // of only the first.
  std::string all;
  for (const std::string& fault : faults) all += fault + "\n";
  EXPECT_TRUE(faults.empty()) << all;
}

// The row's name becomes the test's name, so names in kCases must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Windows, WindowFit, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FitCase>& row) {
                           return row.param.name;
                         });

}  // namespace
}  // namespace tarvik::testing
