// Pieces the size-cam and draw-cam screens share: option arrays whose choice lives in a model,
// the number boxes shown yellow while enabled and grey while not, the cam picture with the
// summary pictures shown in its place, the zoom items of the menu bar, and the information boxes
// of their Help menus.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QBoxLayout;
class QLineEdit;
class QMenuBar;
class QRadioButton;
class QSize;
class QWidget;

namespace velmora {

// An option array whose chosen index lives in the input model: selecting an index, by a click or
// from code, runs the handler whenever the choice changes.
struct Option_Array {
    std::vector<QRadioButton*> Buttons;
    int* Model = nullptr;
    std::function<void(int)> Click;
    void Select(int index);
    bool Selected(int index) const { return *Model == index; }
    // Shows the model's choice without running the handler.
    void Show() const;
};

// Builds an option array: a button per caption and tooltip, named name(0), name(1), ..., made
// as children of parent in a group of their own and laid into layout in order; a click selects.
void Make_Options(Option_Array& options, QWidget* parent, QBoxLayout* layout, const char* name,
                  int* model, std::initializer_list<std::pair<const char*, const char*>> captions,
                  std::function<void(int)> click);

// An enabled number box is yellow, a disabled one grey.
void Enable_Box(QLineEdit* box, bool enabled);
// A number box and the frame that captions it, enabled or not together.
void Enable_Framed(QWidget* frame, QLineEdit* box, bool enabled);

class Canvas_Widget;

// The cam picture, and the pressure angle and curvature pictures that the data summary shows in
// its place (hidden until then).
struct Cam_Pictures {
    Canvas_Widget *Cam, *Pang, *Radcurv;
};

// Lays the three pictures into column, each stretching: a click on the cam picture runs redraw;
// the summary's lines fit the width of its pictures and are printed anew when they are resized.
Cam_Pictures Make_Cam_Pictures(QWidget* parent, QBoxLayout* column, const QSize& cam_least,
                               const QSize& summary_least, std::function<void()> redraw);

// The zoom items of the menu bar (Zoom In, Normal, Zoom Out), each running zoom with its step
// (-1, 0, 1).
struct Zoom_Items {
    QAction *Plus, *Normal, *Minus;
};
Zoom_Items Add_Zoom_Items(QMenuBar* bar, QWidget* owner, std::function<void(int)> zoom);

// The lines, each ended by a carriage return, kept in help_text and shown in an information box.
void Show_Help_Text(std::string& help_text, const std::vector<std::string>& lines);

} // namespace velmora
