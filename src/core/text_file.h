#pragma once
// The program's own text files, read and written whole, byte for byte.

#include <filesystem>
#include <string>
#include <string_view>

namespace tarvik {

// The whole text of a file, or empty when it cannot be read.
std::string read_text_file(const std::filesystem::path& file);

// Writes the whole text, replacing the file; false when any of it cannot be written.
bool write_text_file(const std::filesystem::path& file, std::string_view text);

}  // namespace tarvik
