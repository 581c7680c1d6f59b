// The Max, Min and P to P texts of a picture plot model shown in the screen's labels.
#include "plots/screens/picture_plot_labels.h"

#include <QLabel>
#include <string>

namespace velmora {

void Picture_Plot_Labels::Show_Labels(const Picture_Plot_Screen& model) {
    auto set = [](std::vector<QLabel*>& labels, const std::vector<std::string>& texts) {
        for (size_t i = 0; i < labels.size() && i < texts.size(); ++i)
            labels[i]->setText(QString::fromStdString(texts[i]));
    };
    set(lbl_Min, model.lbl_Min);
    set(lbl_Max, model.lbl_Max);
    set(lbl_Peak, model.lbl_Peak);
}

} // namespace velmora
