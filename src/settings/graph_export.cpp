/*
 * Adds the export and copy items to a graph window's File menu and carries them out. The menu
 * commands ask for a path, and for a graph also a size, then call the export functions, which
 * return a message to show or an empty text. Those functions have SimulationWindows draw the last
 * redraw again onto another surface: a picture, a paper page, or for the samples a picture that is
 * never saved, with a sink writing the CSV rows. Copying draws nothing and takes the picture the
 * drawing area already has.
 */
#include "settings/graph_export.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QSaveFile>
#include <cmath>

#include "plot/paper.h"
#include "plot/qt/picture_export.h"
#include "settings/csv_files.h"
#include "settings/dina.h"
#include "settings/grafici.h"
#include "settings/menus.h"
#include "settings/simulation_windows.h"
#include "sim/samples_csv.h"
#include "toolkit/qt_text.h"

namespace tarvik {
namespace {

constexpr const char* kExportGraphItem = "Export Graph...";
constexpr const char* kExportSamplesItem = "Export Samples...";
constexpr const char* kCopyGraphItem = "Copy Graph";

constexpr const char* kExportGraphCaption = "Export Graph";
// Two semicolons separate the entries, as Qt's file dialogs expect.
constexpr const char* kPictureFilters =
    "PNG pictures (*.png);;SVG drawings (*.svg);;PDF documents (*.pdf)";
constexpr const char* kPictureSuffix = "png";
constexpr const char* kExportSamplesCaption = "Export Samples";

std::string quoted(const std::string& path) {
  return "\"" + path + "\"";
}
std::string ending_message(const std::string& path) {
  return "The graph cannot be exported to " + quoted(path) +
         ": the name must end in .png, .svg or .pdf.";
}
std::string graph_not_written(const std::string& path) {
  return "The graph could not be written to " + quoted(path) + ".";
}
std::string samples_not_written(const std::string& path) {
  return "The samples could not be written to " + quoted(path) + ".";
}

constexpr double kMillimetresPerInch = 25.4;

DrawingArea& graph_area(SimulationWindows& windows, CursorGraph graph) {
  return graph == CursorGraph::circuit ? *windows.grafici().Picture1
                                       : *windows.projectile_window().Picture1;
}

// The screen's pixels per inch of the graph's window: more than the window's own at 150 %.
double screen_dpi(const DrawingArea& area) {
  // At 96 logical dots per inch and a ratio of 1.5 this gives 144.
  return area.logicalDpiX() * area.devicePixelRatioF();
}

PrintedGraph paper_of(CursorGraph graph) {
  return graph == CursorGraph::circuit ? PrintedGraph::circuit : PrintedGraph::projectile;
}

// Every sample as a CSV row into the file, as the run goes.
class CsvSamples final : public RunSink {
 public:
  // The header goes out at once, so it stands first even if no sample follows. The file must
  // already be open and must outlive this object, which keeps only a reference.
  CsvSamples(QIODevice& file, bool projectile_on) : file_(file), projectile_on_(projectile_on) {
    write(kSamplesCsvHeader);
  }
  void on_sample(const RunSample& sample) override {
    write(samples_csv_row(sample, projectile_on_));
  }
  bool written() const { return written_; }

 private:
  void write(std::string_view text) {
    const auto size = static_cast<qint64>(text.size());
    // One failure is final: once written_ is false, the && skips every later write. A short write
    // counts as a failure too, for example 50 bytes taken out of 80.
    written_ = written_ && file_.write(text.data(), size) == size;
  }

  QIODevice& file_;
  bool projectile_on_;
  bool written_ = true;
};

// An unanswered dialog ends the command quietly before anything is written. Without dialogs the
// command does nothing.
void export_graph_command(SimulationWindows& windows, CursorGraph graph) {
  UserDialogs* dialogs = windows.dialogs();
  if (!dialogs) return;
  const auto path = dialogs->save_file({kExportGraphCaption, kPictureFilters, kPictureSuffix, ""});
  if (!path) return;
  // The ending of the path decides the format, not the filter picked in the dialog. It is checked
  // here so that the user is not asked for a size in vain.
  if (!picture_format(toolkit::to_qstring(*path))) {
    dialogs->tell(ending_message(*path));
    return;
  }
  std::string problem;
  // A PDF page is measured in millimetres and a picture in pixels, so each has its own size
  // dialog, given the graph's size on screen and its own upper limit.
  if (picture_format(toolkit::to_qstring(*path)) == PictureFormat::pdf) {
    const auto size =
        dialogs->page_size(graph_page_size(windows, graph), PictureFile::kLargestPageMm);
    if (!size) return;
    problem = export_graph_page(windows, graph, *path, *size);
  } else {
    const auto size = dialogs->picture_size(graph_size(windows, graph), PictureFile::kLargestSide);
    if (!size) return;
    problem = export_graph_file(windows, graph, *path, *size);
  }
  if (!problem.empty()) dialogs->tell(problem);
}

void export_samples_command(SimulationWindows& windows) {
  UserDialogs* dialogs = windows.dialogs();
  if (!dialogs) return;
  const auto path = dialogs->save_file({kExportSamplesCaption, kCsvFilters, kCsvSuffix, ""});
  if (!path) return;
  const std::string problem = export_samples_file(windows, *path);
  if (!problem.empty()) dialogs->tell(problem);
}

}  // namespace

GraphFileItems add_graph_file_items(QMenu* file, SimulationWindows& windows, CursorGraph graph) {
  // Braced initialisers run from left to right, which fixes the order of the items in the menu.
  // The handlers hold windows by reference, so it must outlive the menu.
  GraphFileItems items{
      add_menu_item(file, kExportGraphItem,
                    [&windows, graph] { export_graph_command(windows, graph); }),
      add_menu_item(file, kExportSamplesItem, [&windows] { export_samples_command(windows); }),
      add_menu_item(file, kCopyGraphItem, [&windows, graph] { copy_graph(windows, graph); })};
  // A text field with the focus keeps Ctrl+C for its own text.
  items.copy_graph->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  file->addSeparator();
  return items;
}

// Rounds instead of cutting off: a width of 333 at a ratio of 1.5 is 499.5 and becomes 500.
PixelSize graph_size(SimulationWindows& windows, CursorGraph graph) {
  const DrawingArea& area = graph_area(windows, graph);
  const double ratio = area.devicePixelRatioF();
  return {static_cast<int>(std::lround(area.width() * ratio)),
          static_cast<int>(std::lround(area.height() * ratio))};
}

// Window pixels are divided by the window's logical resolution, so the device ratio plays no part:
// 480 pixels at 96 per inch are 5 inches, or 127 mm. The horizontal resolution serves for the
// height as well, which keeps the graph's proportions.
PageSize graph_page_size(SimulationWindows& windows, CursorGraph graph) {
  const DrawingArea& area = graph_area(windows, graph);
  return {area.width() * kMillimetresPerInch / area.logicalDpiX(),
          area.height() * kMillimetresPerInch / area.logicalDpiX()};
}

std::string export_graph_file(SimulationWindows& windows, CursorGraph graph,
                              const std::string& path, PixelSize size) {
  const std::optional<PictureFormat> format = picture_format(toolkit::to_qstring(path));
  if (!format) return ending_message(path);
  if (*format == PictureFormat::pdf) {
    // The size is in screen pixels, so it needs the screen's resolution: 720 pixels at 144 per
    // inch give the same 127 mm that graph_page_size finds for 480 window pixels at 96.
    const double dpi = screen_dpi(graph_area(windows, graph));
    return export_graph_page(
        windows, graph, path,
        {size.width * kMillimetresPerInch / dpi, size.height * kMillimetresPerInch / dpi});
  }
  return write_graph_picture(windows, graph, *format, path, size) ? "" : graph_not_written(path);
}

std::string export_graph_page(SimulationWindows& windows, CursorGraph graph,
                              const std::string& path, PageSize size) {
  return write_graph_page(windows, graph, path, size) ? "" : graph_not_written(path);
}

bool write_graph_picture(SimulationWindows& windows, CursorGraph graph, PictureFormat format,
                         const std::string& path, PixelSize size) {
  PictureFile picture(format, QSize(size.width, size.height),
                      screen_dpi(graph_area(windows, graph)));
  // The path is not handed over until save, after the drawing is complete.
  windows.draw_again_on(graph, picture);
  return picture.save(toolkit::to_qstring(path));
}

// White paper takes the colours of a colour print, black where the screen draws white.
bool write_graph_page(SimulationWindows& windows, CursorGraph graph, const std::string& path,
                      PageSize size) {
  PictureFile page(QSizeF(size.width_mm, size.height_mm), screen_dpi(graph_area(windows, graph)));
  // The paper draws through to the page, so the page is declared first and is the one saved.
  PaperSurface paper(page, true, paper_of(graph));
  windows.draw_again_on(graph, paper);
  return page.save(toolkit::to_qstring(path));
}

std::string export_samples_file(SimulationWindows& windows, const std::string& path) {
  // QSaveFile collects the output in a temporary file and replaces the target only on commit, so a
  // failed export leaves an earlier file as it was.
  QSaveFile file(toolkit::to_qstring(path));
  if (!file.open(QIODevice::WriteOnly)) return samples_not_written(path);
  CsvSamples samples(file, !windows.session().store().NoProjectile);
  const DrawingArea& circuit = *windows.grafici().Picture1;
  // The samples come out of a redraw, and a redraw needs a surface. This one has the circuit
  // graph's size and is dropped afterwards.
  PictureFile unseen(PictureFormat::png, circuit.size(), circuit.logicalDpiX());
  windows.draw_again_on(CursorGraph::circuit, unseen, &samples);
  // After a failed write commit is skipped, and the file's destructor discards what was collected.
  return samples.written() && file.commit() ? "" : samples_not_written(path);
}

void copy_graph(SimulationWindows& windows, CursorGraph graph) {
  QGuiApplication::clipboard()->setImage(graph_area(windows, graph).picture());
}

}  // namespace tarvik
