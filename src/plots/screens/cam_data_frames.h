// The two frames beside every plot and printed table: "Cam Basic Data" (speed, rotation, range,
// step) and "Cam Size Data" (prime radius, offset, pressure angles, curvature, follower radius).
#pragma once

#include "plots/form_data.h"

#include <QGroupBox>
#include <QLabel>

#include <vector>

namespace velmora {

class Cam_Data_Frames : public QWidget {
    Q_OBJECT
public:
    explicit Cam_Data_Frames(QWidget* parent = nullptr);
    // Shows the labels' texts and colours.
    void Show(const Cam_Data_Labels& labels);

    QGroupBox* fra_Links;
    QGroupBox* Fra_Camsize;
    std::vector<QLabel*> lbl_Left2, lbl_Left, lbl_Right2, lbl_Right, lbl_Unit;
    QLabel* lbl_Follower;
};

// Names a control as the screens' arrays name their elements: "lbl_Left(3)".
QString Element_Name(const char* array, int index);

} // namespace velmora
