/*
 * Draws the result texts and the switch-off marker of both graphs on recording surfaces and checks
 * their places, colours and number. A store gives the topology and the switch-off values, the
 * summary texts are ready-made lines, and one set of full scales turns those values into
 * positions. draw() puts the three together and hands back both surfaces, which then hold lines,
 * circles and texts in the order drawn. Tests that need other sizes or scales call
 * draw_annotations() themselves.
 */
#include "plot/annotations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plot/plot_area.h"
#include "recording_surface.h"

namespace tarvik {
namespace {

using K = SummaryLineKind;

// With the switch-off values of store_for() these scales give 1000 / 5000 = 0.2 of the time axis,
// 100 / 200 = half the current scale and -20 / 400 = a twentieth of the voltage scale below zero.
GraphScales scales() {
  return GraphScales{.current_full_scale = 200,
                     .voltage_full_scale = 400,
                     .force_max = 100,
                     .force_min = -100,
                     .speed_max = 30,
                     .speed_min = -30,
                     .timescale_us = 5000};
}

// The switch-off values are set for topologies 0 and 1 as well, so a missing marker there comes
// from the topology and not from empty values.
Store store_for(int topology) {
  Store s;
  s.Topology = topology;
  s.TimeOff = 1000;
  s.CurrentOff = 100;
  s.VoltageOff = -20;
  return s;
}

// The projectile lines are fixed: seven results and then the data line, in the order in which
// their colours are expected. The argument is taken by value and moved, so a shared constant such
// as kHeaderAndLosses stays as it is.
SummaryTexts texts_with(std::vector<SummaryLine> circuit) {
  SummaryTexts t;
  t.circuit = std::move(circuit);
  t.header_for_centring = "0123456789";  // 10 characters: 1000 twips on a recording surface
  t.projectile = {{K::peak_force, "Peak force= 1 N"},
                  {K::peak_speed, "Peak speed= 2 m/s"},
                  {K::peak_inductance, "Peak inductance= 3 uH"},
                  {K::exit_kinetic_energy, "Exit kinetic energy= 4 Joules"},
                  {K::exit_speed, "Exit speed= 5 m/s"},
                  {K::energy_consumption, "Energy consumption= 6 Joules"},
                  {K::efficiency, "Efficiency= 7 %"},
                  {K::projectile_data, "Projectile lenght= 30mm"}};
  return t;
}

const std::vector<SummaryLine> kHeaderAndLosses = {
    {K::header, "V= 300 V   C= 1000 uF"}, {K::conduction_losses, "Conduction Losses= 1 J"}};

// The figures agree with store_for() but are plain text; nothing here computes them. With recovery
// the list grows from six to eight lines, the two energy lines standing before the losses.
std::vector<SummaryLine> switch_off_lines(bool recovery) {
  std::vector<SummaryLine> lines = {{K::header, "V= 300 V   C= 1000 uF"},
                                    {K::time_off, "Time off= 1000 us"},
                                    {K::current_off, "Current @ off= 100 A"},
                                    {K::voltage_off, "Voltage @ off=-20 V"},
                                    {K::peak_switch_voltage, "Peak Switch voltage= 300 V"}};
  if (recovery) {
    lines.push_back({K::energy_recovery, "Energy recovery= 1 J/ 2 J"});
    lines.push_back({K::energy_percent, "Energy percent= 50 %"});
  }
  lines.push_back({K::conduction_losses, "Conduction Losses= 1 J"});
  return lines;
}

// The two surfaces differ in size, so a position worked out from the wrong one fails its test.
struct Drawn {
  RecordingSurface circuit{7095, 6015};
  RecordingSurface projectile{6000, 5000};
};

Drawn draw(const Store& store, const SummaryTexts& texts) {
  Drawn d;
  draw_annotations(d.circuit, d.projectile, texts, store, scales(), 8000);
  return d;
}

TEST(Annotations, NoMarkerForTheUncontrolledTopologies) {
  for (int topology : {0, 1}) {
    const Drawn d = draw(store_for(topology), texts_with(kHeaderAndLosses));
    EXPECT_TRUE(d.circuit.lines().empty());
    EXPECT_TRUE(d.circuit.circles().empty());
    EXPECT_TRUE(d.projectile.lines().empty());
    EXPECT_EQ(d.circuit.texts().size(), 2u);
    EXPECT_EQ(d.projectile.texts().size(), 8u);
  }
}

// The header's own 21 characters would take 2100 twips and start at 2497.5. Centred with the ten
// characters of header_for_centring it starts at (7095 - 1000) / 2 = 3047.5.
TEST(Annotations, HeaderCentredWithTheWidthOfItsCentringText) {
  const Drawn d = draw(store_for(0), texts_with(kHeaderAndLosses));
  const auto* header = d.circuit.find_text("V= 300 V");
  ASSERT_NE(header, nullptr);
  EXPECT_FLOAT_EQ(header->x, (7095.0f - 1000) / 2);
  EXPECT_FLOAT_EQ(header->y, 0);
  EXPECT_EQ(header->colour, colours::kWhite);
  const auto* losses = d.circuit.find_text("Conduction Losses=");
  EXPECT_FLOAT_EQ(losses->x, static_cast<float>(0.55 * 7095));
  EXPECT_FLOAT_EQ(losses->y, static_cast<float>(0.8 * 6015));
  EXPECT_EQ(losses->colour, colours::kLightGreen);
}

TEST(Annotations, SwitchOffMarkerAndItsFourLines) {
  for (int topology : {2, 3}) {
    const Drawn d = draw(store_for(topology), texts_with(switch_off_lines(false)));
    const double w = 7095, h = 6015;
    // The time axis runs from 0.1 to 0.9 of the width, so 1000 of 5000 us stands at 0.1 + 0.8 *
    // 0.2 = 0.26 of it, which is 1844.7 here.
    const double x_off = 0.1 * w + 0.8 * w * 1000 / 5000;
    ASSERT_EQ(d.circuit.lines().size(), 1u);
    const auto& line = d.circuit.lines()[0];
    EXPECT_EQ(line.colour, colours::kDarkGreen);
    EXPECT_FLOAT_EQ(line.x1, static_cast<float>(x_off));
    // over the plot area's height, the circles on the traces' mappings
    const PlotArea area = plot_area(d.circuit, GraphKind::circuit);
    EXPECT_FLOAT_EQ(line.y1, static_cast<float>(0.9 * h));
    EXPECT_FLOAT_EQ(line.y2, static_cast<float>(area.top));
    ASSERT_EQ(d.circuit.circles().size(), 4u);
    // Zero of both traces lies at 0.9 h, and the full scale one span above it. 100 of 200 A puts
    // the current's circles half a span up, while -20 of 400 V puts the voltage's a twentieth of a
    // span below the zero line.
    const double span = area.bottom - area.top;
    const float y_current = static_cast<float>(0.9 * h - span * 100 / 200);
    const float y_voltage = static_cast<float>(0.9 * h - span * -20 / 400);
    // Both circles of 80 come before both of 40, current before voltage each time. The comparison
    // goes by index and so fixes this drawing order too.
    const float radii[] = {80, 80, 40, 40};
    const float ys[] = {y_current, y_voltage, y_current, y_voltage};
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_FLOAT_EQ(d.circuit.circles()[i].radius, radii[i]);
      EXPECT_FLOAT_EQ(d.circuit.circles()[i].cy, ys[i]);
      EXPECT_EQ(d.circuit.circles()[i].colour, colours::kDarkGreen);
    }
    const char* prefixes[] = {
        "Time off=", "Current @ off=", "Voltage @ off=", "Peak Switch voltage="};
    const Colour colour_of[] = {colours::kDarkGreen, colours::kRed, colours::kBlue, colours::kBlue};
    // The lines stand 240 twips apart from 0.65 h on: 3909.75, 4149.75, 4389.75 and 4629.75.
    for (int i = 0; i < 4; ++i) {
      const auto* t = d.circuit.find_text(prefixes[i]);
      ASSERT_NE(t, nullptr) << prefixes[i];
      EXPECT_FLOAT_EQ(t->x, static_cast<float>(0.55 * w));
      EXPECT_FLOAT_EQ(t->y, static_cast<float>(0.65 * h) + 240.0f * static_cast<float>(i));
      EXPECT_EQ(t->colour, colour_of[i]);
    }
    EXPECT_EQ(d.circuit.find_text("Energy recovery="), nullptr);
    // The same moment on the projectile graph, from that surface's own width: 600 + 4800 * 0.2 =
    // 1560.
    ASSERT_EQ(d.projectile.lines().size(), 1u);
    EXPECT_FLOAT_EQ(d.projectile.lines()[0].x1, static_cast<float>(0.1 * 6000 + 0.8 * 6000 * 0.2));
    EXPECT_FLOAT_EQ(d.projectile.lines()[0].y1, 0.9f * 5000);
    EXPECT_EQ(d.projectile.lines()[0].colour, colours::kDarkGreen);
  }
}

// 0.47 and 0.45 of 7095 give 3334.65 and 3192.75, left of the 3902.25 where the other switch-off
// lines start.
TEST(Annotations, RecoveryLinesStandFurtherLeftInOrange) {
  const Drawn d = draw(store_for(4), texts_with(switch_off_lines(true)));
  const auto* recovery = d.circuit.find_text("Energy recovery=");
  const auto* percent = d.circuit.find_text("Energy percent=");
  ASSERT_NE(recovery, nullptr);
  ASSERT_NE(percent, nullptr);
  EXPECT_FLOAT_EQ(recovery->x, static_cast<float>(0.47 * 7095));
  EXPECT_FLOAT_EQ(percent->x, static_cast<float>(0.45 * 7095));
  EXPECT_FLOAT_EQ(percent->y, recovery->y + 240);
  EXPECT_EQ(recovery->colour, colours::kOrange);
  EXPECT_EQ(percent->colour, colours::kOrange);
}

TEST(Annotations, RunStoppedFollowsTheLossesInTheirColour) {
  // auto drops the const and makes a copy that can take one more line. The new line's place
  // follows from the losses: 4812 + 240 = 5052.
  auto lines = kHeaderAndLosses;
  lines.push_back({K::run_stopped, "Run stopped: diverged"});
  const Drawn d = draw(store_for(0), texts_with(lines));
  const auto* losses = d.circuit.find_text("Conduction Losses=");
  const auto* stopped = d.circuit.find_text("Run stopped:");
  ASSERT_NE(stopped, nullptr);
  EXPECT_FLOAT_EQ(stopped->x, losses->x);
  EXPECT_FLOAT_EQ(stopped->y, losses->y + 240);
  EXPECT_EQ(stopped->colour, colours::kLightGreen);
}

// Too long for the results' column, the heat line stands centred under the header, in the
// band above the plot area that the traces are cut to.
TEST(Annotations, TheHeatLineStandsInTheBandAboveThePlotArea) {
  auto lines = kHeaderAndLosses;
  lines.push_back({K::element_losses, "Heat: coil 43.6, switch .5, diodes 0, ESR .6, snubber 0 J"});
  const Drawn d = draw(store_for(0), texts_with(lines));
  const auto* header = d.circuit.find_text("V= 300 V");
  const auto* heat = d.circuit.find_text("Heat:");
  ASSERT_NE(heat, nullptr);
  EXPECT_EQ(heat->colour, colours::kLightGreen);
  // The band is closed on both sides: the heat line starts no higher than the header's lower edge
  // and ends no lower than the plot area's top.
  EXPECT_GE(heat->y, header->y + header->height);
  EXPECT_LE(heat->y + heat->height, plot_area(d.circuit, GraphKind::circuit).top);
  EXPECT_NEAR(heat->x + heat->width / 2, 7095.0 / 2, 1);
}

TEST(Annotations, ProjectileResultsInTheirColours) {
  // a graph with room for the seven lines at their places, between the axes and above the
  // time axis
  RecordingSurface circuit;
  // From 0.65 * 7200 = 4680 the seventh line starts at 4680 + 6 * 240 = 6120, still above the time
  // axis at 0.9 * 7200 = 6480.
  RecordingSurface projectile(9000, 7200);
  draw_annotations(circuit, projectile, texts_with(kHeaderAndLosses), store_for(0), scales(), 8000);
  const Colour expected[] = {colours::kCyan,  colours::kRed,  colours::kBlue,   colours::kCyan,
                             colours::kGreen, colours::kCyan, colours::kMagenta};
  const auto& texts = projectile.texts();
  ASSERT_EQ(texts.size(), 8u);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(texts[static_cast<std::size_t>(i)].colour, expected[i]) << i;
    EXPECT_FLOAT_EQ(texts[static_cast<std::size_t>(i)].x, static_cast<float>(0.55 * 9000));
    EXPECT_FLOAT_EQ(texts[static_cast<std::size_t>(i)].y,
                    static_cast<float>(0.65 * 7200) + 240.0f * static_cast<float>(i));
  }
  // The data line is not part of the column. It stands at the top edge, centred by its own length:
  // 23 characters give (9000 - 2300) / 2 = 3350.
  const auto& data = texts[7];
  EXPECT_EQ(data.colour, colours::kWhite);
  EXPECT_FLOAT_EQ(data.x, (9000.0f - 100.0f * static_cast<float>(data.text.size())) / 2);
  EXPECT_FLOAT_EQ(data.y, 0);
}

// A zero scale takes away just what is divided by it. Without a timescale the marker has no x, so
// its line and circles go on both graphs while the texts stay. Without a current scale the line
// and the voltage's circles remain.
TEST(Annotations, ZeroTimescaleOrFullScaleLeavesTheMarkerOut) {
  const Store store = store_for(2);
  const auto texts = texts_with(switch_off_lines(false));
  GraphScales no_time = scales();
  no_time.timescale_us = 0;
  GraphScales no_current = scales();
  no_current.current_full_scale = 0;
  RecordingSurface circuit, projectile;
  draw_annotations(circuit, projectile, texts, store, no_time, 8000);
  EXPECT_TRUE(circuit.lines().empty());
  EXPECT_TRUE(circuit.circles().empty());
  EXPECT_TRUE(projectile.lines().empty());
  EXPECT_EQ(circuit.texts().size(), texts.circuit.size());
  RecordingSurface circuit2, projectile2;
  draw_annotations(circuit2, projectile2, texts, store, no_current, 8000);
  EXPECT_EQ(circuit2.lines().size(), 1u);
  EXPECT_EQ(circuit2.circles().size(), 2u);  // only the voltage pair
}

}  // namespace
}  // namespace tarvik
