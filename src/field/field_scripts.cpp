/*
 * Writes the input for one projectile position: a Gmsh geometry and a GetDP solver file. Both
 * builders start from layout_of and use the same physical group numbers, so the coordinates and
 * regions the solver refers to are the ones the mesh has. Neither builder checks its input, so
 * geometry_problem has to come back empty for the same problem and position first. Without a
 * projectile both leave out the iron, the band and what depends on them.
 */
#include "field/field_scripts.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "core/number_text.h"

namespace tarvik {
namespace {

// An upper limit: band_thickness goes below it for a narrow gap or a short projectile.
constexpr double kBand = 0.0006;       // m
constexpr double kShellRatio = 1.5;    // the shell's outside over the air's radius
constexpr double kFarSizeRatio = 0.1;  // element size at the air's rim over its radius

// Physical groups shared by the two scripts.
constexpr int kIron = 1;
constexpr int kBandGroup = 2;
constexpr int kAir = 3;
constexpr int kWinding = 4;
constexpr int kShell = 5;
// These two group curves, the five above surfaces. Those five also serve as loop and surface ids,
// so they must stay distinct and above zero, which surface() reads as no hole.
constexpr int kOuter = 10;
constexpr int kAxis = 11;

std::string num(double value) {
  return shortest_text(value);
}

// The sizes and coordinates both scripts use.
struct Layout {
  double rp = 0, delta = 0, zb = 0, zt = 0;  // projectile radius, band, bottom, top
  double ri = 0, re = 0;                     // air and shell radius
  double projectile_size = 0, winding_size = 0, far_size = 0;
};

// x is the height of the projectile's centre, with the coil's centre at 0. For an empty coil the
// projectile values are still computed, but the scripts don't use them.
Layout layout_of(const FieldProblem& p, double x) {
  Layout l;
  l.rp = p.projectile.diameter / 2;
  l.delta = band_thickness(p);
  l.zb = x - p.projectile.length / 2;
  l.zt = x + p.projectile.length / 2;
  l.ri = p.air_radius;
  l.re = kShellRatio * p.air_radius;
  const FieldCoil& c = p.coil;
  // Half the band or a quarter of the radius, whichever is smaller. With delta = 0.0005, rp =
  // 0.005 and scale 1 that is min(0.00025, 0.00125) = 0.00025 m.
  l.projectile_size = p.mesh.scale * std::min(l.delta / 2, l.rp / 4);
  l.winding_size = p.mesh.scale * std::min(c.winding_length, c.outer_radius - c.inner_radius) / 10;
  l.far_size = p.mesh.scale * kFarSizeRatio * l.ri;
  return l;
}

// The Gmsh file, written entity by entity with numbered points and lines.
class GeoWriter {
 public:
  // The radius goes to Gmsh's X and the height to its Y, matching X[] and Y[] in the solver's
  // functions.
  int point(double r, double z, double size) {
    text_ += "Point(" + std::to_string(++points_) + ") = {" + num(r) + ", " + num(z) + ", 0, " +
             num(size) + "};\n";
    return points_;
  }
  int line(int from, int to) {
    text_ += "Line(" + std::to_string(++lines_) + ") = {" + std::to_string(from) + ", " +
             std::to_string(to) + "};\n";
    return lines_;
  }
  // Arcs take numbers from the same counter as straight lines, because Gmsh numbers all curves
  // together and a loop may mix both.
  int arc(int from, int centre, int to) {
    text_ += "Circle(" + std::to_string(++lines_) + ") = {" + std::to_string(from) + ", " +
             std::to_string(centre) + ", " + std::to_string(to) + "};\n";
    return lines_;
  }
  // A negative id in the loop runs that line backwards. The hole's loop must have been written by
  // an earlier call.
  void surface(int id, const std::vector<int>& loop, int hole_loop = 0) {
    text_ += "Curve Loop(" + std::to_string(id) + ") = {" + list(loop) + "};\n";
    text_ += "Plane Surface(" + std::to_string(id) + ") = {" + std::to_string(id) +
             (hole_loop != 0 ? ", " + std::to_string(hole_loop) : "") + "};\n";
  }
  void physical(const char* kind, int group, const std::vector<int>& members) {
    text_ += std::string("Physical ") + kind + "(" + std::to_string(group) + ") = {" +
             list(members) + "};\n";
  }
  std::string text() const { return text_; }

 private:
  static std::string list(const std::vector<int>& ids) {
    std::string s;
    for (const int id : ids) s += (s.empty() ? "" : ", ") + std::to_string(id);
    return s;
  }
  std::string text_ = "Mesh.MshFileVersion = 2.2;\n";
  int points_ = 0;
  int lines_ = 0;
};

// The axis from -re to re, split where a region changes; each piece points up the axis.
class Axis {
 public:
  // Must come before build. A height added twice keeps its first size, since emplace doesn't
  // overwrite.
  void add(double z, double size) { sizes_.emplace(z, size); }
  // The map is sorted by height, so points and pieces run from bottom to top whatever the order of
  // the add calls. It needs at least one height, and a second call would append the pieces again.
  void build(GeoWriter& geo) {
    for (const auto& [z, size] : sizes_) ids_[z] = geo.point(0, z, size);
    for (auto it = ids_.begin(); std::next(it) != ids_.end(); ++it) {
      segments_.push_back(
          {it->first, std::next(it)->first, geo.line(it->second, std::next(it)->second)});
    }
  }
  // The lookup compares doubles exactly and throws for an unknown height, so callers pass the very
  // value they added.
  int at(double z) const { return ids_.at(z); }
  bool has(double z) const { return ids_.contains(z); }
  // The pieces from `top` down to `bottom`, reversed.
  std::vector<int> down(double top, double bottom) const {
    // Pieces that reach past either end are left out, so both ends must be heights on the axis.
    // Walking backwards with negated ids gives a connected path downwards.
    std::vector<int> loop;
    for (auto it = segments_.rbegin(); it != segments_.rend(); ++it) {
      if (it->from >= bottom && it->to <= top) loop.push_back(-it->line);
    }
    return loop;
  }
  std::vector<int> all() const {
    std::vector<int> lines;
    for (const Segment& s : segments_) lines.push_back(s.line);
    return lines;
  }

 private:
  struct Segment {
    double from, to;
    int line;
  };
  std::map<double, double> sizes_;
  std::map<double, int> ids_;
  std::vector<Segment> segments_;
};

void append(std::vector<int>& to, const std::vector<int>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

std::string list_of(const std::vector<double>& values) {
  std::string s;
  for (const double v : values) s += (s.empty() ? "" : ", ") + num(v);
  return s;
}

}  // namespace

double band_thickness(const FieldProblem& p) {
  const double gap = p.coil.inner_radius - p.projectile.diameter / 2;
  // Taking at most half the gap leaves air between the band and the winding. A bore radius of
  // 0.006, a diameter of 0.010 and a length of 0.05 give min(0.0006, 0.0005, 0.005) = 0.0005 m.
  return std::min({kBand, gap / 2, p.projectile.length / 10});
}

std::string geometry_problem(const FieldProblem& p, double x) {
  const FieldCoil& c = p.coil;
  // Each test negates the good case, so a NaN in these values is rejected too.
  if (!(c.turns > 0) || !(c.winding_length > 0) || !(c.inner_radius > 0) ||
      !(c.outer_radius > c.inner_radius)) {
    return "the winding needs turns, a length and an outer radius above the inner one";
  }
  // The winding's outer corners are its points furthest from the origin, so their distance decides
  // for the whole block.
  if (std::hypot(c.outer_radius, c.winding_length / 2) >= p.air_radius) {
    return "the air around the coil is too small";
  }
  if (p.currents.empty() || !(p.currents.front() > 0)) return "no currents to solve for";
  if (!has_projectile(p)) return {};
  // Comes before the next test because band_thickness is positive only when there is a gap.
  if (!(p.projectile.diameter / 2 < c.inner_radius)) return "the projectile does not fit the bore";
  if (std::fabs(x) + p.projectile.length / 2 + band_thickness(p) >= p.air_radius) {
    return "the projectile leaves the air around the coil";
  }
  return {};
}

// Neighbouring regions reuse the same lines, reversed where needed, so the mesh is continuous
// across their borders. The axis is built first because the outlines of all regions but the
// winding run along it.
std::string geometry_script(const FieldProblem& p, double x) {
  const Layout l = layout_of(p, x);
  const FieldCoil& c = p.coil;
  const bool iron = has_projectile(p);
  GeoWriter geo;

  Axis axis;
  axis.add(-l.re, 1.5 * l.far_size);
  axis.add(-l.ri, l.far_size);
  axis.add(l.ri, l.far_size);
  axis.add(l.re, 1.5 * l.far_size);
  const double low = iron ? l.zb - l.delta : 0;
  const double high = iron ? l.zt + l.delta : 0;
  if (iron) {
    for (const double z : {low, l.zb, l.zt, high}) axis.add(z, l.projectile_size);
  }
  // The bore's ends and centre, where no projectile point lies close by.
  for (const double z : {-c.winding_length / 2, 0.0, c.winding_length / 2}) {
    // A point inside the projectile or band would split their axis pieces, and one just outside
    // would leave a very short piece. With low = -0.0255, high = 0.0255 and winding_size = 0.001,
    // a bore end at 0.03 is kept, being above 0.0265, and the centre at 0 is dropped.
    if (!iron || z < low - l.winding_size || z > high + l.winding_size) axis.add(z, l.winding_size);
  }
  axis.build(geo);

  // The arcs need a centre point even when the axis has none at 0; the extra point then belongs to
  // no line.
  const int centre = axis.has(0) ? axis.at(0) : geo.point(0, 0, l.far_size);
  const int rim_i = geo.point(l.ri, 0, l.far_size);
  const int rim_e = geo.point(l.re, 0, 1.5 * l.far_size);
  // Each half circle is drawn as two quarters, since a Gmsh circle arc must be shorter than half a
  // turn.
  const int air_low = geo.arc(axis.at(-l.ri), centre, rim_i);
  const int air_up = geo.arc(rim_i, centre, axis.at(l.ri));
  const int shell_low = geo.arc(axis.at(-l.re), centre, rim_e);
  const int shell_up = geo.arc(rim_e, centre, axis.at(l.re));

  const double h2 = c.winding_length / 2;
  const int w1 = geo.point(c.inner_radius, -h2, l.winding_size);
  const int w2 = geo.point(c.outer_radius, -h2, l.winding_size);
  const int w3 = geo.point(c.outer_radius, h2, l.winding_size);
  const int w4 = geo.point(c.inner_radius, h2, l.winding_size);
  // A braced list is evaluated left to right, so the lines are numbered in loop order.
  geo.surface(kWinding, {geo.line(w1, w2), geo.line(w2, w3), geo.line(w3, w4), geo.line(w4, w1)});

  std::vector<int> air = {air_low, air_up};
  if (iron) {
    const double rb = l.rp + l.delta;
    const int q1 = geo.point(l.rp, l.zb, l.projectile_size);
    const int q2 = geo.point(l.rp, l.zt, l.projectile_size);
    const int o1 = geo.point(rb, low, l.projectile_size);
    const int o2 = geo.point(rb, high, l.projectile_size);
    const int p1 = geo.line(axis.at(l.zb), q1);
    const int p2 = geo.line(q1, q2);
    const int p3 = geo.line(q2, axis.at(l.zt));
    const int b1 = geo.line(axis.at(low), o1);
    const int b2 = geo.line(o1, o2);
    const int b3 = geo.line(o2, axis.at(high));

    std::vector<int> projectile = {p1, p2, p3};
    append(projectile, axis.down(l.zt, l.zb));
    geo.surface(kIron, projectile);

    // The band wraps the projectile from axis to axis, so one loop without a hole describes it:
    // out and up along b1 to b3, down the axis to the projectile's top, back around the
    // projectile, and down the axis to the start.
    std::vector<int> band = {b1, b2, b3};
    append(band, axis.down(high, l.zt));
    append(band, {-p3, -p2, -p1});
    append(band, axis.down(l.zb, low));
    geo.surface(kBandGroup, band);

    // The air's outline comes down from the upper rim, goes around the band against the direction
    // of b1 to b3, and continues down to the lower rim.
    append(air, axis.down(l.ri, high));
    append(air, {-b3, -b2, -b1});
    append(air, axis.down(low, -l.ri));
  } else {
    append(air, axis.down(l.ri, -l.ri));
  }
  // The winding touches neither the axis nor the rim, so it is cut out as a hole; its loop is
  // already written.
  geo.surface(kAir, air, kWinding);

  // Up the outer arcs, down the axis to the air's rim, back along the inner arcs, and down the
  // axis to the start.
  std::vector<int> shell = {shell_low, shell_up};
  append(shell, axis.down(l.re, l.ri));
  append(shell, {-air_up, -air_low});
  append(shell, axis.down(-l.ri, -l.re));
  geo.surface(kShell, shell);

  // Once a geometry has physical groups, Gmsh by default saves only elements that belong to one,
  // so each region needs an entry.
  if (iron) {
    geo.physical("Surface", kIron, {kIron});
    geo.physical("Surface", kBandGroup, {kBandGroup});
  }
  geo.physical("Surface", kAir, {kAir});
  geo.physical("Surface", kWinding, {kWinding});
  geo.physical("Surface", kShell, {kShell});
  geo.physical("Curve", kOuter, {shell_low, shell_up});
  geo.physical("Curve", kAxis, axis.all());
  return geo.text();
}

namespace {

// The solver's regions, by the geometry's physical groups.
std::string groups(bool iron) {
  const auto id = [](int group) { return std::to_string(group); };
  // Air includes the shell, so both get the same material law; Shell is named again because its
  // Jacobian differs.
  std::string s = "Group {\n  Air = Region[{" + id(kAir) + ", " + id(kShell) +
                  "}]; Winding = Region[" + id(kWinding) + "]; Shell = Region[" + id(kShell) +
                  "];\n";
  // The potential is held at zero here, on the outer arcs and along the whole axis.
  s += "  Boundary = Region[{" + id(kOuter) + ", " + id(kAxis) + "}];\n";
  if (iron) {
    s += "  Iron = Region[" + id(kIron) + "]; Band = Region[" + id(kBandGroup) + "];\n";
    s += "  DomainNL = Region[{Iron}]; DomainL = Region[{Band, Air, Winding}];\n";
    s += "  Domain = Region[{DomainNL, DomainL}];\n}\n";
  } else {
    s += "  DomainL = Region[{Air, Winding}];\n  Domain = Region[{DomainL}];\n}\n";
  }
  return s;
}

// The parts of the solver file that hold no number.

constexpr const char* kIronFunctions =
    R"(  Mat_b2() = Mat_b()^2; Mat_nu() = Mat_h() / Mat_b(); Mat_nu(0) = Mat_nu(1);
  Mat_nu_b2() = ListAlt[Mat_b2(), Mat_nu()];
  nu[Iron] = InterpolationLinear[SquNorm[$1]]{ Mat_nu_b2() };
  dnudb2[Iron] = dInterpolationLinear[SquNorm[$1]]{ Mat_nu_b2() };
  dhdb_NL[Iron] = 2 * dnudb2[$1] * SquDyadicProduct[$1];
  dr[] = X[] - Rp; dzt[] = Y[] - Zt; dzb[] = Zb - Y[];
  gr[] = (dr[] >= dzt[] && dr[] >= dzb[]) ? -1 / Delta : 0;
  gz[] = (dr[] >= dzt[] && dr[] >= dzb[]) ? 0 : ((dzt[] >= dzb[]) ? -1 / Delta : 1 / Delta);
)";

// This text starts inside the Function block and stops inside Equation, so the pieces fit together
// only in the order solver_script joins them. $Time is the number of the current's step, not a
// physical time, and js spreads the ampere-turns evenly over the winding's section.
constexpr const char* kCommon = R"(  nu[DomainL] = nu0;
  Cur[] = InterpolationLinear[$Time]{ Currents() };
  js[Winding] = Vector[0, 0, Turns * Cur[] / Area];
}
Constraint { { Name Afix; Case { { Region Boundary; Value 0; } } } }
Jacobian { { Name Vol; Case {
  { Region Shell; Jacobian VolAxiSquSphShell{Ri, Re}; } { Region All; Jacobian VolAxiSqu; } } } }
Integration { { Name Int; Case { { Type Gauss; Case {
  { GeoElement Triangle; NumberOfPoints 4; } { GeoElement Line; NumberOfPoints 4; } } } } } }
FunctionSpace { { Name Hcurl_a; Type Form1P;
  BasisFunction { { Name se; NameOfCoef ae; Function BF_PerpendicularEdge;
    Support Domain; Entity NodesOf[All]; } }
  Constraint { { NameOfCoef ae; EntityType NodesOf; NameOfConstraint Afix; } } } }
Formulation { { Name MagSta; Type FemEquation;
  Quantity { { Name a; Type Local; NameOfSpace Hcurl_a; } }
  Equation {
    Galerkin { [ nu[{d a}] * Dof{d a}, {d a} ]; In Domain; Jacobian Vol; Integration Int; }
)";

// The derivative part of Newton's method. It uses dhdb_NL, which exists only with iron; without it
// the equations are linear.
constexpr const char* kNewtonTerm =
    R"(    Galerkin { JacNL[ dhdb_NL[{d a}] * Dof{d a}, {d a} ]; In DomainNL; Jacobian Vol; Integration Int; }
)";

// Each step iterates at most 50 times and starts from the solution of the step before. The factor
// 2 * Pi in psi turns the integral over the half-plane section into one over the full ring.
constexpr const char* kSolve =
    R"(    Galerkin { [ -js[], {a} ]; In Winding; Jacobian Vol; Integration Int; }
  } } }
Resolution { { Name Static; System { { Name A; NameOfFormulation MagSta; } }
  Operation {
    InitSolution[A];
    TimeLoopTheta[0, Steps, 1, 1] {
      IterativeLoop[50, Tolerance, 1] { GenerateJac[A]; SolveJac[A]; }
      SaveSolution[A];
    }
  } } }
PostProcessing { { Name Out; NameOfFormulation MagSta; Quantity {
  { Name psi; Value { Integral { [ 2 * Pi * Turns / Area * CompZ[{a}] ]; In Winding;
    Jacobian Vol; Integration Int; } } }
)";

// Gives the axial force from the field's stress in the band. gr and gz are the gradient of a
// weight that falls from 1 on the projectile's surface to 0 on the band's outside.
constexpr const char* kForceQuantity =
    R"(  { Name fz; Value { Integral { [ -2 * Pi * nu0 * (CompX[{d a}] * CompY[{d a}] * gr[]
    + 0.5 * (CompY[{d a}]^2 - CompX[{d a}]^2) * gz[]) ]; In Band; Jacobian Vol; Integration Int; } } }
)";

// Closes PostProcessing first, then opens PostOperation for the print lines.
constexpr const char* kPostOperation = R"(} } }
PostOperation { { Name Out; NameOfPostProcessing Out; Operation {
)";

// TimeTable writes one row per step of the loop, hence one per current.
std::string print_line(const char* quantity, const char* file) {
  return std::string("  Print[ ") + quantity + ", OnGlobal, Format TimeTable, File \"" + file +
         "\" ];\n";
}

}  // namespace

std::string solver_script(const FieldProblem& p, double x) {
  const Layout l = layout_of(p, x);
  const FieldCoil& c = p.coil;
  const bool iron = has_projectile(p);
  const double area = (c.outer_radius - c.inner_radius) * c.winding_length;

  // The currents as a table of the loop's steps 1, 2, ...: step k solves currents[k - 1].
  std::vector<double> steps = {0, 0};
  // The table is flat pairs after a leading 0, 0: currents 100 and 200 become 0, 0, 1, 100, 2,
  // 200, so that whole steps hit the currents exactly.
  for (std::size_t k = 0; k < p.currents.size(); ++k) {
    steps.push_back(static_cast<double>(k + 1));
    steps.push_back(p.currents[k]);
  }

  std::string s = "Turns = " + num(c.turns) + "; Area = " + num(area) + ";\n";
  s += "Ri = " + num(l.ri) + "; Re = " + num(l.re) + ";\n";
  s += "Steps = " + std::to_string(p.currents.size()) +
       "; Tolerance = " + num(p.mesh.newton_tolerance) + ";\n";
  if (iron) {
    s += "Rp = " + num(l.rp) + "; Delta = " + num(l.delta) + "; Zb = " + num(l.zb) +
         "; Zt = " + num(l.zt) + ";\n";
  }
  s += groups(iron);
  s += "Function {\n  nu0 = 1 / (4e-7 * Pi);\n";
  s += "  Currents() = {" + list_of(steps) + "};\n";
  if (iron) {
    s += "  Mat_h() = {" + list_of(p.iron.h) + "};\n";
    s += "  Mat_b() = {" + list_of(p.iron.b) + "};\n";
    // Must follow Mat_h and Mat_b, from which it derives H / B as a function of B squared. The
    // first ratio is replaced by the second, since B = 0 has no usable one, so the curve needs at
    // least two points.
    s += kIronFunctions;
  }
  s += kCommon;
  if (iron) s += kNewtonTerm;
  s += kSolve;
  if (iron) s += kForceQuantity;
  s += kPostOperation;
  s += print_line("psi[Winding]", kFluxFile);
  // An empty coil has no band to integrate over, so its run prints only the flux file.
  if (iron) s += print_line("fz[Band]", kForceFile);
  s += "} } }\n";
  return s;
}

}  // namespace tarvik
