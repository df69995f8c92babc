// A gun's stages in a session: how many there are, their own texts, which one is shown, and
// the redraw that runs them all at once.
#include <cassert>

#include "core/number_text.h"
#include "core/stage_keys.h"
#include "session/design_application.h"
#include "session/design_session.h"
#include "session/redraw_record.h"
#include "session/session_figures.h"
#include "sim/gun_figures.h"
#include "sim/run_outcome.h"

namespace tarvik {
namespace {

// mm between the windings of a copied stage and the one before it.
constexpr double kCopyGapMm = 10;
constexpr double kMmPerCm = 10;

// Hands a gun's samples on: the shown stage's as a single stage's run to the view, and all of
// them to the observer.
class ShownStageSink final : public GunSink {
 public:
  ShownStageSink(RunSink* view, std::size_t shown, GunSink* observer)
      : view_(view), shown_(shown), observer_(observer) {}
  void on_sample(const GunSample& sample) override {
    if (view_) {
      const StageSample& stage = sample.stages[shown_ - 1];
      view_->on_sample(RunSample{sample.time, stage.current, stage.voltage, sample.speed,
                                 sample.force, sample.position});
    }
    if (observer_) observer_->on_sample(sample);
  }
  bool go_on(const RunProgress& progress) override { return !view_ || view_->go_on(progress); }

 private:
  RunSink* view_;
  std::size_t shown_;
  GunSink* observer_;
};

}  // namespace

StageSession::StageSession(const DesignSession& from)
    : session_(std::make_unique<DesignSession>(from)) {}
StageSession::StageSession(const StageSession& other)
    : session_(std::make_unique<DesignSession>(*other.session_)) {}
StageSession& StageSession::operator=(const StageSession& other) {
  if (this != &other) session_ = std::make_unique<DesignSession>(*other.session_);
  return *this;
}
StageSession::StageSession(StageSession&&) noexcept = default;
StageSession& StageSession::operator=(StageSession&&) noexcept = default;
StageSession::~StageSession() = default;

void DesignSession::set_stage_count(std::size_t count) {
  assert(count >= 1 && count <= kMaxStages);
  if (count == stage_count()) return;
  if (count < stage_count()) {
    later_.erase(later_.begin() + static_cast<std::ptrdiff_t>(count - 1), later_.end());
  } else {
    DesignSession copy = *this;
    copy.later_.clear();
    copy.last_gun_.reset();
    copy.shown_stage_ = 1;
    const double pitch_mm =
        leading_number(coil_window().texts(coil_field::kWindingLength)) * kMmPerCm + kCopyGapMm;
    while (stage_count() < count) {
      const double position_mm = static_cast<double>(stage_count()) * pitch_mm;
      later_.push_back(LaterStage{StageSession(copy), shortest_text(position_mm), ""});
    }
  }
  if (shown_stage_ > count) shown_stage_ = 1;
  if (count == 1) last_gun_.reset();
  draw_graph();
}

void DesignSession::edit_stage(std::size_t stage, std::string_view key, std::string_view text) {
  LaterStage& later = later_[stage - 2];
  if (key == stage_keys::kPosition) {
    later.position_mm = text;
  } else if (key == stage_keys::kTrigger) {
    later.trigger = text;
  } else {
    Design value;
    value.set(key, text);
    apply_design(*later.session, value);
  }
  draw_graph();
}

void DesignSession::show_stage(std::size_t stage) {
  assert(stage >= 1 && stage <= stage_count());
  if (stage == shown_stage_) return;
  shown_stage_ = stage;
  draw_graph();
}

const DesignSession& DesignSession::stage_session(std::size_t stage) const {
  return stage == 1 ? *this : *later_stage(stage).session;
}

// Until a trigger is set, each stage fires when the projectile stands before it as it stood
// before stage 1 at the start.
std::string DesignSession::stage_trigger_text(std::size_t stage) const {
  const LaterStage& later = later_stage(stage);
  if (!later.trigger.empty()) return later.trigger;
  const double start_mm =
      projectile_ ? leading_number(projectile_->texts(projectile_field::kStartPosition))
                  : leading_number(ProjectileForm().texts(projectile_field::kStartPosition));
  return "position:" + shortest_text(leading_number(later.position_mm) + start_mm);
}

GunSetup DesignSession::gun_setup(const Store& store, const ParsedInputs& inputs) {
  GunSetup gun{run_setup(store, inputs), {}};
  for (std::size_t stage = 2; stage <= stage_count(); ++stage) {
    DesignSession& own = *later_[stage - 2].session;
    ParsedInputs own_inputs = own.redraw_inputs();
    own_inputs.variant = inputs.variant;
    own_inputs.switch_off_hint = inputs.switch_off_hint;
    const std::optional<StageTrigger> trigger = parse_trigger(stage_trigger_text(stage));
    gun.later.push_back(GunStage{run_setup(own.store(), own_inputs),
                                 leading_number(later_stage(stage).position_mm) / 1000,
                                 trigger.value_or(StageTrigger{})});
  }
  return gun;
}

// The shown stage's run is the redraw's, as a single stage's is; the projectile's texts are
// the gun's, as stage 1's store holds its shared values.
RedrawRecord DesignSession::gun_redraw(Store& store, const ParsedInputs& inputs, RedrawView* view,
                                       bool lasting) {
  const GunSetup gun = gun_setup(store, inputs);
  std::vector<Store> stores;
  for (const LaterStage& later : later_) stores.push_back(later.session->store());
  Store& shown_store = shown_stage_ == 1 ? store : stores[shown_stage_ - 2];
  const RunSetup& shown_setup = shown_stage_ == 1 ? gun.first : gun.later[shown_stage_ - 2].setup;
  ShownStageSink sink(view ? &view->redraw_started(shown_store, shown_setup) : nullptr,
                      shown_stage_, lasting ? gun_observer_.to : nullptr);
  const GunResult result = simulate_gun(gun, sink);
  RedrawRecord record = redraw_record(result.stages[0].run, gun.first, store, inputs);
  // Only the stage shown has its texts formed; the others keep their run's outcome.
  for (std::size_t stage = 2; stage <= stage_count(); ++stage) {
    const RunSetup& own_setup = gun.later[stage - 2].setup;
    const RunResult& own_run = result.stages[stage - 1].run;
    if (stage != shown_stage_) {
      apply_outcome(stores[stage - 2], own_run.outcome);
      continue;
    }
    RedrawRecord own = redraw_record(own_run, own_setup, stores[stage - 2], own_setup.inputs);
    own.texts.projectile = std::move(record.texts.projectile);
    record = std::move(own);
  }
  if (lasting) {
    for (std::size_t stage = 2; stage <= stage_count(); ++stage) {
      later_[stage - 2].session->store() = stores[stage - 2];
    }
    last_gun_ = result;
  }
  if (view) view->redraw_finished(shown_store, shown_setup, record);
  return record;
}

ResultFigures session_figures(const DesignSession& session) {
  if (session.stage_count() > 1 && session.last_gun()) {
    return gun_figures(*session.last_gun(), session.store());
  }
  return result_figures(session.last_redraw().summary, session.store());
}

}  // namespace tarvik
