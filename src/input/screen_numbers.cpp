// Decimal marks of the screens' number boxes under the number format.
#include "input/screen_numbers.h"

#include "state/design_state.h"
#include "state/text_codec.h"
#include "state/typed_number.h"

namespace velmora {

namespace {
bool Europe() {
    return DS.Number_Format == Number_Format_Kind::Europe;
}
} // namespace

QString Screen_Text(const std::string& model_text) {
    QString text = QString::fromStdString(model_text);
    if (Europe()) text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

std::string Model_Text(const QString& screen_text) {
    const std::string typed = screen_text.toStdString();
    return Point_Form(typed, DS.Number_Format).value_or(typed);
}

std::optional<std::string> Model_Number(const QString& screen_text) {
    // An empty box yields an empty text, not nullopt, so callers can tell a cleared value from a
    // refused one.
    if (screen_text.trimmed().isEmpty()) return std::string();
    return Point_Form(screen_text.toStdString(), DS.Number_Format);
}

bool Is_Number_Text(const std::string& model_text) {
    const auto first = model_text.find_first_not_of(" \t");
    if (first == std::string::npos) return true;
    const auto last = model_text.find_last_not_of(" \t");
    const std::string_view body(model_text.data() + first, last - first + 1);
    // The number must fill the whole trimmed text; anything left over after it makes the text
    // fail.
    return Number_Length(body) == body.size();
}

std::string Point_Text(const std::string& text) {
    // Under Europe both "1.5" and "1,5" become "1,5" on the way out and "1.5" on the way back;
    // read directly, "1.5" would be no number there.
    return Model_Text(Screen_Text(text));
}

int Angle_Decimals() {
    // Exact comparison works because 0.5, 0.25 and 0.125 have exact float values. Any other step,
    // 1 degree included, gives whole-degree labels.
    if (DS.Deltatheta == 0.5f) return 1;
    if (DS.Deltatheta == 0.25f) return 2;
    if (DS.Deltatheta == 0.125f) return 3;
    return 0;
}

} // namespace velmora
