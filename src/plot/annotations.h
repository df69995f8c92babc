#pragma once
// The result texts and the switch-off marker, drawn after a run's scales.
//
// Circuit graph: the header centred at the top; for the topologies with a controlled
// switch-off the dark green switch-off line over the whole height and the double
// circles where it meets the current and voltage traces, then the switch-off lines of text
// from 0.65 H down; the conduction losses (and a run-stopped note) from 0.8 H down.
// Projectile graph: the switch-off line (with a controlled switch-off), the results from 0.65 H
// down and the projectile data line centred at the top.
//
// The lines come in drawing order from summary_texts; each kind has its fixed place and
// colour. The switch-off marker is left out where its position is undefined (a zero
// timescale or full scale).

#include "core/store.h"
#include "plot/drawing_surface.h"
#include "plot/mapping.h"
#include "sim/summary.h"

namespace tarvik {

// `window_width`: the simulation window's outer width, which sizes the circles.
void draw_circuit_annotations(DrawingSurface& circuit, const SummaryTexts& texts,
                              const Store& store, const GraphScales& scales, float window_width);
void draw_projectile_annotations(DrawingSurface& projectile, const SummaryTexts& texts,
                                 const Store& store, const GraphScales& scales);
void draw_annotations(DrawingSurface& circuit, DrawingSurface& projectile,
                      const SummaryTexts& texts, const Store& store, const GraphScales& scales,
                      float window_width);

}  // namespace tarvik
