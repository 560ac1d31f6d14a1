#include "mainwindow.h"

#include "app/globalworker.h"

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent)
{
    resize(726, 540);
}
