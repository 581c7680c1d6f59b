// The option arrays, the coloured number boxes, the cam pictures, the zoom items and the help
// information boxes of the size-cam and draw-cam screens.
#include "sizing/screens/sizing_screen_parts.h"

#include "platform/canvas_widget.h"
#include "plots/screen_tables.h"
#include "state/ui_port.h"

#include <QAction>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>

namespace velmora {

// Picking the index already held only refreshes the buttons, so the handler does not run again.
// With 0 in the model, Select(2) stores 2, checks button 2 and calls Click(2); a second Select(2)
// stops after Show. Model must point at an int before this or Show is called.
void Option_Array::Select(int index) {
    if (*Model == index) {
        Show();
        return;
    }
    *Model = index;
    Show();
    // Runs last, so the handler finds the new index in the model and on the buttons.
    if (Click) Click(index);
}

void Option_Array::Show() const {
    for (size_t i = 0; i < Buttons.size(); ++i) {
        QRadioButton* b = Buttons[i];
        const QSignalBlocker block(b);
        b->setChecked(static_cast<int>(i) == *Model);
    }
}

// The click connection holds a reference to options, and options keeps the model pointer, so both
// must stay in place as long as parent can deliver clicks. No button is checked here; that waits
// for the first Show or Select.
void Make_Options(Option_Array& options, QWidget* parent, QBoxLayout* layout, const char* name,
                  int* model, std::initializer_list<std::pair<const char*, const char*>> captions,
                  std::function<void(int)> click) {
    auto* group = new QButtonGroup(parent);
    int i = 0;
    for (const auto& [caption, tip] : captions) {
        auto* b = new QRadioButton(caption, parent);
        b->setObjectName(QString("%1(%2)").arg(name).arg(i));
        if (tip && *tip) b->setToolTip(tip);
        // The group id equals the button's position in Buttons, which lets Select take the clicked
        // id as its index.
        group->addButton(b, i);
        layout->addWidget(b);
        options.Buttons.push_back(b);
        ++i;
    }
    options.Model = model;
    options.Click = std::move(click);
    // idClicked comes from clicks and not from setChecked, so the checks Show makes cannot lead
    // back into Select.
    QObject::connect(group, &QButtonGroup::idClicked, parent,
                     [&options](int id) { options.Select(id); });
}

void Enable_Box(QLineEdit* box, bool enabled) {
    box->setEnabled(enabled);
    box->setStyleSheet(enabled ? "QLineEdit { background-color: #FFFF00; }"
                               : "QLineEdit { background-color: #C0C0C0; }");
}

// Goes through Enable_Box because disabling the frame alone would leave the box's colour
// unchanged.
void Enable_Framed(QWidget* frame, QLineEdit* box, bool enabled) {
    frame->setEnabled(enabled);
    Enable_Box(box, enabled);
}

Cam_Pictures Make_Cam_Pictures(QWidget* parent, QBoxLayout* column, const QSize& cam_least,
                               const QSize& summary_least, std::function<void()> redraw) {
    Cam_Pictures p{new Canvas_Widget(parent), new Canvas_Widget(parent), new Canvas_Widget(parent)};
    p.Cam->setObjectName("pct_Cam");
    p.Cam->setToolTip("Click here to redraw cam");
    p.Cam->setAccessibleName("Cam picture");
    p.Cam->setMinimumSize(cam_least);
    p.Cam->On_Click = std::move(redraw);
    column->addWidget(p.Cam, 1);
    p.Pang->setObjectName("pct_Pang");
    p.Pang->setAccessibleName("Pressure angle");
    p.Radcurv->setObjectName("pct_Radcurv");
    p.Radcurv->setAccessibleName("Radius of curvature");
    for (Canvas_Widget* w : {p.Pang, p.Radcurv}) {
        w->Fit_Printed_Text(true);
        // Captures by value, since w and p are locals that end before any resize arrives. A resize
        // of either picture prints both, and a hidden one prints nothing.
        w->On_Resize = [w, p] {
            if (w->isVisible()) PrintPressMax(p.Pang->Surface(), p.Radcurv->Surface());
        };
        w->setMinimumSize(summary_least);
        // A hidden widget takes no room in the layout, so the cam picture has these two shares of
        // the column until they are shown.
        w->hide();
        column->addWidget(w, 1);
    }
    return p;
}

Zoom_Items Add_Zoom_Items(QMenuBar* bar, QWidget* owner, std::function<void(int)> zoom) {
    const auto item = [&](const char* name, const char* caption, int step) {
        // Each action keeps its own copy of zoom and step, which outlive this call.
        QAction* a = bar->addAction(caption, owner, [zoom, step] { zoom(step); });
        a->setObjectName(name);
        return a;
    };
    // Braced initialisers are evaluated left to right, which fixes the order of the items on the
    // bar.
    return {item("mnu_plus", "Zoom In", -1), item("mnu_Normal", "Normal", 0),
            item("mnu_minus", "Zoom Out", 1)};
}

void Show_Help_Text(std::string& help_text, const std::vector<std::string>& lines) {
    // Without this, a second call would append to the earlier text. Lines "a" and "b" give
    // "a\rb\r".
    help_text.clear();
    for (const std::string& line : lines) help_text += line + "\r";
    MsgBox(help_text, vbOKOnly + vbInformation);
}

} // namespace velmora
