// Shared by the design-file tests: a scratch folder, whole-file reads, a design that fills every
// block of the file with values that do not survive a sloppy number text, and the line counts the
// layouts must have.
#pragma once

#include "support/fresh_state.h"

#include "files/design_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using namespace velmora;

struct Design_File_Test : Fresh_State {
    std::filesystem::path Folder;

    void SetUp() override {
        Fresh_State::SetUp();
        // A parameterised test's name holds a slash: the folder stays one level deep.
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(test.begin(), test.end(), '/', '_');
        Folder = std::filesystem::temp_directory_path() /
                 ("velmora_files_" + std::to_string(::getpid()) + "_" + test);
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder);
    }
    void TearDown() override {
        std::filesystem::remove_all(Folder);
        Fresh_State::TearDown();
    }
    std::string Path(const std::string& name) const { return (Folder / name).string(); }

    static std::string Text_Of(const std::string& path) {
        std::ifstream f(path, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    static void Write_Text(const std::string& path, const std::string& text) {
        std::ofstream f(path, std::ios::binary);
        f << text;
    }
    static int Lines(const std::string& text) {
        int n = 0;
        for (std::size_t p = text.find("\r\n"); p != std::string::npos;
             p = text.find("\r\n", p + 2))
            ++n;
        return n;
    }
    // The design as the current writer puts it in a file (in memory, header path given).
    static std::string Saved_Text(const std::string& path) {
        Seq_Writer out;
        WriteFile_8(out, path);
        return out.Text();
    }
};

// A design of `segments` segments whose every block holds something: condition texts, spline
// knots, constraints in the slot after the last segment, linkage values and a results table of
// awkward Singles (many need 9 digits to come back exact).
void Fill_Design(int segments);
// Lines of a current-layout file (K20 either form) and of a 7.2 file, from the record lists.
int Current_Layout_Lines();
int V72_Layout_Lines();
