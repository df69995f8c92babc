/*
 * Checks the axes, ticks, labels and titles that frame the circuit and the projectile graph. Apart
 * from the rounding rule, which is tested by itself, the tests set full scales, draw on recording
 * surfaces and read lines and texts back. Colour and position tell the axes apart: red for
 * current, blue for voltage, cyan for force, green for speed, white for time. draw_axes() clears
 * its surfaces, so it has to run before scales are drawn on them. The later tests vary the width
 * and the number of digits and look for collisions rather than exact places.
 */
#include "plot/frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/number_text.h"
#include "plot/plot_area.h"
#include "plot/text_fit.h"
#include "recording_surface.h"

namespace tarvik {
namespace {

struct FullScaleCase {
  double value, low, high, expected;
};

class RoundedFullScale : public ::testing::TestWithParam<FullScaleCase> {};

// `low` and `high` separate ranges that round in different steps. With 20 and 100, 15.3 loses only
// its fraction, 57.9 falls to the even 56, and 1234.5 falls to 1220, a multiple of 20, although
// 1230 would be nearer. Zero stays zero.
TEST_P(RoundedFullScale, RoundsDownByRange) {
  const auto& c = GetParam();
  EXPECT_DOUBLE_EQ(rounded_full_scale(c.value, c.low, c.high), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    CurrentAndVoltage, RoundedFullScale,
    ::testing::Values(FullScaleCase{15.3, 20, 100, 15}, FullScaleCase{57.9, 20, 100, 56},
                      FullScaleCase{1234.5, 20, 100, 1220}, FullScaleCase{300, 10, 50, 300},
                      FullScaleCase{12.7, 10, 50, 12}, FullScaleCase{7.3, 10, 50, 7},
                      FullScaleCase{0, 20, 100, 0}));

// Tests change single members of this set. Its force and speed ranges are symmetric, which puts
// zero in the middle unless a test shifts it.
GraphScales default_scales() {
  return GraphScales{.current_full_scale = 100,
                     .voltage_full_scale = 300,
                     .force_max = 100,
                     .force_min = -100,
                     .speed_max = 30,
                     .speed_min = -30,
                     .timescale_us = 5000};
}

// The labels printed in `colour`, top to bottom.
std::vector<std::string> labels_in(const RecordingSurface& s, Colour colour, float x) {
  std::vector<std::string> out;
  for (const auto& t : s.texts()) {
    // x is compared exactly, so a caller has to pass the same float the drawing computes, such as
    // static_cast<float>(0.03 * width). Colour alone would also bring in the axis's title letters.
    if (t.colour == colour && t.x == x) out.push_back(t.text);
  }
  return out;
}

// Expected labels go through number_item() and so carry its spacing and number format, which keeps
// the comparisons about the values.
std::vector<std::string> items(std::initializer_list<double> values) {
  std::vector<std::string> out;
  for (double v : values) out.push_back(number_item(v));
  return out;
}

// The labels are tenths of the rounded full scale R, from 0.9 R down to 0; R itself is not
// printed. For 57.9 A, R is 56 and the first three are 50.4, 44.8 and 39.2.
TEST(CircuitScales, CurrentLabelsCountDownFromTheRoundedFullScale) {
  struct Case {
    double ifs;
    std::vector<std::string> top_three;
  };
  for (const Case& c : {Case{15.3, items({13.5, 12, 10.5})}, Case{57.9, items({50.4, 44.8, 39.2})},
                        Case{1234.5, items({1098, 976, 854})}}) {
    RecordingSurface s;
    GraphScales scales = default_scales();
    scales.current_full_scale = c.ifs;
    draw_circuit_scales(s, scales);
    const auto labels = labels_in(s, colours::kRed, static_cast<float>(0.03 * s.width()));
    ASSERT_EQ(labels.size(), 10u) << c.ifs;
    EXPECT_EQ(std::vector(labels.begin(), labels.begin() + 3), c.top_three) << c.ifs;
    EXPECT_EQ(labels.back(), " 0 ");
  }
}

// 12.7 V rounds to 12, so its labels go down in steps of 1.2 from 10.8.
TEST(CircuitScales, VoltageLabels) {
  struct Case {
    double volts;
    std::vector<std::string> expected;
  };
  for (const Case& c : {Case{300, items({270, 240, 210, 180, 150, 120, 90, 60, 30, 0})},
                        Case{12.7, items({10.8, 9.6, 8.4, 7.2, 6, 4.8, 3.6, 2.4, 1.2, 0})}}) {
    RecordingSurface s;
    GraphScales scales = default_scales();
    scales.voltage_full_scale = c.volts;
    draw_circuit_scales(s, scales);
    EXPECT_EQ(labels_in(s, colours::kBlue, static_cast<float>(0.92 * s.width())), c.expected);
  }
}

// The default scales print 90 twice: as 0.9 of 100 A at k = 2 and as 0.3 of 300 V at k = 14. The
// expected height is the current's, so the lookup has to return that one.
TEST(CircuitScales, LabelsStandAtTheUnroundedTicks) {
  RecordingSurface s;
  draw_circuit_scales(s, default_scales());
  const float h = s.height();
  // the label at k = 2 (0.9 R) sits just above the second tick, 0.9 H * 2 / 20 down the
  // plot area
  const auto* top = s.find_text(number_item(90));
  ASSERT_NE(top, nullptr);
  const PlotArea area = plot_area(s, GraphKind::circuit);
  EXPECT_GT(area.top, 0);
  // area.y() takes a fraction of the frame's height, here 0.09, and maps it into the plot area.
  // The label's offset of 0.0125 h is taken from the whole height and is not squeezed.
  EXPECT_FLOAT_EQ(top->y, static_cast<float>(area.y(0.9 * 2 / 20) - 0.0125 * h));
}

TEST(TimeScale, LabelsFromTheTimescaleRoundedToTwenty) {
  RecordingSurface s;
  GraphScales scales = default_scales();
  // 1234 falls to 1220, so the labels are multiples of 122. Unlike on the current and voltage
  // axes, the last label is the rounded full scale itself.
  scales.timescale_us = 1234;
  draw_circuit_scales(s, scales);
  std::vector<std::string> time_labels;
  for (const auto& t : s.texts()) {
    if (t.colour == colours::kWhite && t.y == static_cast<float>(0.92 * s.height())) {
      time_labels.push_back(t.text);
    }
  }
  EXPECT_EQ(time_labels, items({122, 244, 366, 488, 610, 732, 854, 976, 1098, 1220}));
  const RecordedText* title = s.find_text("Time [us]");
  const RecordedText* label = s.find_text(number_item(610));
  ASSERT_NE(title, nullptr);
  ASSERT_NE(label, nullptr);
  // below the labels, not above 0.95 H, and within the graph
  EXPECT_GT(title->y, label->y + label->height);
  EXPECT_GE(title->y, static_cast<float>(0.95 * s.height()));
  EXPECT_LE(title->y + title->height, s.height());
}

TEST(CircuitScales, TitleLettersStandOneBelowTheOther) {
  RecordingSurface s;
  draw_circuit_scales(s, default_scales());
  std::string letters;
  // Negative until the first letter is found, as that one has no predecessor to measure from.
  float previous_y = -1;
  for (const auto& t : s.texts()) {
    if (t.colour == colours::kRed && t.x == static_cast<float>(0.01 * s.width())) {
      // An empty text becomes an underscore, so the expected string shows that the title ends with
      // a blank row.
      letters += t.text.empty() ? "_" : t.text;
      if (previous_y >= 0) {
        EXPECT_NEAR(t.y - previous_y, t.height, 0.01);
      }
      previous_y = t.y;
    }
  }
  EXPECT_EQ(letters, "CURRENT_");
  const auto* unit = s.find_text("[A]");
  ASSERT_NE(unit, nullptr);
  EXPECT_FLOAT_EQ(unit->x, static_cast<float>(0.005 * s.width()));
  // previous_y now belongs to the blank row, which puts the unit two rows below the last letter.
  EXPECT_FLOAT_EQ(unit->y, previous_y + unit->height);
}

TEST(CircuitScales, TwentyTicksPerAxisMajorOnEven) {
  RecordingSurface s;
  draw_circuit_scales(s, default_scales());
  // Twenty ticks for each of current, voltage and time. The current's come first, index 0 being k
  // = 1, so even indices hold the short odd ticks.
  ASSERT_EQ(s.lines().size(), 60u);
  const float w = s.width();
  // current ticks point left from 0.1 W, 0.02 W long at even k and 0.01 W at odd k
  EXPECT_FLOAT_EQ(s.lines()[0].x1 - s.lines()[0].x2, static_cast<float>(0.1 * w - 0.09 * w));
  EXPECT_FLOAT_EQ(s.lines()[1].x1 - s.lines()[1].x2, static_cast<float>(0.1 * w - 0.08 * w));
  for (const auto& l : s.lines()) EXPECT_EQ(l.colour, colours::kWhite);
}

// Force labels come in two halves, each in fifths and starting from zero, which is why 0 appears
// twice. The maximum is left out and the minimum printed: the highest label is 80, the lowest
// -100. Speed follows the same pattern without its zeros, so 30 gives 6 to 24 and -6 to -30.
TEST(ProjectileScales, ForceAndSpeedLabels) {
  struct Case {
    double speed_max;
    std::vector<std::string> speed_labels;
  };
  for (const Case& c : {Case{30, items({6, 12, 18, 24, -6, -12, -18, -24, -30})},
                        Case{2.5, items({.5, 1, 1.5, 2, -.5, -1, -1.5, -2, -2.5})}}) {
    RecordingSurface s;
    GraphScales scales = default_scales();
    scales.speed_max = c.speed_max;
    scales.speed_min = -c.speed_max;
    draw_projectile_scales(s, scales);
    EXPECT_EQ(labels_in(s, colours::kCyan, static_cast<float>(0.03 * s.width())),
              items({0, 20, 40, 60, 80, 0, -20, -40, -60, -80, -100}));
    EXPECT_EQ(labels_in(s, colours::kGreen, static_cast<float>(0.92 * s.width())), c.speed_labels);
  }
}

TEST(ProjectileScales, TitlesAroundTheMiddle) {
  // wide enough for "[m/s]" to stand at its place without reaching the right edge
  RecordingSurface s(14000, 6015);
  draw_projectile_scales(s, default_scales());
  const float w = s.width();
  // 0.4 H and 0.5 H of the frame, squeezed into the plot area
  const PlotArea area = plot_area(s, GraphKind::projectile);
  const auto* force_f = s.find_text("F");
  ASSERT_NE(force_f, nullptr);
  EXPECT_NEAR(force_f->y, area.y(0.4), 0.01);
  // at its place, or against the edge where the labels need the room
  EXPECT_TRUE(force_f->x == static_cast<float>(0.01 * w) || force_f->x == 0) << force_f->x;
  const auto* speed_s = s.find_text("S");
  ASSERT_NE(speed_s, nullptr);
  EXPECT_NEAR(speed_s->y, area.y(0.5), 0.01);
  EXPECT_GT(area.top, 0);
  // 0.96 of 14000 leaves 560 twips to the right edge, room for five characters of 100 each. A
  // width of 7095 would leave only 284.
  EXPECT_EQ(s.find_text("[m/s]")->x, static_cast<float>(0.96 * w));
}

TEST(Axes, CircuitFrameIsNineWhiteLines) {
  RecordingSurface circuit;
  RecordingSurface projectile(5000, 4000);
  draw_axes(circuit, projectile, default_scales());
  EXPECT_EQ(circuit.clears(), 1);
  EXPECT_EQ(projectile.clears(), 1);
  ASSERT_EQ(circuit.lines().size(), 9u);
  const float w = circuit.width();
  const float h = circuit.height();
  // Lines are looked up by drawing order, the value axis before the time axis. Each overruns the
  // crossing: the vertical one ends at 0.95 h, below the time axis at 0.9 h, and the time axis
  // starts at 0.05 w, left of the vertical one at 0.1 w.
  const auto& axis = circuit.lines()[0];
  EXPECT_FLOAT_EQ(axis.x1, static_cast<float>(0.1 * w));
  EXPECT_FLOAT_EQ(axis.y1, static_cast<float>(0.95 * h));
  EXPECT_FLOAT_EQ(axis.y2, static_cast<float>(plot_area(circuit, GraphKind::circuit).y(0.02)));
  const auto& time_axis = circuit.lines()[1];
  EXPECT_FLOAT_EQ(time_axis.x1, static_cast<float>(0.05 * w));
  EXPECT_FLOAT_EQ(time_axis.x2, static_cast<float>(0.95 * w));
  EXPECT_FLOAT_EQ(time_axis.y1, static_cast<float>(0.9 * h));
  for (const auto& l : circuit.lines()) EXPECT_EQ(l.colour, colours::kWhite);
}

TEST(Axes, ProjectileFrameAddsTheZeroLine) {
  RecordingSurface circuit;
  RecordingSurface projectile(5000, 4000);
  GraphScales scales = default_scales();
  // The force range stays at 100 and -100 and would put zero halfway down. A quarter, 10 / (10 +
  // 30), shows that the speed range places the line.
  scales.speed_max = 10;
  scales.speed_min = -30;  // zero line a quarter down the plot area
  draw_axes(circuit, projectile, scales);
  // One more than the circuit graph's nine; the zero line is drawn third, right after the two
  // axes.
  ASSERT_EQ(projectile.lines().size(), 10u);
  const auto& zero = projectile.lines()[2];
  const PlotArea area = plot_area(projectile, GraphKind::projectile);
  EXPECT_FLOAT_EQ(zero.y1, static_cast<float>(area.top + (area.bottom - area.top) * 10 / 40));
  EXPECT_FLOAT_EQ(zero.y2, zero.y1);
  EXPECT_FLOAT_EQ(zero.x1, static_cast<float>(0.05 * 5000));
}

// An empty range offers nothing to divide by. The force and speed axes then lose their ticks and
// labels, while the force unit is still printed. A zero full scale of current or time is
// different: its labels are multiples of zero.
TEST(ZeroRanges, EmptySpeedAndForceRangesLeaveTheirTicksOut) {
  RecordingSurface circuit;
  RecordingSurface projectile;
  GraphScales scales = default_scales();
  scales.speed_max = scales.speed_min = 0;
  scales.force_max = scales.force_min = 0;
  scales.current_full_scale = 0;
  scales.timescale_us = 0;
  // Comes first because it clears both surfaces. The count of projectile lines below needs the
  // frame and the ticks together on one surface.
  draw_axes(circuit, projectile, scales);
  draw_circuit_scales(circuit, scales);
  draw_projectile_scales(projectile, scales);
  EXPECT_EQ(projectile.lines().size(), 9u + 20u);  // frame without zero line, time ticks
  EXPECT_EQ(
      labels_in(projectile, colours::kCyan, static_cast<float>(0.03 * projectile.width())).size(),
      0u);
  EXPECT_NE(projectile.find_text("[N]"), nullptr);
  EXPECT_EQ(labels_in(circuit, colours::kRed, static_cast<float>(0.03 * circuit.width())).back(),
            " 0 ");
  for (const auto& t : circuit.texts()) {
    if (t.y == static_cast<float>(0.92 * circuit.height())) {
      EXPECT_EQ(t.text, " 0 ");
    }
  }
}

// The labels and the title of each value axis stand apart, within the surface, and the
// labels on the left end before their axis, whatever the number of digits: the font of an
// axis shrinks as far as it must.
struct SideCase {
  float width;
  double full_scale;  // current and voltage, A and V
  double range;       // force and speed maxima
};

class SideTexts : public ::testing::TestWithParam<SideCase> {};

// Boxes that at most touch: lines one below the other meet within the rounding of their
// single-precision positions.
bool apart(const TextBox& a, const TextBox& b) {
  constexpr double kRounding = 0.01;
  // Only `a` is shrunk, by 0.01 on each side, so boxes that share an edge within this rounding do
  // not count as overlapping.
  return !overlap(
      {a.x + kRounding, a.y + kRounding, a.width - 2 * kRounding, a.height - 2 * kRounding}, b);
}

// The visible part of every text beside the value axes, left or right of them.
std::vector<TextBox> side_boxes(const RecordingSurface& s, bool left) {
  std::vector<TextBox> boxes;
  for (const auto& t : s.texts()) {
    if (t.y >= 0.9 * s.height()) continue;  // the time axis's texts
    // A text belongs to the left side when it starts left of the value axis at 0.1 w; one that
    // starts further right goes to the other side.
    if ((t.x < 0.1 * s.width()) != left) continue;
    const auto first = t.text.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    const auto last = t.text.find_last_not_of(' ');
    // The width is split evenly over the characters, which fits a surface that measures them all
    // alike. A zero with a blank on each side and a width of 300 becomes a box 100 wide that
    // starts 100 after the text. Untrimmed, the blanks of neighbours would count as collisions.
    const float per_char = t.width / static_cast<float>(t.text.size());
    boxes.push_back({t.x + per_char * static_cast<float>(first), t.y,
                     per_char * static_cast<float>(last - first + 1), t.height});
  }
  return boxes;
}

void expect_side_apart(const RecordingSurface& s) {
  for (const bool left : {true, false}) {
    const auto boxes = side_boxes(s, left);
    // With few or no boxes the loops below would pass without comparing anything. A failing ASSERT
    // leaves only this helper, and it needs the helper to return void.
    ASSERT_GT(boxes.size(), 10u);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      EXPECT_GE(boxes[i].x, 0);
      EXPECT_LE(boxes[i].right(), s.width() + 0.01);  // the rounding of float positions
      if (left) {
        EXPECT_LE(boxes[i].right(), 0.1 * s.width());
      }
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        // the zero line's label, which both halves of the force axis print
        const bool same = boxes[i].x == boxes[j].x && boxes[i].y == boxes[j].y;
        EXPECT_TRUE(same || apart(boxes[i], boxes[j]))
            << (left ? "left " : "right ") << boxes[i].x << "," << boxes[i].y << " and "
            << boxes[j].x << "," << boxes[j].y;
      }
    }
  }
}

TEST_P(SideTexts, LabelsAndTitlesStandApart) {
  // Digits and signs make the labels wide: a full scale of 4000 gives 3600 at the top, and a range
  // of 1000 gives -1000 at the bottom.
  const SideCase& c = GetParam();
  GraphScales scales = default_scales();
  scales.current_full_scale = c.full_scale;
  scales.voltage_full_scale = c.full_scale;
  scales.force_max = scales.speed_max = c.range;
  scales.force_min = scales.speed_min = -c.range;
  RecordingSurface circuit(c.width, 6015);
  RecordingSurface projectile(c.width, 6015);
  draw_circuit_scales(circuit, scales);
  draw_projectile_scales(projectile, scales);
  {
    // Names the graph in a failure message, since both calls report from the same lines of the
    // helper.
    SCOPED_TRACE("circuit");
    expect_side_apart(circuit);
  }
  {
    SCOPED_TRACE("projectile");
    expect_side_apart(projectile);
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, SideTexts,
                         ::testing::Values(SideCase{7095, 15.3, 2.5}, SideCase{7095, 300, 30},
                                           SideCase{7095, 1234.5, 100}, SideCase{7095, 4000, 1000},
                                           SideCase{12000, 300, 30}, SideCase{12000, 4000, 1000},
                                           SideCase{4800, 300, 30}, SideCase{4800, 57.9, 100}));

// The time labels (up to 5000 us) shrink together until each leaves a gap to the next, and
// keep the full size where they have the room.
TEST(TimeScale, LabelsLeaveAGapToTheNext) {
  for (const float width : {12000.0f, 7095.0f, 4800.0f}) {
    RecordingSurface s(width, 6015);
    const GraphScales scales = default_scales();
    draw_circuit_scales(s, scales);
    std::vector<TextBox> labels;
    float size = 0;
    for (const auto& t : s.texts()) {
      if (t.colour == colours::kWhite && t.y == static_cast<float>(0.92 * s.height())) {
        labels.push_back(ink_box(s, t.x, t.y, t.text));
        size = t.font_size;
        // ink_box measures at the surface's font, which is back at the full size
        const float scale = t.font_size / kGraphFontPoints;
        // Scales the leading blank and leaves t.x where it is: at four fifths of the full font, an
        // offset of 100 to the first visible character becomes 80. The width shrinks by the same
        // factor.
        labels.back().x = t.x + (labels.back().x - t.x) * scale;
        labels.back().width *= scale;
      }
    }
    ASSERT_EQ(labels.size(), 10u);
    // Strictly less, because labels that merely touch would read as one number.
    for (std::size_t i = 1; i < labels.size(); ++i) {
      EXPECT_LT(labels[i - 1].right(), labels[i].x) << width;
    }
    // Only the width of 4800 is free to shrink its labels; 7095 and 12000 have to keep the full
    // size.
    if (width >= 7095) {
      EXPECT_FLOAT_EQ(size, kGraphFontPoints) << width;
    }
  }
}

}  // namespace
}  // namespace tarvik
