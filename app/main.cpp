#include "ui/mainwindow.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    MainWindow window;
    // After the window is built and after Qt has read any -style option, so fusion always wins.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
    window.show();
    const int result = app.exec();
    return result;
}
