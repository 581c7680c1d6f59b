// The cam data frames of the plot windows and the data grid screen.
#include "plots/screens/cam_data_frames.h"

#include "platform/painter_canvas.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace velmora {

QString Element_Name(const char* array, int index) {
    return QString("%1(%2)").arg(array).arg(index);
}

namespace {

// A label that keeps room, in its own font, for the widest text it is given to show: the frames
// are laid out before their numbers and units are known, and a later, wider number must not be
// cut ("25.000" read "5.000").
class Roomy_Label : public QLabel {
public:
    Roomy_Label(const QString& text, QStringList widest, QWidget* parent)
        : QLabel(text, parent), Widest(std::move(widest)) {}
    QSize minimumSizeHint() const override {
        QSize s = QLabel::minimumSizeHint();
        const int frame = 2 * frameWidth() + 2 * margin();
        for (const QString& t : Widest)
            s.setWidth(std::max(s.width(), fontMetrics().horizontalAdvance(t) + frame));
        return s;
    }
    QSize sizeHint() const override { return QLabel::sizeHint().expandedTo(minimumSizeHint()); }

private:
    QStringList Widest;
};

QLabel* Make_Label(QWidget* parent, const char* array, int index, const QString& text,
                   const QStringList& widest = {}) {
    auto* l = new Roomy_Label(text, widest, parent);
    l->setObjectName(Element_Name(array, index));
    return l;
}

QLabel* Value_Label(QWidget* parent, const char* array, int index) {
    // The widest values: a signed number with five places before the point, or the texts that
    // stand for a radius without a number.
    QLabel* l = Make_Label(parent, array, index, "", {"-00000.000", "+ Infinity", "Infinite"});
    l->setAutoFillBackground(true);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// Units the frames show: speeds, angles and every length unit of the unit systems.
const QStringList Units = {"rpm", "rad/s", "deg", "in", "ft", "mm", "cm", "m"};

} // namespace

Cam_Data_Frames::Cam_Data_Frames(QWidget* parent) : QWidget(parent) {
    QFont small = font();
    small.setPointSizeF(std::max(6.0, small.pointSizeF() * 0.75));
    setFont(small);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    fra_Links = new QGroupBox("Cam Basic Data", this);
    fra_Links->setObjectName("fra_Links");
    Fra_Camsize = new QGroupBox("Cam Size Data", this);
    Fra_Camsize->setObjectName("Fra_Camsize");
    // Each frame is as tall as its rows; the room left over stays below them.
    for (QGroupBox* frame : {fra_Links, Fra_Camsize})
        frame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    outer->addWidget(fra_Links);
    outer->addWidget(Fra_Camsize);
    outer->addStretch();

    lbl_Unit.resize(11);
    const char* left_caps[] = {"Cam Omega",   "Cam Rotates", "Segment",
                               "Start Theta", "End Theta",   "Delta Theta"};
    const char* left_units[] = {"rad/s", "", "", "deg", "deg", "deg"};
    auto* g1 = new QGridLayout(fra_Links);
    g1->setContentsMargins(2, 2, 2, 2);
    g1->setSpacing(1);
    int unit = 0;
    for (int i = 0; i < 6; ++i) {
        lbl_Left2.push_back(Make_Label(fra_Links, "lbl_Left2", i, left_caps[i]));
        lbl_Left.push_back(Value_Label(fra_Links, "lbl_Left", i));
        g1->addWidget(lbl_Left2.back(), i, 0);
        g1->addWidget(lbl_Left.back(), i, 1);
        if (i == 0 || i >= 3) {
            lbl_Unit[unit] = Make_Label(fra_Links, "lbl_Unit", unit, left_units[i], Units);
            g1->addWidget(lbl_Unit[unit], i, 2);
            ++unit;
        }
    }
    const char* right_caps[] = {"Prime Radius", "Offset",    "Max Phi",  "Min Phi",
                                "Min Rho +",    "Min Rho -", "Folwr Rad"};
    const char* right_units[] = {"length", "length", "deg", "deg", "length", "length", "length"};
    // Units 4 to 10 follow the rows prime radius, offset, follower radius, the two angles and the
    // two radii, as the labels routine numbers them.
    const int unit_of_row[] = {4, 5, 7, 8, 9, 10, 6};
    auto* g2 = new QGridLayout(Fra_Camsize);
    g2->setContentsMargins(2, 2, 2, 2);
    g2->setSpacing(1);
    for (int i = 0; i < 7; ++i) {
        QLabel* cap = i < 6 ? Make_Label(Fra_Camsize, "lbl_Right2", i, right_caps[i])
                            : (lbl_Follower = new QLabel(right_caps[i], Fra_Camsize));
        if (i < 6)
            lbl_Right2.push_back(cap);
        else
            lbl_Follower->setObjectName("lbl_Follower");
        lbl_Right.push_back(Value_Label(Fra_Camsize, "lbl_Right", i));
        const int u = unit_of_row[i];
        lbl_Unit[u] = Make_Label(Fra_Camsize, "lbl_Unit", u, right_units[i], Units);
        g2->addWidget(cap, i, 0);
        g2->addWidget(lbl_Right.back(), i, 1);
        g2->addWidget(lbl_Unit[u], i, 2);
    }
    // Rows keep their height when a window gives the frame more room; the space goes below.
    g1->setRowStretch(6, 1);
    g2->setRowStretch(7, 1);
    // A value and its unit are two words.
    g1->setHorizontalSpacing(3);
    g2->setHorizontalSpacing(3);
}

void Cam_Data_Frames::Show(const Cam_Data_Labels& L) {
    auto paint = [](QLabel* l, int32_t back, bool background) {
        QPalette p = l->palette();
        p.setColor(background ? QPalette::Window : QPalette::WindowText, To_QColor(back));
        l->setPalette(p);
    };
    for (int i = 0; i < 6; ++i) {
        lbl_Left[i]->setText(QString::fromStdString(L.lbl_Left[i]));
        paint(lbl_Left[i], L.Back_Color, true);
    }
    for (int i = 0; i < 7; ++i) {
        lbl_Right[i]->setText(QString::fromStdString(L.lbl_Right[i]));
        paint(lbl_Right[i], L.Back_Color, true);
    }
    for (int u = 0; u < 11; ++u) {
        lbl_Unit[u]->setText(QString::fromStdString(L.lbl_Unit[u]));
        paint(lbl_Unit[u], L.Unit_Color, false);
    }
}

} // namespace velmora
