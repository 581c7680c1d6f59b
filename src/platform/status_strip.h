// The status strip every screen carries: the panel " Status:" with the eleven labels lbl_Status
// 0 to 10 that show which results exist and the unit system.
#pragma once

#include <QGroupBox>
#include <array>

class QLabel;

namespace velmora {

class Status_Strip : public QGroupBox {
    Q_OBJECT
public:
    explicit Status_Strip(QWidget* parent = nullptr);
    // Update_Status for this strip.
    void Refresh();
    QLabel* lbl_Status(int index) const { return Labels[index]; }
    // A passing note at the strip's end (what Copy put on the clipboard); the next Refresh clears
    // it.
    Q_INVOKABLE void Show_Note(const QString& note);
    QLabel* lbl_Note() const { return Note; }

private:
    std::array<QLabel*, 11> Labels{};
    QLabel* Note = nullptr;
};

// Shows a passing note (what Copy copied, where a print went) on the screen's status strip, or in
// a tip beside the pointer where the screen has none.
void Show_Screen_Note(QWidget* screen, const QString& note);

// Update_Status on every strip of every open screen.
void Refresh_All_Status_Strips();

} // namespace velmora
