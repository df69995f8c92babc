#pragma once
// The questions and messages of the desktop program, through Qt's file dialogs and message
// boxes and a small dialog for a picture's size, each over the window the user works in.

#include "toolkit/user_dialogs.h"

namespace tarvik {

class QtUserDialogs final : public UserDialogs {
 public:
  std::optional<std::string> open_file(const FileQuestion& question) override;
  std::optional<std::string> save_file(const FileQuestion& question) override;
  UnsavedAnswer ask_unsaved(std::string_view question) override;
  std::optional<PixelSize> picture_size(PixelSize suggested, int largest) override;
  std::optional<PageSize> page_size(PageSize suggested, double largest_mm) override;
  void tell(std::string_view message) override;
  bool confirm(std::string_view question) override;
};

}  // namespace tarvik
