// The graph windows' exports: pictures of either graph in three formats and any size, the
// samples as CSV and the copy to the clipboard, on shown windows of the offscreen platform.

#include "settings/graph_export.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <cmath>
#include <optional>
#include <vector>

#include "plot/qt/picture_export.h"
#include "recording_dialogs.h"
#include "settings_fixture.h"
#include "sim/samples_csv.h"
#include "store_differences.h"

namespace tarvik::testing {
namespace {

// Fixture whose windows put their file and size questions to dialogs_ and whose exported files go
// to dir_, a temporary folder removed with the fixture. A test stores its answers in dialogs_,
// triggers a menu item, then reads the file along with the questions and messages recorded.
class GraphExport : public ShownWindowsTest {
 protected:
  GraphExport() {
    // The base class has already built a set of windows without these dialogs. It is dropped first
    // because make_unique would otherwise build the new set while the old one still stands over
    // the same session.
    windows_.reset();
    windows_ = std::make_unique<SimulationWindows>(session_, system_, &printing_, &dialogs_);
    // A redraw has to come before the exports, since the tests expect those to take over the last
    // redraw and not to draw for themselves.
    started();
    grafici().show_window();
    grafici().Check1.click();
  }
  std::string file(const char* name) const { return dir_.filePath(name).toStdString(); }
  DrawingArea& area(CursorGraph graph) {
    return graph == CursorGraph::circuit ? *grafici().Picture1 : *projectile().Picture1;
  }
  // The member pointer names one item of the File menu, so one test body can trigger the same item
  // in either window.
  QAction* item(CursorGraph graph, QAction* GraphFileItems::*which) {
    return (graph == CursorGraph::circuit ? grafici().exports : projectile().exports).*which;
  }
  // A file that cannot be opened gives empty bytes, so a failed export shows up as a failed
  // comparison in the test that reads it.
  static QByteArray contents(const std::string& path) {
    QFile in(QString::fromStdString(path));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
  }

  RecordingDialogs dialogs_;
  QTemporaryDir dir_;
};

// The page's size in points, from the PDF's media box.
QSizeF pdf_page(const QByteArray& pdf) {
  // Only a box whose first corner is 0 0 matches, and the first one in the file is taken. Latin-1
  // accepts any byte, so the binary parts of the PDF do not disturb the search.
  const QRegularExpression box(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])");
  const QRegularExpressionMatch match = box.match(QString::fromLatin1(pdf));
  // A default QSizeF has sides of -1, so a PDF without such a box fails the size checks that
  // follow.
  if (!match.hasMatch()) return {};
  return {match.captured(1).toDouble(), match.captured(2).toDouble()};
}

// One export of a picture measured in pixels. A row without a format expects the name to be
// refused.
struct PictureRow {
  const char* name;
  CursorGraph graph;
  const char* file;
  std::optional<PixelSize> typed;  // none: the size on screen
  std::optional<PictureFormat> format;
};

class ExportedPicture : public GraphExport, public ::testing::WithParamInterface<PictureRow> {};

TEST_P(ExportedPicture, HasTheFormatOfItsEndingAndTheSizeAsked) {
  const PictureRow& row = GetParam();
  const std::string path = file(row.file);
  dialogs_.files.push_back(path);
  dialogs_.size_answer = row.typed;
  item(row.graph, &GraphFileItems::export_graph)->trigger();
  // The ending is judged before a size is asked for: a refused name gives one message, no size
  // question and no file.
  if (!row.format) {
    EXPECT_EQ(dialogs_.messages,
              std::vector<std::string>{"The graph cannot be exported to \"" + path +
                                       "\": the name must end in .png, .svg or .pdf."});
    EXPECT_TRUE(dialogs_.suggested_sizes.empty());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
    return;
  }
  DrawingArea& shown = area(row.graph);
  const PixelSize on_screen{shown.width(), shown.height()};
  // The size on screen is what the dialog offers, also in the rows that answer with another one
  // such as 900 by 700.
  ASSERT_EQ(dialogs_.suggested_sizes, std::vector<PixelSize>{on_screen});
  EXPECT_EQ(dialogs_.largest_size, PictureFile::kLargestSide);
  EXPECT_TRUE(dialogs_.messages.empty());
  const PixelSize size = row.typed.value_or(on_screen);
  const QByteArray bytes = contents(path);
  switch (*row.format) {
    case PictureFormat::png: {
      // Naming the format keeps QImage from recognising some other format written under a .png
      // name.
      const QImage picture = QImage::fromData(bytes, "PNG");
      EXPECT_EQ(picture.size(), QSize(size.width, size.height));
      // At the size on screen, the picture is the one shown.
      if (!row.typed) {
        // Images of different pixel formats compare unequal even when they look the same, so both
        // sides are brought to one format first.
        EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32),
                  shown.picture().convertToFormat(QImage::Format_RGB32));
      }
      break;
    }
    case PictureFormat::svg: {
      QSvgRenderer drawing(bytes);
      ASSERT_TRUE(drawing.isValid());
      EXPECT_EQ(drawing.viewBox(), QRect(0, 0, size.width, size.height));
      EXPECT_EQ(drawing.defaultSize(), QSize(size.width, size.height));
      // Lines must be stored as shapes and captions as text. An embedded bitmap could have the
      // right size too, but would not stay sharp when enlarged.
      EXPECT_TRUE(bytes.contains("<polyline") || bytes.contains("<path"));
      EXPECT_TRUE(bytes.contains("<text"));
      EXPECT_FALSE(bytes.contains("<image"));
      break;
    }
    case PictureFormat::pdf:
      // PDF rows belong to ExportedPage below, whose sizes are in millimetres; one added to this
      // table by mistake fails here.
      FAIL() << "a page is asked for in millimetres";
  }
}

// The endings "g.PNG" and "g.Svg" check that upper and lower case count alike. The last two rows
// have an unknown ending and none at all.
INSTANTIATE_TEST_SUITE_P(
    Files, ExportedPicture,
    ::testing::Values(
        PictureRow{"CircuitPng", CursorGraph::circuit, "g.png", std::nullopt, PictureFormat::png},
        PictureRow{"ProjectilePng", CursorGraph::projectile, "g.png", std::nullopt,
                   PictureFormat::png},
        PictureRow{"TypedSizePng", CursorGraph::circuit, "g.PNG", PixelSize{900, 700},
                   PictureFormat::png},
        PictureRow{"CircuitSvg", CursorGraph::circuit, "g.svg", std::nullopt, PictureFormat::svg},
        PictureRow{"TypedSizeSvg", CursorGraph::projectile, "g.Svg", PixelSize{320, 200},
                   PictureFormat::svg},
        PictureRow{"OtherEnding", CursorGraph::circuit, "g.jpg", std::nullopt, std::nullopt},
        PictureRow{"NoEnding", CursorGraph::projectile, "graph", std::nullopt, std::nullopt}),
    [](const ::testing::TestParamInfo<PictureRow>& row) { return std::string(row.param.name); });

// The redraw after a recalculation scales the current by the estimate, and leaves the
// simulated peak in the store for the next one: the export still shows the graph on screen.
TEST_F(GraphExport, APictureShowsTheLastRedrawAndChangesNothing) {
  // With a peak of P in the store, this redraw scales the graph for 2P and the run then stores its
  // own peak. An export that drew again would start from that stored peak, get another scale and
  // fail the comparison below.
  store_.PeakCurrent = 2 * store_.PeakCurrent;
  grafici().draw_graph();
  const QImage shown = grafici().Picture1->picture();
  // The copy is taken after the redraw, so that only changes made by the export count as
  // differences.
  const Store before = store_;
  const long redraws_before = redraws();
  const std::string path = file("same.png");
  EXPECT_EQ(export_graph_file(*windows_, CursorGraph::circuit, path,
                              graph_size(*windows_, CursorGraph::circuit)),
            "");
  EXPECT_EQ(QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32),
            shown.convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(store_differences(store_, before), std::vector<std::string>{});
  // The count catches a hidden redraw even if it happened to leave the same store and picture
  // behind.
  EXPECT_EQ(redraws(), redraws_before);
  EXPECT_EQ(grafici().Picture1->picture(), shown);
}

// The content streams of a PDF, inflated.
QByteArray pdf_content(const QByteArray& pdf) {
  QByteArray content;
  static const QRegularExpression stream(R"(stream\r?\n)");
  qsizetype from = 0;
  // Latin-1 makes one character of each byte, so a position found in the string is also the
  // position in the bytes of pdf.
  for (QRegularExpressionMatch found = stream.match(QString::fromLatin1(pdf), from);
       found.hasMatch(); found = stream.match(QString::fromLatin1(pdf), from)) {
    const qsizetype start = found.capturedEnd();
    const qsizetype end = pdf.indexOf("endstream", start);
    if (end < 0) break;
    // qUncompress reads the inflated size first, a hint that it grows beyond.
    QByteArray deflated = QByteArray("\x00\x01\x00\x00", 4) + pdf.mid(start, end - start);
    // Data that does not inflate comes back from qUncompress as an empty array and adds nothing to
    // the content.
    content += qUncompress(deflated);
    from = end;
  }
  return content;
}

// One export to PDF, kept apart from PictureRow because a page is typed in millimetres and not in
// pixels.
struct PageRow {
  const char* name;
  CursorGraph graph;
  std::optional<PageSize> typed;  // none: the size on screen
};

class ExportedPage : public GraphExport, public ::testing::WithParamInterface<PageRow> {};

TEST_P(ExportedPage, IsAWhiteVectorPageOfTheMillimetresAsked) {
  const PageRow& row = GetParam();
  const std::string path = file("g.pdf");
  dialogs_.files.push_back(path);
  dialogs_.page_answer = row.typed;
  item(row.graph, &GraphFileItems::export_graph)->trigger();
  const DrawingArea& shown = area(row.graph);
  // An inch is 25.4 mm, so at 96 dots per inch a pixel is about 0.2646 mm and a graph 400 pixels
  // wide is offered as about 105.83 mm.
  const double mm_per_pixel = 25.4 / shown.logicalDpiX();
  const PageSize on_screen{shown.width() * mm_per_pixel, shown.height() * mm_per_pixel};
  // Stops the test here if no page size was asked for, since front() needs an element.
  ASSERT_EQ(dialogs_.suggested_pages.size(), 1u);
  EXPECT_NEAR(dialogs_.suggested_pages.front().width_mm, on_screen.width_mm, 1e-9);
  EXPECT_NEAR(dialogs_.suggested_pages.front().height_mm, on_screen.height_mm, 1e-9);
  EXPECT_TRUE(dialogs_.suggested_sizes.empty());
  EXPECT_EQ(dialogs_.largest_page_mm, PictureFile::kLargestPageMm);
  const PageSize size = row.typed.value_or(on_screen);
  const QByteArray bytes = contents(path);
  ASSERT_TRUE(bytes.startsWith("%PDF"));
  const QSizeF page = pdf_page(bytes);
  // The page is written in whole points.
  EXPECT_NEAR(page.width(), size.width_mm * 72 / 25.4, 0.501);
  // Rounding to whole points moves a side by up to half a point. For the typed page, 297 mm is
  // 841.89 points, which becomes 842, and 210 mm is 595.28, which becomes 595.
  EXPECT_NEAR(page.height(), size.height_mm * 72 / 25.4, 0.501);
  EXPECT_FALSE(bytes.contains("/Subtype /Image"));
  const QByteArray content = pdf_content(bytes);
  // Painted white, then lines drawn on it in black, as paper shows them.
  const qsizetype white = content.indexOf("1 1 1 scn");
  // The searches below start at this position, so the test must stop if the white fill is not
  // found.
  ASSERT_GE(white, 0);
  // indexOf gives -1 when nothing is found, so being greater than white proves both that the fill
  // is there and that it comes after the colour is set.
  EXPECT_GT(content.indexOf(" re\nf\n", white), white);
  EXPECT_GT(content.indexOf("0 0 0 SCN", white), white);
  // The path operators m, l and S move, draw a line and stroke; Tj and TJ show text. Finding them
  // means the graph was written as drawing commands.
  EXPECT_TRUE(content.contains(" m\n") && content.contains(" l\n") && content.contains("\nS\n"));
  EXPECT_TRUE(content.contains("Tj") || content.contains("TJ"));
}

INSTANTIATE_TEST_SUITE_P(
    Pages, ExportedPage,
    ::testing::Values(PageRow{"Circuit", CursorGraph::circuit, std::nullopt},
                      PageRow{"Projectile", CursorGraph::projectile, std::nullopt},
                      PageRow{"TypedSize", CursorGraph::circuit, PageSize{297, 210}}),
    [](const ::testing::TestParamInfo<PageRow>& row) { return std::string(row.param.name); });

// At 150 % the screen has one and a half pixels for each of the window's, and so has the
// picture; ctest runs this once more with QT_SCALE_FACTOR=1.5.
TEST_F(GraphExport, APngHasTheScreensPixels) {
  const std::string path = file("screen.png");
  dialogs_.files.push_back(path);
  grafici().exports.export_graph->trigger();
  const DrawingArea& shown = area(CursorGraph::circuit);
  const double ratio = shown.devicePixelRatioF();
  // The exact ratio is checked only when the variable is set; otherwise the test takes whatever
  // ratio the platform reports.
  if (const QByteArray scale = qgetenv("QT_SCALE_FACTOR"); !scale.isEmpty()) {
    EXPECT_EQ(ratio, scale.toDouble());
  }
  // A side can fall between pixels: 401 window pixels at a ratio of 1.5 are 601.5 and round to
  // 602.
  const QSize pixels(static_cast<int>(std::lround(shown.width() * ratio)),
                     static_cast<int>(std::lround(shown.height() * ratio)));
  EXPECT_EQ(dialogs_.suggested_sizes, (std::vector<PixelSize>{{pixels.width(), pixels.height()}}));
  const QImage picture(QString::fromStdString(path));
  EXPECT_EQ(picture.size(), pixels);
  // The picture covers the graph's size on screen in inches, at the screen's resolution.
  EXPECT_NEAR(picture.dotsPerMeterX() * 0.0254, shown.logicalDpiX() * ratio, 0.5);
}

TEST_F(GraphExport, AFileThatCannotBeWrittenIsSaid) {
  // A missing folder makes the write fail whatever rights the user running the tests has, which a
  // write-protected file would not.
  const std::string path = file("no-such-folder/g.svg");
  dialogs_.files.push_back(path);
  grafici().exports.export_graph->trigger();
  EXPECT_EQ(dialogs_.messages,
            std::vector<std::string>{"The graph could not be written to \"" + path + "\"."});
}

TEST_F(GraphExport, CancelledDialogsWriteNothing) {
  // Three ways out are tried: no file name for the graph, a file name but no size, and no file
  // name for the samples.
  grafici().exports.export_graph->trigger();
  dialogs_.files.push_back(file("g.png"));
  dialogs_.give_size = false;
  grafici().exports.export_graph->trigger();
  projectile().exports.export_samples->trigger();
  EXPECT_TRUE(QDir(dir_.path()).isEmpty());
  EXPECT_TRUE(dialogs_.messages.empty());
}

// Builds the CSV text expected of a run by observing its samples as they are made. It keeps a
// reference to the store, which must outlive it.
class Recorded final : public RunSink {
 public:
  explicit Recorded(const Store& store) : store_(store) {}
  void on_sample(const RunSample& sample) override {
    // The projectile setting is read from the store at each sample and decides how the row is
    // written.
    csv += samples_csv_row(sample, !store_.NoProjectile);
  }
  std::string csv{kSamplesCsvHeader};

 private:
  const Store& store_;
};

TEST_F(GraphExport, TheSamplesAreThoseOfTheLastRedrawAsCsv) {
  store_.PeakCurrent = 3 * store_.PeakCurrent;
  Recorded last(store_);
  windows_->set_sample_observer(&last);
  grafici().draw_graph();
  Recorded during_export(store_);
  // The observer is exchanged after the redraw, so a run started by an export would add rows here;
  // the check after the loop finds only the header.
  windows_->set_sample_observer(&during_export);
  for (CursorGraph graph : {CursorGraph::circuit, CursorGraph::projectile}) {
    // Two names keep the second export from passing on the file that the first one left.
    const std::string path = file(graph == CursorGraph::circuit ? "c.csv" : "p.csv");
    dialogs_.files.push_back(path);
    item(graph, &GraphFileItems::export_samples)->trigger();
    EXPECT_EQ(contents(path).toStdString(), last.csv);
  }
  EXPECT_EQ(during_export.csv, kSamplesCsvHeader);
  // Guards against a comparison of two texts that both hold nothing but the header.
  EXPECT_GT(last.csv.size(), 1000u);
  EXPECT_EQ(dialogs_.file_questions.back().filters, "CSV files (*.csv);;All files (*)");
}

TEST_F(GraphExport, SamplesThatCannotBeWrittenAreSaid) {
  const std::string path = file("no-such-folder/s.csv");
  dialogs_.files.push_back(path);
  grafici().exports.export_samples->trigger();
  EXPECT_EQ(dialogs_.messages,
            std::vector<std::string>{"The samples could not be written to \"" + path + "\"."});
}

TEST_F(GraphExport, CopyPutsTheGraphAsShownOnTheClipboard) {
  for (CursorGraph graph : {CursorGraph::circuit, CursorGraph::projectile}) {
    // Each copy replaces the clipboard's contents, so the second pass cannot succeed with the
    // circuit's picture unless both graphs look alike.
    item(graph, &GraphFileItems::copy_graph)->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              area(graph).picture().convertToFormat(QImage::Format_RGB32));
  }
}

TEST_F(GraphExport, TheItemsStandAboveQuitInBothFileMenus) {
  for (QMenu* menu : {grafici().file, projectile().File}) {
    QStringList captions;
    // A separator is an action without text, which is why an empty caption stands before Quit.
    for (const QAction* action : menu->actions()) captions << action->text();
    EXPECT_EQ(captions,
              (QStringList{"Export Graph...", "Export Samples...", "Copy Graph", "", "Quit"}));
  }
  EXPECT_EQ(grafici().exports.copy_graph->shortcut(), QKeySequence("Ctrl+C"));
  EXPECT_EQ(projectile().exports.copy_graph->shortcut(), QKeySequence("Ctrl+C"));
}

}  // namespace
}  // namespace tarvik::testing
