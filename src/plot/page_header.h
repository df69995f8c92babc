#pragma once
// What a printer that makes pages puts on each of them: the design's name and the
// date. A text printer that writes lines to a file has no pages and takes no header.

#include <string>

namespace tarvik {

struct PageHeader {
  std::string name;
  std::string date;
};

class HeadedPages {
 public:
  virtual void set_page_header(const PageHeader& header) = 0;

 protected:
  ~HeadedPages() = default;
};

}  // namespace tarvik
