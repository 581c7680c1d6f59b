// Number boxes of the condition and knot screens select their whole text when they take the
// focus, so a typed value replaces the old one.
#pragma once

class QLineEdit;

namespace velmora {

void Select_All_On_Focus(QLineEdit* box);

} // namespace velmora
