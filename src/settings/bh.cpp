#include "settings/bh.h"

#include <QGroupBox>
#include <memory>

#include "core/number_text.h"
#include "settings/dialog_font.h"
#include "settings/simulation_windows.h"

namespace tarvik {
namespace {

constexpr const char* kCaption = "Custom B-H Curve";
constexpr double kClientWidth = 4410;
constexpr double kClientHeight = 10575;

struct Column {
  const char* caption;
  toolkit::TwipsRect frame;
  double cell_width;
};
constexpr Column kHColumn{"H field  (A/m)", {120, 120, 1935, 9735}, 1695};
constexpr Column kBColumn{"Induction (Field Tesla)", {2160, 120, 2055, 9735}, 1815};

constexpr const char* kOkCaption = "OK";
constexpr toolkit::TwipsRect kOkRect{1320, 10080, 1575, 375};

// Row i sits at 240 + 240 i in its frame; a cell is taller than the pitch, as designed.
constexpr double kFirstCellTop = 240;
constexpr double kCellPitch = 240;
constexpr double kCellLeft = 120;
constexpr double kCellHeight = 285;

// The vacuum permeability as the editor multiplies it, factor by factor.
double mu0_times(double h) {
  return h * 4 * 3.14159265 * 1e-7;
}

ControlArray<toolkit::TextField> make_column(QWidget* client, const Column& column,
                                             const std::array<std::string, kCurvePoints>& texts) {
  QGroupBox* frame = toolkit::make_frame(client, column.caption, column.frame);
  ControlArray<toolkit::TextField> cells;
  for (int i = 0; i < kCurvePoints; ++i) {
    cells.add(std::make_unique<toolkit::TextField>(
        frame, texts[static_cast<std::size_t>(i)],
        toolkit::TwipsRect{kCellLeft, kFirstCellTop + kCellPitch * i, column.cell_width,
                           kCellHeight}));
  }
  return cells;
}

}  // namespace

bh::bh(SimulationWindows& windows, const CurveTable& table)
    : Window(windows.system(), kCaption, kClientWidth, kClientHeight),
      Hfield(make_column(with_dialog_font(client()), kHColumn, table.h)),
      Bfield(make_column(client(), kBColumn, table.b)),
      Command1(client(), kOkCaption, kOkRect),
      windows_(windows) {
  setFixedSize(size());
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  for (int i = 0; i < kCurvePoints; ++i) {
    Hfield[i].on_change([this] { ConvertCurve(); });
    Bfield[i].on_change([this] { ConvertCurve(); });
  }
  Command1.on_click([this] { hide_window(); });
}

void bh::ConvertCurve() {
  Store& store = windows_.store();
  for (int i = 0; i < kCurvePoints; ++i) {
    const auto at = static_cast<std::size_t>(i);
    store.CurveH[at] = mu0_times(leading_number(Hfield[i].text()));
    store.CurveJ[at] = leading_number(Bfield[i].text()) - store.CurveH[at];
  }
}

void bh::on_unload() {
  CurveTable kept;
  for (int i = 0; i < kCurvePoints; ++i) {
    kept.h[static_cast<std::size_t>(i)] = Hfield[i].text();
    kept.b[static_cast<std::size_t>(i)] = Bfield[i].text();
  }
  windows_.keep_curve_table(std::move(kept));
}

}  // namespace tarvik
