// The home screen's Vibration button on a form-closed train: the model becomes the form-closed
// one as one edit, so a model run of another kind is withdrawn before the vibration screen
// opens on it, and a form-closed model already run stands.
#include "design/calculate.h"
#include "design/design_edits.h"
#include "dynamics/screens/frm_model.h"
#include "shell_fixture.h"
#include "state/result_levels.h"

#include <QPushButton>

using namespace velmora;

namespace {

class Model_Closure : public Shell {
protected:
    // The first example with its vibration model of the given kind run, then its train made
    // form-closed and its forces calculated again (as the dynamics screen does).
    void Model_Run_Then_Form_Closed(Model_Kind kind) {
        Port->Answers = {vbNo, vbNo};
        Home().Run_Example(0);
        Edit_Vibration_Model([kind] { DS.Model_Type = kind; });
        Port->Answers = {vbIgnore}; // a follower leaving the cam is a result, not a fault
        frm_Model& model = Model_Screen();
        model.show();
        QApplication::processEvents();
        ASSERT_TRUE(model.cmd_Calc_Click());
        model.hide();
        ASSERT_TRUE(DS.Modelflag);
        Edit_Dynamics([] { DS.Closure = Closure_Kind::Form; });
        ASSERT_TRUE(Calculate_Design_Dynamics().Done());
        ASSERT_TRUE(DS.Modelflag && DS.Dynamicflag);
        Port->Answers.clear();
        Port->Boxes.clear();
    }
};

} // namespace

TEST_F(Model_Closure, The_Vibration_Screen_Opens_On_The_Form_Closed_Model_Only) {
    const struct {
        Model_Kind Run;
        bool Stands;
    } cases[] = {{Model_Kind::One_Mass_End_Spring, false}, {Model_Kind::Form_Closed, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Run));
        Model_Run_Then_Form_Closed(c.Run);
        bool model_on_show = !c.Stands;
        Scoped_Hook<std::function<void(QDialog&)>> hook{
            Show_Screen_Modal, [&](QDialog&) { model_on_show = DS.Modelflag; }};
        Home().cmd_Model->click();
        EXPECT_EQ(DS.Model_Type, Model_Kind::Form_Closed);
        EXPECT_EQ(model_on_show, c.Stands);
        EXPECT_EQ(static_cast<bool>(DS.Modelflag), c.Stands);
        EXPECT_TRUE(DS.Sized);
    }
}
