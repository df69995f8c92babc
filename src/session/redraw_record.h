#pragma once
// What a redraw leaves from its run: the run's outcome in the store the texts then read.

#include "core/store.h"
#include "sim/redraw_view.h"
#include "sim/run_setup.h"
#include "sim/run_simulation.h"

namespace tarvik {

RedrawRecord redraw_record(const RunResult& run, const RunSetup& setup, Store& store,
                           const ParsedInputs& inputs);

}  // namespace tarvik
