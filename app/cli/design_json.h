#pragma once
// A design as one JSON object: every value under its key, in the design table's order; the
// B-H curve as an array of [H text, B text] pairs, point 0 first.

#include "core/design.h"
#include "json_writer.h"

namespace tarvik::cli {

void write_design(JsonWriter& json, const Design& design);

}  // namespace tarvik::cli
