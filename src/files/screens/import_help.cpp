// The import screen's help texts: the work flow, the three fitting methods, the follower radius
// and the starting angle, each shown in an information box.
#include "files/screens/import_help.h"

#include "state/ui_port.h"

#include <map>

namespace velmora {

namespace {
// Every line ends with a carriage return; an empty line is one more.
std::string Lines(std::initializer_list<const char*> lines) {
    // Adjacent literals in the lists below join into one line unless a comma parts them: "The "
    // followed by "data" gives the single line "The data", so a dropped comma silently merges two
    // lines of help.
    std::string text;
    // Building the string from the pointer first is what makes the addition legal, since two C
    // strings can't be added. Each pointer must therefore be non-null; an empty literal is fine.
    // For example, Lines({"a", "", "b"}) gives "a\r\rb\r", where the empty entry shows as a blank
    // line.
    for (const char* l : lines) text += std::string(l) + "\r";
    // The last line keeps its carriage return too, and an empty list gives an empty string.
    return text;
}

} // namespace

// Hands out a reference to text that lives in function statics, so a caller may keep it while the
// program runs without copying it. The lookup changes nothing; the same topic gives the same
// string object each time.
const std::string& Import_Help_Text(Import_Help topic) {
    // The table is built once, on the first call, and is constant from then on. It is keyed by
    // topic, so the order of the entries doesn't matter, but a topic may appear only once: of two
    // entries with the same key the map keeps just one. A new enumerator needs an entry here,
    // because the compiler doesn't ask for it.
    static const std::map<Import_Help, std::string> texts = {
        {Import_Help::Importing_Data,
         Lines({
             "This imports measured cam profile data and interpolates the s,v,a,j functions. The "
             "data",
             "must represent motion of the follower at roller center or flat follower surface vs. "
             "cam angle.",
             "If measuring a cam you must use its actual roller or flat follower to generate data.",
             "",
             "BEFORE importing data, you must select the delta theta for interpolation",
             "and the cam rpm (at left). The prime radius is calculated but can be overtyped.",
             "",
             "Data must be in 'angle, radius' format, at uniform increments of degrees",
             "and be tab or comma delimited with N data pairs, one pair per line,",
             "in length units for translating followers and in degrees for oscillating followers.",
             "",
             "Fourier series requires N even (unclosed). The cubic spline and Lanzcos methods "
             "require",
             "N be odd,and their first and last data points must be equal to close the function. ",
             "",
             "The interpolated function is differentiated analytically to get v, a, and j,",
             "which are stored to create a new cam with approximately the same kinematics",
             "and dynamics as the original.",
             "",
         })},
        {Import_Help::Lanzcos_Smoothing,
         Lines({
             "This fits a cubic spline to the imported data. resamples it at the angle increment",
             "selected and then applies Lanzcos smoothing to the spline data.  Then it uses",
             "Lanzcos' numerical method to estimate the derivatives through jerk.",
             "",
             "This will give much smoother derivatives than the pure cubic spline, especially",
             "with noisy measured profile data. This method is recommended for all cases with "
             "dwells.",
             "N must be odd and the first and last data points must be equal to close the "
             "function. ",
             "",
         })},
        {Import_Help::Cubic_Spline,
         Lines({
             "This interpolates the imported data by fitting a cubic spline and resampling it at "
             "the angle",
             "increment selected and then differentiates the spline function anaylytically for v, "
             "a, and j.",
             "",
             "This gives a reasonable estimate of velocity, but acceleration and jerk will be poor",
             "if there is any noise in the measured profile data. It works better on clean CAD "
             "data.",
             "N must be odd and the first and last data points must be equal to close the "
             "function. ",
             "",
             "Try the Lanzcos smoothing method if derivatives are noisy with the cubic spline.",
             "",
         })},
        {Import_Help::Fourier_Series,
         Lines({
             "This fits a Fourier series to the imported data and resamples it at the angle "
             "increment",
             "selected and then differentiates the Fourier function anaylytically for v, a, and j.",
             "",
             "This gives a good estimate of the derivatives during motions but adds ripple to "
             "dwells.",
             "N must be even and the first and last data points unequal. (The function is "
             "unclosed.)",
             "",
             "Try the Lanzcos smoothing method if dwells are rippled with a Fourier series "
             "interpolation.",
             "",
         })},
        {Import_Help::Follower_Radius, Lines({
                                           "The radius of the roller should be less than the ",
                                           "minimum radius of curvature by a comfortable margin.",
                                           "A factor of 2 is sufficient, and 1.5 is minimal.",
                                           "",
                                       })},
        {Import_Help::Starting_Angle,
         Lines({
             "'Starting Angle' allows you to input the timing-diagram-angle at which ",
             "you choose to start the displacement diagram (i.e., cam zero) with respect to "
             "machine zero.",
             "",
             "The cam profile data will be shifted to start at machine zero, even if within a rise "
             "or fall.",
             "This can be useful if you wish to place the x-y cam profile data into a CAD model.",
             "",
             "Note, however, that it is not a good idea to start the cam-machining process",
             "in the middle of a rise or fall.  It's better to start machining your cam in a "
             "dwell.",
             "",
             "Both cam-zero based and machine-zero based x-y profile data may be output from this "
             "program.",
             "Cam-zero based data are recommended for manufacturing, provided cam zero is in a "
             "dwell.",
         })},
    };
    // It has to be static because the function returns a reference; a local string would be gone
    // by the time the caller read it.
    static const std::string none;
    // The map is const, so it has no operator[] that could add an empty entry for an unknown
    // topic; find leaves the absent case to the next line.
    const auto it = texts.find(topic);
    // All six enumerators have an entry, so the empty string comes back only for a value outside
    // them, or for one added to the enumeration without a text.
    return it == texts.end() ? none : it->second;
}

// Shows the topic's text with a single OK button and the information icon. The answer is dropped,
// as there is nothing to choose. A topic with no text would still open a box, only an empty one.
void Show_Import_Help(Import_Help topic) {
    MsgBox(Import_Help_Text(topic), vbOKOnly + vbInformation);
}

} // namespace velmora
