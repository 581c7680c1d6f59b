// Reading and writing Preferences.txt. The first five lines are read strictly, the last four
// leniently; values outside their ranges are refused one by one so a damaged file never puts an
// unknown unit system or follower type into the design.
#include "state/preferences.h"

#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/run_time_error.h"
#include "state/text_codec.h"
#include "state/ui_port.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// XDG_DOCUMENTS_DIR from the environment or from user-dirs.dirs, else ~/Documents.
std::string Documents_Folder() {
    const char* home_env = std::getenv("HOME");
    const std::string home = home_env ? home_env : "";
    if (const char* docs = std::getenv("XDG_DOCUMENTS_DIR"); docs && *docs) return docs;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::string config_dir =
        config && *config ? std::string(config) : (home.empty() ? "" : home + "/.config");
    if (!config_dir.empty()) {
        std::ifstream dirs(config_dir + "/user-dirs.dirs");
        std::string line;
        const std::string key = "XDG_DOCUMENTS_DIR=";
        while (std::getline(dirs, line)) {
            if (line.rfind(key, 0) != 0) continue;
            std::string value = line.substr(key.size());
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
            if (!value.empty() && value.front() == '/') return value;
        }
    }
    return home.empty() ? "" : home + "/Documents";
}

// Defaults of the file's values, in the order of its lines.
struct Pref_Values {
    int Unit_Code = 5;
    std::string Format = "USA";
    std::string Cam_Type = "Radial";
    int Follower = 1;
    bool Translating = true;
    bool Full_Screen = true;
    bool Open_Clicked = true;
    bool Aspect = false;
    int Time_Base = 1;
};

// Replaces refused values by their defaults; the message names every value refused.
bool Validate(Pref_Values& v) {
    const Pref_Values d;
    bool sound = true;
    auto refuse = [&sound](auto& value, const auto& fallback) {
        value = fallback;
        sound = false;
    };
    if (v.Unit_Code < 1 || v.Unit_Code > 5) refuse(v.Unit_Code, d.Unit_Code);
    if (v.Format != "USA" && v.Format != "Europe") refuse(v.Format, d.Format);
    if (v.Cam_Type != "Radial" && v.Cam_Type != "Barrel" && v.Cam_Type != "Linear")
        refuse(v.Cam_Type, d.Cam_Type);
    if (v.Follower < 1 || v.Follower > 2) refuse(v.Follower, d.Follower);
    if (v.Time_Base < 0 || v.Time_Base > 3) refuse(v.Time_Base, d.Time_Base);
    return sound;
}

void Apply(const Pref_Values& v) {
    DS.WhichUnit = v.Unit_Code;
    DS.Preferred_Unit = v.Unit_Code;
    DS.Number_Format = v.Format;
    DS.Camtype = v.Cam_Type;
    DS.Followtype = v.Follower;
    DS.Translating = v.Translating;
    DS.Full_Screen = v.Full_Screen;
    DS.Open_Clicked_File_Flag = v.Open_Clicked;
    DS.Aspect_Ratio_Correction = v.Aspect;
    DS.Time_Base = v.Time_Base;
}

Pref_Values Current() {
    Pref_Values v;
    v.Unit_Code = DS.Preferred_Unit;
    v.Format = DS.Number_Format;
    v.Cam_Type = DS.Camtype;
    v.Follower = DS.Followtype;
    v.Translating = DS.Translating;
    v.Full_Screen = DS.Full_Screen;
    v.Open_Clicked = DS.Open_Clicked_File_Flag;
    v.Aspect = DS.Aspect_Ratio_Correction;
    v.Time_Base = DS.Time_Base;
    return v;
}

} // namespace

const char* const Pref_Refused_Message =
    "Some values in the preferences file were not valid and have been replaced by the defaults.";

std::string Data_Folder_Path() {
    const std::string docs = Documents_Folder();
    if (docs.empty()) return "";
    return docs + (docs.back() == '/' ? "" : "/") + "VELMORA/";
}

void Read_Pref_File(std::string& path) {
    std::string stage = "Unknown cause";
    const std::string folder = Data_Folder_Path();
    if (folder.empty()) {
        MsgBox("Read_Pref_File " + stage, vbOKOnly + vbExclamation);
        return;
    }
    DS.Data_Folder = folder;
    DS.Data_Path = folder;
    path = folder + "Preferences.txt";
    DS.Pref_File = path;

    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            MsgBox("The data folder " + folder + " cannot be created; files will not be saved there.",
                   vbOKOnly + vbExclamation);
            return;
        }
        Write_Pref_File(path, stage);
        return;
    }

    Pref_Values v = Current();
    bool failed = false;
    try {
        stage = " when opening Pref_File";
        Seq_Reader file = Seq_Reader::Open(path);
        stage = " when reading Pref_File";
        std::string label;
        // Values read before a failing line stay; the rest keep what they were.
        file.Input(label, v.Unit_Code, label, v.Format, label, v.Cam_Type, label, v.Follower,
                   label, v.Translating);
        // The last four lines came later to the file: a missing or unreadable one keeps its value.
        auto lenient = [&](auto& target) {
            try {
                file.Input(label, target);
            } catch (const Run_Time_Error&) {
            }
        };
        lenient(v.Full_Screen);
        lenient(v.Open_Clicked);
        lenient(v.Aspect);
        lenient(v.Time_Base);
    } catch (const Run_Time_Error& e) {
        Error(e.Number, "Read_Pref_File" + std::string(" ") + stage);
        failed = true;
    }
    if (!Validate(v)) {
        MsgBox(Pref_Refused_Message, vbOKOnly + vbExclamation);
        failed = true;
    }
    Apply(v);
    if (failed) Write_Pref_File(path, stage);
}

bool Write_Pref_File(const std::string& path, std::string& err_text) {
    err_text = " when opening Preferences.txt File";
    try {
        Seq_Writer file(path);
        err_text = " when writing Preferences.txt File";
        const Pref_Values v = Current();
        file.Write("Unit Code =  ", v.Unit_Code);
        file.Write("Format  ", v.Format);
        file.Write("Cam Type  ", v.Cam_Type);
        file.Write("Follower  ", v.Follower);
        file.Write("Translating   ", v.Translating);
        file.Write("Full Screen   ", v.Full_Screen);
        file.Write("Open Clicked File Flag ", v.Open_Clicked);
        file.Write("Aspect Ratio Correction Flag ", v.Aspect);
        file.Write("Time Base Flag", v.Time_Base);
        file.Close();
        return true;
    } catch (const Run_Time_Error& e) {
        Error(e.Number, "Write_Pref_File " + err_text);
        return false;
    }
}
