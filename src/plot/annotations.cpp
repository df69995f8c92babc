#include "plot/annotations.h"

#include <algorithm>
#include <optional>

#include "core/switch_topology.h"
#include "plot/clipped.h"
#include "plot/readout.h"

namespace tarvik {
namespace {

// Where a result line stands: at x (a fraction of W), at y (a fraction of H) or on the
// line below the previous one, or centred at the top, under the centred lines before it.
struct Placement {
  double x;
  std::optional<double> y;
  Colour colour;
  bool centred;
};

Placement at(double x, double y, Colour colour) {
  return {x, y, colour, false};
}
Placement below(double x, Colour colour) {
  return {x, std::nullopt, colour, false};
}
Placement centred_at_top(Colour colour = colours::kWhite) {
  return {0, 0, colour, true};
}

Placement placement_of(SummaryLineKind kind) {
  using K = SummaryLineKind;
  namespace c = colours;
  switch (kind) {
    case K::header:
    case K::projectile_data:
    case K::projectile_start:
      return centred_at_top();
    case K::time_off:
      return at(0.55, 0.65, c::kDarkGreen);
    case K::current_off:
      return below(0.55, c::kRed);
    case K::voltage_off:
    case K::peak_switch_voltage:
      return below(0.55, c::kBlue);
    case K::energy_recovery:
      return below(0.47, c::kOrange);
    case K::energy_percent:
      return below(0.45, c::kOrange);
    case K::switch_off_hint:
      return below(0.55, c::kDarkGreen);
    case K::conduction_losses:
      return at(0.55, 0.8, c::kLightGreen);
    case K::run_stopped:
      return below(0.55, c::kLightGreen);
    // Too long for the results' column, and in the band at the top clear of the traces.
    case K::element_losses:
      return centred_at_top(c::kLightGreen);
    case K::rating_warning:
      return below(0.1, c::kRed);
    case K::peak_force:
      return at(0.55, 0.65, c::kCyan);
    case K::peak_speed:
      return below(0.55, c::kRed);
    case K::peak_inductance:
      return below(0.55, c::kBlue);
    case K::exit_kinetic_energy:
    case K::energy_consumption:
      return below(0.55, c::kCyan);
    case K::exit_speed:
      return below(0.55, c::kGreen);
    case K::efficiency:
      return below(0.55, c::kMagenta);
    case K::coil_temperature_rise:
      return below(0.55, c::kOrange);
    case K::field_table_missing:
      return below(0.55, c::kAmber);
    // Long enough to need the room from the left axis on.
    case K::run_accuracy:
    case K::projectile_run_accuracy:
      return below(0.1, c::kAmber);
  }
  return below(0.55, colours::kWhite);
}

constexpr double kCentredLineRoom = 0.98;  // of the surface's width

struct PlacedLine {
  TextBox box;
  float font_size;
};

// A line centred at the top, in the largest size at which it fits the width; the centring
// uses `centring_text`, which for the header is not the line as printed, but the line never
// runs out at the right while it fits. One that is too wide even at the smallest size starts
// at the left edge, so that only its end is cut.
PlacedLine place_centred(DrawingSurface& s, double y, std::string_view text,
                         std::string_view centring_text) {
  const double w = s.width();
  // A raster draws hinted glyphs a little wider than the font measures them.
  const double room = w * kCentredLineRoom;
  const float size = largest_fitting_size(s, [&] { return s.text_width(text) <= room; });
  const double width = s.text_width(text);
  const double centred = (w - s.text_width(centring_text)) / 2;
  const double x = width <= room ? std::clamp(centred, (w - room) / 2, (w + room) / 2 - width) : 0;
  const PlacedLine placed{text_box(s, x, y, text), size};
  s.set_font_size(kGraphFontPoints);
  return placed;
}

// The tops of a column's lines at one font size: an explicit height is kept unless the
// lines above reach below it (the losses line under a long switch-off block), the others
// follow one line apart.
std::vector<double> line_tops(const DrawingSurface& s, std::span<const SummaryLine* const> lines) {
  std::vector<double> tops;
  double next = s.text_y();
  for (const SummaryLine* line : lines) {
    const Placement place = placement_of(line->kind);
    const double top = place.y ? std::max(*place.y * s.height(), tops.empty() ? 0 : next) : next;
    tops.push_back(top);
    next = top + s.line_height();
  }
  return tops;
}

// The result lines of one graph as one column between the axes, under the readout's room:
// at their places when they fit, else moved up as a whole, else in a smaller font; and each
// line made smaller on its own when it would cross the right axis.
std::vector<PlacedLine> place_column(DrawingSurface& s, std::span<const SummaryLine* const> lines) {
  if (lines.empty()) return {};
  TextRoom room = between_the_axes(s);
  room.top = readout_bottom(s);
  double shift = 0;
  std::vector<double> tops;
  const float column_size = largest_fitting_size(s, [&] {
    tops = line_tops(s, lines);
    const double overflow = tops.back() + s.line_height() - room.bottom;
    shift = std::clamp(overflow, 0.0, std::max(0.0, tops.front() - room.top));
    return overflow <= shift;
  });
  std::vector<PlacedLine> placed;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view text = lines[i]->text;
    const double y = tops[i] - shift;
    const FittedLine fitted = fit_line(s, text, placement_of(lines[i]->kind).x * s.width(),
                                       room.left, room.right, column_size);
    placed.push_back({text_box(s, fitted.x, y, text), fitted.font_size});
  }
  s.set_font_size(kGraphFontPoints);
  return placed;
}

void print_placed(DrawingSurface& s, const SummaryLine& line, const PlacedLine& placed) {
  s.set_colour(placement_of(line.kind).colour);
  print_at(s, placed.box.x, placed.box.y, placed.font_size, line.text);
}

bool has_switch_off(const Store& store) {
  return topology_of(store.Topology).can_switch_off();
}

// Measured again at this point: the switch-off time on the surface's own time axis.
std::optional<double> switch_off_x(const DrawingSurface& s, const Store& store,
                                   const GraphScales& scales) {
  const TimeAxis time(s.width(), scales.timescale_us);
  if (!time.defined()) return std::nullopt;
  return time.x_us(store.TimeOff);
}

// Over the plot area's whole height.
void draw_switch_off_line(DrawingSurface& s, GraphKind graph, double x) {
  const PlotArea area = plot_area(s, graph);
  s.set_colour(colours::kDarkGreen);
  draw_line_in(s, area, x, area.bottom, x, area.top);
}

void draw_switch_off_marker(DrawingSurface& s, const Store& store, const GraphScales& scales,
                            float window_width) {
  const auto x = switch_off_x(s, store, scales);
  if (!x) return;
  draw_switch_off_line(s, GraphKind::circuit, *x);
  const auto mapping = circuit_mapping(scales, plot_area(s, GraphKind::circuit));
  for (const double radius : {0.01 * window_width, 0.005 * window_width}) {
    if (mapping.current.defined()) draw_circle(s, *x, mapping.current.y(store.CurrentOff), radius);
    if (mapping.voltage.defined()) draw_circle(s, *x, mapping.voltage.y(store.VoltageOff), radius);
  }
}

// The lines centred at the top stand one under the other, each as high as its own font; in
// drawing order they come where the graph's list holds them (the circuit's header first, the
// projectile's data lines last).
std::vector<PlacedLine> place_lines(DrawingSurface& s, const std::vector<SummaryLine>& lines,
                                    std::string_view centring_text) {
  std::vector<const SummaryLine*> column;
  for (const SummaryLine& line : lines) {
    if (!placement_of(line.kind).centred) column.push_back(&line);
  }
  const std::vector<PlacedLine> in_column = place_column(s, column);
  std::vector<PlacedLine> placed;
  std::size_t next = 0;
  double centred_top = 0;
  for (const SummaryLine& line : lines) {
    if (placement_of(line.kind).centred) {
      const bool header = line.kind == SummaryLineKind::header;
      placed.push_back(
          place_centred(s, centred_top, line.text, header ? centring_text : line.text));
      centred_top = placed.back().box.bottom();
    } else {
      placed.push_back(in_column[next++]);
    }
  }
  return placed;
}

TextLayout layout_of(const DrawingSurface& s, const std::vector<PlacedLine>& placed) {
  TextLayout layout{s.width(), s.height(), {}};
  for (const PlacedLine& line : placed) layout.boxes.push_back(line.box);
  return layout;
}

}  // namespace

TextLayout draw_circuit_annotations(DrawingSurface& circuit, const SummaryTexts& texts,
                                    const Store& store, const GraphScales& scales,
                                    float window_width) {
  const std::vector<PlacedLine> placed =
      place_lines(circuit, texts.circuit, texts.header_for_centring);
  for (std::size_t i = 0; i < texts.circuit.size(); ++i) {
    const SummaryLine& line = texts.circuit[i];
    print_placed(circuit, line, placed[i]);
    if (line.kind == SummaryLineKind::header && has_switch_off(store)) {
      draw_switch_off_marker(circuit, store, scales, window_width);
    }
  }
  return layout_of(circuit, placed);
}

TextLayout draw_projectile_annotations(DrawingSurface& projectile, const SummaryTexts& texts,
                                       const Store& store, const GraphScales& scales) {
  if (has_switch_off(store)) {
    if (const auto x = switch_off_x(projectile, store, scales)) {
      draw_switch_off_line(projectile, GraphKind::projectile, *x);
    }
  }
  const std::vector<PlacedLine> placed = place_lines(projectile, texts.projectile, {});
  for (std::size_t i = 0; i < texts.projectile.size(); ++i) {
    print_placed(projectile, texts.projectile[i], placed[i]);
  }
  return layout_of(projectile, placed);
}

AnnotationLayout draw_annotations(DrawingSurface& circuit, DrawingSurface& projectile,
                                  const SummaryTexts& texts, const Store& store,
                                  const GraphScales& scales, float window_width) {
  AnnotationLayout layout;
  layout.circuit = draw_circuit_annotations(circuit, texts, store, scales, window_width);
  layout.projectile = draw_projectile_annotations(projectile, texts, store, scales);
  return layout;
}

}  // namespace tarvik
