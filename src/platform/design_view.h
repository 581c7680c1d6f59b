// A screen that shows the design: on every announced change of the design ("results changed")
// each one on view shows the design again, whatever screen or core routine changed it.
#pragma once

namespace velmora {

class Design_View {
public:
    virtual ~Design_View() = default;
    // Shows the design as it is now (panels, boxes not being typed in, pictures, which buttons
    // are offered). Reads the design and writes none of it.
    virtual void Show_Design() = 0;
};

// Every screen on view that is a design view shows the design again, once the action that
// announced the change is done (never in the middle of a screen's own calculation); changes
// announced meanwhile are shown by that one round.
void Refresh_Design_Views();
// A question or another dialog that is not a view is up (a screen's own action is under way):
// the views wait for the next change.
bool Dialog_Under_Way();

} // namespace velmora
