#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "graph_run.h"
#include "graph_store.h"
#include "plot/qt/drawing_area.h"
#include "plot/qt/picture_export.h"
#include "plot/qt/printer_page.h"
#include "recording_surface.h"

namespace tarvik {
namespace {

struct WriteCase {
  const char* name;
  const char* stem;     // of the files, in a fresh folder
  const char* link_to;  // what each file is a link to, if anything
  bool written;
};

class FileWrites : public ::testing::TestWithParam<WriteCase> {
 protected:
  QString path(const char* ending) const {
    const QString path = dir_.filePath(QString::fromUtf8(GetParam().stem) + ending);
    if (GetParam().link_to) QFile::link(QString::fromUtf8(GetParam().link_to), path);
    return path;
  }

 private:
  QTemporaryDir dir_;
};

// A file that is cut short, as on a full disk, is a failure: the end of a PDF included.
TEST_P(FileWrites, ReportWhetherTheWholeFileWasWritten) {
  DrawingArea area;
  area.set_size_twips(7095, 6015);
  area.surface().clear();
  area.surface().line(0, 0, 7000, 6000);
  for (const char* ending : {".png", ".pdf"}) {
    const QString file = path(ending);
    EXPECT_EQ(export_picture(area.picture(), area.width_twips(), area.height_twips(), file),
              GetParam().written)
        << ending;
  }
  const QString page_file = path("-page.pdf");
  auto page = PrinterPage::pdf_file(page_file);
  Store store = testing::graph_store(2);
  RecordingSurface screen;
  EXPECT_EQ(print_graph(store, RunInputs{}, *page, screen, true, 7320).page_ok, GetParam().written);
  page.reset();
  QFile file(page_file);
  EXPECT_EQ(file.open(QIODevice::ReadOnly) && file.read(4) == "%PDF", GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Files, FileWrites,
    ::testing::Values(WriteCase{"InAFolder", "graph", nullptr, true},
                      WriteCase{"OnAFullDisk", "full", "/dev/full", false},
                      WriteCase{"InAMissingFolder", "missing/graph", nullptr, false}),
    [](const ::testing::TestParamInfo<WriteCase>& row) { return row.param.name; });

}  // namespace
}  // namespace tarvik
