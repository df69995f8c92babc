#pragma once
// The pages of a PDF file as Qt writes it: one "/Type /Page" object each; the page tree's
// "/Type /Pages" node does not count.

#include <cstddef>
#include <string_view>

namespace tarvik::testing {

inline int pdf_page_count(std::string_view pdf) {
  constexpr std::string_view kPage = "/Type /Page";
  int pages = 0;
  for (std::size_t at = pdf.find(kPage); at != std::string_view::npos;
       at = pdf.find(kPage, at + 1)) {
    const std::size_t after = at + kPage.size();
    if (after < pdf.size() && pdf[after] != 's') ++pages;
  }
  return pages;
}

}  // namespace tarvik::testing
