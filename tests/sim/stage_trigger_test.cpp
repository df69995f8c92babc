/*
 * Checks how the text of a stage's trigger is read, each row pairing a text with the trigger
 * parse_trigger must return, or with none where it must refuse the text.
 */
#include "sim/stage_trigger.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tarvik {
namespace {

using Kind = StageTrigger::Kind;

struct TriggerCase {
  std::string text;
  std::optional<StageTrigger> expected;
};

class TriggerText : public ::testing::TestWithParam<TriggerCase> {};

TEST_P(TriggerText, ParsesAsWritten) {
  EXPECT_EQ(parse_trigger(GetParam().text), GetParam().expected) << GetParam().text;
}

// A position may be negative and may carry a second number, which must not be negative; a time
// allows neither. Blanks around the whole text are skipped, so " position:-12.5e1 " gives -125,
// but one after the colon is refused, as are units, infinities and a capital letter in the
// keyword.
INSTANTIATE_TEST_SUITE_P(
    Triggers, TriggerText,
    ::testing::Values(
        TriggerCase{"position:95", StageTrigger{Kind::position, 95, 0}},
        TriggerCase{"position:95:20", StageTrigger{Kind::position, 95, 20}},
        TriggerCase{"time:300", StageTrigger{Kind::time, 300, 0}},
        TriggerCase{" position:-12.5e1 ", StageTrigger{Kind::position, -125, 0}},
        TriggerCase{"time:0", StageTrigger{Kind::time, 0, 0}}, TriggerCase{"", std::nullopt},
        TriggerCase{"position:", std::nullopt}, TriggerCase{"position:95:", std::nullopt},
        TriggerCase{"position:95:20:5", std::nullopt}, TriggerCase{"position:95:-1", std::nullopt},
        TriggerCase{"position: 95", std::nullopt}, TriggerCase{"position:95mm", std::nullopt},
        TriggerCase{"position:inf", std::nullopt}, TriggerCase{"time:", std::nullopt},
        TriggerCase{"time:-5", std::nullopt}, TriggerCase{"time:300:20", std::nullopt},
        TriggerCase{"time:nan", std::nullopt}, TriggerCase{"Time:300", std::nullopt},
        TriggerCase{"95", std::nullopt}, TriggerCase{"speed:3", std::nullopt}));

}  // namespace
}  // namespace tarvik
