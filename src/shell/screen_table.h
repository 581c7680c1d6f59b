// The screens of the work flow that are built, by the names the home screen opens them with.
// A name not in the table opens its frame (src/shell/frames) until its screen is built.
#pragma once

#include "platform/shell_requests.h"

#include <QString>

#include <vector>

namespace velmora {

// The names of every built screen in the table, in order: what walks over all screens (the
// checks of their number boxes) start from.
std::vector<QString> Built_Screen_Names();

} // namespace velmora
