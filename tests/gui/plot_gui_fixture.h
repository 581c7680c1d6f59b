// A fresh design with a closed-form motion for the screen tests, and the folder where the tests
// leave the pictures they drew (under the build folder).
#pragma once

#include "support/fresh_state.h"

#include "state/constants.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QString>

#include <cmath>

using namespace velmora;

class Plot_Gui_Fixture : public Fresh_State {
protected:
    // S = 10 sin, V = 10 cos, A = -10 sin, J = -10 cos over one cycle at the given step.
    static void Fill_Sine(float step) {
        DS.Deltatheta = step;
        DS.Num_Points = static_cast<int>(360 / step);
        DS.Cam_Data.ReDim(0, DS.Max_Cols, 0, DS.Num_Points);
        for (int i = 0; i <= DS.Num_Points; ++i) {
            const double a = i * step * Deg_To_Rad;
            DS.Cam_Data(0, i) = i * step;
            DS.Cam_Data(1, i) = static_cast<float>(10 * std::sin(a));
            DS.Cam_Data(2, i) = static_cast<float>(10 * std::cos(a));
            DS.Cam_Data(3, i) = static_cast<float>(-10 * std::sin(a));
            DS.Cam_Data(4, i) = static_cast<float>(-10 * std::cos(a));
        }
        DS.Num_Segments = 2;
        DS.Shift[1] = 0, DS.Gamma[1] = 180, DS.Shift[2] = 180, DS.Gamma[2] = 360;
        DS.Calculated = true;
        DS.Plot_Slot_Codes = {0, 1, 2, 3, 4};
        DS.Plot_Var_Index = {0, 0, 1, 2, 3};
        DS.Plot_Start_Angle = 0, DS.Plot_End_Angle = static_cast<float>(DS.Num_Points);
    }
    static QString Picture_Path(const QString& name) {
        QDir dir(QCoreApplication::applicationDirPath());
        dir.mkpath("gui_pictures");
        return dir.filePath("gui_pictures/" + name);
    }
    static int Count_Color(const QImage& image, QRgb color) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += (image.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF);
        return n;
    }
};
