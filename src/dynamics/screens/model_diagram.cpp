// Model pictures, drawn rather than stored: types 2 and 3 hold one mass, 4 and 5 two; the closing
// spring acts at the follower for 3 and 4, at the end of the train for 2 and 5; type 1 has none.
#include "dynamics/screens/model_diagram.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>

namespace velmora {

namespace {

// A vertical zigzag spring from y0 down to y1 at x.
void Spring(QPainter& p, double x, double y0, double y1) {
    const int turns = 6;
    const double lead = (y1 - y0) * 0.15, pitch = (y1 - y0 - 2 * lead) / turns;
    QPolygonF line;
    line << QPointF(x, y0) << QPointF(x, y0 + lead);
    for (int i = 0; i < turns; ++i)
        line << QPointF(x + (i % 2 ? -8 : 8), y0 + lead + (i + 0.5) * pitch);
    line << QPointF(x, y1 - lead) << QPointF(x, y1);
    p.drawPolyline(line);
}

void Ground(QPainter& p, double x, double y) {
    p.drawLine(QPointF(x - 14, y), QPointF(x + 14, y));
    for (int i = -2; i <= 2; ++i) p.drawLine(QPointF(x + 6 * i, y), QPointF(x + 6 * i - 5, y - 6));
}

void Mass(QPainter& p, double x, double top, const char* name) {
    const QRectF box(x - 12, top, 24, 18);
    p.drawRect(box);
    p.drawText(box, Qt::AlignCenter, name);
}

const double Train_X = 70; // the follower's line: cam, roller, masses and train spring

double Follower_Mass_Top(Model_Kind type) {
    return Two_Masses(type) ? 92 : 62;
}

} // namespace

QPointF Model_Diagram::Spring_Label_At(Model_Kind model_type) {
    if (Two_Masses(model_type)) return {Train_X + 14, 76};
    // With one mass and the closing spring at the end of the train, the joining line runs just
    // below the ground: the label stands lower on the spring, clear of it.
    return {Train_X + 14, model_type == Model_Kind::One_Mass_End_Spring ? 58.0 : 48.0};
}

QLineF Model_Diagram::Closing_Line(Model_Kind model_type) {
    if (model_type == Model_Kind::Form_Closed) return {};
    const bool at_end = model_type == Model_Kind::One_Mass_End_Spring ||
                        model_type == Model_Kind::Two_Mass_End_Spring;
    const double top = Two_Masses(model_type) ? 34 : 30;
    const double y = at_end ? top + 9 : Follower_Mass_Top(model_type) + 9;
    return {Train_X + 12, y, Train_X + 45, y};
}

Model_Diagram::Model_Diagram(Model_Kind model_type, QWidget* parent)
    : QWidget(parent), Type(model_type) {
    setFixedSize(162, 154);
}

void Model_Diagram::Set_Model_Type(Model_Kind model_type) {
    Type = model_type;
    update();
}

void Model_Diagram::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    // Drawn on its 162 x 154 design; a larger box shows it larger, centred and to scale.
    const double k = std::min(width() / 162.0, height() / 154.0);
    if (k > 1) {
        p.translate((width() - 162 * k) / 2, (height() - 154 * k) / 2);
        p.scale(k, k);
    }
    p.setPen(QPen(Qt::black, 1.5));
    const bool two_masses = Two_Masses(Type);
    const double x = Train_X;
    p.drawEllipse(QPointF(x, 138), 30, 12); // cam
    p.drawEllipse(QPointF(x, 118), 8, 8);   // roller
    p.drawText(QPointF(x + 34, 132), "s");
    const double m1 = Follower_Mass_Top(Type); // top of the mass at the follower
    Mass(p, x, m1, two_masses ? "m1" : "m");
    p.drawLine(QPointF(x, m1 + 18), QPointF(x, 110));
    if (two_masses) {
        Spring(p, x, 52, m1);
        Mass(p, x, 34, "m2");
    } else {
        Spring(p, x, 30, m1);
        Ground(p, x, 30);
    }
    p.drawText(Spring_Label_At(Type), "k");
    const QLineF join = Closing_Line(Type);
    if (join.isNull()) return; // form closed: no closing spring
    const double sx = join.x2(), y = join.y1();
    p.drawLine(join);
    Spring(p, sx, 8, y);
    Ground(p, sx, 8);
    p.drawText(QPointF(sx + 10, (8 + y) / 2), "kc");
}

} // namespace velmora
