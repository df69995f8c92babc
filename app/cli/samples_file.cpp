#include "samples_file.h"

#include "sim/samples_csv.h"

namespace tarvik::cli {

SamplesFile::SamplesFile(std::string path, std::function<long()> completed_redraws,
                         std::function<bool()> projectile_on)
    : path_(std::move(path)),
      completed_redraws_(std::move(completed_redraws)),
      projectile_on_(std::move(projectile_on)) {
  start_afresh();
}

void SamplesFile::start_afresh() {
  file_.close();
  file_.open(path_, std::ios::binary | std::ios::trunc);
  file_ << kSamplesCsvHeader;
}

void SamplesFile::on_sample(const RunSample& sample) {
  const long run = completed_redraws_();
  if (run != run_) {
    run_ = run;
    start_afresh();
  }
  file_ << samples_csv_row(sample, projectile_on_());
}

bool SamplesFile::finish() {
  if (run_ + 1 != completed_redraws_()) start_afresh();
  file_.close();
  return static_cast<bool>(file_);
}

}  // namespace tarvik::cli
