// The selection screens' test fixture: a computed example design, modal screens recorded instead
// of shown, and helpers that pick list entries as a user does.
#pragma once

#include "platform/run_modal.h"
#include "support/fresh_state.h"
#include "support/scoped_hook.h"

#include "design/examples.h"
#include "design/home_gating.h"
#include "plots/screens/selection_dialog.h"
#include "shell/frm_home_screen.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>

#include <string>
#include <vector>

using namespace velmora;

class Plot_Select_Fixture : public Fresh_State {
protected:
    void SetUp() override {
        Fresh_State::SetUp();
        DS.Program_Title = Build_Program_Title();
        DS.Starting_Up = false;
        // Single dwell: rise 0 to 90, fall 90 to 180, dwell; S, V, A, J computed.
        ASSERT_TRUE(Build_Example(0));
        DS.Calculated = true;
    }
    static void Pick(QComboBox* box, const std::string& text) {
        ASSERT_GE(box->findText(QString::fromStdString(text)), 0) << text;
        Pick_Entry(box, QString::fromStdString(text));
    }
    static std::vector<std::string> Items(const QComboBox* box) {
        std::vector<std::string> v;
        for (int i = 0; i < box->count(); ++i) v.push_back(box->itemText(i).toStdString());
        return v;
    }
    static std::string Label(const Selection_Dialog& s, int i) {
        return s.lbl_Function[static_cast<size_t>(i)]->text().toStdString();
    }
    std::vector<std::string> Opened;
    Scoped_Hook<std::function<void(QDialog&)>> Modal_Hook{
        Show_Screen_Modal, [this](QDialog& d) { Opened.push_back(d.objectName().toStdString()); }};
};
