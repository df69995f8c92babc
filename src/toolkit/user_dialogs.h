#pragma once
// The questions the windows put to the user and the messages they show: the file dialogs,
// the question about unsaved changes, the size of an exported picture and message boxes.
// The desktop program asks through Qt's dialogs; tests answer through a recording double.
// Every text is UTF-8, every path a local file's path.

#include <optional>
#include <string>
#include <string_view>

namespace tarvik {

struct FileQuestion {
  std::string caption;
  std::string filters;         // "Name (*.end);;All files (*)"
  std::string default_suffix;  // added to a chosen name that has no ending
  std::string start;           // the file or folder the dialog starts on; empty: its own choice
};

enum class UnsavedAnswer { save, discard, cancel };

struct PixelSize {
  int width = 0;
  int height = 0;
  bool operator==(const PixelSize&) const = default;
};

struct PageSize {
  double width_mm = 0;
  double height_mm = 0;
  bool operator==(const PageSize&) const = default;
};

class UserDialogs {
 public:
  virtual ~UserDialogs() = default;
  // The chosen file; none when the user cancelled.
  virtual std::optional<std::string> open_file(const FileQuestion& question) = 0;
  virtual std::optional<std::string> save_file(const FileQuestion& question) = 0;
  // Save, Discard or Cancel, with Save the default answer.
  virtual UnsavedAnswer ask_unsaved(std::string_view question) = 0;
  // Width and height within 1 and `largest`, starting from `suggested`; none when cancelled.
  virtual std::optional<PixelSize> picture_size(PixelSize suggested, int largest) = 0;
  // A page's width and height in millimetres, within 1 and `largest_mm`, likewise.
  virtual std::optional<PageSize> page_size(PageSize suggested, double largest_mm) = 0;
  virtual void tell(std::string_view message) = 0;
  // Yes or No, with No the default answer.
  virtual bool confirm(std::string_view question) = 0;
};

}  // namespace tarvik
