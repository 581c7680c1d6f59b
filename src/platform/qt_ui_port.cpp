// The user-interface port on Qt.
#include "platform/qt_ui_port.h"

#include "platform/page_printer.h"
#include "state/design_state.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace velmora {

namespace {
// Takes the bytes as UTF-8, and toStdString below gives UTF-8 back, so text passes through the
// dialogs unchanged only if callers keep to UTF-8.
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// The old boxes broke lines with a bare carriage return; Qt wants line feeds.
QString Box_Text(const std::string& s) {
    QString text = Q(s);
    // The pair must go first: "A\r\nB" becomes "A\nB", whereas replacing the single returns first
    // would leave "A\n\nB" with an empty line.
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    return text;
}

// Null when none of the program's windows is active; the dialogs then open without a parent.
QWidget* Active_Parent() {
    return QApplication::activeWindow();
}
} // namespace

// Reads the parts in pairs, description then patterns; a last part without a partner is dropped,
// and an empty filter gives an empty list. Qt separates patterns by spaces, so "Cams|*.cam;*.dat"
// becomes "Cams (*.cam *.dat)".
QString Qt_Filter_From(const std::string& filter) {
    const QStringList parts = Q(filter).split('|');
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        const QString patterns = "(" + QString(parts[i + 1]).replace(';', ' ') + ")";
        // A description that already shows its patterns is not given them twice.
        if (description.endsWith(patterns))
            filters << description;
        else
            filters << (description.isEmpty() ? patterns : description + " " + patterns);
    }
    return filters.join(";;");
}

// Turns the style number into an icon and a button set, runs the box, and maps the pressed Qt
// button back to the vb result code callers compare with.
int Qt_Ui_Port::Message_Box(const std::string& text, int style, const std::string& title) {
    QMessageBox box(Active_Parent());
    box.setWindowTitle(Q(title.empty() ? Default_Box_Title : title));
    box.setText(Box_Text(text));
    switch (Msg_Icon(style)) {
    case vbCritical:
        box.setIcon(QMessageBox::Critical);
        break;
    case vbQuestion:
        box.setIcon(QMessageBox::Question);
        break;
    case vbExclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case vbInformation:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    // Ties each Qt button to the code returned for it. The order in the list counts: the second
    // entry can become the default, and the first is the last-resort answer.
    struct Button {
        QMessageBox::StandardButton Qt;
        int Result;
    };
    std::vector<Button> buttons;
    switch (Msg_Buttons(style)) {
    case vbOKCancel:
        buttons = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
        break;
    case vbAbortRetryIgnore:
        buttons = {{QMessageBox::Abort, vbAbort},
                   {QMessageBox::Retry, vbRetry},
                   {QMessageBox::Ignore, vbIgnore}};
        break;
    case vbYesNoCancel:
        buttons = {
            {QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
        break;
    case vbYesNo:
        buttons = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
        break;
    case vbRetryCancel:
        buttons = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
        break;
    default:
        buttons = {{QMessageBox::Ok, vbOK}};
        break;
    }
    QMessageBox::StandardButtons set;
    for (const auto& b : buttons) set |= b.Qt;
    box.setStandardButtons(set);
    // With vbYesNo and vbDefaultButton2 this picks entry 1, so Enter answers No. A box with a
    // single button keeps entry 0 whatever the style asks.
    box.setDefaultButton(buttons[(style & vbDefaultButton2) && buttons.size() > 1 ? 1 : 0].Qt);
    // The wait cursor is lifted while the user has to answer and put back afterwards. Busy itself
    // stays true, so the later Set_Hourglass(false) still finds one override cursor to remove.
    const bool was_busy = Busy;
    if (was_busy) QApplication::restoreOverrideCursor();
    const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
    if (was_busy) QApplication::setOverrideCursor(Qt::WaitCursor);
    for (const auto& b : buttons)
        if (b.Qt == pressed) return b.Result;
    // Closed by the window frame: the way out the box offers.
    if (set & QMessageBox::Cancel) return vbCancel;
    // Only boxes without Cancel get here. Yes/No counts as No; the others fall to their first
    // button, which is vbAbort for Abort/Retry/Ignore and vbOK for a plain box.
    if (Msg_Buttons(style) == vbYesNo) return vbNo;
    return buttons.front().Result;
}

std::optional<std::string> Qt_Ui_Port::Input_Box(const std::string& prompt,
                                                 const std::string& title,
                                                 const std::string& default_text) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(Active_Parent(), Q(title.empty() ? Default_Box_Title : title),
                              Box_Text(prompt), QLineEdit::Normal, Q(default_text), &ok);
    // Cancel gives no value, while OK on an empty field gives an empty string, so callers can tell
    // the two apart.
    if (!ok) return std::nullopt;
    return text.toStdString();
}

void Qt_Ui_Port::Set_Hourglass(bool busy) {
    // Qt stacks override cursors, so each set needs exactly one restore. Ignoring a repeated
    // request keeps the stack at one entry: two calls with true are undone by a single false.
    if (busy == Busy) return;
    Busy = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

// The folder and name are joined as they stand, so Initial_Dir must end in a separator when a name
// follows. A cancelled dialog returns an empty path, which becomes no value.
std::optional<std::string> Qt_Ui_Port::Open_File_Dialog(const File_Dialog_Request& r) {
    const QString path = QFileDialog::getOpenFileName(
        Active_Parent(), Q(r.Title), Q(r.Initial_Dir + r.Initial_Name), Qt_Filter_From(r.Filter));
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

std::optional<std::string> Qt_Ui_Port::Save_File_Dialog(const File_Dialog_Request& r) {
    QFileDialog::Options options;
    // Qt asks before overwriting by default, so the option is needed only when the request turns
    // the question off.
    if (!r.Overwrite_Prompt) options |= QFileDialog::DontConfirmOverwrite;
    const QString path =
        QFileDialog::getSaveFileName(Active_Parent(), Q(r.Title), Q(r.Initial_Dir + r.Initial_Name),
                                     Qt_Filter_From(r.Filter), nullptr, options);
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

// The dialog edits the run's one printer, so what the user chooses here (a printer, or a PDF file)
// is where the print goes.
bool Qt_Ui_Port::Printer_Dialog() {
    QPrinter& printer = Chosen_Printer();
    // The print's name, as Printer_Dialog_For set it for what is printed; else the design's.
    if (printer.docName().isEmpty()) printer.setDocName(Q(Print_File_Stem("")));
    // The document name stays on the shared printer between prints, so it is also the base of the
    // PDF file name below.
    const QString name = printer.docName();
    // A PDF is offered under the design's and the screen's name every time, in the folder the
    // last PDF went to, else where designs are kept: the last file's name would overwrite it.
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        // Only the folder of the last file is reused: after "/out/Old.pdf", a print named "Cam
        // Stress" is offered as "/out/Cam Stress.pdf". With no last file and no data folder, the
        // output name is left alone.
        const QString last = printer.outputFileName();
        const QString folder = !last.isEmpty() ? QFileInfo(last).absolutePath()
                                               : QString::fromStdString(DS.Data_Folder);
        if (!folder.isEmpty()) printer.setOutputFileName(QDir(folder).filePath(name + ".pdf"));
    }
    // Created after the names are set, so that it opens showing them. They stay on the printer
    // even if the user cancels.
    QPrintDialog dialog(&printer, Active_Parent());
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
}

void Qt_Ui_Port::Results_Changed() {
    // An empty std::function throws when called, so the notice is dropped while no screen has
    // registered.
    if (On_Results_Changed) On_Results_Changed();
}

void Qt_Ui_Port::Show_Home_Screen() {
    if (On_Show_Home_Screen) On_Show_Home_Screen();
}

} // namespace velmora
