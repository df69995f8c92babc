#pragma once
// The command line's text files: the coil report, one printed line per text line, and the
// design file, written with write_text_file.

#include <string>

#include "core/text_file.h"
#include "plot/printing.h"

namespace tarvik::cli {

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
