#pragma once
// Every field of the shared store as one JSON object, each under its own name.

#include "core/store.h"
#include "json_writer.h"

namespace tarvik::cli {

void write_store(JsonWriter& json, const Store& store);

}  // namespace tarvik::cli
