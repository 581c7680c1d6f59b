// The saved mark against the file itself: the design counts as changed exactly when the file it
// would save differs in a record that is an input. Every labelled record of a written design is
// changed in turn in the text, the text read back and written again; the mark of the design read
// must differ from the original's exactly when the rewritten set-up does, stamps and results
// apart. A record the writer saves but the mark leaves out, or a value the mark counts but no
// file keeps, fails here by its label.
#include "design_file_fixture.h"

#include "design/initialize.h"
#include "files/saved_mark.h"
#include "state/initialize.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

using namespace velmora;

namespace {

const std::string Marker = "\"Last Labeled Item\"";

// Records that are stamps of when and by whom the design was saved, or results of its inputs:
// a design differing from its file only in them is still the design on disk.
bool Stamp_Or_Result(std::string_view label) {
    static constexpr std::array<std::string_view, 18> names = {"Design No.",
                                                               "Date",
                                                               "Time",
                                                               "User",
                                                               "Calculated",
                                                               "Sized",
                                                               "Dynamicflag",
                                                               "Polydyne_Calc",
                                                               "Modelflag",
                                                               "Ext_Force_Calc",
                                                               "CompCam_Calc",
                                                               "Stressflag",
                                                               "Lift",
                                                               "Liftmax",
                                                               "MaxLift",
                                                               "Max_Neg_Disp",
                                                               "Polydone for segment ",
                                                               "Splines_Calculated "};
    for (std::string_view n : names)
        if (n.back() == ' ' ? label.starts_with(n) : label == n) return true;
    return false;
}

std::vector<std::string> Lines_Of(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find("\r\n", at);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

std::string Label_Of(const std::string& line) {
    if (line.size() < 2 || line[0] != '"') return {};
    const std::size_t close = line.find('"', 1);
    return close == std::string::npos ? std::string() : line.substr(1, close - 1);
}

// The record with another value of its own kind: a text one letter longer, a Boolean flipped, a
// number one more.
std::string Changed(const std::string& line) {
    const std::size_t comma = line.find("\",") + 1;
    const std::string value = line.substr(comma + 1);
    std::string other;
    if (value == "#TRUE#")
        other = "#FALSE#";
    else if (value == "#FALSE#")
        other = "#TRUE#";
    else if (!value.empty() && value[0] == '"')
        other = value.substr(0, value.size() - 1) + "x\"";
    else
        other = CStr(Val(value) + 1);
    return line.substr(0, comma + 1) + other;
}

// The set-up records of the design now as the writer saves them, stamps and results left out.
std::string Saved_Setup() {
    Seq_Writer out;
    WriteFile_8(out, "p");
    std::string setup;
    for (const std::string& line : Lines_Of(out.Text().substr(0, out.Text().find(Marker))))
        if (!Stamp_Or_Result(Label_Of(line))) setup += line + "\n";
    return setup;
}

struct Saved_Mark_Test : Design_File_Test {
    // Reads the text as an open does after its reset; false when the reader refused it.
    static bool Read(const std::string& text) {
        Reset_All();
        Seq_Reader in = Seq_Reader::From_Text(text);
        const Said said = ReadFile(in);
        return said.Ok && !DS.Read_Aborted && DS.Setup_Loaded;
    }
};

TEST_F(Saved_Mark_Test, Changes_Exactly_When_A_Saved_Input_Changes) {
    Fill_Design(2);
    Seq_Writer out;
    WriteFile_8(out, "p");
    const std::string text = out.Text();
    ASSERT_TRUE(Read(text)) << (Port->Boxes.empty() ? "" : Port->Boxes[0].Text);
    ASSERT_FALSE(DS.Read_Partial);
    const uint64_t mark = Saved_Inputs_Fingerprint();

    // The records alone: without its table a file still reads its set-up whole (its results fall,
    // and they are no inputs), and each case reads and writes that much less.
    std::vector<std::string> lines = Lines_Of(text);
    lines.resize(static_cast<std::size_t>(
        std::find_if(lines.begin(), lines.end(),
                     [](const std::string& l) { return l.starts_with(Marker); }) -
        lines.begin() + 1));
    const auto with_changed = [&](std::size_t k) {
        std::string records;
        for (std::size_t j = 0; j < lines.size(); ++j)
            records += (j == k ? Changed(lines[j]) : lines[j]) + "\r\n";
        return records;
    };
    ASSERT_TRUE(Read(with_changed(lines.size())));
    EXPECT_EQ(Saved_Inputs_Fingerprint(), mark);
    const std::string setup = Saved_Setup();

    int compared = 0, differing = 0;
    for (std::size_t k = 5; k + 1 < lines.size(); ++k) {
        const std::string label = Label_Of(lines[k]);
        if (label.empty() || Stamp_Or_Result(label)) continue;
        if (!Read(with_changed(k))) continue; // refused: no design to compare
        ++compared;
        const bool setup_differs = Saved_Setup() != setup;
        differing += setup_differs;
        EXPECT_EQ(Saved_Inputs_Fingerprint() != mark, setup_differs)
            << "record " << k << " \"" << label << "\": " << Changed(lines[k]);
    }
    // Nearly every record reads back changed; a few counts and kinds are refused, and a few are
    // read and dropped (the column count) or put right by the reader.
    EXPECT_GT(compared, 1800) << compared;
    EXPECT_GT(differing, 1800) << differing;
}

} // namespace
