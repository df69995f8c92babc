#pragma once
// The field table as the run's field model: the run reads the force and the flux linkage
// through the engine's interface, interpolated as field_table.h describes.

#include "field/field_table.h"
#include "sim/field_force.h"

namespace tarvik {

class TableFieldForce final : public FieldForce {
 public:
  explicit TableFieldForce(FieldTable table) : table_(std::move(table)) {}

  double force(double position, double current) const override {
    return table_force(table_, position, current);
  }
  double flux_linkage(double position, double current) const override {
    return table_flux_linkage(table_, position, current);
  }
  double empty_coil_inductance() const override { return table_empty_coil_inductance(table_); }

  const FieldTable& table() const { return table_; }

 private:
  FieldTable table_;
};

}  // namespace tarvik
