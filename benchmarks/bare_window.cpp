// The floor that no Qt program can beat: one 800 x 543 window holding one label.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Главное меню"));
    label.resize(800, 543);
    label.show();
    return app.exec();
}
