// The picture of a vibration model type: a cam, the roller follower, one or two lumped masses
// joined by the train's stiffness, and the closing spring at the follower, at the end of the
// train, or none for a form-closed cam.
#pragma once

#include "state/design_kinds.h"

#include <QLineF>
#include <QWidget>

namespace velmora {

class Model_Diagram : public QWidget {
public:
    explicit Model_Diagram(Model_Kind model_type, QWidget* parent = nullptr);
    void Set_Model_Type(Model_Kind model_type);
    Model_Kind Model_Type() const { return Type; }
    // On the 162 x 154 design: where the train spring's label "k" stands (its baseline start)
    // and the line joining the closing spring to the train (empty for a form-closed cam).
    static QPointF Spring_Label_At(Model_Kind model_type);
    static QLineF Closing_Line(Model_Kind model_type);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Model_Kind Type;
};

} // namespace velmora
