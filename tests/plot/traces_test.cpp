/*
 * Feeds made-up run samples to Traces and reads the drawn lines back from recording surfaces,
 * telling the traces apart by colour. Each sample adds a segment from the previous point to the
 * current and voltage traces on one surface and to the speed and force traces on the other. Traces
 * keeps the last points between calls, so samples must come in time order, and finish() follows
 * the last one before the lines of a merging surface are read. The tests cover joins, cutting,
 * merging, scales of zero, broken values and the observer.
 */
#include "plot/traces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "recording_surface.h"

namespace tarvik {
namespace {

// Round full scales keep the expected heights easy to work out: a current of 50 is half the
// height, and 1 us is a tenth of the time axis.
GraphScales scales() {
  return GraphScales{.current_full_scale = 100,
                     .voltage_full_scale = 300,
                     .force_max = 100,
                     .force_min = -100,
                     .speed_max = 30,
                     .speed_min = -30,
                     .timescale_us = 10};
}

// Values within the axes, so that no segment is cut at the plot area.
std::vector<RunSample> ringing(int steps) {
  std::vector<RunSample> samples;
  for (int k = 1; k <= steps; ++k) {
    // Steps of 0.01 us from k = 1, so 1000 steps just fill the 10 us timescale. The current stays
    // within 0 to 80, the voltage within 10 to 290, and the force is a sawtooth from 0 down to
    // -49.5. The speed grows by 0.001 a step and would pass its limit of 30 only after 30000
    // steps.
    const double t = k * 1e-6 / 100;
    samples.push_back({t, 40 + 40 * std::sin(k * 0.3), 150 + 140 * std::cos(k * 0.3), 0.001 * k,
                       -(k % 100) * 0.5});
  }
  return samples;
}

// Keeps the order of drawing, which the checks of one segment against the one before it rely on.
std::vector<RecordedLine> in_colour(const RecordingSurface& s, Colour colour) {
  std::vector<RecordedLine> out;
  for (const auto& l : s.lines()) {
    if (l.colour == colour) out.push_back(l);
  }
  return out;
}

TEST(Traces, EverySegmentStartsWhereThePreviousEnded) {
  RecordingSurface circuit;
  RecordingSurface projectile(5000, 3000);
  Traces traces(circuit, projectile, scales(), 0, 0);
  const auto samples = ringing(1000);
  for (const auto& sample : samples) traces.draw_segments(sample);
  for (auto [surface, colour] : {std::pair{&circuit, colours::kRed},
                                 {&circuit, colours::kBlue},
                                 {&projectile, colours::kGreen},
                                 {&projectile, colours::kCyan}}) {
    const auto segments = in_colour(*surface, colour);
    // As many segments as samples, since the first one starts at the trace's starting point and
    // not at the first sample. No finish() is needed here, because this surface gets each segment
    // at once.
    ASSERT_EQ(segments.size(), samples.size());
    for (std::size_t i = 1; i < segments.size(); ++i) {
      // Compared exactly: the end of one segment has to be reused as the start of the next, as
      // even a rounding difference would fail here.
      EXPECT_EQ(segments[i].x1, segments[i - 1].x2);
      EXPECT_EQ(segments[i].y1, segments[i - 1].y2);
    }
  }
}

// Values beyond every axis, either way, and a trace that leaves the plot area and comes back:
// what is drawn stays inside the plot area, on the line between the samples.
TEST(Traces, SegmentsAreCutToThePlotArea) {
  RecordingSurface circuit;
  // A size unlike the circuit's, so that heights or widths taken from the wrong surface would show
  // as lines outside the plot area.
  RecordingSurface projectile(5000, 3000);
  Traces traces(circuit, projectile, scales(), 0, 0);
  std::vector<RunSample> samples;
  for (int k = 1; k <= 1000; ++k) {
    const double wave = std::sin(k * 0.01);
    // The wave swings through zero to three times the full scale of current and voltage, twice the
    // speed limit and two and a half times the force limit. Current and voltage have their zero at
    // the bottom of the plot area, so their negative half lies wholly outside it.
    samples.push_back({k * 1e-8, 300 * wave, 900 * wave, 60 * wave, -250 * wave});
  }
  for (const auto& sample : samples) traces.draw_segments(sample);
  traces.finish();
  for (auto [surface, graph] :
       {std::pair{&circuit, GraphKind::circuit}, {&projectile, GraphKind::projectile}}) {
    const PlotArea area = plot_area(*surface, graph);
    EXPECT_GT(area.top, 0);
    // Without a minimum count the checks below would also pass on a surface where nothing was
    // drawn.
    ASSERT_GT(surface->lines().size(), 100u);
    for (const auto& l : surface->lines()) {
      for (auto [x, y] : {std::pair{l.x1, l.y1}, {l.x2, l.y2}}) {
        EXPECT_GE(x, static_cast<float>(area.left) - 0.01f);
        EXPECT_LE(x, static_cast<float>(area.right) + 0.01f);
        EXPECT_GE(y, static_cast<float>(area.top) - 0.01f);
        EXPECT_LE(y, static_cast<float>(area.bottom) + 0.01f);
      }
    }
  }
  // the current reaches both the top and the bottom of the plot area
  const auto current = in_colour(circuit, colours::kRed);
  const PlotArea area = plot_area(circuit, GraphKind::circuit);
  // Either end of a segment may touch the edge, as a trace is cut both where it leaves the plot
  // area and where it comes back.
  const auto reaches = [&](double y) {
    return std::any_of(current.begin(), current.end(), [&](const RecordedLine& l) {
      return std::fabs(l.y2 - y) < 0.01 || std::fabs(l.y1 - y) < 0.01;
    });
  };
  EXPECT_TRUE(reaches(area.top));
  EXPECT_TRUE(reaches(area.bottom));
}

// A recording with a raster of 15 twips per column, one pixel at 96 dpi.
class RasterRecording : public RecordingSurface {
 public:
  // The width within which Traces may join the segments of one trace. The time axis is 0.8 * 7095
  // = 5676 twips wide, which makes about 378 columns of 15 twips.
  float merge_width() const override { return kColumn; }
  static constexpr float kColumn = 15;
};

struct ColumnExtent {
  // Starts inside out, so that the first point sets both ends. A column with no points keeps these
  // values and fails both comparisons in the merging test, so a gap in the merged trace cannot go
  // unnoticed.
  float low = INFINITY, high = -INFINITY;
};

// Only the ends of the lines are counted, each in the column its x falls in: x = 709.5 belongs to
// column 47. A straight line has its extremes at its ends, so nothing between them is lost.
std::map<long, ColumnExtent> extents(const std::vector<RecordedLine>& lines) {
  std::map<long, ColumnExtent> columns;
  for (const auto& l : lines) {
    for (auto [x, y] : {std::pair{l.x1, l.y1}, {l.x2, l.y2}}) {
      ColumnExtent& c = columns[static_cast<long>(std::floor(x / RasterRecording::kColumn))];
      c.low = std::min(c.low, y);
      c.high = std::max(c.high, y);
    }
  }
  return columns;
}

TEST(Traces, OnARasterMergeEachColumnAndKeepItsExtentAndJoins) {
  RecordingSurface every_circuit, every_projectile;
  RasterRecording raster_circuit, raster_projectile;
  Traces every(every_circuit, every_projectile, scales(), 0, 0);
  Traces merged(raster_circuit, raster_projectile, scales(), 0, 0);
  // 20000 samples across the time axis: about 50 on each column.
  for (auto sample : ringing(20000)) {
    // 20000 steps of 0.01 us last 200 us, and a twentieth of that is the 10 us of the time axis.
    sample.time /= 20;
    every.draw_segments(sample);
    merged.draw_segments(sample);
  }
  // A column can be closed only when no later sample can fall into it, so the end of the run has
  // to be announced before the last points are compared.
  every.finish();
  merged.finish();
  for (auto [full, raster, colour] : {std::tuple{&every_circuit, &raster_circuit, colours::kRed},
                                      {&every_circuit, &raster_circuit, colours::kBlue},
                                      {&every_projectile, &raster_projectile, colours::kGreen},
                                      {&every_projectile, &raster_projectile, colours::kCyan}}) {
    const auto all = in_colour(*full, colour);
    const auto kept = in_colour(*raster, colour);
    // Fewer than 2000 lines for 20000 samples, or about five to a column at most.
    EXPECT_LT(kept.size() * 10, all.size());
    // Every column's extremes are still drawn, on that column or, where the binning of the
    // float coordinates rounds differently, on its neighbour.
    const auto kept_columns = extents(kept);
    for (const auto& [column, extent] : extents(all)) {
      ColumnExtent near;
      for (long c = column - 1; c <= column + 1; ++c) {
        if (const auto found = kept_columns.find(c); found != kept_columns.end()) {
          near.low = std::min(near.low, found->second.low);
          near.high = std::max(near.high, found->second.high);
        }
      }
      // One-sided, because the search takes in both neighbours, which may well reach further than
      // this column does.
      EXPECT_LE(near.low, extent.low) << column;
      EXPECT_GE(near.high, extent.high) << column;
    }
    for (std::size_t i = 1; i < kept.size(); ++i) {
      EXPECT_EQ(kept[i].x1, kept[i - 1].x2);
      EXPECT_EQ(kept[i].y1, kept[i - 1].y2);
    }
    // Merging may not shorten a trace: it starts and ends at the same points as the one drawn in
    // full.
    EXPECT_EQ(kept.front().x1, all.front().x1);
    EXPECT_EQ(kept.back().x2, all.back().x2);
    EXPECT_EQ(kept.back().y2, all.back().y2);
  }
}

TEST(Traces, FirstSegmentsStartOnTheTimeAxisAndTheStartSpeed) {
  RecordingSurface circuit;
  RecordingSurface projectile;
  Traces traces(circuit, projectile, scales(), 15, 0);
  traces.draw_segments({1e-6, 50, 300, 15, 0});
  const float w = circuit.width();
  const float h = circuit.height();
  ASSERT_EQ(circuit.lines().size(), 2u);
  const auto& current = circuit.lines()[0];
  EXPECT_EQ(current.colour, colours::kRed);
  EXPECT_FLOAT_EQ(current.x1, static_cast<float>(0.1 * w));
  EXPECT_FLOAT_EQ(current.y1, static_cast<float>(0.9 * h));
  EXPECT_FLOAT_EQ(current.x2, static_cast<float>(0.1 * w + 0.8 * w * 0.1));
  // the full scale at the top of the plot area
  const PlotArea area = plot_area(circuit, GraphKind::circuit);
  // 50 of 100 is half the way up from the time axis, while the voltage below, at 300 of 300,
  // reaches the top.
  EXPECT_FLOAT_EQ(current.y2, static_cast<float>(0.9 * h - (0.9 * h - area.top) * 50 / 100));
  const auto& voltage = circuit.lines()[1];
  EXPECT_EQ(voltage.colour, colours::kBlue);
  EXPECT_FLOAT_EQ(voltage.y1, static_cast<float>(0.9 * h));
  EXPECT_FLOAT_EQ(voltage.y2, static_cast<float>(area.top));
  const auto& speed = projectile.lines()[0];
  EXPECT_EQ(speed.colour, colours::kGreen);
  // flat at the start speed, 15 of 30 above the zero line half way down the plot area
  const PlotArea projectile_area = plot_area(projectile, GraphKind::projectile);
  const double span = projectile_area.bottom - projectile_area.top;
  EXPECT_FLOAT_EQ(speed.y1, speed.y2);
  // The speed axis spans 60, from -30 to 30, so 15 lies a quarter of the height above the middle.
  EXPECT_FLOAT_EQ(speed.y1, static_cast<float>(projectile_area.top + span / 2 - span * 15 / 60));
  EXPECT_EQ(projectile.lines()[1].colour, colours::kCyan);
}

TEST(Traces, ZeroFullScalesLeaveOnlyTheirTraceOut) {
  struct Case {
    GraphScales scales;
    // The lines expected after a single sample, where a graph with both of its traces gets 2.
    std::size_t circuit_lines, projectile_lines;
  };
  GraphScales no_current = scales();
  no_current.current_full_scale = 0;
  GraphScales no_voltage = scales();
  no_voltage.voltage_full_scale = 0;
  GraphScales no_ranges = scales();
  no_ranges.force_max = no_ranges.force_min = 0;
  // Limits that are equal but not 0 leave no range either, so the difference has to be tested and
  // not the limits.
  no_ranges.speed_max = no_ranges.speed_min = 2;
  GraphScales no_time = scales();
  // Without a timescale no sample has an x, so all four traces drop out.
  no_time.timescale_us = 0;
  for (const Case& c : {Case{no_current, 1, 2}, Case{no_voltage, 1, 2}, Case{no_ranges, 2, 0},
                        Case{no_time, 0, 0}}) {
    RecordingSurface circuit;
    RecordingSurface projectile;
    Traces traces(circuit, projectile, c.scales, 0, 0);
    traces.draw_segments({1e-6, 50, 300, 1, 2});
    EXPECT_EQ(circuit.lines().size(), c.circuit_lines);
    EXPECT_EQ(projectile.lines().size(), c.projectile_lines);
  }
}

TEST(Traces, DivergingAndBrokenValuesNeverReachTheSurface) {
  RecordingSurface circuit;
  RecordingSurface projectile;
  Traces traces(circuit, projectile, scales(), 0, 0);
  traces.draw_segments({1e-6, 50, 300, 1, 2});
  // 1e300 is finite as a double but far beyond a float, so the segment has to be cut before its
  // ends are narrowed. An infinity or a NaN gives no point to cut towards at all.
  traces.draw_segments({2e-6, 1e300, -INFINITY, NAN, 2});
  traces.draw_segments({3e-6, 1e300, 1e300, 1, 2});
  for (const auto* s : {&circuit, &projectile}) {
    for (const auto& l : s->lines()) {
      for (float v : {l.x1, l.y1, l.x2, l.y2}) {
        EXPECT_TRUE(std::isfinite(v));
        EXPECT_LE(std::fabs(v), 1e7f);
      }
    }
  }
  // the segment into the divergence keeps its visible start exactly
  EXPECT_EQ(circuit.lines()[2].x1, circuit.lines()[0].x2);
  EXPECT_EQ(circuit.lines()[2].y1, circuit.lines()[0].y2);
}

class CountingSink final : public RunSink {
 public:
  // The sole override, so samples handed on in a batch are counted only if they arrive here one by
  // one.
  void on_sample(const RunSample&) override { ++samples; }
  int samples = 0;
};

TEST(Traces, ObserverSeesEverySample) {
  RecordingSurface circuit;
  RecordingSurface projectile;
  CountingSink observer;
  // Traces gets a plain pointer to the observer, which is declared first and so outlives it. The
  // samples go in through on_sample here, where the drawing tests call draw_segments directly.
  Traces traces(circuit, projectile, scales(), 0, 0, &observer);
  for (const auto& sample : ringing(7)) traces.on_sample(sample);
  EXPECT_EQ(observer.samples, 7);
}

// A window's area in a process that shows nothing: its lines would leave no mark.
class MarklessSurface final : public BasicRecordingSurface<DrawingSurface> {
 public:
  // The base still records whatever is drawn, so an empty list of lines shows that Traces did not
  // draw, and not that the surface dropped the lines.
  bool keeps_lines() const override { return false; }
};

TEST(Traces, NothingIsDrawnOnSurfacesThatKeepNoLinesAndTheObserverStillSeesAll) {
  MarklessSurface circuit;
  MarklessSurface projectile;
  CountingSink observer;
  Traces traces(circuit, projectile, scales(), 0, 0, &observer);
  const std::vector<RunSample> samples = ringing(7);
  traces.on_samples(samples);
  for (const auto& sample : samples) traces.on_sample(sample);
  traces.finish();
  EXPECT_TRUE(circuit.lines().empty());
  EXPECT_TRUE(projectile.lines().empty());
  // 7 samples from the batch and 7 one by one.
  EXPECT_EQ(observer.samples, 14);
}

}  // namespace
}  // namespace tarvik
