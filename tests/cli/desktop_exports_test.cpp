// The desktop program's exports against the command line's outputs for the same design file.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "cli_fixture.h"
#include "mainwin/program.h"
#include "settings/grafici.h"

namespace tarvik::cli {
namespace {

struct DesignCase {
  const char* name;
  // The text is spliced between braces, so the empty string gives "design": {} and every option
  // keeps its start value.
  const char* design;  // the members of the file's design
};

class SameDesign : public ::testing::TestWithParam<DesignCase> {};

TEST_P(SameDesign, ExportSamplesWritesTheCommandLinesCsv) {
  QTemporaryDir dir;
  const std::string design = dir.filePath("design.tarvik").toStdString();
  // The file is put together from three pieces; the StartUp row gives {"format": "tarvik-rlc
  // design", "version": 1, "design": {}}.
  write_text_file(design, std::string(R"({"format": "tarvik-rlc design", "version": 1, )") +
                              R"("design": {)" + GetParam().design + "}}");
  const std::string from_cli = dir.filePath("cli.csv").toStdString();
  const CliResult result = run({"--design", design, "--samples", from_cli});
  ASSERT_EQ(result.status, 0) << result.err;

  testing::Program desktop(nullptr, false);
  desktop.start();
  // The file dialog's answer must be in place before the menu action is triggered, here for
  // opening and again below for the export.
  desktop.dialogs.files = {design};
  desktop.main().mnuFileOpen->trigger();
  // A message here means that the design was not taken over as it stands, and the comparison below
  // would then be between two different designs.
  ASSERT_TRUE(desktop.dialogs.messages.empty());
  const std::string from_desktop = dir.filePath("desktop.csv").toStdString();
  desktop.dialogs.files = {from_desktop};
  desktop.app.simulation().grafici().exports.export_samples->trigger();
  const std::string csv = file_contents(from_desktop);
  // The whole files are compared as text, so a single differing digit or a missing row fails the
  // test.
  EXPECT_EQ(csv, file_contents(from_cli));
  // Two empty files would also be equal; the header proves that a table was written. On failure
  // the first 80 characters are printed.
  EXPECT_TRUE(csv.starts_with("t_s,current_A,voltage_V,speed_m_s,force_N,position_m\n"))
      << csv.substr(0, 80);
}

INSTANTIATE_TEST_SUITE_P(
    Designs, SameDesign,
    ::testing::Values(
        DesignCase{"StartUp", ""},
        DesignCase{"Coil", R"("turns": "350", "voltage": "400", "capacity-uf": "470")"},
        DesignCase{"MosfetWithProjectile",
                   R"("turns": "350", "topology": "2", "projectile": "on", "model": "tanh",
                      "graph": "shown", "time-off-us": "1500")"},
        DesignCase{"MeasuredValues",
                   R"("measured-values": "on", "measured-inductance-uh": "300",
                      "measured-resistance-ohm": "0.8", "timestep-us": "0.5")"}),
    [](const ::testing::TestParamInfo<DesignCase>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace tarvik::cli
