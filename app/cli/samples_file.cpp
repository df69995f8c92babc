#include "samples_file.h"

#include "json_writer.h"

namespace tarvik::cli {

SamplesFile::SamplesFile(std::string path, std::function<long()> completed_redraws)
    : path_(std::move(path)), completed_redraws_(std::move(completed_redraws)) {
  start_afresh();
}

void SamplesFile::start_afresh() {
  file_.close();
  file_.open(path_, std::ios::binary | std::ios::trunc);
  file_ << "t_s,current_A,voltage_V,speed_m_s,force_N\n";
}

void SamplesFile::on_sample(const RunSample& sample) {
  const long run = completed_redraws_();
  if (run != run_) {
    run_ = run;
    start_afresh();
  }
  for (double value : {sample.time, sample.current, sample.voltage, sample.speed}) {
    file_ << shortest_number(value) << ',';
  }
  file_ << shortest_number(sample.force) << '\n';
}

bool SamplesFile::finish() {
  if (run_ + 1 != completed_redraws_()) start_afresh();
  file_.close();
  return static_cast<bool>(file_);
}

}  // namespace tarvik::cli
