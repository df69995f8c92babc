#include "file_outputs.h"

#include <fstream>

#include "json_writer.h"

namespace tarvik::cli {

void LastRunSamples::on_sample(const RunSample& sample) {
  const long run = completed_redraws_();
  if (run != run_) {
    run_ = run;
    samples_.clear();
  }
  samples_.push_back(sample);
}

std::vector<RunSample> LastRunSamples::last_run() const {
  // The last redraw to complete was number completed_redraws_(); its samples arrived while
  // the count still stood one lower.
  if (run_ + 1 != completed_redraws_()) return {};
  return samples_;
}

std::string samples_csv(const std::vector<RunSample>& samples) {
  std::string csv = "t_s,current_A,voltage_V,speed_m_s,force_N\n";
  for (const RunSample& s : samples) {
    for (double value : {s.time, s.current, s.voltage, s.speed}) {
      csv += shortest_number(value);
      csv += ',';
    }
    csv += shortest_number(s.force);
    csv += '\n';
  }
  return csv;
}

void TextFilePrinter::print_line(std::string_view text) {
  document_ += text;
  document_ += '\n';
}

bool TextFilePrinter::end_document() {
  return write_file(path_, document_);
}

bool write_file(const std::string& path, const std::string& contents) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << contents;
  file.close();
  return static_cast<bool>(file);
}

}  // namespace tarvik::cli
