// The vibration model picker: the option-to-model table, Next without a choice, diagram clicks
// and double clicks, and the Info texts with their crossed numbering.
#include "shell_fixture.h"

#include "dynamics/screens/frm_modeltype.h"
#include "dynamics/screens/model_diagram.h"
#include "state/design_state.h"

#include <QFontMetricsF>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

using namespace velmora;

namespace {

class Vib_Model_Type : public Shell {
protected:
    void SetUp() override {
        Shell::SetUp();
        picker = std::make_unique<frm_ModelType>();
        picker->show();
    }
    void TearDown() override {
        picker.reset();
        Shell::TearDown();
    }
    std::unique_ptr<frm_ModelType> picker;
};

} // namespace

TEST_F(Vib_Model_Type, Next_Stores_The_Chosen_Model) {
    const int model_of_option[] = {5, 2, 3, 4};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        picker->show();
        QTest::mouseClick(picker->opt_PickPlot[i], Qt::LeftButton);
        for (int j = 0; j < 4; ++j) EXPECT_EQ(picker->opt_PickPlot[j]->isChecked(), i == j);
        QTest::mouseClick(picker->cmd_Done, Qt::LeftButton);
        EXPECT_EQ(Kind_Number(DS.Model_Type), model_of_option[i]);
        EXPECT_TRUE(picker->isHidden());
        ASSERT_FALSE(Opened.empty());
        EXPECT_EQ(Opened.back(), "frm_Model");
    }
}

TEST_F(Vib_Model_Type, Next_Without_A_Choice_Keeps_The_Model) {
    DS.Model_Type = Model_Kind::One_Mass_Follower_Spring;
    QTest::mouseClick(picker->cmd_Done, Qt::LeftButton);
    EXPECT_EQ(DS.Model_Type, Model_Kind::One_Mass_Follower_Spring);
    EXPECT_EQ(Opened, std::vector<std::string>{"frm_Model"});
    picker->show();
    QTest::mouseClick(picker->cmd_Back, Qt::LeftButton);
    EXPECT_TRUE(picker->isHidden());
    EXPECT_EQ(Opened.size(), 1u);
}

TEST_F(Vib_Model_Type, Diagram_Click_Selects_Double_Click_Goes_On) {
    DS.Model_Type = Model_Kind::One_Mass_Follower_Spring;
    QTest::mouseClick(picker->Picture[3], Qt::LeftButton);
    EXPECT_TRUE(picker->opt_PickPlot[3]->isChecked());
    EXPECT_TRUE(Opened.empty());
    EXPECT_EQ(DS.Model_Type, Model_Kind::One_Mass_Follower_Spring);
    QTest::mouseDClick(picker->Picture[0], Qt::LeftButton);
    EXPECT_TRUE(picker->opt_PickPlot[0]->isChecked());
    EXPECT_EQ(DS.Model_Type, Model_Kind::Two_Mass_End_Spring);
    EXPECT_EQ(Opened, std::vector<std::string>{"frm_Model"});
}

// Help(0) sits in the frame of option 2 (one mass, spring at the follower), Help(3) in that of
// option 0 (two masses, spring at the end).
TEST_F(Vib_Model_Type, Info_Texts_Follow_Their_Frames) {
    EXPECT_EQ(picker->Help[0]->parentWidget(), picker->fra_Plotstyle[2]);
    EXPECT_EQ(picker->Help[1]->parentWidget(), picker->fra_Plotstyle[3]);
    EXPECT_EQ(picker->Help[2]->parentWidget(), picker->fra_Plotstyle[1]);
    EXPECT_EQ(picker->Help[3]->parentWidget(), picker->fra_Plotstyle[0]);
    QTest::mouseClick(picker->Help[0], Qt::LeftButton);
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text,
              "This model is for systems that have the joint-closure 'spring'\r"
              "acting close to the cam and a significant amount of\r"
              "follower mass 'downstream' of the joint-closure spring.\r"
              "\r"
              "This model also lumps the entire mass of the follower train \r"
              "as a single mass located at the roller follower.\r"
              "\r"
              "The effective spring rate k2 of the follower system is distinct\r"
              "from the spring rate k1 of the joint-closure spring.\r");
    EXPECT_EQ(Port->Boxes[0].Style, vbOKOnly + vbInformation);
    EXPECT_EQ(Model_Info_Text(3),
              "This model is for systems that have the joint-closure 'spring'\r"
              "acting at the end of the follower train\r"
              "\r"
              "This model splits the mass of the follower train \r"
              "into two masses, one located at the roller follower.\r"
              "and one located at the end of the follower train\r"
              "\r"
              "The effective spring rate k1 of the follower system is distinct\r"
              "from the spring rate k2 of the joint-closure spring.\r");
    EXPECT_EQ(Model_Info_Text(4), "");
}

// The train spring's "k" stands clear of the line joining the closing spring to the train, on
// every model picture (the one-mass, end-of-train picture had its joining line through the
// label's top).
TEST(Model_Diagram_Picture, Spring_Label_Clear_Of_The_Closing_Springs_Line) {
    Model_Diagram picture(Model_Kind::One_Mass_End_Spring);
    const QFontMetricsF metrics(picture.font());
    for (int type = 2; type <= 5; ++type) {
        SCOPED_TRACE(type);
        const QRectF label = metrics.tightBoundingRect("k").translated(
            Model_Diagram::Spring_Label_At(*Model_Kind_Of(type)));
        const QLineF join = Model_Diagram::Closing_Line(*Model_Kind_Of(type));
        ASSERT_FALSE(join.isNull());
        // The pen is 1.5 wide; a further 2 of white either side keeps the label readable.
        const QRectF line = QRectF(join.p1(), join.p2()).normalized().adjusted(0, -3, 0, 3);
        EXPECT_FALSE(label.intersects(line));
        EXPECT_TRUE(QRectF(0, 0, 162, 154).contains(label));
    }
}
