#pragma once
// The field table: the force on the projectile and the winding's flux linkage on a grid of
// projectile positions (rising) and currents (rising, above zero), as the finite-element
// solutions gave them, and their interpolation between the grid points.
//
// Interpolation: cubic Hermite (slopes from three neighbouring points) in the position; along
// the current, over the grid's currents and a node of zero at I = 0,
//   g = F / I   cubic: it grows as I while the iron is linear (F ~ I^2) and levels off once
//               the iron is saturated (F ~ I);
//   Psi         linear: the incremental inductance dPsi/dI the run takes from it then stays
//               between the slopes of the neighbouring grid currents;
// past the last current both continue along their slope there. Outside the positions the
// nearest position's values hold. F is even in I, Psi odd.
//
// Units: positions in m, currents in A, forces in N, flux linkages in Wb.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvik {

struct FieldTable {
  std::vector<double> positions;
  std::vector<double> currents;
  // Row-major: the value at positions[i], currents[j] is at [i * currents.size() + j].
  std::vector<double> force;
  std::vector<double> flux_linkage;

  std::size_t index(std::size_t position, std::size_t current) const {
    return position * currents.size() + current;
  }
};

// Why the table cannot be interpolated (empty grid, unsorted axes, a current not above zero,
// value arrays of the wrong size), or empty.
std::string table_problem(const FieldTable& table);

// F(x, I) in N and Psi(x, I) in Wb; assume a table without problem.
double table_force(const FieldTable& table, double position, double current);
double table_flux_linkage(const FieldTable& table, double position, double current);

// L in H: the flux linkage per ampere at the lowest current and the position farthest from the
// winding, where the projectile barely reaches the winding's field; assumes a table without
// problem.
double table_empty_coil_inductance(const FieldTable& table);

// The table as CSV: the header `position_mm,current_A,force_N,flux_linkage_Wb`, then one row
// per grid point, position by position, each number in its shortest exact form.
std::string table_csv(const FieldTable& table);

struct TableRead {
  std::optional<FieldTable> table;
  std::string error;  // when there is no table
};

// Reads what table_csv writes; rejects a wrong header, a row that is not four numbers and a
// set of rows that is not one complete grid.
TableRead read_table_csv(std::string_view text);

}  // namespace tarvik
