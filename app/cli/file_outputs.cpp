#include "file_outputs.h"

#include <fstream>

namespace tarvik::cli {

bool write_text_file(const std::string& path, std::string_view text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  file.close();
  return static_cast<bool>(file);
}

void TextFilePrinter::print_line(std::string_view text) {
  document_ += text;
  document_ += '\n';
}

bool TextFilePrinter::end_document() {
  return write_text_file(path_, document_);
}

}  // namespace tarvik::cli
