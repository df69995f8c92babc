// Design files in the desktop program: the File menu's commands, the title, the question about
// unsaved changes, refused files, the recent designs and dropped files, on real windows of the
// offscreen platform with dialogs that answer as each test says.

#include "mainwin/design_document.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <fstream>
#include <functional>
#include <sstream>

#include "core/design_file.h"
#include "program.h"
#include "session/design_application.h"
#include "settings/bh.h"
#include "settings/ctrl.h"
#include "settings/dina.h"
#include "settings/grafici.h"
#include "store_differences.h"

namespace tarvik::testing {
namespace {

// Drives the running program as a user would, by triggering menu actions, setting controls and
// sending events, and then checks the title, the store, the files on disk and the messages shown.
// The file dialogs and the question about unsaved changes take their answers from `dialogs`, so a
// test sets those before it triggers the action. ShownProgram supplies the started program, and
// DesignFiles a temporary folder that is new for each test. Most checks turn on one rule: the
// design counts as unsaved while it differs from what was last saved, opened or started afresh.
constexpr const char* kProgram = " - Tarvik RLC utility";

// The desktop program: windows on screen, started.
struct ShownProgram : Program {
  // The program starts inside the constructor, so a settings store must be filled beforehand. The
  // tests declare the store before the program, which lets it outlive the program that points to
  // it. With a null store no recent designs are kept.
  explicit ShownProgram(SettingsStore* settings = nullptr) : Program(settings, false) { start(); }
  DesignDocument& document() { return app.document(); }
  std::string title() { return main().windowTitle().toStdString(); }
  SimulationWindows& windows() { return app.simulation(); }
  // File > Save As... into `path`.
  void save_as(const std::string& path) {
    // The path has to be queued first, because trigger() runs the command, with its dialog, before
    // it returns. With nothing queued the file dialog acts as cancelled.
    dialogs.files.push_back(path);
    main().mnuFileSaveAs->trigger();
  }
  // File > Open... of `path`.
  void open(const std::string& path) {
    // With unsaved changes the question comes ahead of the file dialog. A test that has edited the
    // design must therefore set `unsaved_answer` first: left alone it acts as a cancel, and the
    // path queued here is not asked for.
    dialogs.files.push_back(path);
    main().mnuFileOpen->trigger();
  }
};

// Google Test makes a new fixture object for each test, so each has its own folder, and
// QTemporaryDir removes it with its files when the test ends.
class DesignFiles : public ::testing::Test {
 protected:
  // Builds the path without creating the file. Messages and recent lists are compared with these
  // strings character by character.
  std::string file(const std::string& name) const {
    return dir_.filePath(QString::fromStdString(name)).toStdString();
  }
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before the program opens the file. Binary mode keeps line ends and leading bytes exactly as
  // given.
  static void write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  // Reads the raw bytes, so a comparison also catches a changed line end. A file that cannot be
  // opened gives an empty string.
  static std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  QTemporaryDir dir_;
};

// Takes raw JSON members without their braces, so a test can also pass wrong types or repeated
// keys. For example `"turns": "410"` becomes the single member of the inner "design" object, and
// an empty argument leaves that object empty.
std::string document_text(const std::string& design_members) {
  return R"({"format": "tarvik-rlc design", "version": 1, "design": {)" + design_members + "}}";
}

// A design a user reaches by hand: every window involved, a hand-placed switch-off and one
// cell of the B-H curve.
void edit_by_hand(ShownProgram& p) {
  frmMain& main = p.main();
  main.Text1.set_text("350");
  // Real key events, so this edit takes the route of typed text, while the others go through
  // set_text.
  QTest::keyClicks(main.Text14.widget(), "5");
  Grafici& graph = p.windows().grafici();
  graph.Text2.set_text("3000");
  graph.Option2.click();
  p.windows().topology_dialog().Option2.click();
  p.windows().topology_dialog().Text3.set_text("25");
  graph.Check1.click();
  dina& projectile = p.windows().projectile_window();
  projectile.Text3.set_text("8");
  projectile.Option3.click();
  p.windows().curve_editor().Hfield[5].set_text("90");
  // Comes after the arrangement has been chosen in the topology dialog; the SwitchOffPlaced row
  // below likewise sets a topology before it places a switch-off.
  graph.place_switch_off_at(700);
  main.Option1.click();
}

// The round trip is checked at both ends: the bytes on disk must equal design_file_text of the
// design, and a program that opens them must reach the same design and the same store. The store
// comparison also catches a value that the design does not carry but that came out differently.
TEST_F(DesignFiles, SavedThenOpenedGivesBackTheSameDesignAndStore) {
  ShownProgram saved;
  edit_by_hand(saved);
  const std::string path = file("coil.tarvik");
  saved.save_as(path);
  EXPECT_EQ(contents(path), design_file_text(saved.app.design()));

  // A second program, still at its start-up design, so the values edited by hand can reach it only
  // through the file.
  ShownProgram opened;
  opened.open(path);
  EXPECT_EQ(opened.app.design(), saved.app.design());
  EXPECT_EQ(store_differences(opened.store(), saved.store()), std::vector<std::string>{});
  EXPECT_TRUE(opened.dialogs.messages.empty());
  EXPECT_EQ(opened.title(), std::string("coil.tarvik") + kProgram);
}

// Follows one program through a chain of edits, saves and opens, where each step relies on the
// state left by the one before. The star stands directly after the name and goes as soon as the
// design matches its file again.
TEST_F(DesignFiles, TheTitleFollowsEditsSavesAndOpens) {
  ShownProgram p;
  EXPECT_EQ(p.title(), std::string("Untitled") + kProgram);
  p.main().Text1.set_text("400");
  EXPECT_EQ(p.title(), std::string("Untitled*") + kProgram);
  p.save_as(file("first.tarvik"));
  EXPECT_EQ(p.title(), std::string("first.tarvik") + kProgram);
  p.main().Text1.set_text("401");
  EXPECT_EQ(p.title(), std::string("first.tarvik*") + kProgram);
  // Typed back to what the file holds, the design has nothing left to save.
  p.main().Text1.set_text("400");
  EXPECT_EQ(p.title(), std::string("first.tarvik") + kProgram);
  p.main().Text1.set_text("410");
  // No path is queued, so Save has to write to first.tarvik without asking; the file is read back
  // below to show that 410 arrived there.
  p.main().mnuFileSave->trigger();
  EXPECT_EQ(p.title(), std::string("first.tarvik") + kProgram);
  EXPECT_EQ(*read_design_file(file("first.tarvik")).design->value("turns"), "410");
  // Moves the design to another name first, so that the title after the open must come from the
  // opened file. Nothing is unsaved here, so no question stands in the way.
  p.save_as(file("second.tarvik"));
  p.open(file("first.tarvik"));
  EXPECT_EQ(p.title(), std::string("first.tarvik") + kProgram);
  EXPECT_EQ(p.main().design_name(), "first.tarvik");
  // The printed header takes the plain design name, the same one design_name() gives.
  p.main().printp->trigger();
  ASSERT_EQ(p.printing.headers.size(), 1u);
  EXPECT_EQ(p.printing.headers[0].name, "first.tarvik");
}

// One way to change the design. `before` is left empty where the edit already makes a difference
// to the start-up design, and otherwise sets the state the edit needs.
struct EditRow {
  const char* name;
  Design before;  // applied and saved first
  std::function<void(ShownProgram&)> edit;
};

// Makes a design from the keys used in design files, with no B-H curve of its own.
Design values(std::initializer_list<std::pair<const std::string, std::string>> v) {
  return {.values = v, .bh_curve = {}};
}

class EachEdit : public DesignFiles, public ::testing::WithParamInterface<EditRow> {};

// Applying and then saving makes `before` the saved state, so the star at the end can come only
// from the edit. A new row must really change a value: setting the text already held would leave
// the design saved.
TEST_P(EachEdit, MarksTheDesignUnsaved) {
  ShownProgram p;
  p.app.apply(GetParam().before);
  p.save_as(file("kept.tarvik"));
  // Stops the test here if the design is already unsaved, since the check after the edit would
  // then pass whatever the edit did.
  ASSERT_FALSE(p.document().unsaved());
  GetParam().edit(p);
  EXPECT_TRUE(p.document().unsaved());
  EXPECT_EQ(p.title(), std::string("kept.tarvik*") + kProgram);
}

// The last argument names the tests after their rows, as in
// Windows/EachEdit.MarksTheDesignUnsaved/Turns, so row names must be unique and hold no spaces or
// dashes. GraphHidden starts from a shown graph and MeasuredInductance from measured values
// switched on, because their edits depend on that state.
INSTANTIATE_TEST_SUITE_P(
    Windows, EachEdit,
    ::testing::Values(
        EditRow{"Turns", {}, [](ShownProgram& p) { p.main().Text1.set_text("400"); }},
        EditRow{"TypedVoltage",
                {},
                [](ShownProgram& p) { QTest::keyClicks(p.main().Text14.widget(), "5"); }},
        EditRow{"Timestep", {}, [](ShownProgram& p) { p.windows().grafici().Text1.set_text("2"); }},
        EditRow{"ControlledCircuit",
                {},
                [](ShownProgram& p) { p.windows().grafici().Option2.click(); }},
        EditRow{"SwitchDrop", values({{"topology", "2"}}),
                [](ShownProgram& p) { p.windows().topology_dialog().Text1.set_text("20"); }},
        EditRow{"Projectile", {}, [](ShownProgram& p) { p.windows().grafici().Check1.click(); }},
        EditRow{"ProjectileMass",
                {},
                [](ShownProgram& p) { p.windows().projectile_window().Text3.set_text("7"); }},
        EditRow{
            "Model", {}, [](ShownProgram& p) { p.windows().projectile_window().Option2.click(); }},
        EditRow{"CurveCell",
                {},
                [](ShownProgram& p) { p.windows().curve_editor().Hfield[3].set_text("50"); }},
        EditRow{"SwitchOffPlaced", values({{"topology", "2"}}),
                [](ShownProgram& p) { p.windows().grafici().place_switch_off_at(700); }},
        EditRow{"MeasuredValues", {}, [](ShownProgram& p) { p.main().Check1.click(); }},
        EditRow{"MeasuredInductance", values({{"measured-values", "on"}}),
                // Typed in the forcing dialog, seen on the return to the designer window.
                [](ShownProgram& p) {
                  p.app.windows().activate(p.force());
                  p.force().Text1.set_text("300");
                  p.activate_main();
                }},
        EditRow{"GraphShown", {}, [](ShownProgram& p) { p.main().Option1.click(); }},
        EditRow{"GraphHidden", values({{"graph", "shown"}}),
                [](ShownProgram& p) { p.main().Option2.click(); }}),
    [](const ::testing::TestParamInfo<EditRow>& row) { return std::string(row.param.name); });

// One answer to the question and what must follow from it. `goes_on` and `saved` are separate
// because Discard goes on without writing a file.
struct UnsavedRow {
  const char* name;
  UnsavedAnswer answer;
  bool file_chosen;  // the save dialog, if asked, gives a file
  bool goes_on;      // New puts the start-up design back
  bool saved;        // the edit is in the file
};

class NewWithUnsavedChanges : public DesignFiles,
                              public ::testing::WithParamInterface<UnsavedRow> {};

// Edits the turns from 320 to 400, chooses New and checks the question, the field, the file and
// the title against the row. The two possible texts of the field show whether New went ahead.
TEST_P(NewWithUnsavedChanges, AsksSaveDiscardOrCancel) {
  const UnsavedRow& row = GetParam();
  ShownProgram p;
  p.main().Text1.set_text("400");
  const std::string path = file("asked.tarvik");
  // The Cancel row queues a file as well, so its missing file shows that a cancelled question
  // leads to no save.
  if (row.file_chosen) p.dialogs.files.push_back(path);
  p.dialogs.unsaved_answer = row.answer;
  p.main().mnuFileNew->trigger();
  EXPECT_EQ(p.dialogs.unsaved_questions,
            std::vector<std::string>{
                "The design \"Untitled\" has changes that are not saved. Save them?"});
  EXPECT_EQ(p.main().Text1.text(), row.goes_on ? "320" : "400");
  EXPECT_EQ(QFile::exists(QString::fromStdString(path)), row.saved);
  if (row.saved) {
    EXPECT_EQ(*read_design_file(path).design->value("turns"), "400");
  }
  EXPECT_EQ(p.document().unsaved(), !row.goes_on);
  // The name is Untitled even after a successful save to asked.tarvik, because New then starts a
  // design that has no file.
  EXPECT_EQ(p.title(), std::string(row.goes_on ? "Untitled" : "Untitled*") + kProgram);
}

// SaveDialogCancelled is the case to keep in mind: choosing Save and then giving no file counts as
// a cancel, so New stops and the 400 turns stay unsaved.
INSTANTIATE_TEST_SUITE_P(
    Answers, NewWithUnsavedChanges,
    ::testing::Values(UnsavedRow{"Save", UnsavedAnswer::save, true, true, true},
                      UnsavedRow{"SaveDialogCancelled", UnsavedAnswer::save, false, false, false},
                      UnsavedRow{"Discard", UnsavedAnswer::discard, false, true, false},
                      UnsavedRow{"Cancel", UnsavedAnswer::cancel, true, false, false}),
    [](const ::testing::TestParamInfo<UnsavedRow>& row) { return std::string(row.param.name); });

TEST_F(DesignFiles, NewPutsBackTheDesignAfterStartUp) {
  // Left untouched as the reference, so the test holds no list of start-up values that would need
  // upkeep.
  ShownProgram fresh;
  ShownProgram p;
  edit_by_hand(p);
  p.main().Check1.click();
  // Without this answer the question would stop New and the edited design would stay.
  p.dialogs.unsaved_answer = UnsavedAnswer::discard;
  p.main().mnuFileNew->trigger();
  EXPECT_EQ(p.app.design(), fresh.app.design());
  EXPECT_FALSE(p.document().unsaved());
  EXPECT_EQ(p.title(), std::string("Untitled") + kProgram);
}

// Goes through both commands that can replace the design, New and Open, right after a save. The
// title at the end shows that the open went through as well.
TEST_F(DesignFiles, NothingUnsavedAsksNothing) {
  ShownProgram p;
  p.save_as(file("same.tarvik"));
  p.main().mnuFileNew->trigger();
  p.open(file("same.tarvik"));
  EXPECT_TRUE(p.dialogs.unsaved_questions.empty());
  EXPECT_EQ(p.title(), std::string("same.tarvik") + kProgram);
}

TEST_F(DesignFiles, OpenCancelledAtTheQuestionAsksForNoFile) {
  ShownProgram p;
  p.main().Text1.set_text("400");
  // No answer has been set, so the question acts as cancelled. The empty `file_questions` below
  // proves the order: first the question, then the file dialog.
  p.main().mnuFileOpen->trigger();
  EXPECT_EQ(p.dialogs.unsaved_questions.size(), 1u);
  EXPECT_TRUE(p.dialogs.file_questions.empty());
  EXPECT_EQ(p.main().Text1.text(), "400");
}

TEST_F(DesignFiles, TheFileDialogsOfferDesignFiles) {
  ShownProgram p;
  // No file is queued, so this dialog is cancelled, but its question is still recorded and can be
  // checked.
  p.main().mnuFileOpen->trigger();
  p.save_as(file("offered.tarvik"));
  // An assertion that ends the test, because the entries are read by index below.
  ASSERT_EQ(p.dialogs.file_questions.size(), 2u);
  for (const FileQuestion& question : p.dialogs.file_questions) {
    EXPECT_EQ(question.filters, "Tarvik RLC designs (*.tarvik);;All files (*)");
    EXPECT_EQ(question.default_suffix, "tarvik");
  }
  EXPECT_EQ(p.dialogs.file_questions[0].caption, "Open Design");
  EXPECT_EQ(p.dialogs.file_questions[1].caption, "Save Design As");
}

TEST_F(DesignFiles, TheFileDialogsStartOnTheDesignsFileOrTheLastOneUsed) {
  MemorySettings settings;
  {
    // Lives in its own block so that it is gone before the next program starts; what the second
    // one knows about earlier.tarvik comes through the shared settings.
    ShownProgram earlier(&settings);
    earlier.save_as(file("earlier.tarvik"));
  }
  ShownProgram p(&settings);
  p.main().mnuFileOpen->trigger();
  p.save_as(file("now.tarvik"));
  p.main().mnuFileSaveAs->trigger();
  // The three questions are Open at the start, the Save As inside save_as, and the last Save As.
  // The first starts on the file of the earlier program, the third on the file this design was
  // just saved to.
  ASSERT_EQ(p.dialogs.file_questions.size(), 3u);
  EXPECT_EQ(p.dialogs.file_questions[0].start, file("earlier.tarvik"));
  EXPECT_EQ(p.dialogs.file_questions[2].start, file("now.tarvik"));
}

// One way of leaving the program with unsaved changes, and whether it may end.
struct QuitRow {
  const char* name;
  bool close_box;  // else the Quit item
  UnsavedAnswer answer;
  bool quits;
};

class QuitWithUnsavedChanges : public DesignFiles, public ::testing::WithParamInterface<QuitRow> {};

// The close box and the Quit item must behave alike: one question, and on a cancel the window
// stays on screen and the program runs on.
TEST_P(QuitWithUnsavedChanges, EndsOnlyWhenTheChangesMayGo) {
  const QuitRow& row = GetParam();
  ShownProgram p;
  p.main().Text1.set_text("400");
  p.dialogs.unsaved_answer = row.answer;
  if (row.close_box) {
    p.main().close();
  } else {
    p.main().mnuFileExit->trigger();
  }
  EXPECT_EQ(p.dialogs.unsaved_questions.size(), 1u);
  // `quits` is compared as a count, so a program that quit twice would fail too.
  EXPECT_EQ(p.quits, row.quits ? 1 : 0);
  EXPECT_EQ(p.main().is_shown(), !row.quits);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, QuitWithUnsavedChanges,
    ::testing::Values(QuitRow{"MenuCancel", false, UnsavedAnswer::cancel, false},
                      QuitRow{"MenuDiscard", false, UnsavedAnswer::discard, true},
                      QuitRow{"CloseBoxCancel", true, UnsavedAnswer::cancel, false},
                      QuitRow{"CloseBoxDiscard", true, UnsavedAnswer::discard, true}),
    [](const ::testing::TestParamInfo<QuitRow>& row) { return std::string(row.param.name); });

// `text` tells a missing file from an empty one: no value writes nothing, while an empty string
// writes a file of zero bytes.
struct OpenRow {
  const char* name;
  std::optional<std::string> text;  // none: no file at all
  bool refused;
};

class OpeningAFile : public DesignFiles, public ::testing::WithParamInterface<OpenRow> {};

// A refused file must leave no trace, so the design, the store and the redraw count are noted
// before the open and compared after it. An accepted file is checked by its 410 turns and its
// title.
TEST_P(OpeningAFile, IsRefusedWholeWithOneMessageOrApplied) {
  const OpenRow& row = GetParam();
  ShownProgram p;
  p.main().Text14.set_text("280");
  // Gets the open past the question. In the refused rows the edit to 280 must still be there
  // afterwards: answering Discard gives up the changes only once a readable file replaces them.
  p.dialogs.unsaved_answer = UnsavedAnswer::discard;
  const std::string path = file("given.tarvik");
  if (row.text) write(path, *row.text);
  const Design before = p.app.design();
  const Store store_before = p.store();
  // Counted so that a design applied and then taken back would show, even if its values ended up
  // the same.
  const long redraws = p.windows().redraws();
  p.open(path);
  if (!row.refused) {
    EXPECT_TRUE(p.dialogs.messages.empty());
    EXPECT_EQ(p.main().Text1.text(), "410");
    EXPECT_EQ(p.title(), std::string("given.tarvik") + kProgram);
    return;
  }
  ASSERT_EQ(p.dialogs.messages.size(), 1u);
  // The reason is taken from read_design_file itself, so the wording of a reason can change
  // without touching this test.
  EXPECT_EQ(p.dialogs.messages[0], "The design file \"" + path + "\" cannot be opened: " +
                                       read_design_file(path).error + ".");
  EXPECT_EQ(p.app.design(), before);
  EXPECT_EQ(store_differences(p.store(), store_before), std::vector<std::string>{});
  EXPECT_EQ(p.windows().redraws(), redraws);
  EXPECT_EQ(p.title(), std::string("Untitled*") + kProgram);
  EXPECT_TRUE(p.document().recent().paths().empty());
}

// Several refused rows also hold a valid 410 for the turns, so a file applied up to its first
// error would show in the design. TooLarge adds 1 << 20 = 1048576 spaces to a valid document; JSON
// allows trailing spaces, which leaves the size as the ground for refusal.
INSTANTIATE_TEST_SUITE_P(
    Files, OpeningAFile,
    ::testing::Values(
        OpenRow{"Valid", document_text(R"("turns": "410")"), false},
        OpenRow{"AnyLayout",
                "\n{ \"design\" : {\"turns\":\"410\"},\"version\":1,\n"
                "  \"format\":\"tarvik-rlc design\"}\n",
                false},
        OpenRow{"VersionZero",
                R"({"format": "tarvik-rlc design", "version": 0, "design": {"turns": "410"}})",
                true},
        OpenRow{"Missing", std::nullopt, true}, OpenRow{"Empty", "", true},
        OpenRow{"NotJson", "{\"format\": ", true},
        OpenRow{"ByteOrderMark", "\xEF\xBB\xBF" + document_text(""), true},
        OpenRow{"OtherFormat", R"({"format": "other", "version": 1, "design": {}})", true},
        OpenRow{"NewerVersion", R"({"format": "tarvik-rlc design", "version": 3, "design": {}})",
                true},
        OpenRow{"NumberForText", document_text(R"("turns": 410)"), true},
        OpenRow{"RepeatedKey", document_text(R"("turns": "410", "turns": "420")"), true},
        OpenRow{"UnknownTopology", document_text(R"("turns": "410", "topology": "9")"), true},
        OpenRow{"ShortCurve", document_text(R"("turns": "410", "bh-curve": [["1", "2"]])"), true},
        OpenRow{"TooLarge", document_text(R"("turns": "410")") + std::string(1 << 20, ' '), true}),
    [](const ::testing::TestParamInfo<OpenRow>& row) { return std::string(row.param.name); });

// The arrangement, the custom curve and the measured values each show a dialog as they go in;
// the opened design leaves only its graphs on the screen.
TEST_F(DesignFiles, OpeningShowsTheGraphsTheDesignUsesAndNoDialog) {
  ShownProgram p;
  const std::string path = file("dialogs.tarvik");
  write(path, document_text(R"("graph": "shown", "topology": "3", "projectile": "on", )"
                            R"("model": "custom", "measured-values": "on")"));
  p.open(path);
  const DesignSession& session = p.app.session();
  // The file asks for the graph and the projectile, so both of these windows must be up after the
  // open.
  EXPECT_TRUE(session.shown(DesignWindow::simulation));
  EXPECT_TRUE(session.shown(DesignWindow::projectile));
  for (const DesignWindow dialog :
       {DesignWindow::forcing, DesignWindow::topology, DesignWindow::curve_editor}) {
    EXPECT_FALSE(session.shown(dialog)) << static_cast<int>(dialog);
  }
  // Looks at the dialog window itself as well as at the session's record of it.
  EXPECT_FALSE(p.windows().existing_topology_dialog()->is_shown());
  EXPECT_EQ(p.app.design().values.at("model"), "custom");
  EXPECT_FALSE(p.document().unsaved());
}

// The unknown keys are listed in the order of the file, not sorted, and the value behind one may
// be of another type, here an array. The known key beside them is still applied.
TEST_F(DesignFiles, UnknownKeysAreIgnoredAndNamedInOneMessage) {
  ShownProgram p;
  const std::string path = file("later.tarvik");
  write(path, document_text(R"("future-key": "x", "turns": "410", "coil-colour": ["red"])"));
  p.open(path);
  EXPECT_EQ(p.main().Text1.text(), "410");
  EXPECT_EQ(p.dialogs.messages,
            std::vector<std::string>{"The design file \"" + path +
                                     "\" holds keys this program does not know, which were "
                                     "ignored: \"future-key\", \"coil-colour\"."});
  EXPECT_FALSE(p.document().unsaved());
}

TEST_F(DesignFiles, MissingKeysKeepTheirCurrentValues) {
  ShownProgram p;
  // The file names no value for this field, so 280 must survive the open. Discard lets the open go
  // ahead but does not reset the fields to their start-up values.
  p.main().Text14.set_text("280");
  p.dialogs.unsaved_answer = UnsavedAnswer::discard;
  const std::string path = file("partial.tarvik");
  write(path, document_text(R"("turns": "410")"));
  p.open(path);
  EXPECT_EQ(p.main().Text1.text(), "410");
  EXPECT_EQ(p.main().Text14.text(), "280");
}

TEST_F(DesignFiles, AFailedSaveSaysSoAndKeepsTheUnsavedMark) {
  MemorySettings settings;
  // Runs with a settings store, so that the empty recent list below means the failed save was not
  // recorded.
  ShownProgram p(&settings);
  p.main().Text1.set_text("400");
  // The folder is not created, which makes the write fail.
  const std::string path = file("no-such-folder/coil.tarvik");
  p.save_as(path);
  ASSERT_EQ(p.dialogs.messages.size(), 1u);
  const std::string& message = p.dialogs.messages[0];
  // rfind with position 0 matches only at the start of the text. The reason in the middle is left
  // unchecked, and the last sentence is checked separately.
  EXPECT_EQ(message.rfind("The design could not be saved to \"" + path + "\": ", 0), 0u) << message;
  EXPECT_TRUE(message.ends_with(". Its changes are not saved.")) << message;
  EXPECT_EQ(p.title(), std::string("Untitled*") + kProgram);
  EXPECT_TRUE(p.document().recent().paths().empty());
}

TEST_F(DesignFiles, SavingReplacesTheWholeFileAndLeavesNothingElse) {
  ShownProgram p;
  const std::string path = file("whole.tarvik");
  // Old contents that are no design, so anything left of them would break the comparison below.
  write(path, std::string(4000, 'x'));
  p.save_as(path);
  EXPECT_EQ(contents(path), design_file_text(p.app.design()));
  // Lists the folder to catch a helper file left beside the design.
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{"whole.tarvik"});
}

// Saves design0 to design9. Putting each path in front gives 9 down to 0, and cutting to eight
// leaves 9 down to 2, so the two oldest drop out.
TEST_F(DesignFiles, TheRecentListKeepsTheLastEightNewestFirst) {
  MemorySettings settings;
  ShownProgram p(&settings);
  std::vector<std::string> expected;
  for (int i = 0; i < 10; ++i) {
    const std::string path = file("design" + std::to_string(i) + ".tarvik");
    p.save_as(path);
    expected.insert(expected.begin(), path);
  }
  expected.resize(8);
  EXPECT_EQ(p.document().recent().paths(), expected);
  for (int n = 1; n <= 8; ++n) {
    // The stored names count from 1 while the vector counts from 0: Recent1 holds design9 and
    // Recent8 holds design2.
    EXPECT_EQ(settings.values["Tarvik RLC utility/Settings/Recent" + std::to_string(n)],
              expected[static_cast<std::size_t>(n - 1)]);
  }
  // Stands in for opening the File menu, which is when the recent items are brought up to date;
  // the tests that use the submenu do this first.
  emit p.main().mnuFile->aboutToShow();
  // The designs, then a separator and the item that clears the list.
  const QList<QAction*> items = p.main().mnuFileRecent->actions();
  ASSERT_EQ(items.size(), 8 + 2);
  EXPECT_EQ(items[0]->text().toStdString(), "&1 " + expected[0]);
  EXPECT_EQ(items[7]->text().toStdString(), "&8 " + expected[7]);
}

TEST_F(DesignFiles, OpenRecentOpensTheFileAndPutsItFirst) {
  MemorySettings settings;
  ShownProgram p(&settings);
  p.main().Text1.set_text("400");
  p.save_as(file("a.tarvik"));
  p.main().Text1.set_text("500");
  p.save_as(file("b.tarvik"));
  emit p.main().mnuFile->aboutToShow();
  // The list runs b, a at this point, so index 1 is a.tarvik. The different turns, 400 and 500,
  // tell which file was opened.
  p.main().mnuFileRecent->actions()[1]->trigger();
  EXPECT_EQ(p.main().Text1.text(), "400");
  EXPECT_EQ(p.title(), std::string("a.tarvik") + kProgram);
  // Still two entries: opening a listed file moves it to the front and does not add it again.
  EXPECT_EQ(p.document().recent().paths(),
            (std::vector<std::string>{file("a.tarvik"), file("b.tarvik")}));
}

TEST_F(DesignFiles, AMissingRecentFileLeavesTheListWithAMessage) {
  MemorySettings settings;
  ShownProgram p(&settings);
  p.save_as(file("gone.tarvik"));
  p.main().Text1.set_text("500");
  p.save_as(file("kept.tarvik"));
  // Leaves an unsaved change on purpose. No question may follow, since the missing file is noticed
  // before the user is asked to give anything up.
  p.main().Text1.set_text("600");
  QFile::remove(QString::fromStdString(file("gone.tarvik")));
  emit p.main().mnuFile->aboutToShow();
  // kept.tarvik was saved last and stands first, so index 1 is the removed file.
  p.main().mnuFileRecent->actions()[1]->trigger();
  EXPECT_EQ(p.dialogs.messages,
            std::vector<std::string>{"The design file \"" + file("gone.tarvik") +
                                     "\" does not exist; it was taken off the recent designs."});
  EXPECT_TRUE(p.dialogs.unsaved_questions.empty());
  EXPECT_EQ(p.main().Text1.text(), "600");
  EXPECT_EQ(p.document().recent().paths(), std::vector<std::string>{file("kept.tarvik")});
  emit p.main().mnuFile->aboutToShow();
  EXPECT_EQ(p.main().mnuFileRecent->actions().size(), 1 + 2);  // and the clearing item
}

TEST_F(DesignFiles, WithoutASettingsStoreTheRecentListStaysEmpty) {
  ShownProgram p;
  p.save_as(file("alone.tarvik"));
  EXPECT_TRUE(p.document().recent().paths().empty());
  emit p.main().mnuFile->aboutToShow();
  // With no designs to offer, the submenu is disabled.
  EXPECT_FALSE(p.main().mnuFileRecent->isEnabled());
}

TEST_F(DesignFiles, ADesignFileDroppedOnTheWindowOpens) {
  ShownProgram p;
  const std::string path = file("dropped.tarvik");
  write(path, document_text(R"("turns": "420")"));
  QMimeData files;
  files.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
  QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
  // Sets the event to not accepted, so that the acceptance checked below must come from the
  // window.
  enter.ignore();
  QCoreApplication::sendEvent(&p.main(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  // Sent straight to the window, as the platform would after an accepted enter. sendEvent returns
  // once the event is handled, so the local mime data lives long enough.
  QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&p.main(), &drop);
  EXPECT_EQ(p.main().Text1.text(), "420");
  EXPECT_EQ(p.title(), std::string("dropped.tarvik") + kProgram);
}

TEST_F(DesignFiles, DraggedTextIsNotTaken) {
  ShownProgram p;
  QMimeData text;
  // Plain text without a file URL, so the window has to leave the event ignored.
  text.setText("320");
  QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  enter.ignore();
  QCoreApplication::sendEvent(&p.main(), &enter);
  EXPECT_FALSE(enter.isAccepted());
}

// Compares the whole list of captions, so an item added, renamed or moved in the File menu needs a
// change here too.
TEST(DesignMenu, StandsAboveTheExistingItemsWithItsShortcuts) {
  Program p(nullptr, false);
  frmMain& w = p.start();
  QStringList captions;
  for (const QAction* item : w.mnuFile->actions()) captions << item->text();
  EXPECT_EQ(captions, (QStringList{"&New", "&Open...", "&Save", "Save &As...", "Open &Recent", "",
                                   "&Print", "Report Pre&view...", "&Quit"}));
  EXPECT_EQ(w.mnuFileNew->shortcut(), QKeySequence("Ctrl+N"));
  EXPECT_EQ(w.mnuFileOpen->shortcut(), QKeySequence("Ctrl+O"));
  EXPECT_EQ(w.mnuFileSave->shortcut(), QKeySequence("Ctrl+S"));
  EXPECT_EQ(w.mnuFileSaveAs->shortcut(), QKeySequence("Ctrl+Shift+S"));
}

}  // namespace
}  // namespace tarvik::testing
