#include "plot/annotations.h"

#include <optional>

#include "plot/clipped.h"
#include "sim/topology.h"

namespace tarvik {
namespace {

// Where a result line stands: at x (a fraction of W), at y (a fraction of H) or on the
// line below the previous one, or centred at the top.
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
Placement centred_at_top() {
  return {0, 0, colours::kWhite, true};
}

Placement placement_of(SummaryLineKind kind) {
  using K = SummaryLineKind;
  namespace c = colours;
  switch (kind) {
    case K::header:
    case K::projectile_data:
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
    case K::conduction_losses:
      return at(0.55, 0.8, c::kLightGreen);
    case K::run_stopped:
      return below(0.55, c::kLightGreen);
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
  }
  return below(0.55, colours::kWhite);
}

// `centring_text`: the text whose width centres the line, which for the header is not the
// line as printed.
void print_placed(DrawingSurface& s, const SummaryLine& line, std::string_view centring_text) {
  const Placement place = placement_of(line.kind);
  s.set_colour(place.colour);
  const double x =
      place.centred ? (s.width() - s.text_width(centring_text)) / 2 : place.x * s.width();
  if (place.y) {
    move_text(s, x, *place.y * s.height());
  } else {
    move_text_x(s, x);
  }
  s.print_line(line.text);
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

void draw_switch_off_line(DrawingSurface& s, double x) {
  s.set_colour(colours::kDarkGreen);
  draw_line(s, x, s.height(), x, 0);
}

void draw_switch_off_marker(DrawingSurface& s, const Store& store, const GraphScales& scales,
                            float window_width) {
  const auto x = switch_off_x(s, store, scales);
  if (!x) return;
  draw_switch_off_line(s, *x);
  const auto mapping = circuit_mapping(scales, s.width(), s.height());
  for (const double radius : {0.01 * window_width, 0.005 * window_width}) {
    if (mapping.current.defined()) draw_circle(s, *x, mapping.current.y(store.CurrentOff), radius);
    if (mapping.voltage.defined()) draw_circle(s, *x, mapping.voltage.y(store.VoltageOff), radius);
  }
}

}  // namespace

void draw_circuit_annotations(DrawingSurface& circuit, const SummaryTexts& texts,
                              const Store& store, const GraphScales& scales, float window_width) {
  for (const SummaryLine& line : texts.circuit) {
    const bool header = line.kind == SummaryLineKind::header;
    print_placed(circuit, line, header ? std::string_view(texts.header_for_centring) : line.text);
    if (header && has_switch_off(store)) {
      draw_switch_off_marker(circuit, store, scales, window_width);
    }
  }
}

void draw_projectile_annotations(DrawingSurface& projectile, const SummaryTexts& texts,
                                 const Store& store, const GraphScales& scales) {
  if (has_switch_off(store)) {
    if (const auto x = switch_off_x(projectile, store, scales)) {
      draw_switch_off_line(projectile, *x);
    }
  }
  for (const SummaryLine& line : texts.projectile) print_placed(projectile, line, line.text);
}

void draw_annotations(DrawingSurface& circuit, DrawingSurface& projectile,
                      const SummaryTexts& texts, const Store& store, const GraphScales& scales,
                      float window_width) {
  draw_circuit_annotations(circuit, texts, store, scales, window_width);
  draw_projectile_annotations(projectile, texts, store, scales);
}

}  // namespace tarvik
