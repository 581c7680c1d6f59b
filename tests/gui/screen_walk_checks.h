// What a user sees of a screen, checked from its widgets: the window inside the monitor, every
// visible text whole in the room its control gives it, and the pictures drawn, as pixels.
#pragma once

#include <QWidget>

#include <string>
#include <vector>

// One fault on a screen, in words a reader of the test output understands.
struct Screen_Fault {
    std::string Screen, Widget, What;
};

// The visible labels, text and combo boxes, buttons, check boxes, option buttons and frame
// titles of the screen whose text needs more room than its control gives, or whose control
// reaches past its parent (and so is cut off).
std::vector<Screen_Fault> Clipped_Texts(QWidget& screen);
// The visible pictures (picture boxes and charts) of the screen that grab as one plain colour.
// Names are the widgets' object names, with the names of their parents where they repeat.
std::vector<std::string> Blank_Pictures(QWidget& screen);
// A widget's name for messages: its object name, or its class and text when it has none.
std::string Widget_Name(const QWidget& w);
