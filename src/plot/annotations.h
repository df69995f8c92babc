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
// The lines come in drawing order from summary_texts; each kind has its place and colour.
// The places are where the lines stand when there is room. The results of a graph form one
// column between its two value axes, above the time axis and below the cursor readout's
// room: the losses line moves below a switch-off block that reaches past it, a column that
// would run into the time axis moves up, and only when that does not suffice is it printed
// smaller; a line that would cross the right axis is made smaller on its own. The lines
// centred at the top are made smaller until they fit the width. Nothing goes below
// kSmallestFontPoints: what does not fit then overlaps or is cut at the edge.
//
// The switch-off marker is left out where its position is undefined (a zero timescale or
// full scale).

#include <vector>

#include "core/store.h"
#include "plot/drawing_surface.h"
#include "plot/mapping.h"
#include "plot/text_fit.h"
#include "sim/summary.h"

namespace tarvik {

// Where the lines of one graph were drawn, in the order of their list, and the size of the
// surface they were drawn on.
struct TextLayout {
  double surface_width = 0;
  double surface_height = 0;
  std::vector<TextBox> boxes;
};

struct AnnotationLayout {
  TextLayout circuit;
  TextLayout projectile;
};

// `window_width`: the simulation window's outer width, which sizes the circles.
TextLayout draw_circuit_annotations(DrawingSurface& circuit, const SummaryTexts& texts,
                                    const Store& store, const GraphScales& scales,
                                    float window_width);
TextLayout draw_projectile_annotations(DrawingSurface& projectile, const SummaryTexts& texts,
                                       const Store& store, const GraphScales& scales);
AnnotationLayout draw_annotations(DrawingSurface& circuit, DrawingSurface& projectile,
                                  const SummaryTexts& texts, const Store& store,
                                  const GraphScales& scales, float window_width);

}  // namespace tarvik
