/*
 * Writes one redraw's samples to a CSV file as they arrive, and empties the file back to its
 * header whenever a sample shows that another redraw has begun. Both kinds of sample go through
 * next_row, which compares the redraw count with the one the file belongs to.
 */
#include "samples_file.h"

#include "sim/samples_csv.h"

namespace tarvik::cli {

SamplesFile::SamplesFile(std::string path, std::function<long()> completed_redraws,
                         std::function<bool()> projectile_on,
                         std::function<std::size_t()> stage_count)
    : path_(std::move(path)),
      completed_redraws_(std::move(completed_redraws)),
      projectile_on_(std::move(projectile_on)),
      stage_count_(std::move(stage_count)) {
  start_afresh();
}

void SamplesFile::start_afresh() {
  file_.close();
  file_.open(path_, std::ios::binary | std::ios::trunc);
  const std::size_t stages = stage_count_();
  if (stages > 1) {
    file_ << gun_samples_csv_header(stages);
  } else {
    file_ << kSamplesCsvHeader;
  }
}

void SamplesFile::next_row(const std::string& row) {
  const long run = completed_redraws_();
  if (run != run_) {
    run_ = run;
    start_afresh();
  }
  file_ << row;
}

void SamplesFile::on_sample(const RunSample& sample) {
  if (stage_count_() > 1) return;
  next_row(samples_csv_row(sample, projectile_on_()));
}

void SamplesFile::on_sample(const GunSample& sample) {
  next_row(gun_samples_csv_row(sample, projectile_on_()));
}

bool SamplesFile::finish() {
  // After samples under count 2 the finished redraw makes it 3, and the rows stay. A count of 4
  // means a later redraw gave no samples, so only the header is left.
  if (run_ + 1 != completed_redraws_()) start_afresh();
  file_.close();
  return static_cast<bool>(file_);
}

}  // namespace tarvik::cli
