// Reading and writing Preferences.txt. The first five lines are read strictly, the last four
// leniently; damaged and out-of-range values are refused one by one so a damaged file never puts
// an unknown unit system or follower type into the design, and never costs a sound value.
#include "state/preferences.h"

#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/run_time_error.h"
#include "state/text_codec.h"
#include "state/ui_port.h"
#include "state/xdg_folders.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace velmora {

namespace {

// XDG_DOCUMENTS_DIR from the environment or from user-dirs.dirs, else ~/Documents.
std::string Documents_Folder() {
    const char* home_env = std::getenv("HOME");
    const std::string home = home_env ? home_env : "";
    if (const char* docs = std::getenv("XDG_DOCUMENTS_DIR"); docs && *docs) return docs;
    const std::string config_dir = User_Config_Folder();
    if (!config_dir.empty()) {
        // Through the sequential reader: a pipe or a runaway file there must not stop the start.
        try {
            Seq_Reader dirs = Seq_Reader::Open(config_dir + "/user-dirs.dirs");
            std::string line;
            const std::string key = "XDG_DOCUMENTS_DIR=";
            while (!dirs.Eof()) {
                dirs.Line_Input(line);
                if (line.rfind(key, 0) != 0) continue;
                std::string value = line.substr(key.size());
                if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                    value = value.substr(1, value.size() - 2);
                if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
                if (!value.empty() && value.front() == '/') return value;
            }
        } catch (const Run_Time_Error&) {
            // No such file, or one that cannot be read: the usual folder serves.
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
    if (!Number_Format_Kind_Of(v.Format)) refuse(v.Format, d.Format);
    if (!Cam_Kind_Of(v.Cam_Type)) refuse(v.Cam_Type, d.Cam_Type);
    if (!Follower_Type_Of(v.Follower)) refuse(v.Follower, d.Follower);
    if (v.Time_Base < 0 || v.Time_Base > 3) refuse(v.Time_Base, d.Time_Base);
    return sound;
}

void Apply(const Pref_Values& v) {
    DS.WhichUnit = v.Unit_Code;
    DS.Preferred_Unit = v.Unit_Code;
    DS.Number_Format = Number_Format_Kind_Of(v.Format).value_or(Number_Format_Kind::USA);
    DS.Camtype = Cam_Kind_Of(v.Cam_Type).value_or(Cam_Kind::Radial); // checked by Validate
    DS.Followtype =
        Follower_Type_Of(v.Follower).value_or(Follower_Type::Roller); // checked by Validate
    DS.Translating = v.Translating;
    DS.Full_Screen = v.Full_Screen;
    DS.Open_Clicked_File_Flag = v.Open_Clicked;
    DS.Aspect_Ratio_Correction = v.Aspect;
    // A preference of 0 (none kept) is per second, as the menu shows it.
    DS.Time_Base = v.Time_Base == 0 ? 1 : v.Time_Base;
}

Pref_Values Current() {
    Pref_Values v;
    v.Unit_Code = DS.Preferred_Unit;
    v.Format = Kind_Text(DS.Number_Format);
    v.Cam_Type = Kind_Text(DS.Camtype);
    v.Follower = Kind_Number(DS.Followtype);
    v.Translating = DS.Translating;
    v.Full_Screen = DS.Full_Screen;
    v.Open_Clicked = DS.Open_Clicked_File_Flag;
    v.Aspect = DS.Aspect_Ratio_Correction;
    v.Time_Base = DS.Time_Base;
    return v;
}

constexpr std::size_t Pref_Lines = 9;

// One record, "label",value, read from its own line; the value stays as it was when the line does
// not read.
template <class T> bool Read_Record(const std::string& line, T& value) {
    try {
        Seq_Reader record = Seq_Reader::From_Text(line);
        std::string label;
        T read = value;
        record.Input(label, read);
        value = read;
        return true;
    } catch (const Run_Time_Error&) {
        return false;
    }
}

} // namespace

const char* const Pref_Refused_Message =
    "Some values in the preferences file were not valid and have been replaced by the defaults.";

std::string Data_Folder_Path() {
    const std::string docs = Documents_Folder();
    if (docs.empty()) return "";
    return docs + (docs.back() == '/' ? "" : "/") + "VELMORA/";
}

std::string Pref_Folder_Path() {
    const std::string config = User_Config_Folder();
    return config.empty() ? "" : config + "/velmora/";
}

std::string Read_Pref_File(Said& said) {
    std::string stage;
    const std::string folder = Data_Folder_Path();
    const std::string settings = Pref_Folder_Path();
    if (folder.empty() || settings.empty()) {
        // Without a home folder there is nowhere to look for the preferences or keep designs.
        said.Say(std::string("Velmora cannot tell where your home folder is: HOME is not set") +
                     (settings.empty() ? ", nor XDG_CONFIG_HOME (for the preferences)" : "") +
                     (folder.empty() ? ", nor XDG_DOCUMENTS_DIR (for the designs)" : "") +
                     ".\r\rThe preferences are not read and will not be saved; the defaults are "
                     "used.\rStart Velmora with HOME set to your home folder to keep them.",
                 vbOKOnly + vbExclamation);
        return "";
    }
    DS.Data_Folder = folder;
    DS.Data_Path = folder;
    const std::string path = settings + "Preferences.txt";
    DS.Pref_File = path;

    // Earlier versions kept the file in the data folder: it is read once and then kept here.
    std::string read_from = path;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        std::error_code settings_ec;
        std::filesystem::create_directories(settings, settings_ec);
        const std::string earlier = folder + "Preferences.txt";
        std::error_code data_ec;
        std::filesystem::create_directories(folder, data_ec);
        if (data_ec)
            said.Say("The data folder " + folder +
                         " cannot be created; files will not be saved there.",
                     vbOKOnly + vbExclamation);
        if (settings_ec) {
            // A folder that cannot be made (a read-only parent): say which, and keep on with
            // the defaults rather than fail again on the write.
            said.Say("The settings folder " + settings + " cannot be created (" +
                         settings_ec.message() +
                         ").\r\rThe preferences are not read and will not be saved; the defaults "
                         "are used.\rMake its parent folder writable, or set XDG_CONFIG_HOME to a "
                         "folder you may write in.",
                     vbOKOnly + vbExclamation);
            return path;
        }
        if (!std::filesystem::is_regular_file(earlier, ec)) {
            Write_Pref_File(path);
            return path;
        }
        read_from = earlier;
    }

    // Each of the nine records stands on its own line and is read on its own, so one damaged
    // value costs only itself. A damaged or out-of-range value of the first five falls back to
    // its default with one message; the last four came later to the file, and a missing or
    // unreadable one keeps its value quietly. The file itself is left alone: the next save of
    // preferences writes it whole.
    std::vector<std::string> lines;
    bool whole = true;
    try {
        stage = " when opening Pref_File";
        Seq_Reader file = Seq_Reader::Open(read_from);
        stage = " when reading Pref_File";
        try {
            while (lines.size() < Pref_Lines && !file.Eof()) {
                std::string line;
                file.Line_Input(line);
                if (line.find_first_not_of(" \t") != std::string::npos) lines.push_back(line);
            }
        } catch (const Run_Time_Error&) {
            whole = false; // a line too long for the file: the lines before it still count
        }
    } catch (const Run_Time_Error& e) {
        Error(e.Number, "Read_Pref_File" + std::string(" ") + stage, e.Description());
        return path;
    }
    Pref_Values v = Current();
    const Pref_Values d;
    bool sound = whole;
    auto strict = [&](std::size_t k, auto& value, const auto& fallback) {
        if (k >= lines.size() || !Read_Record(lines[k], value)) {
            value = fallback;
            sound = false;
        }
    };
    auto lenient = [&](std::size_t k, auto& value) {
        if (k < lines.size()) Read_Record(lines[k], value);
    };
    strict(0, v.Unit_Code, d.Unit_Code);
    strict(1, v.Format, d.Format);
    strict(2, v.Cam_Type, d.Cam_Type);
    strict(3, v.Follower, d.Follower);
    strict(4, v.Translating, d.Translating);
    lenient(5, v.Full_Screen);
    lenient(6, v.Open_Clicked);
    lenient(7, v.Aspect);
    lenient(8, v.Time_Base);
    if (!Validate(v)) sound = false;
    if (!sound) said.Say(Pref_Refused_Message, vbOKOnly + vbExclamation);
    Apply(v);
    if (read_from != path) Write_Pref_File(path);
    return path;
}

bool Write_Pref_File(const std::string& path) {
    std::string err_text = " when opening Preferences.txt File";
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
        Error(e.Number, "Write_Pref_File " + err_text, e.Description());
        return false;
    }
}

} // namespace velmora
