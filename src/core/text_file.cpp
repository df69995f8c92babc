/*
 * Moves whole files through binary streams, so line endings pass unchanged.
 */
#include "core/text_file.h"

#include <fstream>
#include <sstream>

namespace tarvik {

std::string read_text_file(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool write_text_file(const std::filesystem::path& file, std::string_view text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing flushes the buffer, so a late write error still shows in the state returned below.
  out.close();
  return static_cast<bool>(out);
}

}  // namespace tarvik
