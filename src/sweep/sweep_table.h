#pragma once
// The results of a sweep: a row per point with the swept keys' texts and the chosen
// quantities, and the table as CSV.

#include <string>
#include <vector>

#include "sim/quantity.h"
#include "sweep/sweep_axis.h"

namespace tarvik {

struct SweepTable {
  std::vector<std::string> keys;     // the swept keys, first axis first
  std::vector<Quantity> quantities;  // the columns after the keys
  SweepGrid points;                  // the keys' texts of each row
  std::vector<Quantities> values;    // every quantity of each row, by the quantity table
};

// A point's quantity; NaN for a point without a result, whose list is empty.
double point_value(const Quantities& values, Quantity quantity);

// A header of the keys and the quantities' names, then one row per point, each value in the
// shortest form that reads back to the same double; a value that is NaN leaves its cell empty.
std::string sweep_csv(const SweepTable& table);

}  // namespace tarvik
