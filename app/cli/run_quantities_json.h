#pragma once
// Every quantity of a run under its name, in the quantity table's order: a number, or null
// where the run has no value for it.

#include "json_writer.h"
#include "sim/quantity.h"

namespace tarvik::cli {

void write_run_quantities(JsonWriter& json, const ResultFigures& figures);

}  // namespace tarvik::cli
