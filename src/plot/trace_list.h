#pragma once
// The traces the graphs draw, one entry each: its graph, the sample value it follows and the
// axis that places it, its colour, its name in the legend and its line in black and white.
// The traces are drawn, and the legends list them, in the order of this list, so a new trace
// is one more entry here.

#include <string_view>

#include "core/colours.h"
#include "plot/drawing_surface.h"
#include "plot/graph_texts.h"
#include "plot/mapping.h"
#include "plot/plot_area.h"
#include "sim/run_simulation.h"

namespace tarvik {

struct GraphMappings {
  CircuitMapping circuit;
  ProjectileMapping projectile;
};

struct TraceEntry {
  GraphKind graph;
  std::string_view name;
  Colour colour;
  LineStyle black_and_white;  // the line a black-and-white page draws it with
  double RunSample::*value;
  const ValueAxis& (*axis)(const GraphMappings&);

  const TimeAxis& time(const GraphMappings& m) const {
    return graph == GraphKind::circuit ? m.circuit.time : m.projectile.time;
  }
};

// Black-and-white pages dash the second trace of each graph and dot the third, so that each
// stands apart from the first.
inline constexpr TraceEntry kTraces[] = {
    {GraphKind::circuit, graph_texts::kCurrentTrace, colours::kRed, LineStyle::solid,
     &RunSample::current,
     [](const GraphMappings& m) -> const ValueAxis& { return m.circuit.current; }},
    {GraphKind::circuit, graph_texts::kVoltageTrace, colours::kBlue, LineStyle::dashed,
     &RunSample::voltage,
     [](const GraphMappings& m) -> const ValueAxis& { return m.circuit.voltage; }},
    {GraphKind::projectile, graph_texts::kSpeedTrace, colours::kGreen, LineStyle::dashed,
     &RunSample::speed,
     [](const GraphMappings& m) -> const ValueAxis& { return m.projectile.speed; }},
    {GraphKind::projectile, graph_texts::kForceTrace, colours::kCyan, LineStyle::solid,
     &RunSample::force,
     [](const GraphMappings& m) -> const ValueAxis& { return m.projectile.force; }},
    {GraphKind::projectile, graph_texts::kPositionTrace, colours::kViolet, LineStyle::dotted,
     &RunSample::position,
     [](const GraphMappings& m) -> const ValueAxis& { return m.projectile.position; }},
};

inline constexpr std::size_t kTraceCount = std::size(kTraces);

inline GraphMappings graph_mappings(const GraphScales& scales, const DrawingSurface& circuit,
                                    const DrawingSurface& projectile) {
  return {circuit_mapping(scales, plot_area(circuit, GraphKind::circuit)),
          projectile_mapping(scales, plot_area(projectile, GraphKind::projectile))};
}

}  // namespace tarvik
