#pragma once
// Every quantity of a run under its name, in the quantity table's order: a number, or null
// where the run has no value for it.

#include "core/store.h"
#include "json_writer.h"
#include "sim/quantity.h"
#include "sim/run_simulation.h"

namespace tarvik::cli {

void write_run_quantities(JsonWriter& json, const RunSummary& summary, const Store& store);
void write_run_quantities(JsonWriter& json, const ResultFigures& figures);

}  // namespace tarvik::cli
