// Panel texts of a picture plot model shown in the screen's labels.
#include "plots/screens/picture_plot_labels.h"

#include <QLabel>
#include <string>

void Picture_Plot_Labels::Show_Labels(const Picture_Plot_Screen& model) {
    auto set = [](std::vector<QLabel*>& labels, const std::vector<std::string>& texts) {
        for (size_t i = 0; i < labels.size() && i < texts.size(); ++i)
            labels[i]->setText(QString::fromStdString(texts[i]));
    };
    set(pnl_LeftTitle, model.pnl_LeftTitle);
    set(pnl_Units, model.pnl_Units);
    set(pnl_Ymax, model.pnl_Ymax);
    set(pnl_Ymin, model.pnl_Ymin);
    set(pnl_Xmin, model.pnl_Xmin);
    set(pnl_X1, model.pnl_X1);
    set(pnl_X2, model.pnl_X2);
    set(pnl_X3, model.pnl_X3);
    set(pnl_Xmax, model.pnl_Xmax);
    set(pnl_BottomTitle, model.pnl_BottomTitle);
    set(lbl_Min, model.lbl_Min);
    set(lbl_Max, model.lbl_Max);
    set(lbl_Peak, model.lbl_Peak);
}
