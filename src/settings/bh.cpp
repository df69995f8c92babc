/*
 * Builds the B-H curve editor and keeps its table, picture and warning in step with the session.
 * Typed, imported and pasted values all go in through the cells, whose edit handlers pass each
 * text to the session together with its row and column. In the other direction show_form writes
 * the session's texts into the cells, and show_curve derives the picture and the warning from
 * those cells. The cells are thus the one source for drawing, checking and exporting, and must be
 * filled before any of these.
 */
#include "settings/bh.h"

#include "core/colours.h"
#include "core/curve_rise.h"
#include "core/curve_text.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <memory>

#include "core/number_text.h"
#include "settings/curve_csv.h"
#include "settings/simulation_windows.h"
#include "toolkit/qt_colour.h"
#include "toolkit/qt_text.h"
#include "toolkit/twips.h"

namespace tarvik {
namespace {

constexpr const char* kCaption = "Custom B-H Curve";
// The table, its second frame as wide as its title, and the picture of the curve beside it.
constexpr double kClientWidth = 10035;
// The margin is 120 on both sides: the picture ends at 4515 + 5400 = 9915 of 10035, the buttons at
// 10080 + 375 = 10455 of 10575.
constexpr double kClientHeight = 10575;

struct Column {
  const char* caption;
  toolkit::TwipsRect frame;
  double cell_width;
};
constexpr Column kHColumn{"H field  (A/m)", {120, 120, 1935, 9735}, 1695};
constexpr Column kBColumn{"Induction (Field Tesla)", {2160, 120, 2250, 9735}, 1815};

constexpr const char* kOkCaption = "OK";
constexpr toolkit::TwipsRect kOkRect{1320, 10080, 1575, 375};

// Picture and warning together span the height of the two frames: the warning ends at 9195 + 660 =
// 9855, as the frames do at 120 + 9735.
constexpr toolkit::TwipsRect kPictureRect{4515, 120, 5400, 9015};
// Below the picture, two lines high.
constexpr toolkit::TwipsRect kWarningRect{4515, 9195, 5400, 660};
constexpr const char* kImportCaption = "Import CSV...";
constexpr toolkit::TwipsRect kImportRect{4515, 10080, 1575, 375};
constexpr const char* kExportCaption = "Export CSV...";
constexpr toolkit::TwipsRect kExportRect{6210, 10080, 1575, 375};
constexpr const char* kFileFilter = "CSV files (*.csv);;All files (*)";
constexpr const char* kImportFailed = "The curve was not imported: ";
constexpr const char* kExportFailed = "The curve was not exported: ";

// With "cannot read" and the path a.csv this gives "cannot read 'a.csv'", which file_command puts
// after its own prefix.
std::string cannot(const char* what, const QString& path) {
  return std::string(what) + " '" + path.toStdString() + "'";
}

// Text that is one value for one cell is left to the field's own paste.
bool holds_rows(const QString& text) {
  // A comma is enough, so "100,0.5" counts as a row of two columns, and so does a single value
  // copied along with its line end.
  return text.contains('\n') || text.contains('\t') || text.contains(',');
}

// Row i sits at 300 + 240 i in its frame, below the frame's title; the cells touch.
constexpr double kFirstCellTop = 300;
// The last of the 39 rows starts at 300 + 240 * 38 = 9420 and ends at 9660, just inside the
// frame's height of 9735.
constexpr double kCellPitch = 240;
constexpr double kCellLeft = 120;
constexpr double kCellHeight = kCellPitch;

// Cells are children of the frame, so their places count from its corner. They are added in point
// order, since a cell's index is used as its row everywhere else.
ControlArray<toolkit::TextField> make_column(QWidget* client, const Column& column) {
  QGroupBox* frame = toolkit::make_frame(client, column.caption, column.frame);
  ControlArray<toolkit::TextField> cells;
  for (int i = 0; i < kCurvePoints; ++i) {
    cells.add(std::make_unique<toolkit::TextField>(
        frame, toolkit::TwipsRect{kCellLeft, kFirstCellTop + kCellPitch * i, column.cell_width,
                                  kCellHeight}));
  }
  return cells;
}

}  // namespace

// Picture1 and Label1 are plain pointers because their parent, the client widget, deletes them.
bh::bh(SimulationWindows& windows)
    : SessionWindow(windows, DesignWindow::curve_editor, kCaption, kClientWidth, kClientHeight),
      Hfield(make_column(client(), kHColumn)),
      Bfield(make_column(client(), kBColumn)),
      Command1(client(), kOkCaption, kOkRect),
      Picture1(new BhCurveView(client())),
      Command2(client(), kImportCaption, kImportRect),
      Command3(client(), kExportCaption, kExportRect),
      Label1(new QLabel(client())) {
  toolkit::place(Picture1, kPictureRect);
  // A plain label, wrapped within its place: the toolkit's labels grow to fit one line.
  toolkit::place(Label1, kWarningRect);
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette palette = Label1->palette();
  palette.setColor(QPalette::WindowText, toolkit::to_qcolor(colours::kDarkRed));
  Label1->setPalette(palette);
  // The controls have fixed places, so the window keeps the size it has now.
  setFixedSize(size());
  // CustomizeWindowHint drops the default title bar buttons, so only the title and the close
  // button named here remain.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  for (int i = 0; i < kCurvePoints; ++i) {
    for (const CurveColumn column : {CurveColumn::h, CurveColumn::b}) {
      toolkit::TextField& cell = column == CurveColumn::h ? Hfield[i] : Bfield[i];
      // Row and column are captured by value, as both loop variables are gone by the time a cell
      // is edited.
      cell.on_edit([this, i, column](const std::string& text) {
        views_.act([&](DesignSession& session) { session.edit_curve_cell(i, column, text); });
      });
      // The filter sees a cell's key presses before the cell does, which lets eventFilter take
      // over a paste of rows.
      cell.widget()->installEventFilter(this);
    }
  }
  Command1.on_click([this] {
    views_.act([](DesignSession& session) { session.click(SessionControl::curve_ok); });
  });
  Command2.on_click([this] { file_command(true); });
  Command3.on_click([this] { file_command(false); });
}

// The session must have a curve here, as the result of curve() is dereferenced at once.
void bh::show_form(const DesignSession& session) {
  const CurveTexts& cells = session.curve()->cells;
  bool changed = false;
  for (int i = 0; i < kCurvePoints; ++i) {
    const CurvePoint& point = cells[static_cast<std::size_t>(i)];
    // The comparison has to come before show_text, which overwrites the old texts it looks at.
    changed = changed || Hfield[i].text() != point.h || Bfield[i].text() != point.b;
    Hfield[i].show_text(point.h);
    Bfield[i].show_text(point.b);
  }
  if (changed) show_curve();
}

void bh::show_curve() {
  std::vector<QPointF> points;
  for (int i = 0; i < kCurvePoints; ++i) {
    points.emplace_back(leading_number(Hfield[i].text()), leading_number(Bfield[i].text()));
  }
  Picture1->set_points(std::move(points));
  // The label is set in either case, so a warning disappears once H rises throughout.
  const std::optional<CurveFall> fall = h_not_rising(curve_h_values(table()));
  Label1->setText(toolkit::to_qstring(fall ? curve_fall_warning(*fall) : ""));
}

// The texts are taken as they stand in the cells, not turned into numbers.
CurveTexts bh::table() const {
  CurveTexts cells;
  for (int i = 0; i < kCurvePoints; ++i) {
    cells[static_cast<std::size_t>(i)] = {Hfield[i].text(), Bfield[i].text()};
  }
  return cells;
}

// In the order the program's start fills the table: every H cell, then every B cell.
void bh::write_curve(const CurveTexts& curve) {
  // Between the two loops the table pairs new H values with old B values.
  for (int i = 0; i < kCurvePoints; ++i) Hfield[i].set_text(curve[static_cast<std::size_t>(i)].h);
  for (int i = 0; i < kCurvePoints; ++i) Bfield[i].set_text(curve[static_cast<std::size_t>(i)].b);
}

std::string bh::import_curve(std::string_view csv) {
  // The whole text is parsed before the first cell is written, so a problem in the last row leaves
  // no earlier rows behind.
  const CurveParse curve = parse_curve_text(csv, "the file");
  if (curve.problem.empty()) write_curve(curve.rows);
  return curve.problem;
}

std::string bh::import_curve_file(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return cannot("cannot read", path);
  return import_curve(file.readAll().toStdString());
}

std::string bh::export_curve_file(const QString& path) const {
  QFile file(path);
  const std::string csv = curve_csv(table());
  // A short write counts as a failure too. By then Truncate has already emptied an existing file.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text) ||
      file.write(csv.data(), static_cast<qint64>(csv.size())) != static_cast<qint64>(csv.size())) {
    return cannot("cannot write", path);
  }
  return {};
}

void bh::paste_rows(int row, bool b_column, std::string_view text) {
  for (const std::vector<std::string>& columns : pasted_rows(text)) {
    // Rows beyond the table are dropped: three rows pasted at row 37 fill 37 and 38, and the third
    // is ignored.
    if (row >= kCurvePoints) return;
    // Decided for each row on its own. With two columns or more the first goes to H and the second
    // to B, whichever column the paste began in, and further ones are ignored.
    if (columns.size() >= 2) {
      Hfield[row].set_text(columns[0]);
      Bfield[row].set_text(columns[1]);
    } else {
      (b_column ? Bfield[row] : Hfield[row]).set_text(columns[0]);
    }
    ++row;
  }
}

bool bh::eventFilter(QObject* watched, QEvent* event) {
  // The type is tested first because the cast is valid only for key events.
  if (event->type() != QEvent::KeyPress ||
      !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
    return Window::eventFilter(watched, event);
  }
  const QString pasted = QApplication::clipboard()->text();
  if (!holds_rows(pasted)) return Window::eventFilter(watched, event);
  for (int i = 0; i < kCurvePoints; ++i) {
    for (const bool b_column : {false, true}) {
      if ((b_column ? Bfield[i] : Hfield[i]).widget() == watched) {
        paste_rows(i, b_column, pasted.toStdString());
        // Returning true ends the key press here, otherwise the field would paste the same text
        // again.
        return true;
      }
    }
  }
  return Window::eventFilter(watched, event);
}

// Asks for the file, runs the command and says what went wrong, if anything.
void bh::file_command(bool import) {
  const QString title = toolkit::to_qstring(import ? kImportCaption : kExportCaption);
  const QString filter = toolkit::to_qstring(kFileFilter);
  const QString path = import ? QFileDialog::getOpenFileName(this, title, {}, filter)
                              : QFileDialog::getSaveFileName(this, title, {}, filter);
  // A cancelled dialog returns an empty path, which is no error and brings no message.
  if (path.isEmpty()) return;
  const std::string problem = import ? import_curve_file(path) : export_curve_file(path);
  if (problem.empty()) return;
  QMessageBox::warning(this, windowTitle(),
                       toolkit::to_qstring((import ? kImportFailed : kExportFailed) + problem));
}

}  // namespace tarvik
