// Damaged design files: every fixture layout and a file of the program's own writer, truncated at
// random places and with lines deleted, duplicated, swapped or replaced by garbage. No read may
// crash, hang or store a NaN; a read that fails leaves the design exactly as it was, and a read
// that keeps only the set-up clears every result level and the table.
#include "design_file_fixture.h"

#include <cmath>
#include <cstdint>
#include <vector>

using namespace velmora;

namespace {

// The seed is fixed and carries over from one mutation to the next, so a failure at round n comes
// back only when the rounds before it are run too.
struct Mutator {
    uint32_t Seed = 2024;
    uint32_t Next(uint32_t n) {
        Seed = Seed * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after short periods, so they are dropped before
        // the remainder is taken. n must not be zero.
        return (Seed >> 8) % n;
    }

    // Keeps only lines ended by CR LF: "a\r\nb" gives just "a", and an unterminated last piece is
    // lost.
    static std::vector<std::string> Split(const std::string& text) {
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t p = text.find("\r\n"); p != std::string::npos;
             p = text.find("\r\n", start)) {
            lines.push_back(text.substr(start, p - start));
            start = p + 2;
        }
        return lines;
    }

    // The lines must be the split of the same text, since the truncation cuts the text and the
    // other kinds edit a copy of the lines. Neither may be empty, or Next would divide by zero.
    std::string Mutate(const std::string& text, const std::vector<std::string>& lines) {
        static const char* const garbage[] = {"abc",   "1E999",    "\"",          "",
                                              "-1",    "99999999", "#TRUE#",      "\"unterminated",
                                              "1,2,3", "nan",      "-2147483648", "0.125",
                                              "2880",  "\"\",\"\""};
        const uint32_t kind = Next(5);
        // The cut falls at any byte from 0 to size - 1, so it can leave half a line, half a line
        // ending or an empty file.
        if (kind == 0) return text.substr(0, Next(static_cast<uint32_t>(text.size())));
        std::vector<std::string> out = lines;
        // Damage lands mostly in the set-up, where the structure is.
        const auto at = [&] {
            return Next(static_cast<uint32_t>(std::min<std::size_t>(out.size(), 1300)));
        };
        switch (kind) {
        case 1:
            out.erase(out.begin() + at());
            break;
        case 2:
            // Both draws are below the current size, so position and source are valid; the
            // vector's insert copes with a source line that lies in the vector itself.
            out.insert(out.begin() + at(), out[at()]);
            break;
        case 3:
            // Two equal draws swap a line with itself, so a mutation can leave the file undamaged.
            std::swap(out[at()], out[at()]);
            break;
        default:
            out[at()] = garbage[Next(sizeof garbage / sizeof *garbage)];
            break;
        }
        std::string joined;
        for (const std::string& l : out) joined += l + "\r\n";
        return joined;
    }
};

bool Table_Is_Finite() {
    for (int v = 0; v <= DS.Max_Cols; ++v)
        for (int p = 0; p <= DS.Num_Points; ++p)
            if (!std::isfinite(DS.Cam_Data(v, p))) return false;
    return true;
}

TEST_F(Design_File_Test, Damaged_Files_Never_Half_Apply) {
    std::vector<std::string> sources;
    // With the program's own file added below there are nine sources, taken in turn, so each is
    // damaged 166 or 167 times in 1500 rounds.
    for (const char* name : {"current9.cam", "version8.cam", "v72.cam", "v72_setup_only.cam",
                             "v71.cam", "v70_late.cam", "v70_early.cam", "v60.cam"})
        sources.push_back(Text_Of(std::string(VELMORA_TEST_DATA) + "/designs/" + name));
    Fill_Design(2);
    sources.push_back(Saved_Text("own.cam"));
    const Design_State known = DS;
    // The path goes into the saved header, so later comparisons must save under the same "x".
    const std::string known_text = Saved_Text("x");
    const std::string path = Path("damaged.cam");

    Mutator m;
    int failed = 0, partial = 0, loaded = 0;
    for (int n = 0; n < 1500; ++n) {
        const std::string& source = sources[static_cast<std::size_t>(n) % sources.size()];
        const std::vector<std::string> lines = Mutator::Split(source);
        Write_Text(path, m.Mutate(source, lines));
        Port->Boxes.clear();
        Port->Answers.clear();
        const bool ok = Shown(Open_Design_File(path));
        if (!ok) {
            // DS is not restored after a failure: the next round starts from whatever the failed
            // read left, so a change missed here can still show later.
            ++failed;
            ASSERT_TRUE(DS.Read_Aborted);
            ASSERT_TRUE(DS.Cam_Data == known.Cam_Data) << n;
            ASSERT_EQ(DS.User, known.User);
            ASSERT_EQ(DS.Data_Path, known.Data_Path);
            // The whole design is compared as text on failures 1, 41, 81 and so on; the cheaper
            // checks above run on each one.
            if (failed % 40 == 1) {
                ASSERT_EQ(Saved_Text("x"), known_text) << n;
            }
        } else {
            ASSERT_TRUE(Table_Is_Finite()) << n;
            ASSERT_EQ(DS.Cam_Data.UBound(2), DS.Num_Points);
            ASSERT_FALSE(DS.Quiet_Input);
            if (DS.Read_Partial) {
                ++partial;
                ASSERT_FALSE(DS.Calculated || DS.Sized || DS.Dynamicflag || DS.Modelflag ||
                             DS.Stressflag || DS.Polydyne_Calc || DS.CompCam_Calc);
                // The known design and the fixtures with results hold a nonzero value in this
                // cell, so a zero shows that neither the old table nor a partly read one remains.
                ASSERT_EQ(DS.Cam_Data(1, DS.Num_Points), 0.0f);
            } else {
                ++loaded;
            }
            // A successful open replaced the design, and later failures are compared with the
            // known one.
            DS = known;
        }
    }
    // The mutations reach every outcome.
    EXPECT_GT(failed, 100);
    // Each round adds to exactly one of the three counts. Without these floors the test could pass
    // with every file refused and the checks on opened designs never run.
    EXPECT_GT(partial, 20);
    EXPECT_GT(loaded, 50);
}

} // namespace
