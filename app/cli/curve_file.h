#pragma once
// The B-H curve file of --bh-curve (the form of core/curve_text.h).

#include <string>

#include "core/design.h"

namespace tarvik::cli {

// Reads and parses the file; throws UsageError naming --bh-curve.
CurveTexts read_curve_file(const std::string& path);

}  // namespace tarvik::cli
