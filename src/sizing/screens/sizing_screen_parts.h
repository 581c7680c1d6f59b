// Pieces the size-cam and draw-cam screens share: option arrays whose choice lives in a model,
// the number boxes shown yellow while enabled and grey while not, and the information boxes of
// their Help menus.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class QBoxLayout;
class QLineEdit;
class QRadioButton;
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

// The lines, each ended by a carriage return, kept in help_text and shown in an information box.
void Show_Help_Text(std::string& help_text, const std::vector<std::string>& lines);

} // namespace velmora
