// The shipped help: every topic a menu item or Help button can ask for (the topic table, its
// variants, and every topic path written in the screens' sources) has a page in the program's
// help folder, the viewer shows that page itself, every link in the pages leads to a page or
// anchor that exists, and every picture to an image the viewer can show.
#include "shell_fixture.h"

#include "platform/help_topics.h"
#include "shell/frm_help.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTextBrowser>

#include <QSet>
#include <QUrl>

#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

using namespace velmora;

namespace {

const std::filesystem::path Source = VELMORA_SOURCE_DIR;

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Topic paths written as whole literals in the program's sources ("/helpfiles/....pdf"); a
// path built from pieces is covered by All_Help_Paths.
std::set<std::string> Paths_In_Sources() {
    std::set<std::string> paths;
    const std::regex literal("\"(/helpfiles/[^\"]+\\.[a-z0-9]+)\"");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Source / "src")) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        const std::string text = Read(entry.path());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), literal);
             it != std::sregex_iterator(); ++it)
            paths.insert((*it)[1]);
    }
    return paths;
}

class Help_Pages : public Shell {
protected:
    void SetUp() override {
        Shell::SetUp();
        Help_Folder.clear(); // the program's own folder, copied beside it by the build
        Show_Help_Document = [this](const QString& file) { Handed.push_back(file.toStdString()); };
    }
    void TearDown() override {
        Help_Screen().hide();
        Shell::TearDown();
    }
    std::vector<std::string> Handed;
};

} // namespace

TEST_F(Help_Pages, Every_Topic_Has_Its_Page_In_The_Programs_Folder) {
    std::set<std::string> paths = Paths_In_Sources();
    EXPECT_GT(paths.size(), 10u); // the scan itself found the screens' topics
    for (const std::string& path : All_Help_Paths()) paths.insert(path);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const QString file = Help_File_Of(path);
        EXPECT_TRUE(file.endsWith("/" + Help_Page_Name(path))) << file.toStdString();
        // The shipped copy is the repository's page.
        EXPECT_TRUE(
            std::filesystem::is_regular_file(Source / "help" / Help_Page_Name(path).toStdString()));
    }
}

TEST_F(Help_Pages, Viewer_Shows_The_Page_Itself_And_Follows_Its_Links) {
    Home().findChild<QAction*>("mnu_Plothelp")->trigger();
    frm_Help& viewer = Help_Screen();
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_TRUE(Handed.empty());
    EXPECT_NE(viewer.WebBrowser1->toPlainText().indexOf("Plots"), -1);

    // The video item shows its written page in the viewer too, rather than a missing video.
    viewer.hide();
    Home().findChild<QAction*>("mnu_SVAJ_Video")->trigger();
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_TRUE(Handed.empty());
    EXPECT_TRUE(viewer.WebBrowser1->source().toLocalFile().endsWith("svaj_video6.html"));

    // A link followed inside the viewer lands on the other page.
    viewer.WebBrowser1->setSource(
        viewer.WebBrowser1->source().resolved(QUrl("cam_laws.html#cycloidal")));
    EXPECT_TRUE(viewer.WebBrowser1->source().toLocalFile().endsWith("cam_laws.html"));
    EXPECT_NE(viewer.WebBrowser1->toPlainText().indexOf("Cycloidal"), -1);
}

// Opened with no topic (the window itself), the viewer shows the contents page with its way to
// getting started, not an empty page, and hands nothing to the desktop.
TEST_F(Help_Pages, Opened_Without_A_Topic_Shows_The_Contents) {
    frm_Help& viewer = Help_Screen();
    viewer.hide();
    viewer.WebBrowser1->clear();
    viewer.show();
    EXPECT_TRUE(Handed.empty());
    EXPECT_TRUE(viewer.WebBrowser1->source().toLocalFile().endsWith("velmora_manual.html"));
    EXPECT_NE(viewer.WebBrowser1->toPlainText().indexOf("Getting started"), -1);
}

TEST_F(Help_Pages, Every_Link_And_Picture_Leads_Somewhere) {
    const QDir folder(QString::fromStdString((Source / "help").string()));
    const QStringList pages = folder.entryList({"*.html"}, QDir::Files);
    ASSERT_FALSE(pages.isEmpty());
    std::map<QString, QSet<QString>> anchors;
    std::map<QString, QString> texts;
    const QRegularExpression id(R"re((?:id|name)="([^"]+)")re");
    for (const QString& page : pages) {
        QFile file(folder.filePath(page));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        texts[page] = QString::fromUtf8(file.readAll());
        for (auto m = id.globalMatch(texts[page]); m.hasNext();)
            anchors[page].insert(m.next().captured(1));
    }
    const QRegularExpression link(R"re((href|src)="([^"]*)")re");
    QSet<QString> pictures_shown;
    for (const QString& page : pages) {
        for (auto m = link.globalMatch(texts[page]); m.hasNext();) {
            const QRegularExpressionMatch found = m.next();
            const QString target = found.captured(2);
            SCOPED_TRACE((page + " -> " + target).toStdString());
            EXPECT_FALSE(target.contains(':')) << "only pages of the folder, offline";
            const QString name = target.section('#', 0, 0);
            const QString anchor = target.section('#', 1);
            const QString file = name.isEmpty() ? page : name;
            EXPECT_TRUE(folder.exists(file));
            if (!anchor.isEmpty() && file.endsWith(".html")) {
                EXPECT_TRUE(anchors[file].contains(anchor));
            }
            // A picture is one the viewer can show.
            if (found.captured(1) == "src") {
                EXPECT_FALSE(QImage(folder.filePath(file)).isNull());
                pictures_shown.insert(QDir::cleanPath(file));
            }
        }
        // Every <img> names its picture.
        const QRegularExpression img(R"re(<img(?![^>]*\ssrc=")[^>]*>)re");
        EXPECT_FALSE(img.match(texts[page]).hasMatch()) << page.toStdString();
    }
    // Every picture shipped is shown on some page, so the help carries no dead weight.
    const QDir figures(folder.filePath("figures"));
    for (const QString& picture : figures.entryList({"*.png"}, QDir::Files))
        EXPECT_TRUE(pictures_shown.contains("figures/" + picture)) << picture.toStdString();
}

// The peak coefficients the cam laws page gives, against closed forms worked out here: a typo in
// the table would send a user's hand check astray.
TEST_F(Help_Pages, Cam_Law_Coefficients_Match_Their_Closed_Forms) {
    const double pi = 3.14159265358979323846, p2 = pi * pi, p3 = p2 * pi;
    // Double harmonic: V = (pi/2)(sin pi x - sin 2 pi x / 2) peaks at x = 2/3; J extreme where
    // 16c^2 - 2c - 8 = 0 with c = cos pi x.
    const double c = (2 - std::sqrt(516.0)) / 32;
    struct Law {
        const char* Code;
        double Cv, Ca, Cj;
    };
    const Law laws[] = {
        {"CF", 2, 2 * pi, 4 * p2},
        {"C1", 2, pi, p2},
        {"C2", 2, pi, p2},
        {"SF", pi / 2, p2 / 2, p3 / 2},
        {"S1", pi / 2, p2 / 4, p3 / 8},
        {"S2", pi / 2, p2 / 4, p3 / 8},
        {"DH", pi / 2 * (std::sqrt(3.0) / 2 + std::sqrt(3.0) / 4), p2,
         p3 / 2 * std::sqrt(1 - c * c) * (1 - 4 * c)},
        // The modified laws: their accelerations in closed form, velocity and jerk as published.
        {"MS", 1.7596, 4 * p2 / (4 + pi), 69.47},
        {"MT", 2, 8 * pi / (2 + pi), 61.43},
        // 3-4-5: V = 30 x^2 (1-x)^2, A = 60 x (1-x)(1-2x), J = 60 (1 - 6x + 6x^2).
        {"45", 30.0 / 16, 10 / std::sqrt(3.0), 60},
        // 3-4-5-6, 64 x^3 (1-x)^3: with x = 1/2 - t, V = 384 t (1/4 - t^2)^2 peaks at t^2 = 1/20;
        // A = -24 at the middle, J = 384 at the ends.
        {"56", 384 * 0.04 / std::sqrt(20.0), 24, 384},
        // 4-5-6-7: V = 140 x^3 (1-x)^3 peaks at the middle; A = 840 t (1/4 - t^2)^2 as above;
        // J = -52.5 at the middle.
        {"67", 140.0 / 64, 840 * 0.04 / std::sqrt(20.0), 52.5},
    };
    QFile file(QString::fromStdString((Source / "help" / "cam_laws.html").string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());
    for (const Law& law : laws) {
        SCOPED_TRACE(law.Code);
        // The law's row: its name cell ends in "(CODE)</a></td>", then the three coefficients.
        const QRegularExpression row(
            QString(
                R"re(\(%1\)</a></td><td>([0-9.]+)[^<]*</td><td>([0-9.]+)[^<]*</td><td>([0-9.]+))re")
                .arg(law.Code));
        const QRegularExpressionMatch m = row.match(page);
        ASSERT_TRUE(m.hasMatch());
        const double want[] = {law.Cv, law.Ca, law.Cj};
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(m.captured(k + 1).toDouble() / want[k], 1.0, 3e-4) << "coefficient " << k;
    }
}
