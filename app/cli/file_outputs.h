#pragma once
// The command line's file outputs that need no window: the samples of the last run as CSV,
// and the coil report written one printed line per text line.

#include <functional>
#include <string>
#include <vector>

#include "plot/printing.h"
#include "sim/run_simulation.h"

namespace tarvik::cli {

// Keeps the samples of the latest run only. A new run is told apart by the redraw count,
// which the windows raise once each redraw is complete.
class LastRunSamples : public RunSink {
 public:
  explicit LastRunSamples(std::function<long()> completed_redraws)
      : completed_redraws_(std::move(completed_redraws)) {}
  void on_sample(const RunSample& sample) override;
  // The samples of the last complete run (none when it had no steps).
  std::vector<RunSample> last_run() const;

 private:
  std::function<long()> completed_redraws_;
  long run_ = -1;
  std::vector<RunSample> samples_;
};

std::string samples_csv(const std::vector<RunSample>& samples);

// A printer whose document is a text file.
class TextFilePrinter : public TextPrinter {
 public:
  explicit TextFilePrinter(std::string path) : path_(std::move(path)) {}
  double font_size() const override { return font_size_; }
  void set_font_size(double points) override { font_size_ = points; }
  void print_line(std::string_view text) override;
  bool end_document() override;

 private:
  std::string path_;
  double font_size_ = 10;
  std::string document_;
};

bool write_file(const std::string& path, const std::string& contents);

}  // namespace tarvik::cli
