#pragma once
// The lines a sweep exchanges with its worker processes: one request per point, the keys and
// texts to type in, and one answer, every quantity of the point's run.
//
// Request: KEY TAB TEXT, pairs joined by TAB (an empty line: the unchanged design). Texts are
// number texts, so they hold neither tabs nor line breaks.
// Answer: the quantities in the order of the quantity table, joined by TAB, each the shortest
// text that reads back to the same double ("nan", "inf", "-inf" for the others).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/design.h"
#include "sim/quantity.h"

namespace tarvik {

std::string point_request(const Design& point);
// None for a line that is not a request.
std::optional<Design> parse_point_request(std::string_view line);

std::string point_answer(const ResultFigures& figures);
// The quantities by the quantity table's order; none for a line that is not an answer.
std::optional<std::vector<double>> parse_point_answer(std::string_view line);

}  // namespace tarvik
