// The screens of the work flow that are built, by the names the home screen opens them with.
// A name not in the table opens its frame (src/shell/frames) until its screen is built.
#pragma once

#include <QString>

class QDialog;

// The built screen of that name, created on first use; nullptr when only its frame exists.
QDialog* Built_Screen(const QString& name);
