#pragma once
// The custom B-H curve editor "Custom B-H Curve": a table of 39 points, H in A/m and B in T,
// and the picture of the curve beside it. Each change of a cell is an edit of the session's
// curve, which takes effect at the next run.
//
// Rows come in three more ways, each cell written as an edit, as typing it would be: rows
// pasted into a cell (Ctrl+V; tab- or comma-separated columns, from that row down), and
// curve files read by "Import CSV..." (written by "Export CSV...") in the form of
// settings/curve_csv.h. A file that is not a curve changes nothing.

#include <QLabel>
#include <QString>
#include <string>
#include <string_view>

#include "core/design.h"
#include "settings/bh_curve_view.h"
#include "settings/control_array.h"
#include "settings/session_window.h"
#include "toolkit/controls.h"

namespace tarvik {

class SimulationWindows;

class bh : public SessionWindow {
 public:
  explicit bh(SimulationWindows& windows);

  void show_form(const DesignSession& session) override;

  ControlArray<toolkit::TextField> Hfield;  // H of points 0 to 38, A/m
  ControlArray<toolkit::TextField> Bfield;  // B of points 0 to 38, T
  toolkit::Button Command1;                 // "OK": hides the editor
  BhCurveView* Picture1;                    // the curve, B against H
  toolkit::Button Command2;                 // "Import CSV...": a curve file into the cells
  toolkit::Button Command3;                 // "Export CSV...": the cells into a curve file
  QLabel* Label1;                           // the warning when H does not rise

  // What went wrong, or empty when the file's 39 rows are in the cells.
  std::string import_curve_file(const QString& path);
  std::string import_curve(std::string_view csv);
  // Each cell written as an edit, as typing the curve would.
  void write_curve(const CurveTexts& curve);
  // What went wrong, or empty when the file is written.
  std::string export_curve_file(const QString& path) const;
  // Pasted rows from `row` down: two columns fill H and B, one column the cell's own column.
  void paste_rows(int row, bool b_column, std::string_view text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void show_curve();
  CurveTexts table() const;
  void file_command(bool import);
};

}  // namespace tarvik
