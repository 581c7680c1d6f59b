// The vibration result stands exactly while the inputs it was run on do. A design saved with its
// forces and vibration result and opened again: both stand, the vibration
// screen's boxes show the model the file holds (a mass typed to more digits than a mass is shown
// with reads back as it was), so a Calculate with nothing typed anew runs that model and gives
// the response the design holds; nothing of the run of the design it replaced is shown.
#include "shell_fixture.h"

#include "dynamics/model_calc.h"
#include "dynamics/model_data.h"
#include "dynamics/screens/frm_dynamics.h"
#include "dynamics/screens/frm_model.h"
#include "dynamics/screens/frm_modeltype.h"
#include "dynamics/screens/frm_stress.h"
#include "platform/status_strip.h"
#include "state/columns.h"
#include "state/text_codec.h"
#include "support/typing.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace velmora;

namespace {

class Vib_Model_Levels : public Shell {
protected:
    void TearDown() override {
        Model_Screen().hide();
        Shell::TearDown();
    }
    // Home > Vibration (through the picker of a force-closed train): the model screen.
    frm_Model* Open_Model() {
        QDialog* d = Open_From_Home(Home().cmd_Model);
        if (auto* picker = dynamic_cast<frm_ModelType*>(d)) {
            Shown.clear();
            picker->cmd_Done->click();
            d = Shown.empty() ? nullptr : Shown.back();
        }
        auto* model = dynamic_cast<frm_Model*>(d);
        if (model) model->show();
        QApplication::processEvents();
        return model;
    }
    static std::vector<float> Response() {
        std::vector<float> v;
        for (int c = Col_S_Minus_X; c <= Col_Force_Dyn; ++c)
            for (int p = 0; p <= DS.Num_Points; ++p) v.push_back(DS.Cam_Data(c, p));
        return v;
    }
    // What the boxes give the model's store, read as it reads them: a box showing the design's
    // value rounded gives that value.
    static std::vector<float> Boxes(const frm_Model& m) {
        std::vector<float> v;
        const Model_Input& model = DS.Model;
        const std::pair<const QLineEdit*, const std::string*> boxes[] = {
            {m.txt_Mass[0], &model.txt_Mass[0]},     {m.txt_Mass[1], &model.txt_Mass[1]},
            {m.txt_Spring[0], &model.txt_Spring[0]}, {m.txt_Spring[1], &model.txt_Spring[1]},
            {m.txt_Zeta[0], &model.txt_Zeta[0]},     {m.txt_Zeta[1], &model.txt_Zeta[1]},
            {m.txt_Preload, &model.txt_Preload}};
        for (const auto& [box, text] : boxes) {
            if (!box->isVisibleTo(&m)) continue;
            EXPECT_EQ(box->text().toStdString(), *text) << box->objectName().toStdString();
            const std::optional<float> shown = Model_Box_Shows(*text);
            v.push_back(shown ? *shown : static_cast<float>(Val_Format(*text, DS.Number_Format)));
        }
        return v;
    }
};

} // namespace

TEST_F(Vib_Model_Levels, Shows_The_Opened_Model_And_Calculates_It_Again_To_The_Same_Response) {
    Port->Answers = {vbNo};
    Home().Run_Example(2); // "Flat Follower": a spring-closed train of one mass
    frm_Model* model = Open_Model();
    ASSERT_NE(model, nullptr);
    // A mass of more digits than the screens round a mass to.
    Type(model->txt_Mass[0], "4.0123457");
    model->cmd_Calc->click();
    ASSERT_TRUE(DS.Modelflag);
    const std::vector<float> boxes = Boxes(*model);
    const std::vector<float> response = Response();
    model->cmd_Cancel->click();
    const std::string path = Save_In_Docs("vibration.cam");
    ASSERT_FALSE(path.empty());

    Port->Answers = {vbNo};
    Home().Run_Example(0); // another design in memory, then the saved one read back
    Port->Answers = {vbNo};
    Port->Paths = {path};
    Home().Open_Design();
    ASSERT_EQ(DS.Data_Path, path);
    // The forces the vibration rests on stand with it: the file's model gives them the inputs
    // they were run on.
    ASSERT_TRUE(DS.Modelflag && DS.Dynamicflag);
    ASSERT_EQ(Response(), response);

    Port->Boxes.clear();
    model = Open_Model();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(Boxes(*model), boxes);
    // No point count or time step of a run the opened design does not hold, and no drawing of
    // its time response: no message that the plots cannot hold it, nothing to replot, and Calc
    // offered to run it again.
    EXPECT_TRUE(model->lbl_Kount->text().isEmpty());
    EXPECT_TRUE(model->lbl_Delta_t->text().isEmpty());
    EXPECT_TRUE(Port->Boxes.empty()) << Port->Boxes.front().Text;
    EXPECT_FALSE(model->cmd_Replot->isEnabled());
    EXPECT_TRUE(model->cmd_Calc->isEnabled());
    EXPECT_TRUE(model->cmd_Done->isEnabled());
    model->cmd_Cancel->click();

    // What the boxes hold, calculated again, is the response the design holds, bit for bit.
    const Scoped_Scripted_Ui silent;
    ASSERT_TRUE(Model_Calc().Ok);
    const std::vector<float> again = Response();
    ASSERT_EQ(again.size(), response.size());
    EXPECT_EQ(std::memcmp(again.data(), response.data(), again.size() * sizeof(float)), 0);
}

// The follower model closes on the preload the force screen also shows: a new preload there
// withdraws the vibration run on the old one, and a preload typed back as it was keeps it.
TEST_F(Vib_Model_Levels, A_New_Preload_On_The_Force_Screen_Withdraws_The_Vibration) {
    Port->Answers = {vbNo};
    Home().Run_Example(2);
    frm_Model* model = Open_Model();
    ASSERT_NE(model, nullptr);
    model->cmd_Calc->click();
    ASSERT_TRUE(DS.Modelflag);
    model->cmd_Cancel->click();
    Home().Activate();

    auto* forces = Open_From_Home<frm_Dynamics>(Home().cmd_Force);
    ASSERT_NE(forces, nullptr);
    const QString preload = forces->txt_Preload->text();
    Type(forces->txt_Preload, preload); // the same number: nothing changed
    forces->cmd_Calc->click();
    EXPECT_TRUE(DS.Modelflag && DS.Dynamicflag);
    Type(forces->txt_Preload, QString::number(preload.toDouble() * 1.25));
    forces->cmd_Calc->click();
    EXPECT_TRUE(DS.Dynamicflag);
    EXPECT_FALSE(DS.Modelflag);
    forces->cmd_Cancel->click();
    Home().Activate();
    EXPECT_FALSE(Home().Pnl_Status->lbl_Status(4)->isVisibleTo(Home().Pnl_Status)); // "Vibration"
    forces->hide();
}

// The model's boxes show the force train's mass, return spring and damping ratio as well (a mass
// rounded to the decimals a mass is shown with). Calculate on the force screen with nothing
// typed keeps each exactly, so the vibration run on a mass of more digits stands and is what its
// inputs give afresh; another value in any of those boxes withdraws it.
TEST_F(Vib_Model_Levels, The_Force_Train_The_Model_Shows_Is_An_Input_Of_The_Vibration) {
    const std::pair<QLineEdit * frm_Dynamics::*, const char*> boxes[] = {
        {&frm_Dynamics::txt_Mass, "mass"},
        {&frm_Dynamics::txt_Spring, "spring"},
        {&frm_Dynamics::txt_Zeta, "damping ratio"}};
    for (const auto& [member, name] : boxes) {
        SCOPED_TRACE(name);
        Port->Answers = {vbNo};
        Home().Run_Example(2); // "Flat Follower": a spring-closed train of one mass
        frm_Model* model = Open_Model();
        ASSERT_NE(model, nullptr);
        Type(model->txt_Mass[0], "4.0123457"); // finer than the force screen shows a mass
        model->cmd_Calc->click();
        ASSERT_TRUE(DS.Modelflag);
        ASSERT_EQ(DS.Mass, 4.0123457f);
        const std::vector<float> response = Response();
        model->cmd_Cancel->click();
        Home().Activate();

        auto* forces = Open_From_Home<frm_Dynamics>(Home().cmd_Force);
        ASSERT_NE(forces, nullptr);
        EXPECT_EQ(forces->txt_Mass->text().toStdString(), "4.012");
        forces->cmd_Calc->click(); // nothing typed
        EXPECT_EQ(DS.Mass, 4.0123457f);
        EXPECT_TRUE(DS.Modelflag && DS.Dynamicflag);
        {
            const Scoped_Scripted_Ui silent;
            const auto kept = std::make_unique<Design_State>(DS);
            ASSERT_TRUE(Model_Calc().Ok);
            const std::vector<float> again = Response();
            DS = *kept;
            ASSERT_EQ(again.size(), response.size());
            EXPECT_EQ(std::memcmp(again.data(), response.data(), again.size() * sizeof(float)), 0);
        }

        QLineEdit* box = forces->*member;
        Type(box, QString::number(box->text().toDouble() * 0.8));
        forces->cmd_Calc->click();
        EXPECT_TRUE(DS.Dynamicflag);
        EXPECT_FALSE(DS.Modelflag);
        forces->cmd_Cancel->click();
        forces->hide();
    }
}

// The stress takes the vibration's dynamic force while the vibration stands: another model
// picked withdraws the vibration, and with it the stress run on its force (run again it would
// take the kinematic force and give other stresses).
TEST_F(Vib_Model_Levels, A_Stress_On_The_Vibration_Force_Falls_With_The_Vibration) {
    Port->Answers = {vbNo};
    Home().Run_Example(2);
    frm_Model* model = Open_Model();
    ASSERT_NE(model, nullptr);
    model->cmd_Calc->click();
    ASSERT_TRUE(DS.Modelflag);
    model->cmd_Cancel->click();
    Home().Activate();
    auto* stress = Open_From_Home<frm_Stress>(Home().cmd_Stress);
    ASSERT_NE(stress, nullptr);
    stress->cmd_Calc->click();
    ASSERT_TRUE(DS.Stressflag && DS.Modelflag);
    stress->cmd_Cancel->click();
    Home().Activate();

    auto* picker = dynamic_cast<frm_ModelType*>(Open_From_Home(Home().cmd_Model));
    ASSERT_NE(picker, nullptr);
    int shown = 0;
    for (int i = 0; i < 4; ++i)
        if (picker->opt_PickPlot[i]->isChecked()) shown = i;
    picker->opt_PickPlot[(shown + 1) % 4]->click();
    picker->cmd_Done->click();
    EXPECT_FALSE(DS.Modelflag);
    EXPECT_TRUE(DS.Dynamicflag);
    EXPECT_FALSE(DS.Stressflag);
    Model_Screen().hide();
    Home().Activate();
    EXPECT_FALSE(Home().Pnl_Status->lbl_Status(5)->isVisibleTo(Home().Pnl_Status)); // "Stress"
}
