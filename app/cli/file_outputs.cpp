/*
 * Gathers printed lines in memory and writes the file when the document ends.
 */
#include "file_outputs.h"

namespace tarvik::cli {

void TextFilePrinter::print_line(std::string_view text) {
  document_ += text;
  document_ += '\n';
}

bool TextFilePrinter::end_document() {
  return write_text_file(path_, document_);
}

}  // namespace tarvik::cli
