/*
 * Prints a text through PainterTextPrinter into a temporary PDF file, then checks the font size it
 * reports and the first bytes of the file.
 */
#include "mainwin/painter_text_printer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPdfWriter>
#include <QTemporaryDir>

namespace tarvik {
namespace {

TEST(PainterTextPrinter, WritesAPdfDocumentAndRemembersItsFontSize) {
  QTemporaryDir folder;
  const QString path = folder.filePath("report.pdf");
  PainterTextPrinter printer(std::make_unique<QPdfWriter>(path));
  const double original = printer.font_size();
  EXPECT_GT(original, 0);
  printer.set_font_size(16);
  EXPECT_DOUBLE_EQ(printer.font_size(), 16);
  // 120 lines of 16 points need 1920 points, more than an A4 page is high, so the print runs over
  // several pages.
  for (int i = 0; i < 120; ++i) printer.print_line("Number of turns: 320");
  printer.set_font_size(original);
  EXPECT_TRUE(printer.end_document());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.read(4) == "%PDF");
}

}  // namespace
}  // namespace tarvik
