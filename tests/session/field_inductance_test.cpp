// With the field solver's table driving the circuit, the circuit graph's header shows the
// table's empty-coil inductance, and the designer's Ok note says that the simulation takes it;
// warnings keep their place. The table is computed on a coarse grid and mesh.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "core/design.h"
#include "core/number_text.h"
#include "core/texts.h"
#include "core/unit_display.h"
#include "field/field_tools.h"
#include "field/temporary_folder.h"
#include "session/design_application.h"
#include "session/design_session.h"

namespace tarvik {
namespace {

Design design_of(std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
  Design design;
  for (const auto& [key, value] : values) design.set(key, value);
  return design;
}

std::string inductance_text(double L) {
  const UnitValue shown = inductance_display(L);
  return number_item_or_na(shown.value) + shown.unit;
}

class FieldInductance : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!FieldTableState::tools_available()) GTEST_SKIP() << kFieldToolsHint;
    session_.start();
    session_.field_table().set_resolution(GridSettings{0.01, 2}, MeshSettings{.scale = 2});
    session_.field_table().set_cache(cache_.path());
    apply_design(session_, design_of({{"projectile", "on"}, {"model", "field-solver"}}));
    ASSERT_EQ(session_.compute_field_table(), "");
    const TableFieldForce* table =
        session_.field_table().current(session_.store(), session_.projectile()->analytic);
    ASSERT_NE(table, nullptr);
    table_inductance_ = inductance_text(1000000 * table->empty_coil_inductance());
  }

  const std::string& header() const { return session_.last_redraw().texts.circuit.front().text; }
  const std::string& notes() const { return session_.coil()->notes; }

  TemporaryFolder cache_;
  DesignSession session_;
  std::string table_inductance_;
};

TEST_F(FieldInductance, HeaderAndNotesNameTheTablesInductance) {
  EXPECT_NE(table_inductance_, inductance_text(session_.store().Inductance));
  EXPECT_NE(header().find("L=" + table_inductance_ + "   Ip="), std::string::npos) << header();
  EXPECT_EQ(notes(),
            texts::kNotesFieldInductance + table_inductance_ + texts::kNotesFieldInductanceEnd);
}

// Without the projectile, or with an analytic model, the coil model's inductance is the run's,
// from the next run on (the projectile's box runs none of its own).
TEST_F(FieldInductance, TheCoilModelsInductanceOtherwise) {
  const std::string coil = "L=" + inductance_text(session_.store().Inductance) + "   Ip=";
  for (const char* change : {"projectile", "model"}) {
    Design design = change == std::string_view("projectile") ? design_of({{"projectile", "off"}})
                                                             : design_of({{"model", "polynomial"}});
    apply_design(session_, design);
    session_.draw_graph();
    EXPECT_NE(header().find(coil), std::string::npos) << change << ": " << header();
    EXPECT_EQ(notes(), texts::kNotesOk) << change;
    apply_design(session_, design_of({{"projectile", "on"}, {"model", "field-solver"}}));
    session_.draw_graph();
    EXPECT_NE(notes(), texts::kNotesOk) << change;
  }
}

TEST_F(FieldInductance, AWarningKeepsItsPlace) {
  apply_design(session_, design_of({{"measured-values", "on"}}));
  EXPECT_NE(header().find("L=" + table_inductance_), std::string::npos) << header();
  EXPECT_EQ(notes(), texts::kNotesForced);
}

}  // namespace
}  // namespace tarvik
