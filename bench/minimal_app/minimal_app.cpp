// The start-up bench's reference: the smallest Qt Widgets program that shows one window, lays it
// out and draws it once, then ends, as the program does with VELMORA_EXIT_AT_HOME.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel("Home"));
    layout->addWidget(new QPushButton("Start"));
    window.show();
    window.grab();
    return 0;
}
