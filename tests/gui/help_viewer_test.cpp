// The help viewer as a reader uses it: a search over all the pages lists the pages holding the
// words and shows the one picked; no page scrolls sideways for a figure at the viewer's sizes; and
// what the cam laws page says of Berzak E's end holds for its published polynomial.
#include "shell_fixture.h"

#include "platform/help_topics.h"
#include "shell/frm_help.h"
#include "shell/help_search.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextCursor>

#include <cmath>

using namespace velmora;

namespace {

class Help_Viewer : public Shell {
protected:
    void SetUp() override {
        Shell::SetUp();
        Help_Folder.clear(); // the program's own pages, copied beside it by the build
    }
    void TearDown() override {
        Help_Screen().hide();
        Shell::TearDown();
    }
};

} // namespace

TEST_F(Help_Viewer, A_Search_Lists_The_Pages_Holding_Every_Word_And_Shows_The_One_Picked) {
    const QString folder = Help_Folder_In_Use();
    // All the words, in any case; the page most about them first.
    const std::vector<Help_Hit> berzak = Search_Help(folder, "berzak JERK");
    ASSERT_FALSE(berzak.empty());
    EXPECT_TRUE(berzak.front().File.endsWith("/cam_laws.html"));
    for (const Help_Hit& hit : berzak) {
        QFile page(hit.File);
        ASSERT_TRUE(page.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(page.readAll());
        EXPECT_TRUE(text.contains("berzak", Qt::CaseInsensitive)) << hit.File.toStdString();
        EXPECT_TRUE(text.contains("jerk", Qt::CaseInsensitive)) << hit.File.toStdString();
    }
    EXPECT_GT(Search_Help(folder, "print").size(), 2u);
    EXPECT_TRUE(Search_Help(folder, "berzak xyzzyq").empty());
    EXPECT_TRUE(Search_Help(folder, "   ").empty());

    frm_Help& viewer = Help_Screen();
    viewer.show();
    viewer.txt_Search->setText("Berzak");
    viewer.cmd_Search->click();
    ASSERT_TRUE(viewer.lst_Results->isVisible());
    ASSERT_GE(viewer.lst_Results->count(), 1);
    EXPECT_TRUE(viewer.WebBrowser1->source().toLocalFile().endsWith("cam_laws.html"));
    EXPECT_EQ(viewer.WebBrowser1->textCursor().selectedText().toLower(), "berzak");

    viewer.txt_Search->setText("xyzzyq");
    viewer.cmd_Search->click();
    ASSERT_EQ(viewer.lst_Results->count(), 1);
    EXPECT_EQ(viewer.lst_Results->item(0)->text(), "No page of the help holds \"xyzzyq\".");
}

TEST_F(Help_Viewer, No_Page_Scrolls_Sideways_At_Either_Size) {
    frm_Help& viewer = Help_Screen();
    viewer.show();
    const QDir folder(Help_Folder_In_Use());
    const QStringList pages = folder.entryList({"*.html"}, QDir::Files);
    ASSERT_GT(pages.size(), 20);
    for (const bool enlarged : {false, true}) {
        if (enlarged)
            viewer.Enlarge();
        else
            viewer.Shrink();
        QApplication::processEvents();
        for (const QString& page : pages) {
            viewer.WebBrowser1->setSource(QUrl::fromLocalFile(folder.filePath(page)));
            QApplication::processEvents();
            EXPECT_EQ(viewer.WebBrowser1->horizontalScrollBar()->maximum(), 0)
                << page.toStdString() << (enlarged ? " enlarged" : " shrunk");
        }
    }
}

// f = 5.35x^3 + 8.2x^4 - 35.74x^5 + 32.46x^6 - 9.27x^7 at x = 1: f' = 16.05 + 32.8 - 178.7 +
// 194.76 - 64.89 = 0.02 and f'' = 32.1 + 98.4 - 714.8 + 973.8 - 389.34 = 0.16.
TEST_F(Help_Viewer, Berzak_Es_End_Is_Told_As_Its_Polynomial_Has_It) {
    QFile file(Help_Folder_In_Use() + "/cam_laws.html");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());
    const QRegularExpression row(R"re(\(BE\)</a></td>(?:<td>[^<]*</td>){3}<td>([^<]*)</td>)re");
    const QRegularExpressionMatch m = row.match(page);
    ASSERT_TRUE(m.hasMatch());
    const QRegularExpression ends(R"re(v = ([0-9.]+) h/&beta;, a = ([0-9.]+) h/&beta;&sup2;)re");
    const QRegularExpressionMatch end = ends.match(m.captured(1));
    ASSERT_TRUE(end.hasMatch()) << m.captured(1).toStdString();
    EXPECT_NEAR(end.captured(1).toDouble(), 16.05 + 32.8 - 178.7 + 194.76 - 64.89, 1e-9);
    EXPECT_NEAR(end.captured(2).toDouble(), 32.1 + 98.4 - 714.8 + 973.8 - 389.34, 1e-9);
    // The text does not say it comes to rest.
    EXPECT_FALSE(page.contains("leave and enter a dwell with zero velocity and acceleration"));
}
