// The custom B-H curve editor of a session: every change of a cell converts the whole table
// into the store's CurveH (mu0 * H) and CurveJ (B - mu0 * H), the only thing the custom
// magnetization model reads. It never redraws: a changed curve takes effect at the next run.
#include "core/number_text.h"
#include "session/design_session.h"

namespace tarvik {
namespace {

// The vacuum permeability as the editor multiplies it, factor by factor.
double mu0_times(double h) {
  return h * 4 * 3.14159265 * 1e-7;
}

}  // namespace

void DesignSession::edit_curve_cell(int point, CurveColumn column, std::string_view text) {
  if (point < 0 || point >= kCurvePoints) return;
  CurvePoint& cell = curve_window().cells[static_cast<std::size_t>(point)];
  std::string& field = column == CurveColumn::h ? cell.h : cell.b;
  if (field == text) return;
  field = text;
  ConvertCurve();
  changed(DesignWindow::curve_editor);
  design_edited();
}

void DesignSession::ConvertCurve() {
  const CurveTexts& cells = curve_window().cells;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    store_.CurveH[i] = mu0_times(leading_number(cells[i].h));
    store_.CurveJ[i] = leading_number(cells[i].b) - store_.CurveH[i];
  }
}

}  // namespace tarvik
