#pragma once
// The graph windows' File menu items that take a graph out of the program: "Export Graph..."
// (PNG, SVG or PDF by the file's ending, at the graph's size on screen or a size the user
// types: pixels for a picture, millimetres for the PDF's white page in paper colours),
// "Export Samples..." (the run's samples as CSV, in the command line's form) and
// "Copy Graph" (Ctrl+C: the graph as shown, as a picture on the clipboard).
//
// The exports draw the last redraw once more (SimulationWindows::draw_again_on): the file shows
// what the window shows, and nothing in the program changes.

#include <QAction>
#include <QMenu>
#include <string>

#include "plot/qt/picture_export.h"
#include "settings/graph_cursor.h"
#include "toolkit/user_dialogs.h"

namespace tarvik {

class SimulationWindows;

struct GraphFileItems {
  QAction* export_graph;
  QAction* export_samples;
  QAction* copy_graph;
};

// Adds the items to `file`, for `graph`, with a separator below them.
GraphFileItems add_graph_file_items(QMenu* file, SimulationWindows& windows, CursorGraph graph);

// The graph's drawing area on screen, in the screen's own pixels (at 150 % one and a half of
// the window's pixels each way), and in millimetres.
PixelSize graph_size(SimulationWindows& windows, CursorGraph graph);
PageSize graph_page_size(SimulationWindows& windows, CursorGraph graph);

// What the items do once the user has answered. Each returns the message to show when the
// file was not written, else an empty text. A page `size` pixels large is as large as they
// are on screen.
std::string export_graph_file(SimulationWindows& windows, CursorGraph graph,
                              const std::string& path, PixelSize size);
std::string export_graph_page(SimulationWindows& windows, CursorGraph graph,
                              const std::string& path, PageSize size);

// The graph drawn once more into a picture file of `format` (PNG or SVG) at `path`, `size`
// pixels at the resolution of the graph on screen, or onto a PDF page; false when the file
// was not written.
bool write_graph_picture(SimulationWindows& windows, CursorGraph graph, PictureFormat format,
                         const std::string& path, PixelSize size);
bool write_graph_page(SimulationWindows& windows, CursorGraph graph, const std::string& path,
                      PageSize size);
std::string export_samples_file(SimulationWindows& windows, const std::string& path);
void copy_graph(SimulationWindows& windows, CursorGraph graph);

}  // namespace tarvik
