/*
 * Computes the inductance as a weighted triple sum over two radii and one axial distance.
 * gauss_legendre builds rules on -1..1, add_mapped scales them onto an interval and appends, so
 * that several panels can share one Points, and filament_mutual supplies the integrand.
 */
#include "field/block_inductance.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace tarvik {
namespace {

struct Rule {
  std::vector<double> nodes;  // on -1..1
  std::vector<double> weights;
};

// Gauss-Legendre nodes and weights by Newton's method on the Legendre polynomial.
Rule gauss_legendre(int n) {
  Rule rule;
  for (int i = 0; i < n; ++i) {
    // A starting guess near the i-th root, counted from the largest, so that Newton's method
    // settles on a different root for each i.
    double x = std::cos(std::numbers::pi * (i + 0.75) / (n + 0.5));
    double derivative = 1;
    for (int iteration = 0; iteration < 100; ++iteration) {
      double p0 = 1;
      double p1 = x;
      for (int k = 2; k <= n; ++k) {
        const double p2 = ((2 * k - 1) * x * p1 - (k - 1) * p0) / k;
        p0 = p1;
        p1 = p2;
      }
      // After the recurrence p1 holds the polynomial of degree n and p0 that of degree n - 1,
      // which together give the derivative. The roots lie strictly inside -1..1, so the divisor
      // isn't zero there.
      derivative = n * (x * p1 - p0) / (x * x - 1);
      const double step = p1 / derivative;
      x -= step;
      if (std::fabs(step) < 1e-15) break;
    }
    rule.nodes.push_back(x);
    rule.weights.push_back(2 / ((1 - x * x) * derivative * derivative));
  }
  return rule;
}

// The rule mapped onto a..b.
struct Points {
  std::vector<double> at;
  std::vector<double> weight;
};

void add_mapped(Points& points, const Rule& rule, double a, double b) {
  for (std::size_t i = 0; i < rule.nodes.size(); ++i) {
    points.at.push_back(a + (b - a) * (rule.nodes[i] + 1) / 2);
    points.weight.push_back((b - a) / 2 * rule.weights[i]);
  }
}

// M = mu0 sqrt(r r') ((2 / k - k) K(k) - 2 / k E(k))
double filament_mutual(double r, double r_prime, double u) {
  const double mu0 = 4e-7 * std::numbers::pi;
  const double k = std::sqrt(4 * r * r_prime / ((r + r_prime) * (r + r_prime) + u * u));
  return mu0 * std::sqrt(r * r_prime) *
         ((2 / k - k) * std::comp_ellint_1(k) - 2 / k * std::comp_ellint_2(k));
}

}  // namespace

double block_inductance(const FieldCoil& coil, int radial_points) {
  const double r1 = coil.inner_radius;
  const double r2 = coil.outer_radius;
  const double lw = coil.winding_length;

  Points r;
  Points r_prime;
  add_mapped(r, gauss_legendre(radial_points), r1, r2);
  // Legendre polynomials of neighbouring degrees share no root, so no r equals an r_prime. Equal
  // radii would bring k to 1 as u nears 0, where K(k) is infinite.
  add_mapped(r_prime, gauss_legendre(radial_points + 1), r1, r2);

  // Panels in u: 0..Lw q^m, then each panel up to Lw a factor 1 / q longer.
  constexpr double kRatio = 0.5;
  constexpr int kPanels = 30;
  const Rule panel_rule = gauss_legendre(8);
  Points u;
  // The first panel ends at lw / 2^30 and 30 doublings then reach lw: 31 panels of 8 points, 248
  // values of u.
  double low = lw * std::pow(kRatio, kPanels);
  add_mapped(u, panel_rule, 0, low);
  for (int p = 0; p < kPanels; ++p) {
    add_mapped(u, panel_rule, low, low / kRatio);
    low /= kRatio;
  }

  double sum = 0;
  for (std::size_t i = 0; i < r.at.size(); ++i) {
    for (std::size_t j = 0; j < r_prime.at.size(); ++j) {
      double along = 0;
      for (std::size_t k = 0; k < u.at.size(); ++k) {
        along +=
            u.weight[k] * 2 * (lw - u.at[k]) * filament_mutual(r.at[i], r_prime.at[j], u.at[k]);
      }
      sum += r.weight[i] * r_prime.weight[j] * along;
    }
  }
  // The area divides twice, so the block needs a depth and a length above zero.
  const double area = (r2 - r1) * lw;
  return coil.turns * coil.turns / (area * area) * sum;
}

}  // namespace tarvik
