// The fingerprint is the writer's own walk of the records of the current layout, through a
// channel that hashes label and value instead of writing them, with the stamps and results left
// out.
#include "files/saved_mark.h"

#include "files/design_file_records.h"
#include "state/columns.h"
#include "state/design_state.h"
#include "state/result_levels.h"
#include "state/run_time_error.h"

#include <array>
#include <cstring>
#include <string_view>

namespace velmora {

namespace {

// Records that are results of the inputs, or stamps of when the design was accepted and who
// wrote it: a design that differs from its file only in them is still the design on disk.
constexpr std::array<std::string_view, 18> Derived_Records = {
    "Design No.", "Date", "Time", "User", "Calculated", "Sized", "Dynamicflag", "Polydyne_Calc",
    "Modelflag", "Ext_Force_Calc", "CompCam_Calc", "Stressflag", "Lift", "Liftmax", "MaxLift",
    "Max_Neg_Disp",
    // per segment: the label ends before the segment's number
    "Polydone for segment ", "Splines_Calculated "};

bool Derived(const std::string& label) {
    for (std::string_view d : Derived_Records)
        if (d.back() == ' ' ? label.starts_with(d) : label == d) return true;
    return false;
}

class Fingerprint_Channel final : public Record_Channel {
public:
    bool Reading() const override { return false; }
    // A zero is one value whatever its sign: a screen that puts 0 where -0 stood changes nothing.
    void Rec(const std::string& label, float& v) override {
        const float x = v == 0 ? 0.0f : v;
        Add(label, &x, sizeof x);
    }
    void Rec(const std::string& label, int& v) override { Add(label, &v, sizeof v); }
    void Rec(const std::string& label, bool& v) override {
        const char b = v ? 1 : 0;
        Add(label, &b, 1);
    }
    void Rec(const std::string& label, std::string& v) override { Add(label, v.data(), v.size()); }
    void Bare(float& v) override {
        const float x = v == 0 ? 0.0f : v;
        Bytes(&x, sizeof x);
    }
    void Bytes(const void* p, std::size_t n) {
        const auto* c = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) H = (H ^ c[i]) * 1099511628211ull;
        H = (H ^ 0xff) * 1099511628211ull; // a separator: "ab","c" is not "a","bc"
    }
    uint64_t Value() const { return H; }

private:
    void Add(const std::string& label, const void* p, std::size_t n) {
        if (Derived(label)) return;
        Bytes(label.data(), label.size());
        Bytes(p, n);
    }
    uint64_t H = 14695981039346656037ull;
};

} // namespace

uint64_t Saved_Inputs_Fingerprint() {
    Fingerprint_Channel ch;
    try {
        // Whichever form the link masses are saved in, their values are the same inputs.
        Design_Records(ch, Layout::Current, true);
    } catch (const Run_Time_Error&) {
        // A design the writer cannot walk (a count past its table) is no file: not the saved one.
        return 0;
    }
    // An imported profile is itself the motion: its table is what the file keeps of it.
    if (DS.Data_Imported)
        for (int c = 0; c <= 4 && c <= DS.Cam_Data.UBound(1); ++c)
            for (int p = 0; p <= DS.Num_Points && p <= DS.Cam_Data.UBound(2); ++p) {
                float v = DS.Cam_Data(c, p);
                ch.Bare(v);
            }
    return ch.Value();
}

void Mark_Design_Saved() {
    Set_Saved_Inputs_Check(&Saved_Inputs_Fingerprint);
    DS.Bases.Saved = Saved_Inputs_Fingerprint();
    DS.Bases.Has_Saved = true;
    DS.File_Saved = true;
}

} // namespace velmora
