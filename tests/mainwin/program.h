#pragma once
// A fresh program for each test: headless windows (or real ones on the offscreen platform),
// an in-memory settings store, a recording printer and recording dialogs, started as the
// desktop program starts.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mainwin/app.h"
#include "mainwin/force.h"
#include "mainwin/frm_main.h"
#include "plot/page_header.h"
#include "plot/printing.h"
#include "recording_dialogs.h"

namespace tarvik::testing {

class MemorySettings final : public SettingsStore {
 public:
  std::string get(std::string_view application, std::string_view section, std::string_view key,
                  std::string_view default_value) override {
    ++reads;
    const auto found = values.find(path(application, section, key));
    return found == values.end() ? std::string(default_value) : found->second;
  }
  void save(std::string_view application, std::string_view section, std::string_view key,
            std::string_view value) override {
    values[path(application, section, key)] = std::string(value);
  }
  static std::string path(std::string_view application, std::string_view section,
                          std::string_view key) {
    return std::string(application) + "/" + std::string(section) + "/" + std::string(key);
  }

  std::map<std::string, std::string> values;
  int reads = 0;
};

class RecordingTextPrinter final : public TextPrinter, public HeadedPages {
 public:
  void set_page_header(const PageHeader& given) override {
    header = given;
    if (on_header) on_header(given);
  }
  double font_size() const override { return size; }
  void set_font_size(double points) override {
    size = points;
    sizes.push_back(points);
  }
  void print_line(std::string_view text) override {
    lines.emplace_back(text);
    line_sizes.push_back(size);
  }
  bool end_document() override {
    ++ended;
    return succeed;
  }

  double size = 10;
  std::vector<double> sizes;
  std::vector<std::string> lines;
  std::vector<double> line_sizes;
  int ended = 0;
  bool succeed = true;
  std::optional<PageHeader> header;
  std::function<void(const PageHeader&)> on_header;
};

class RecordingPrinting final : public Printing {
 public:
  std::unique_ptr<PageSurface> open_graph_page() override { return nullptr; }
  std::unique_ptr<TextPrinter> open_text_printer() override {
    if (!give_printer) return nullptr;
    auto printer = std::make_unique<RecordingTextPrinter>();
    printer->on_header = [this](const PageHeader& header) { headers.push_back(header); };
    last = printer.get();
    return printer;
  }
  void report_failure(std::string_view message) override { failures.emplace_back(message); }
  void preview_report(const ReportLayout& lay_out) override {
    ++previews;
    if (preview_pages) previewed = lay_out(*preview_pages);
  }

  bool give_printer = true;
  int previews = 0;
  ReportPages* preview_pages = nullptr;  // what the preview draws on; none: nothing is drawn
  bool previewed = false;
  RecordingTextPrinter* last = nullptr;  // valid while the print runs
  std::vector<std::string> failures;
  std::vector<PageHeader> headers;  // given to the printers of the menu command
};

struct Program {
  explicit Program(SettingsStore* settings_store = nullptr, bool headless = true)
      : app({headless, settings_store, &printing, [this] { ++quits; }, &dialogs}) {}

  // The start procedure: the designer window's load sequence, then its show and Activate.
  frmMain& start() {
    app.start();
    return app.main_window();
  }
  frmMain& main() { return app.main_window(); }
  Force& force() { return app.forcing_dialog(); }
  Store& store() { return app.store(); }
  // What the user's return to the designer window does.
  void activate_main() { app.windows().activate(app.main_window()); }

  RecordingPrinting printing;
  RecordingDialogs dialogs;
  int quits = 0;
  App app;
};

}  // namespace tarvik::testing
