// The option arrays, the coloured number boxes and the help information boxes of the size-cam
// and draw-cam screens.
#include "sizing/screens/sizing_screen_parts.h"

#include "state/ui_port.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QLineEdit>
#include <QRadioButton>

namespace velmora {

void Option_Array::Select(int index) {
    if (*Model == index) {
        Show();
        return;
    }
    *Model = index;
    Show();
    if (Click) Click(index);
}

void Option_Array::Show() const {
    for (size_t i = 0; i < Buttons.size(); ++i) {
        QRadioButton* b = Buttons[i];
        const QSignalBlocker block(b);
        b->setChecked(static_cast<int>(i) == *Model);
    }
}

void Make_Options(Option_Array& options, QWidget* parent, QBoxLayout* layout, const char* name,
                  int* model, std::initializer_list<std::pair<const char*, const char*>> captions,
                  std::function<void(int)> click) {
    auto* group = new QButtonGroup(parent);
    int i = 0;
    for (const auto& [caption, tip] : captions) {
        auto* b = new QRadioButton(caption, parent);
        b->setObjectName(QString("%1(%2)").arg(name).arg(i));
        if (tip && *tip) b->setToolTip(tip);
        group->addButton(b, i);
        layout->addWidget(b);
        options.Buttons.push_back(b);
        ++i;
    }
    options.Model = model;
    options.Click = std::move(click);
    QObject::connect(group, &QButtonGroup::idClicked, parent,
                     [&options](int id) { options.Select(id); });
}

void Enable_Box(QLineEdit* box, bool enabled) {
    box->setEnabled(enabled);
    box->setStyleSheet(enabled ? "QLineEdit { background-color: #FFFF00; }"
                               : "QLineEdit { background-color: #C0C0C0; }");
}

void Show_Help_Text(std::string& help_text, const std::vector<std::string>& lines) {
    help_text.clear();
    for (const std::string& line : lines) help_text += line + "\r";
    MsgBox(help_text, vbOKOnly + vbInformation);
}

} // namespace velmora
