#pragma once
// The default magnetization curve the load sequence writes into the B-H curve editor: H in
// A/m and B in T. From point 20 on, B - 4 pi 1e-7 H stays at 2.16 T: above that field the
// table continues the saturated material with the slope of free space.

#include <array>

#include "core/design.h"
#include "core/number_text.h"
#include "core/store.h"

namespace tarvik {

struct BhPoint {
  double h;  // A/m
  double b;  // T
};

inline constexpr std::array<BhPoint, kCurvePoints> kDefaultBhCurve{{
    {0, 0},
    {13.8984, 0.227065},
    {27.7967, 0.45413},
    {42.3974, 0.681195},
    {61.4157, 0.90826},
    {82.3824, 1.13533},
    {144.669, 1.36239},
    {897.76, 1.58935},
    {4581.74, 1.81236},
    {17736.2, 2.01004},
    {41339.3, 2.13316},
    {68321.8, 2.19999},
    {95685.5, 2.25479},
    {123355, 2.29993},
    {151083, 2.34251},
    {178954, 2.37876},
    {206825, 2.41501},
    {234696, 2.45126},
    {262568, 2.4875},
    {290439, 2.52375},
    {318310, 2.56},
    {400000, 2.662654682},
    {468321.8, 2.748510388},
    {564007.3, 2.868752333},
    {687362.3, 3.023764798},
    {838445.3, 3.213621295},
    {1017399.3, 3.438501524},
    {1224224.3, 3.698405484},
    {1458920.3, 3.993333176},
    {1721488.3, 4.323285856},
    {2011927.3, 4.688262267},
    {2330237.3, 5.08826241},
    {2730237.3, 5.590917235},
    {3198559.1, 6.179427765},
    {3762566.4, 6.888180241},
    {4449928.7, 7.751945182},
    {5288374, 8.80556662},
    {6305773.3, 10.08406829},
    {7529997.6, 11.62247391},
}};

// The table as the editor's cells show it after the load sequence.
inline CurveTexts default_curve_texts() {
  CurveTexts curve;
  for (std::size_t i = 0; i < curve.size(); ++i) {
    curve[i] = {number_text(kDefaultBhCurve[i].h), number_text(kDefaultBhCurve[i].b)};
  }
  return curve;
}

}  // namespace tarvik
