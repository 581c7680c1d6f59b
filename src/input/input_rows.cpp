// The entry chain of one row of the motion program screen: beta, motion, program, start and end
// positions, each enabling the next; the end position carried into the next row's start; a dwell
// keeping its positions equal; an edit of a computed row marking it for recalculation.
#include "input/frm_inputdata.h"

#include "engine/program_codes.h"
#include "engine/segment_driver.h"
#include "input/screen_numbers.h"
#include "platform/number_box.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/numeric.h"
#include "state/text_codec.h"
#include "state/ui_port.h"

#include <QEvent>

#include <cctype>

namespace velmora {

namespace {
Input_Data_Model& In() {
    return DS.InputData;
}

char Letter(const std::string& text) {
    return text.empty() ? '\0'
                        : static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
}
} // namespace

void frm_InputData::Connect_Row(int i) {
    // A row's boxes are empty until the row is entered; what is typed follows the number rule.
    Number_Rule beta = Number_Between("", 0, 360);
    beta.Empty_Allowed = true;
    Make_Number_Box(txt_Beta[i], beta);
    connect(txt_Beta[i], &QLineEdit::textChanged, this, [this, i](const QString& text) {
        if (Showing) return;
        if (const auto model = Model_Number(text)) In().txt_Beta[i] = *model;
    });
    connect(txt_Beta[i], &QLineEdit::editingFinished, this,
            [this, i] { Typed([this, i] { txt_Beta_LostFocus(i); }); });
    connect(cmb_Motion[i], &QComboBox::editTextChanged, this, [this, i](const QString& text) {
        if (Showing) return;
        Typed([this, i, text] { In().cmb_Motion[i] = text.toStdString(), cmb_Motion_Change(i); });
    });
    connect(cmb_Program[i], &QComboBox::editTextChanged, this, [this, i](const QString& text) {
        if (Showing) return;
        Typed([this, i, text] {
            In().cmb_Program[i] = text.toStdString();
            // A pick from the list is a Click; typing is a Change.
            if (Program_Index_Of(i) >= 0)
                cmb_Program_Click(i);
            else
                cmb_Program_Change(i);
        });
    });
    Number_Rule position_rule = Any_Number("");
    position_rule.Empty_Allowed = true;
    auto position = [this, i, &position_rule](QLineEdit* box,
                                              void (frm_InputData::*set)(int, const std::string&)) {
        Make_Number_Box(box, position_rule);
        // A position is taken when the box is left, after its rule: a text half typed, or one
        // refused, never reaches the row (nor the next row's start, nor the row's computed mark).
        connect(box, &QLineEdit::editingFinished, this, [this, i, box, set] {
            if (Showing) return;
            if (const auto model = Model_Number(box->text()))
                Typed([&] { (this->*set)(i, *model); });
        });
    };
    position(txt_Low[i], &frm_InputData::Set_Low);
    txt_Low[i]->installEventFilter(this);
    position(txt_High[i], &frm_InputData::Set_High);
    // While a position is typed the way on opens at once: a start opens its end box (so Tab
    // reaches it), and the last position of a program typed in full opens Calc All (so a click on
    // it is taken); the value itself is taken when the box is left.
    connect(txt_Low[i], &QLineEdit::textChanged, this, [this, i](const QString& text) {
        if (Showing || text.isEmpty()) return;
        if (!Is_Dwell_Row(i)) {
            High_Enabled[i] = true;
            txt_High[i]->setEnabled(true);
        }
        if (Typed_In_Full()) cmd_CalcAll->setEnabled(true);
    });
    connect(txt_High[i], &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!Showing && !text.isEmpty() && Typed_In_Full()) cmd_CalcAll->setEnabled(true);
    });
    connect(cmd_CalcSeg[i], &QPushButton::clicked, this,
            [this, i] { Typed([this, i] { cmd_CalcSeg_Click(i); }); });
    connect(cmd_PlotSeg[i], &QPushButton::clicked, this, [this, i] { cmd_PlotSeg_Click(i); });
    connect(cmd_PrntSeg[i], &QPushButton::clicked, this, [this, i] { cmd_PrntSeg_Click(i); });
}

bool frm_InputData::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseButtonDblClick && watched == txt_ShiftAng)
        txt_ShiftAng_DblClick();
    if (e->type() == QEvent::MouseButtonPress)
        for (int i = 0; i < Rows; ++i)
            if (watched == txt_Low[i] && txt_Low[i]->isEnabled()) {
                High_Enabled[i] = true;
                Show_Model();
            }
    return QDialog::eventFilter(watched, e);
}

// Every row has its beta, motion, program and a number for its end position as the box shows it
// now (a dwell takes its end from its start).
bool frm_InputData::Typed_In_Full() const {
    const Input_Data_Model& in = In();
    const int n = DS.Num_Segments;
    bool typed = n > 0;
    for (int i = 0; i < n && i < Rows; ++i) {
        const auto end = Model_Number((Is_Dwell_Row(i) ? txt_Low[i] : txt_High[i])->text());
        typed = typed && !in.txt_Beta[i].empty() && !in.cmb_Motion[i].empty() &&
                !in.cmb_Program[i].empty() && end && !end->empty();
    }
    return typed;
}

bool frm_InputData::Is_Dwell_Row(int i) const {
    return Motion_Index_Of(i) == 3 || Program_Index_Of(i) == Entry_Dwell;
}

void frm_InputData::Set_Low(int i, const std::string& text) {
    if (In().txt_Low[i] == text) return;
    In().txt_Low[i] = text;
    txt_Low_Change(i);
}

void frm_InputData::Set_High(int i, const std::string& text) {
    if (In().txt_High[i] == text) return;
    In().txt_High[i] = text;
    txt_High_Change(i);
}

void frm_InputData::Set_Motion(int i, Motion_Kind motion) {
    In().cmb_Motion[i] = Motion_List_Text(motion);
    cmb_Motion_Change(i);
}

void frm_InputData::Match_Motion_To_Program(int i, int entry) {
    const Motion_Kind own = entry == Entry_Polynomial ? Motion_Kind::Polynomial
                            : entry == Entry_B_Spline ? Motion_Kind::Spline
                                                      : Motion_Kind::None;
    if (own != Motion_Kind::None && Letter(In().cmb_Motion[i]) != Kind_Text(own)[0])
        Set_Motion(i, own);
}

// Setting the index a list already shows is no click: the row state would be the same.
void frm_InputData::Set_Program_Index(int i, int index) {
    if (In().cmb_Program[i] == Program_List_Text(index)) return;
    In().cmb_Program[i] = Program_List_Text(index);
    cmb_Program_Click(i);
}

void frm_InputData::txt_Beta_LostFocus(int i) {
    Trap("txt_Beta_LostFocus", [this, i] {
        const std::string& text = In().txt_Beta[i];
        if (text.empty()) return;
        const float b = static_cast<float>(Val(text));
        // Leaving a box whose beta the row already has changes nothing (a refused entry puts
        // the beta back before this): the row stays computed.
        if (Motion_Enabled[i] && b == DS.Beta_Deg[i + 1] && !In().lbl_End[i].empty()) return;
        bool ok = Shown(CheckInput(b, 0, 360, "Beta cannot be > 360 or < 0"));
        if (ok && i > 0 && !In().lbl_End[i - 1].empty()) {
            // A row must end within the cycle. A beta that runs past 360 is refused before it is
            // taken: the box and the design keep the beta they had.
            const double start = Val_Grouped(In().lbl_End[i - 1]);
            ok = Shown(
                CheckInput(static_cast<float>(start + b), 0, 360, "End angle cannot be > 360 deg"));
            if (!ok) {
                In().txt_Beta[i] = Motion_Enabled[i] ? CStr(DS.Beta_Deg[i + 1]) : std::string();
                Show_Model();
                return;
            }
        }
        if (ok) {
            DS.Beta_Deg[i + 1] = b;
            DS.Beta_Rad[i + 1] = static_cast<float>(b / 57.29577950560105);
            Motion_Enabled[i] = true;
            Segment_Start_Angles();
            Update_Segment_Labels(i);
        } else if (DS.Num_Segments == 1) {
            Update_Segment_Labels(i);
        }
        if (DS.SegDone[i]) Segment_Changed(i);
    });
}

void frm_InputData::Update_Segment_Labels(int i) {
    Trap("Update_Segment_Labels", [i] {
        Input_Data_Model& in = In();
        const int d = Angle_Decimals();
        if (i > 0) {
            in.lbl_Start[i] = FNRoundStr(Val_Grouped(in.lbl_End[i - 1]), d);
            in.lbl_End[i] = FNRoundStr(Val(in.txt_Beta[i]) + Val_Grouped(in.lbl_Start[i]), d);
            if (!Shown(CheckInput(static_cast<float>(Val_Grouped(in.lbl_End[i])), 0, 360,
                                  "End angle cannot be > 360 deg")))
                in.txt_Beta[i].clear(), in.lbl_End[i].clear();
        } else {
            // A character: GCC 12 at -O3 warns falsely (-Wrestrict) on a one-letter literal.
            if (in.lbl_Start[0].empty()) in.lbl_Start[0] = '0';
            in.lbl_End[0] = FNRoundStr(Val(in.txt_Beta[0]) + Val_Grouped(in.lbl_Start[0]), d);
            if (DS.Num_Segments == 1 && Val_Grouped(in.lbl_End[0]) != 360 && !DS.File_Loaded) {
                MsgBox("Cam must contain exactly 360 degrees", vbInformation);
                in.lbl_End[0].clear();
            }
        }
    });
}

void frm_InputData::cmb_Motion_Change(int i) {
    Trap("cmb_Motion_Change", [this, i] {
        Input_Data_Model& in = In();
        switch (Letter(in.cmb_Motion[i])) {
        case 'R':
        case 'F':
            in.cmb_Motion[i] = Motion_List_Text(
                Letter(in.cmb_Motion[i]) == 'R' ? Motion_Kind::Rise : Motion_Kind::Fall);
            Program_Enabled[i] = true;
            in.cmb_Program[i].clear();
            cmb_Program_Change(i);
            Low_Enabled[i] = High_Enabled[i] = false;
            break;
        case 'P':
            in.cmb_Motion[i] = Motion_List_Text(Motion_Kind::Polynomial);
            Set_Program_Index(i, Entry_Polynomial);
            Program_Enabled[i] = false;
            Low_Enabled[i] = High_Enabled[i] = true;
            break;
        case 'D':
            in.cmb_Motion[i] = Motion_List_Text(Motion_Kind::Dwell);
            Set_Program_Index(i, Entry_Dwell);
            Program_Enabled[i] = false;
            Low_Enabled[i] = true;
            High_Enabled[i] = false;
            // A start carried down before the row became a dwell is its end too: the end box
            // is disabled, so nothing else could fill it.
            if (!in.txt_Low[i].empty()) Set_High(i, in.txt_Low[i]);
            break;
        case 'S':
            in.cmb_Motion[i] = Motion_List_Text(Motion_Kind::Spline);
            Set_Program_Index(i, Entry_B_Spline);
            Program_Enabled[i] = false;
            Low_Enabled[i] = High_Enabled[i] = true;
            break;
        default:
            break;
        }
        // A letter that names no motion leaves the segment without one.
        const std::string letter =
            in.cmb_Motion[i].empty() ? "" : std::string(1, Letter(in.cmb_Motion[i]));
        DS.Rise_Fall_Dwell[i + 1] = Motion_Kind_Of(letter).value_or(Motion_Kind::None);
        DS.Seg_Description[i + 1] = letter;
        DS.Seg = 1;
    });
}

void frm_InputData::cmb_Program_Change(int i) {
    Trap("cmb_Program_Change", [this, i] {
        if (DS.Clearing_Segments) return;
        const std::string text = In().cmb_Program[i];
        if (text.size() < 2) return;
        if (text.size() == 2) {
            const int entry = Program_Entry_Of(text);
            if (entry >= 0) {
                In().cmb_Program[i] = Program_List_Text(entry);
                Match_Motion_To_Program(i, entry);
                if (entry == Entry_Dwell) Set_Motion(i, Motion_Kind::Dwell);
            }
        }
        cmb_Program_Click(i);
    });
}

void frm_InputData::cmb_Program_Click(int i) {
    Trap("cmb_Program_Click", [this, i] {
        Get_Program(i + 1);
        Low_Enabled[i] = true;
        // A start position already there (carried down from the row above) is an entered start:
        // the end box opens with it, as typing the start would open it.
        if (!In().txt_Low[i].empty() && !Is_Dwell_Row(i)) High_Enabled[i] = true;
        if (DS.SegDone[i]) Segment_Changed(i);
        Match_Motion_To_Program(i, Program_Index_Of(i));
    });
}

void frm_InputData::Get_Program(int s) {
    Trap("Get_Program", [this, s] {
        DS.Full_Half[s] = 1;
        const int entry = Program_Index_Of(s - 1);
        if (entry >= 0) Apply_Program(DS, s, entry);
    });
}

void frm_InputData::txt_Low_Change(int i) {
    Trap("txt_Low_Change", [this, i] {
        Input_Data_Model& in = In();
        High_Enabled[i] = true;
        in.cmd_CalcSeg_Enabled[i] = true;
        if (Is_Dwell_Row(i)) Set_High(i, in.txt_Low[i]);
        if (DS.SegDone[i]) Segment_Changed(i);
        DS.Base_Shift[DS.Seg] = 0;
        DS.Seg_Low_Text[i + 1] = in.txt_Low[i];
    });
}

void frm_InputData::txt_High_Change(int i) {
    Trap("txt_High_Change", [this, i] {
        Input_Data_Model& in = In();
        if (Is_Dwell_Row(i)) Set_Low(i, in.txt_High[i]);
        in.cmd_CalcSeg_Enabled[i] = true;
        if (i < DS.Num_Segments - 1) Set_Low(i + 1, in.txt_High[i]);
        DS.Base_Shift[DS.Seg] = 0;
        DS.Seg_High_Text[i + 1] = in.txt_High[i];
        if (DS.SegDone[i]) Segment_Changed(i);
        Done_Yet();
    });
}

// An edit of a computed row withdraws its mark, so Next waits for it to be computed again.
void frm_InputData::Segment_Changed(int i) {
    Input_Data_Model& in = In();
    in.lbl_Segment_Color[i] = Row_Needs_Calc_Color;
    in.cmd_CalcSeg_Enabled[i] = true;
    in.cmd_PlotSeg_Enabled[i] = in.cmd_PrntSeg_Enabled[i] = false;
    DS.SegDone[i] = false;
    Done_Yet();
}

void frm_InputData::All_Segments_Changed() {
    for (int i = 0; i < DS.Num_Segments; ++i) Segment_Changed(i);
    In().cmd_Done_Enabled = false;
    In().cmd_CalcAll_Enabled = true;
}

} // namespace velmora
