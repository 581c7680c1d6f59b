// Every design fixture of tests/data/designs, read as the program opens it, then written again
// in the current layout and exported as all data (or, for a fixture made to be refused, the
// messages it gets): each output is held against its golden file, so a change in any reader, the
// writer or the export shows up as a diff of plain text.
#include "design_file_fixture.h"

#include "files/export_text.h"
#include "support/golden.h"

#include <algorithm>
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

struct Design_Goldens : Design_File_Test {};

TEST_F(Design_Goldens, Every_Fixture_Saves_And_Exports_As_Its_Golden) {
    const auto fixtures = Design_Fixtures();
    ASSERT_FALSE(fixtures.empty());
    for (const auto& file : fixtures) {
        SCOPED_TRACE(file.filename().string());
        Fresh_State::SetUp(); // each design starts from a freshly started program
        DS.User = "tester";
        const std::string stem = "designs/" + file.stem().string();
        if (!Open_Design_File(file.string())) { // a fixture made to be refused: its messages
            std::string boxes;
            for (const auto& b : Port->Boxes) boxes += b.Text + "\n";
            Expect_Golden(boxes, stem + ".refused.txt");
            continue;
        }
        Expect_Golden(Saved_Text("/data/cam/saved.cam"), stem + ".saved.cam");
        DS.Printstep =
            4; // every fourth row keeps the golden files small and still crosses every segment
        Seq_Writer out;
        Export_All_to_File(out, "/data/cam/export.txt", Export_Stamp{"01-02-2024", "12:34:56"});
        Expect_Golden(out.Text(), stem + ".export.txt");
    }
}

} // namespace
