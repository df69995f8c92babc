#include "file_outputs.h"

#include <fstream>

namespace tarvik::cli {

void TextFilePrinter::print_line(std::string_view text) {
  document_ += text;
  document_ += '\n';
}

bool TextFilePrinter::end_document() {
  std::ofstream file(path_, std::ios::binary | std::ios::trunc);
  file << document_;
  file.close();
  return static_cast<bool>(file);
}

}  // namespace tarvik::cli
