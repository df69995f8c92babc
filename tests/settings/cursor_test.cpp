/*
 * Presses mouse buttons at chosen places on the two graph pictures and checks what lands in the
 * shared store, how many redraws follow and whether an amber line appears. The time axis covers
 * the middle 80% of a picture's width, from 10% to 90%, so a place becomes a time as (x / width -
 * 0.1) / 0.8 times the timescale. SetUp() runs started() first, and the redraw counts are
 * differences taken after it, so the redraws of the start stay out of them.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include "core/colours.h"
#include "settings/graph_cursor.h"
#include "settings_fixture.h"
#include "toolkit/qt_colour.h"

namespace tarvik::testing {
namespace {

constexpr int kRightButton = 2;

class CursorTest : public WindowsTest {
 protected:
  void SetUp() override { started(); }
  // Option2 comes first because its click shows the dialog, whose activation stores a topology of
  // its own; the second click then replaces that one.
  void controlled(int topology) {
    grafici().Option2.click();
    dialog().option(topology).click();
  }
  double circuit_width() { return grafici().Picture1->surface().width(); }
  // The fraction runs along the time axis, not the whole picture. On a circuit picture of 7095
  // twips, 0.2 gives 709.5 + 1135.2 = 1844.7 twips, which is 1000 us on a scale of 5000.
  void press(CursorGraph graph, int button, double fraction) {
    const double w =
        graph == CursorGraph::circuit ? circuit_width() : projectile().Picture1->surface().width();
    press_on_graph(*windows_, graph, button, 0.1 * w + 0.8 * w * fraction);
  }
};

// Whether the picture holds an amber pixel within a pixel of the column at x twips.
bool amber_column(DrawingArea& area, double x) {
  const QImage picture = area.picture();
  // The cast cuts off the fraction, so the drawn line may sit one column away, and the loop takes
  // in both neighbours.
  const int column = static_cast<int>(x / area.twips_per_pixel());
  const QColor amber = toolkit::to_qcolor(colours::kAmber);
  for (int c = column - 1; c <= column + 1; ++c) {
    for (int row = 0; row < picture.height(); ++row) {
      if (picture.pixelColor(c, row) == amber) return true;
    }
  }
  return false;
}

TEST_F(CursorTest, ALeftClickSamplesAtItsTimeAndDrawsTheReadout) {
  // The click below is given in twips, so the width has to be the expected one: 3547.5 of 7095 is
  // half the picture, (0.5 - 0.1) / 0.8 = 0.5 of the axis, hence 2500 us.
  ASSERT_NEAR(circuit_width(), 7095, 1);
  const long before = redraws();
  press_on_graph(*windows_, CursorGraph::circuit, kLeftButton, 3547.5);
  EXPECT_EQ(redraws() - before, 1);
  EXPECT_DOUBLE_EQ(store_.CursorTime, 2500);
  EXPECT_NE(store_.CursorCurrent, 0);
  EXPECT_TRUE(amber_column(*grafici().Picture1, 3547.5));
}

TEST_F(CursorTest, AClickBesideTheTimeAxisDoesNothing) {
  store_.CursorTime = 77;
  const long before = redraws();
  // The axis starts at 709.5 twips, so 700 falls just left of it, and 0.95 of the width lies
  // beyond its end at 0.9.
  press_on_graph(*windows_, CursorGraph::circuit, kLeftButton, 700);
  press_on_graph(*windows_, CursorGraph::circuit, kLeftButton, 0.95 * circuit_width());
  EXPECT_EQ(redraws(), before);
  EXPECT_EQ(store_.CursorTime, 77);
}

TEST_F(CursorTest, TheEndOfTheAxisIsAccepted) {
  press(CursorGraph::circuit, kLeftButton, 1);
  EXPECT_DOUBLE_EQ(store_.CursorTime, 5000);
}

TEST_F(CursorTest, TheOtherButtonDoesNothingWithoutAControlledSwitch) {
  const long before = redraws();
  press(CursorGraph::circuit, kRightButton, 0.2);
  EXPECT_EQ(redraws(), before);
  EXPECT_EQ(store_.TimeOff, 10000);
  // With topology 1 the circuit is controlled, yet the button still leaves the switch-off time
  // alone.
  controlled(1);
  const long controlled_before = redraws();
  press(CursorGraph::projectile, kRightButton, 0.2);
  EXPECT_EQ(redraws(), controlled_before);
  EXPECT_EQ(store_.TimeOff, 10000);
}

TEST_F(CursorTest, TheOtherButtonPlacesTheSwitchOffForOneRedraw) {
  controlled(2);
  const long before = redraws();
  press(CursorGraph::circuit, kRightButton, 0.2);
  EXPECT_EQ(redraws() - before, 1);
  EXPECT_DOUBLE_EQ(store_.TimeOff, 1000);
  EXPECT_FALSE(store_.ManualOff);
  EXPECT_DOUBLE_EQ(store_.CursorTime, 1000);  // every controlled run ends at the switch-off
}

TEST_F(CursorTest, TheOtherButtonOnTheProjectileGraphPlacesItToo) {
  controlled(4);
  // The button is 4 here and 2 in the circuit's test, so the placement does not hang on one button
  // number.
  press(CursorGraph::projectile, 4, 0.5);
  EXPECT_DOUBLE_EQ(store_.TimeOff, 2500);
  EXPECT_FALSE(store_.ManualOff);
}

TEST_F(CursorTest, AProjectileClickRedrawsBothGraphsWhileTheSimulationWindowIsHidden) {
  ASSERT_FALSE(grafici().is_shown());
  const long before = redraws();
  const double x = 0.5 * projectile().Picture1->surface().width();
  press_on_graph(*windows_, CursorGraph::projectile, kLeftButton, x);
  EXPECT_EQ(redraws() - before, 1);
  EXPECT_NEAR(store_.CursorTime, 2500, 1e-9);
  EXPECT_TRUE(amber_column(*projectile().Picture1, x));
  // The amber line belongs to the graph that was clicked; the circuit graph is redrawn without one
  // at the same place.
  EXPECT_FALSE(amber_column(*grafici().Picture1, 0.5 * circuit_width()));
}

TEST_F(CursorTest, TheReadoutAtATimeShowsThatTimeOnBothGraphs) {
  const long before = redraws();
  const CursorReadout readout = grafici().cursor_readout_at(1234.5);
  EXPECT_EQ(redraws() - before, 1);
  EXPECT_EQ(readout.circuit.time, "Time= 1234.5 us");
  EXPECT_EQ(readout.projectile.time, "Time= 1234.5 us");
  EXPECT_EQ(readout.circuit.first.rfind("Current=", 0), 0u);
  EXPECT_EQ(readout.circuit.second.rfind("Voltage=", 0), 0u);
  EXPECT_EQ(readout.projectile.first, "Force= 0 N");  // the projectile is off
  EXPECT_EQ(readout.projectile.second, "Speed= 0 m/s");
  EXPECT_TRUE(amber_column(*grafici().Picture1, (0.1 + 0.8 * 1234.5 / 5000) * circuit_width()));
}

TEST_F(CursorTest, TheSwitchOffPlacementAtATime) {
  controlled(3);
  grafici().place_switch_off_at(1500);
  EXPECT_DOUBLE_EQ(store_.TimeOff, 1500);
  EXPECT_FALSE(store_.ManualOff);
  const auto& texts = windows_->last_redraw().texts.circuit;
  // Starting from false makes a summary without a switch-off line fail too.
  bool time_off_shown = false;
  for (const SummaryLine& line : texts) {
    if (line.kind == SummaryLineKind::time_off)
      time_off_shown = line.text.find("1500") != std::string::npos;
  }
  EXPECT_TRUE(time_off_shown);
}

TEST_F(CursorTest, AZeroTimescaleFailsNothing) {
  controlled(2);
  grafici().Text2.set_text("0");
  // Counted after the edit, whose own redraw is thereby left out. With a timescale of 0 every
  // place on the axis means time 0, so both presses must still redraw once each and store 0.
  const long before = redraws();
  press(CursorGraph::circuit, kLeftButton, 0.5);
  EXPECT_EQ(redraws() - before, 1);
  press(CursorGraph::circuit, kRightButton, 0.5);
  EXPECT_EQ(redraws() - before, 2);
  EXPECT_EQ(store_.TimeOff, 0);
  const CursorReadout readout = grafici().cursor_readout_at(0);
  EXPECT_EQ(readout.circuit.time, "Time= 0 us");
}

}  // namespace
}  // namespace tarvik::testing
