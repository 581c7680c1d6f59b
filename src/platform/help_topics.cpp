// The table of help documents and the items that open them, and where a topic's page or
// document lies in the help folder.
#include "platform/help_topics.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <map>

namespace velmora {

// Maps menu items to help documents and finds the file to open for them. Help_Path_Of turns an
// opener such as "frm_FFT.mnu_Help" into a path that starts with a slash and is relative to the
// help folder. Phi_Help_Path and Linkage_Help_Path compute such paths from the kind of cam or
// linkage instead. Help_File_Of then resolves a path to a real file, preferring an HTML page to
// the document itself, and returns an empty string when neither is found; Help_Missing_Text words
// the message naming the expected page. A non-empty Help_Folder overrides the search for the
// folder.
Program_Hook<QString> Help_Folder;

// The default hands the file to the desktop's own application for its type. fromLocalFile is
// needed so that characters such as '#' in a file name are not read as URL syntax.
Program_Hook<std::function<void(const QString&)>> Show_Help_Document = [](const QString& file) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(file));
};

namespace {

// An initializer_list only points at its elements. They live as long as Topics because the rows
// are initialized in place there; a list copied out of a temporary Topic would be left dangling.
struct Topic {
    const char* Path;
    std::initializer_list<const char*> Openers;
};

// An opener should stand in one row only, since Opener_Table keeps the path of the last row that
// names it. Paths keep their leading slash because Help_File_Of appends them directly to the
// folder.
const Topic Topics[] = {
    {"/helpfiles/general/CopyHelp.pdf", {"frm_HomeScreen.mnu_CopyHelp"}},
    {"/helpfiles/general/UnitsHelp.pdf", {"frm_HomeScreen.mnu_UnitsHelp"}},
    {"/helpfiles/general/Filemenu_help.pdf", {"frm_HomeScreen.mnu_FileGeneral"}},
    {"/helpfiles/velmora/Velmora_Manual.pdf",
     {"frm_HomeScreen.mnu_Manual", "frm_SizeCam.mnu_Manual"}},
    {"/helpfiles/velmora/velmora_tutorial.wmv", {"frm_HomeScreen.mnu_Video1"}},
    {"/helpfiles/velmora/Input_Help.pdf",
     {"frm_HomeScreen.mnu_SVAJ_Verbal", "frm_InputData.mnu_SVAJ_Instructions"}},
    {"/helpfiles/velmora/SVAJ_Video6.wmv", {"frm_HomeScreen.mnu_SVAJ_Video"}},
    {"/helpfiles/velmora/SVAJ_Video6.avi", {"frm_InputData.mnu_SVAJ_Video"}},
    {"/helpfiles/velmora/Plot_Help.pdf",
     {"frm_HomeScreen.mnu_Plothelp", "frm_PlotSelect1.mnu_Help", "frm_PlotSelect2.mnu_Help",
      "frm_PlotSelect3.mnu_Help", "frm_PlotSelect4.mnu_Help"}},
    {"/helpfiles/velmora/CamPrintHelp.pdf", {"frm_HomeScreen.mnu_PrintHelp"}},
    {"/helpfiles/velmora/Print_Help.pdf", {"frm_PrintSelect.mnu_Help"}},
    {"/helpfiles/velmora/SizeCam_Help.pdf",
     {"frm_HomeScreen.mnu_Sizecamhelp", "frm_SizeCam.mnu_general"}},
    {"/helpfiles/velmora/Dynamic_Help.pdf",
     {"frm_HomeScreen.mnu_Dynamicshelp", "frm_Dynamics.mnu_Help"}},
    {"/helpfiles/velmora/Vibration_Help.pdf",
     {"frm_HomeScreen.mnu_Vibrationhelp", "frm_Model.mnu_Help"}},
    {"/helpfiles/velmora/Stress_Help.pdf",
     {"frm_HomeScreen.mnu_Stresshelp", "frm_Stress.mnu_Help"}},
    {"/helpfiles/velmora/ExportHelp.pdf", {"frm_HomeScreen.mnu_ExportHelp"}},
    {"/helpfiles/velmora/FFT_Help.pdf", {"frm_HomeScreen.mnu_FFTHelp", "frm_FFT.mnu_Help"}},
    {"/helpfiles/velmora/Examples_Help.pdf", {"frm_HomeScreen.mnu_ExamplesHelp"}},
    {"/helpfiles/velmora/Import_Help.pdf",
     {"frm_HomeScreen.mnu_Importhelp", "frm_Import_data.mnu_general"}},
    {"/helpfiles/velmora/Spreadsheet_Help.pdf", {"frm_HomeScreen.mnu_Spreadsheethelp"}},
    {"/helpfiles/velmora/SVA_Help.pdf", {"frm_HomeScreen.mnu_SVAhelp"}},
    {"/helpfiles/velmora/Poly_Help.pdf", {"frm_Bounds.mnu_Help"}},
    {"/helpfiles/velmora/Continuity_Help.pdf", {"frm_Continuity.mnu_Help"}},
    {"/helpfiles/velmora/Spline_Help.pdf", {"frm_Knots.mnu_Help"}},
    {"/helpfiles/velmora/StartAngleHelp.pdf",
     {"frm_InputData.mnu_Startangle", "frm_SizeCam.mnu_camstart",
      "frm_Import_data.mnu_Startangle"}},
    {"/helpfiles/velmora/ExtForce_Help.pdf", {"frm_InputData.mnu_ExtForce"}},
    {"/helpfiles/velmora/Drawcam_Help.pdf", {"frm_Animate.mnu_general"}},
    {"/helpfiles/velmora/Offset_Help.pdf", {"frm_Animate.mnu_Offset", "frm_SizeCam.mnu_Offset"}},
    {"/helpfiles/velmora/Prime_Help.pdf",
     {"frm_Animate.mnu_Prime", "frm_SizeCam.mnu_Prime", "frm_Import_data.mnu_Prime"}},
    {"/helpfiles/velmora/Follower_Help.pdf", {"frm_Animate.mnu_Rho", "frm_SizeCam.mnu_Rho"}},
    {"/helpfiles/velmora/Torquecomp_Help.pdf", {"frm_CompCam.mnu_GeneralHelp"}},
    {"/helpfiles/velmora/Linkage_Help.pdf", {"frm_LinkageType.mnu_Help"}},
    {"/helpfiles/velmora/Fourslide_Help.pdf", {"frm_CamSlider4.mnu_Help"}},
    {"/helpfiles/velmora/Sixslide_Help.pdf", {"frm_CamSlider6.mnu_Help"}},
    {"/helpfiles/velmora/Massprop_Help.pdf", {"frm_MassProp4.mnu_Help", "frm_MassProp6.mnu_Help"}},
    {"/helpfiles/velmora/Linkplot_Help.pdf", {"frm_Linkplots.mnu_Help"}},
    {"/helpfiles/linkages/linkage_plot_help.pdf", {"frm_PlotType.mnu_Help"}},
};

// Built on the first call and then shared, so lookups do not walk Topics again and nothing depends
// on the order in which globals are initialized.
const std::map<std::string, std::string>& Opener_Table() {
    static const std::map<std::string, std::string> table = [] {
        std::map<std::string, std::string> t;
        for (const Topic& topic : Topics)
            for (const char* opener : topic.Openers) t[opener] = topic.Path;
        return t;
    }();
    return table;
}

} // namespace

// The folder beside the program wins when both exist, and also when neither does, so the
// missing-page message still has a definite place to name.
QString Help_Folder_In_Use() {
    if (!Help_Folder.isEmpty()) return Help_Folder;
    const QString beside = QCoreApplication::applicationDirPath() + "/help";
    const QString installed = QCoreApplication::applicationDirPath() + "/../share/velmora/help";
    return QFileInfo(beside).isDir() || !QFileInfo(installed).isDir()
               ? beside
               : QDir(installed).absolutePath();
}

// Besides the table this lists the computed paths: three cam kinds times two follower motions give
// six, and the linkages two more. A new computed path has to be added here as well, or callers of
// this list will not see it.
std::vector<std::string> All_Help_Paths() {
    std::vector<std::string> paths;
    for (const Topic& topic : Topics) paths.push_back(topic.Path);
    for (Cam_Kind camtype : {Cam_Kind::Radial, Cam_Kind::Barrel, Cam_Kind::Linear})
        for (bool translating : {true, false}) paths.push_back(Phi_Help_Path(camtype, translating));
    for (int links : {4, 6}) paths.push_back(Linkage_Help_Path(links));
    return paths;
}

QString Help_Page_Name(const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).completeBaseName().toLower() + ".html";
}

// An unknown opener gives an empty string, which Help_File_Of accepts and answers with an empty
// result.
std::string Help_Path_Of(const std::string& opener) {
    const auto it = Opener_Table().find(opener);
    return it == Opener_Table().end() ? std::string() : it->second;
}

std::string Phi_Help_Path(Cam_Kind camtype, bool translating) {
    // Only the first letter of the kind's text is used, so that text must not be empty. A text
    // starting with R and a translating follower give "/helpfiles/velmora/Phi_RT_Help.pdf".
    const char kind = Kind_Text(camtype)[0];
    return std::string("/helpfiles/velmora/Phi_") + kind + (translating ? "T" : "O") + "_Help.pdf";
}

std::string Linkage_Help_Path(int links) {
    // Any count other than 6 gets the four-bar document.
    return links == 6 ? "/helpfiles/velmora/Sixbar_Help.pdf"
                      : "/helpfiles/velmora/Fourbar_Help.pdf";
}

// Only a regular file whose real location lies inside the help folder is handed on: a link in
// the folder pointing elsewhere is not followed out of it.
QString Help_File_Of(const std::string& path) {
    // canonicalPath resolves links and gives an empty string when the folder does not exist. The
    // folder must be resolved like the files, or a help folder that is itself reached through a
    // link would fail the prefix test below.
    const QString folder = QDir(Help_Folder_In_Use()).canonicalPath();
    if (folder.isEmpty()) return {};
    auto inside = [&folder](const QString& name) -> QString {
        const QFileInfo file(folder + name);
        if (!file.isFile()) return {};
        const QString real = file.canonicalFilePath();
        return real.startsWith(folder + "/") ? real : QString();
    };
    const QString page = path.empty() ? QString() : inside("/" + Help_Page_Name(path));
    // With an empty path this tests the folder itself, which is not a regular file, so the result
    // is empty.
    return page.isEmpty() ? inside(QString::fromStdString(path)) : page;
}

std::string Help_Missing_Text(const std::string& path) {
    // cleanPath tidies the text without looking at the disk; a canonical path would come out empty
    // here, because the page is missing.
    const QString page = QDir::cleanPath(Help_Folder_In_Use() + "/" + Help_Page_Name(path));
    return "The help page " + page.toStdString() +
           " is not installed on this computer. Building the program (cmake --build build) "
           "puts the help pages beside it; an install puts them under share/velmora/help.";
}

} // namespace velmora
