// The full report as a PDF file: A4 pages, the results first and the graphs last, with the
// design's texts in it (read back with pdftotext where poppler's tools are installed).

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "cli_fixture.h"
#include "pdf_pages.h"

namespace tarvik::cli {
namespace {

bool has_pdftotext() {
  return std::system("command -v pdftotext > /dev/null 2>&1") == 0;
}

// The PDF's text, its ligatures written out as their letters.
std::string pdf_text(const std::string& pdf, const ScratchFolder& folder) {
  const std::string text = folder.file("report.txt");
  const std::string command = "pdftotext -layout '" + pdf + "' '" + text + "'";
  if (std::system(command.c_str()) != 0) return {};
  std::string plain = file_contents(text);
  const std::pair<const char*, const char*> ligatures[] = {
      {"\uFB00", "ff"}, {"\uFB01", "fi"}, {"\uFB02", "fl"}, {"\uFB03", "ffi"}, {"\uFB04", "ffl"}};
  for (const auto& [ligature, letters] : ligatures) {
    for (std::size_t at = plain.find(ligature); at != std::string::npos;
         at = plain.find(ligature, at)) {
      plain.replace(at, std::string(ligature).size(), letters);
    }
  }
  return plain;
}

// Words apart by one blank: the text of a page comes back with the blanks its layout needs.
std::string words(const std::string& text) {
  std::string joined;
  std::istringstream in(text);
  for (std::string word; in >> word;) joined += (joined.empty() ? "" : " ") + word;
  return joined;
}

const std::vector<std::string> kDesign = {"--topology", "2", "--projectile", "--turns", "250"};

TEST(CliReportPdf, IsAnA4DocumentOfTwoPages) {
  ScratchFolder folder;
  const std::string pdf = folder.file("report.pdf");
  std::vector<std::string> args = kDesign;
  args.insert(args.end(), {"--report-pdf", pdf});
  ASSERT_EQ(run(args).status, 0);
  const std::string bytes = file_contents(pdf);
  EXPECT_TRUE(bytes.starts_with("%PDF-"));
  EXPECT_EQ(testing::pdf_page_count(bytes), 2);
  EXPECT_NE(bytes.find("/MediaBox [0 0 595"), std::string::npos);
}

// Every line of the coil report and every result line of the summary is in the document.
TEST(CliReportPdf, HoldsTheCoilReportAndTheResultLines) {
  if (!has_pdftotext()) GTEST_SKIP() << "pdftotext is not installed";
  ScratchFolder folder;
  const std::string pdf = folder.file("report.pdf");
  const std::string coil = folder.file("coil.txt");
  std::vector<std::string> args = kDesign;
  args.insert(args.end(), {"--report-pdf", pdf, "--report", coil});
  const CliResult result = run(args);
  ASSERT_EQ(result.status, 0);
  const std::string text = words(pdf_text(pdf, folder));
  ASSERT_FALSE(text.empty());
  std::vector<std::string> expected = lines_of(file_contents(coil));
  const std::vector<std::string> summary = lines_of(result.out);
  const auto results = std::find(summary.begin(), summary.end(), "Circuit graph");
  ASSERT_NE(results, summary.end());
  expected.insert(expected.end(), results, summary.end());
  EXPECT_GT(expected.size(), 50u);
  for (const std::string& line : expected) {
    EXPECT_NE(text.find(words(line)), std::string::npos) << line;
  }
  EXPECT_NE(text.find("Untitled"), std::string::npos);
}

}  // namespace
}  // namespace tarvik::cli
