// The records of a design file, block by block, walked in file order. One walk serves the writer
// and every reader of a layout, so what is written and what is read can never drift apart: the
// channel decides whether a record is written ("label",value), read with its label, or read bare.
#pragma once

#include "state/result_flag.h"
#include "state/text_codec.h"

#include <cmath>
#include <string>

namespace velmora {

// Where the records go or come from.
class Record_Channel {
public:
    virtual ~Record_Channel() = default;
    virtual bool Reading() const = 0;
    // One record: the label and the value (a bare value in the unlabelled layouts).
    virtual void Rec(const std::string& label, float& v) = 0;
    virtual void Rec(const std::string& label, int& v) = 0;
    virtual void Rec(const std::string& label, bool& v) = 0;
    virtual void Rec(const std::string& label, std::string& v) = 0;
    // A value alone on its line inside a labelled layout.
    virtual void Bare(float& v) = 0;
    // A result level: read or written as a Boolean.
    void Rec(const std::string& label, Result_Flag& level) {
        bool v = level;
        Rec(label, v);
        if (Reading()) level = v;
    }
};

class Labelled_Writer final : public Record_Channel {
public:
    explicit Labelled_Writer(Seq_Writer& out) : Out(out) {}
    bool Reading() const override { return false; }
    // A Single of the design comes back as the very same value, the sign of a zero included
    // (a sizing may leave an offset of -0, and the cam it gives differs in the sign of its
    // zero pressure angles), as the results table keeps it. "-0" is number text to any reader.
    void Rec(const std::string& label, float& v) override {
        if (Negative_Zero(v))
            Out.Print_Line("\"" + label + "\",-0");
        else
            Out.Write(label, v);
    }
    void Rec(const std::string& label, int& v) override { Out.Write(label, v); }
    void Rec(const std::string& label, bool& v) override { Out.Write(label, v); }
    void Rec(const std::string& label, std::string& v) override { Out.Write(label, v); }
    void Bare(float& v) override {
        if (Negative_Zero(v))
            Out.Print_Line(std::string("-0"));
        else
            Out.Write(v);
    }

private:
    static bool Negative_Zero(float v) { return v == 0 && std::signbit(v); }
    Seq_Writer& Out;
};

// Reads label and value; the label is never looked at: the order of the records is the format.
class Labelled_Reader final : public Record_Channel {
public:
    explicit Labelled_Reader(Seq_Reader& in) : In(in) {}
    bool Reading() const override { return true; }
    void Rec(const std::string&, float& v) override { In.Input(Label, v); }
    void Rec(const std::string&, int& v) override { In.Input(Label, v); }
    void Rec(const std::string&, bool& v) override { In.Input(Label, v); }
    void Rec(const std::string&, std::string& v) override { In.Input(Label, v); }
    void Bare(float& v) override { In.Input(v); }

private:
    Seq_Reader& In;
    std::string Label;
};

// The unlabelled 6.0 / 7.0 / 7.1 layouts: every record is its value alone.
class Bare_Reader final : public Record_Channel {
public:
    explicit Bare_Reader(Seq_Reader& in) : In(in) {}
    bool Reading() const override { return true; }
    void Rec(const std::string&, float& v) override { In.Input(v); }
    void Rec(const std::string&, int& v) override { In.Input(v); }
    void Rec(const std::string&, bool& v) override { In.Input(v); }
    void Rec(const std::string&, std::string& v) override { In.Input(v); }
    void Bare(float& v) override { In.Input(v); }

private:
    Seq_Reader& In;
};

// Which labelled layout a walk writes or reads.
enum class Layout { Current, V72 };

// Block A, identity and sizes. Reading checks the sizes, then sizes the results table (never
// smaller than the program's own column count) and the per-point arrays.
void Block_A(Record_Channel& ch);
// Block B for segment i, its condition tables over slots 1..bounds (Part of the old block 2).
void Block_B(Record_Channel& ch, int i, int bounds, Layout layout);
// Block C (the old block 4 without the cutter radius when with_cutter is false).
void Block_C(Record_Channel& ch, bool with_cutter);
// Block D for slot i: T texts 1..last_t, S/V/A/J texts 0..last_k (8 and 9; the 6.0 file 3, 4).
void Block_D(Record_Channel& ch, int i, int last_t, int last_k, bool derive_count);
// Block E for slot i.
void Block_E(Record_Channel& ch, int i);
// Blocks F and G: the spline start and end angles and the spline data of every segment.
void Block_FG(Record_Channel& ch);
// Block H: the constraint table, as many rows as the slot after the last segment has conditions
// (none with 20 segments, where that slot does not exist).
void Block_H(Record_Channel& ch);
// Block I: the vibration model's masses, springs and damping ratios.
void Block_I(Record_Channel& ch);
// J1 alone, and J2 to J21 (the old stress block), and J22 to J27.
void Block_J1(Record_Channel& ch);
void Block_J2_J21(Record_Channel& ch);
void Block_J22_J27(Record_Channel& ch);
// Block K, the linkage; labelled_masses picks the form of the link mass properties.
void Block_K(Record_Channel& ch, bool labelled_masses);

// Every labelled record a writer of the layout puts in a file, in file order: blocks A to J, and
// K in the current layout (labelled_masses picks the form of the link mass properties). The
// writer wraps them in the header, the fillers and the results table; the saved mark walks them
// through a channel of its own, so no saved record can be left out of one of the two.
void Design_Records(Record_Channel& ch, Layout layout, bool labelled_masses);

// Mass, Return_Spring_Rate, Eff_Stiffness and Zeta_Initial follow the vibration model of
// Model_Type; the oldest files took the stiffness of model 1 from the second spring.
void Model_Override(bool old_type_1);
// Rows of block H: the rounded count of conditions of the slot after the last segment.
int Constraint_Rows();
// Knots of segment i: the rounded count of conditions plus the order.
int Knot_Count(int i);
// The counts the writer works out from the set-up (knots of every segment, constraint rows), as
// a reader checks them once the set-up is in: a design that opens can always be saved.
void Check_Counts();

} // namespace velmora
