#pragma once
// The command line's text files: the coil report, one printed line per text line, and the
// design file.

#include <string>

#include "plot/printing.h"

namespace tarvik::cli {

// Writes the whole text, replacing the file; false when any of it cannot be written.
bool write_text_file(const std::string& path, std::string_view text);

// A printer whose document is a text file.
class TextFilePrinter : public TextPrinter {
 public:
  explicit TextFilePrinter(std::string path) : path_(std::move(path)) {}
  double font_size() const override { return font_size_; }
  void set_font_size(double points) override { font_size_ = points; }
  void print_line(std::string_view text) override;
  bool end_document() override;

 private:
  std::string path_;
  double font_size_ = 10;
  std::string document_;
};

}  // namespace tarvik::cli
