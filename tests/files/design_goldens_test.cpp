// Every design fixture of tests/data/designs, read as the program opens it, then written again
// in the current layout and exported as all data (or, for a fixture made to be refused, the
// messages it gets): each output is held against its golden file, so a change in any reader, the
// writer or the export shows up as a diff of plain text.
#include "design_file_fixture.h"

#include "files/export_text.h"
#include "support/golden.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>

using namespace velmora;

namespace {

std::vector<std::filesystem::path> Design_Fixtures() {
    std::vector<std::filesystem::path> files;
    for (const auto& e :
         std::filesystem::directory_iterator(std::string(VELMORA_TEST_DATA) + "/designs"))
        if (e.path().extension() == ".cam") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

// One test per fixture, named after its file, so a failure names the design that differs.
struct Design_Goldens : Design_File_Test, ::testing::WithParamInterface<std::filesystem::path> {};

TEST_P(Design_Goldens, Saves_And_Exports_As_Its_Golden) {
    const std::filesystem::path& file = GetParam();
    DS.User = "tester";
    const std::string stem = "designs/" + file.stem().string();
    if (!Shown(Open_Design_File(file.string()))) { // a fixture made to be refused: its messages
        std::string boxes;
        for (const auto& b : Port->Boxes) boxes += b.Text + "\n";
        Expect_Golden(boxes, stem + ".refused.txt");
        return;
    }
    Expect_Golden(Saved_Text("/data/cam/saved.cam"), stem + ".saved.cam");
    DS.Printstep =
        4; // every fourth row keeps the golden files small and still crosses every segment
    Seq_Writer out;
    Export_All_to_File(out, "/data/cam/export.txt", Export_Stamp{"01-02-2024", "12:34:56"});
    Expect_Golden(out.Text(), stem + ".export.txt");
}

// A test's name is the fixture's file name with every other character than a letter or a digit
// written as an underscore.
std::string Fixture_Name(const ::testing::TestParamInfo<std::filesystem::path>& info) {
    std::string name = info.param.stem().string();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, Design_Goldens, ::testing::ValuesIn(Design_Fixtures()),
                         Fixture_Name);

} // namespace
