#include "mainwindowform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// A layout that is a widget's own layout.
template <typename Layout> Layout *layoutOn(QWidget *widget, int spacing, const char *name)
{
    auto *layout = new Layout(widget);
    layout->setSpacing(spacing);
    layout->setContentsMargins(11, 11, 11, 11);
    layout->setObjectName(QString::fromLatin1(name));
    return layout;
}

// The frames of the setting groups sit tight around their controls: style default at the
// sides, 5 pixels above and below.
template <typename Layout> Layout *tightLayoutOn(QWidget *widget, int spacing, const char *name)
{
    Layout *layout = layoutOn<Layout>(widget, spacing, name);
    layout->setContentsMargins(-1, 5, -1, 5);
    return layout;
}

// A layout nested in another one; it keeps Qt's default margins.
template <typename Layout> Layout *nestedLayout(int spacing, const char *name)
{
    auto *layout = new Layout();
    layout->setSpacing(spacing);
    layout->setObjectName(QString::fromLatin1(name));
    return layout;
}

QIcon iconFromFile(const char *path)
{
    QIcon icon;
    icon.addFile(QString::fromLatin1(path), QSize(), QIcon::Normal, QIcon::Off);
    return icon;
}

QGroupBox *newGroupBox(QWidget *parent, const char *name, const QFont &font)
{
    auto *box = new QGroupBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFont(font);
    return box;
}

QCheckBox *newCheckBox(QWidget *parent, const char *name, const QFont &font, bool checked,
                       QBoxLayout *layout)
{
    auto *box = new QCheckBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFont(font);
    box->setChecked(checked);
    layout->addWidget(box);
    return box;
}

QLabel *newLabel(QWidget *parent, const char *name, QBoxLayout *layout)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    layout->addWidget(label);
    return label;
}

QLabel *newLabel(QWidget *parent, const char *name, const QFont &font, QBoxLayout *layout)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    layout->addWidget(label);
    return label;
}

QSpinBox *newSpinBox(QWidget *parent, const char *name, const QFont &font, int minimum, int maximum)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFont(font);
    box->setMinimum(minimum);
    box->setMaximum(maximum);
    return box;
}

QPushButton *newPushButton(QWidget *parent, const char *name, const QFont &font,
                           const char *iconPath, int iconSize)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setMinimumSize(QSize(0, 50));
    button->setFont(font);
    button->setIcon(iconFromFile(iconPath));
    button->setIconSize(QSize(iconSize, iconSize));
    return button;
}

} // namespace

void MainWindowForm::setupUi(QMainWindow *window)
{
    if (window->objectName().isEmpty())
        window->setObjectName(QString::fromLatin1("MainWindow"));
    window->resize(726, 540);
    window->setWindowIcon(iconFromFile(":/radar16.png"));

    // Weights only, so every other font attribute still comes from the parent widget.
    QFont boldFont;
    boldFont.setWeight(75);
    QFont normalFont;
    normalFont.setWeight(50);

    centralWidget = new QWidget(window);
    centralWidget->setObjectName(QString::fromLatin1("centralWidget"));
    verticalLayout_11 = layoutOn<QVBoxLayout>(centralWidget, 6, "verticalLayout_11");
    horizontalLayout_3 = nestedLayout<QHBoxLayout>(6, "horizontalLayout_3");

    // Column 0: port, start button, live status, time left.
    verticalLayout_9 = nestedLayout<QVBoxLayout>(6, "verticalLayout_9");
    groupBox_COMPort = newGroupBox(centralWidget, "groupBox_COMPort", boldFont);
    verticalLayout_10 = layoutOn<QVBoxLayout>(groupBox_COMPort, 6, "verticalLayout_10");
    comPortName = new QComboBox(groupBox_COMPort);
    comPortName->setObjectName(QString::fromLatin1("comPortName"));
    verticalLayout_10->addWidget(comPortName);
    verticalLayout_9->addWidget(groupBox_COMPort);

    buttonStartScan =
        newPushButton(centralWidget, "buttonStartScan", boldFont, ":/player_play.png", 32);
    verticalLayout_9->addWidget(buttonStartScan);

    label = newLabel(centralWidget, "label", boldFont, verticalLayout_9);
    now_speed = newLabel(centralWidget, "now_speed", verticalLayout_9);
    now_databits = newLabel(centralWidget, "now_databits", verticalLayout_9);
    now_parity = newLabel(centralWidget, "now_parity", verticalLayout_9);
    now_stopbits = newLabel(centralWidget, "now_stopbits", verticalLayout_9);
    now_address = newLabel(centralWidget, "now_address", verticalLayout_9);

    verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout_9->addItem(verticalSpacer);

    groupBox_TimeLeft = new QGroupBox(centralWidget);
    groupBox_TimeLeft->setObjectName(QString::fromLatin1("groupBox_TimeLeft"));
    groupBox_TimeLeft->setMinimumSize(QSize(0, 30));
    groupBox_TimeLeft->setFont(boldFont);
    verticalLayout_12 = layoutOn<QVBoxLayout>(groupBox_TimeLeft, 6, "verticalLayout_12");
    verticalLayout_12->setContentsMargins(7, 7, 7, 7);
    label_TimeLeft = new QLabel(groupBox_TimeLeft);
    label_TimeLeft->setObjectName(QString::fromLatin1("label_TimeLeft"));
    label_TimeLeft->setFont(boldFont);
    label_TimeLeft->setAlignment(Qt::AlignCenter);
    verticalLayout_12->addWidget(label_TimeLeft);
    verticalLayout_9->addWidget(groupBox_TimeLeft);

    horizontalLayout_3->addLayout(verticalLayout_9);

    // Column 1: the candidate speeds, slowest first.
    groupBox_speed = newGroupBox(centralWidget, "groupBox_speed", boldFont);
    verticalLayout = tightLayoutOn<QVBoxLayout>(groupBox_speed, 4, "verticalLayout");
    speed300 = newCheckBox(groupBox_speed, "speed300", normalFont, false, verticalLayout);
    speed600 = newCheckBox(groupBox_speed, "speed600", normalFont, false, verticalLayout);
    speed1200 = newCheckBox(groupBox_speed, "speed1200", normalFont, false, verticalLayout);
    speed2400 = newCheckBox(groupBox_speed, "speed2400", normalFont, false, verticalLayout);
    speed4800 = newCheckBox(groupBox_speed, "speed4800", normalFont, false, verticalLayout);
    speed7200 = newCheckBox(groupBox_speed, "speed7200", normalFont, false, verticalLayout);
    speed9600 = newCheckBox(groupBox_speed, "speed9600", normalFont, true, verticalLayout);
    speed14400 = newCheckBox(groupBox_speed, "speed14400", normalFont, false, verticalLayout);
    speed19200 = newCheckBox(groupBox_speed, "speed19200", normalFont, false, verticalLayout);
    speed38400 = newCheckBox(groupBox_speed, "speed38400", normalFont, false, verticalLayout);
    speed56000 = newCheckBox(groupBox_speed, "speed56000", normalFont, false, verticalLayout);
    speed57600 = newCheckBox(groupBox_speed, "speed57600", normalFont, false, verticalLayout);
    speed115200 = newCheckBox(groupBox_speed, "speed115200", normalFont, false, verticalLayout);
    speed128000 = newCheckBox(groupBox_speed, "speed128000", normalFont, false, verticalLayout);
    speed256000 = newCheckBox(groupBox_speed, "speed256000", normalFont, false, verticalLayout);
    horizontalLayout_3->addWidget(groupBox_speed);

    // Column 2: the other line settings, the address range and the read request.
    verticalLayout_7 = nestedLayout<QVBoxLayout>(6, "verticalLayout_7");

    groupBox_databits = newGroupBox(centralWidget, "groupBox_databits", boldFont);
    verticalLayout_6 = tightLayoutOn<QVBoxLayout>(groupBox_databits, 3, "verticalLayout_6");
    databits7 = newCheckBox(groupBox_databits, "databits7", normalFont, false, verticalLayout_6);
    databits8 = newCheckBox(groupBox_databits, "databits8", normalFont, true, verticalLayout_6);
    verticalLayout_7->addWidget(groupBox_databits);

    groupBox_parity = newGroupBox(centralWidget, "groupBox_parity", boldFont);
    verticalLayout_5 = tightLayoutOn<QVBoxLayout>(groupBox_parity, 3, "verticalLayout_5");
    paritynone = newCheckBox(groupBox_parity, "paritynone", normalFont, true, verticalLayout_5);
    parityodd = newCheckBox(groupBox_parity, "parityodd", normalFont, false, verticalLayout_5);
    parityeven = newCheckBox(groupBox_parity, "parityeven", normalFont, false, verticalLayout_5);
    verticalLayout_7->addWidget(groupBox_parity);

    groupBox_stopbits = newGroupBox(centralWidget, "groupBox_stopbits", boldFont);
    verticalLayout_4 = tightLayoutOn<QVBoxLayout>(groupBox_stopbits, 3, "verticalLayout_4");
    stopbits1 = newCheckBox(groupBox_stopbits, "stopbits1", normalFont, true, verticalLayout_4);
    stopbits2 = newCheckBox(groupBox_stopbits, "stopbits2", normalFont, false, verticalLayout_4);
    verticalLayout_7->addWidget(groupBox_stopbits);

    groupBox_address = newGroupBox(centralWidget, "groupBox_address", boldFont);
    horizontalLayout = tightLayoutOn<QHBoxLayout>(groupBox_address, 3, "horizontalLayout");
    verticalLayout_2 = nestedLayout<QVBoxLayout>(6, "verticalLayout_2");
    label_addr_from = newLabel(groupBox_address, "label_addr_from", normalFont, verticalLayout_2);
    label_addr_to = newLabel(groupBox_address, "label_addr_to", normalFont, verticalLayout_2);
    horizontalLayout->addLayout(verticalLayout_2);
    verticalLayout_3 = nestedLayout<QVBoxLayout>(3, "verticalLayout_3");
    address_from = newSpinBox(groupBox_address, "address_from", normalFont, 1, 255);
    verticalLayout_3->addWidget(address_from);
    address_to = newSpinBox(groupBox_address, "address_to", normalFont, 1, 255);
    address_to->setValue(10);
    verticalLayout_3->addWidget(address_to);
    horizontalLayout->addLayout(verticalLayout_3);
    verticalLayout_7->addWidget(groupBox_address);

    groupBox_query = newGroupBox(centralWidget, "groupBox_query", boldFont);
    verticalLayout_13 = tightLayoutOn<QVBoxLayout>(groupBox_query, 4, "verticalLayout_13");
    query_readfunc = new QComboBox(groupBox_query);
    query_readfunc->setObjectName(QString::fromLatin1("query_readfunc"));
    query_readfunc->setFont(boldFont);
    verticalLayout_13->addWidget(query_readfunc);
    horizontalLayout_5 = nestedLayout<QHBoxLayout>(6, "horizontalLayout_5");
    label_mbaddr = newLabel(groupBox_query, "label_mbaddr", normalFont, horizontalLayout_5);
    query_mbaddress = newSpinBox(groupBox_query, "query_mbaddress", normalFont, 1, 65535);
    query_mbaddress->setSingleStep(1);
    query_mbaddress->setValue(1);
    horizontalLayout_5->addWidget(query_mbaddress);
    label_mblength = newLabel(groupBox_query, "label_mblength", normalFont, horizontalLayout_5);
    query_mblength = newSpinBox(groupBox_query, "query_mblength", normalFont, 1, 255);
    query_mblength->setSingleStep(1);
    query_mblength->setValue(2);
    horizontalLayout_5->addWidget(query_mblength);
    verticalLayout_13->addLayout(horizontalLayout_5);
    label_query_registers = newLabel(groupBox_query, "label_query_registers", verticalLayout_13);
    verticalLayout_13->setStretch(0, 20);
    verticalLayout_7->addWidget(groupBox_query);

    groupBox_ResponseTimeout = newGroupBox(centralWidget, "groupBox_ResponseTimeout", boldFont);
    horizontalLayout_4 =
        tightLayoutOn<QHBoxLayout>(groupBox_ResponseTimeout, 4, "horizontalLayout_4");
    spinBox_ResponseTimeout =
        newSpinBox(groupBox_ResponseTimeout, "spinBox_ResponseTimeout", normalFont, 500, 10000);
    spinBox_ResponseTimeout->setSingleStep(100);
    spinBox_ResponseTimeout->setValue(1000);
    horizontalLayout_4->addWidget(spinBox_ResponseTimeout);
    label_3 = newLabel(groupBox_ResponseTimeout, "label_3", horizontalLayout_4);
    horizontalLayout_4->setStretch(0, 80);
    horizontalLayout_4->setStretch(1, 20);
    verticalLayout_7->addWidget(groupBox_ResponseTimeout);

    horizontalLayout_3->addLayout(verticalLayout_7);

    // Column 3: the results.
    verticalLayout_8 = nestedLayout<QVBoxLayout>(6, "verticalLayout_8");
    label_9 = new QLabel(centralWidget);
    label_9->setObjectName(QString::fromLatin1("label_9"));
    label_9->setFont(boldFont);
    label_9->setTextFormat(Qt::AutoText);
    label_9->setWordWrap(true);
    verticalLayout_8->addWidget(label_9);
    label_2 = newLabel(centralWidget, "label_2", verticalLayout_8);
    listWidget = new QListWidget(centralWidget);
    listWidget->setObjectName(QString::fromLatin1("listWidget"));
    listWidget->setFont(boldFont);
    verticalLayout_8->addWidget(listWidget);
    button_Clean = new QPushButton(centralWidget);
    button_Clean->setObjectName(QString::fromLatin1("button_Clean"));
    button_Clean->setFont(boldFont);
    button_Clean->setIcon(iconFromFile(":/clear_24.png"));
    button_Clean->setIconSize(QSize(24, 24));
    verticalLayout_8->addWidget(button_Clean);
    horizontalLayout_3->addLayout(verticalLayout_8);

    horizontalLayout_3->setStretch(0, 15);
    horizontalLayout_3->setStretch(1, 15);
    horizontalLayout_3->setStretch(2, 20);
    horizontalLayout_3->setStretch(3, 30);
    verticalLayout_11->addLayout(horizontalLayout_3);

    // Bottom bar.
    horizontalLayout_2 = nestedLayout<QHBoxLayout>(6, "horizontalLayout_2");
    progressBar = new QProgressBar(centralWidget);
    progressBar->setObjectName(QString::fromLatin1("progressBar"));
    progressBar->setValue(0);
    horizontalLayout_2->addWidget(progressBar);

    QSizePolicy sizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    sizePolicy.setHorizontalStretch(0);
    sizePolicy.setVerticalStretch(0);
    buttonAbout = new QPushButton(centralWidget);
    buttonAbout->setObjectName(QString::fromLatin1("buttonAbout"));
    sizePolicy.setHeightForWidth(buttonAbout->sizePolicy().hasHeightForWidth());
    buttonAbout->setSizePolicy(sizePolicy);
    buttonAbout->setMinimumSize(QSize(0, 50));
    buttonAbout->setFont(boldFont);
    buttonAbout->setIcon(iconFromFile(":/information_32.png"));
    buttonAbout->setIconSize(QSize(32, 32));
    horizontalLayout_2->addWidget(buttonAbout);

    buttonExit = new QPushButton(centralWidget);
    buttonExit->setObjectName(QString::fromLatin1("buttonExit"));
    sizePolicy.setHeightForWidth(buttonExit->sizePolicy().hasHeightForWidth());
    buttonExit->setSizePolicy(sizePolicy);
    buttonExit->setMinimumSize(QSize(0, 50));
    buttonExit->setFont(boldFont);
    buttonExit->setIcon(iconFromFile(":/exit_128.png"));
    buttonExit->setIconSize(QSize(32, 32));
    horizontalLayout_2->addWidget(buttonExit);

    horizontalLayout_2->setStretch(0, 50);
    horizontalLayout_2->setStretch(1, 15);
    horizontalLayout_2->setStretch(2, 15);
    verticalLayout_11->addLayout(horizontalLayout_2);

    window->setCentralWidget(centralWidget);

    retranslateUi(window);

    comPortName->setCurrentIndex(-1);
    // The read-function list has its items only once the texts are in.
    query_readfunc->setCurrentIndex(2);

    QMetaObject::connectSlotsByName(window);
}

void MainWindowForm::retranslateUi(QMainWindow *window)
{
    window->setWindowTitle(QCoreApplication::translate("MainWindow", "Varnel 2.1"));
    groupBox_COMPort->setTitle(QCoreApplication::translate("MainWindow", "COM port"));
    comPortName->setCurrentText(QString());
    buttonStartScan->setText(QCoreApplication::translate("MainWindow", " Start Scan"));
    label->setText(QCoreApplication::translate("MainWindow", "Scanning:"));
    now_speed->setText(QCoreApplication::translate("MainWindow", "Speed : "));
    now_databits->setText(QCoreApplication::translate("MainWindow", "DataBits :"));
    now_parity->setText(QCoreApplication::translate("MainWindow", "Parity : "));
    now_stopbits->setText(QCoreApplication::translate("MainWindow", "StopBits :"));
    now_address->setText(QCoreApplication::translate("MainWindow", "Address :"));
    groupBox_TimeLeft->setTitle(QCoreApplication::translate("MainWindow", "Time Left"));
    label_TimeLeft->setText(QCoreApplication::translate("MainWindow", "00:00:00"));
    groupBox_speed->setTitle(QCoreApplication::translate("MainWindow", "Speed"));
    speed300->setText(QCoreApplication::translate("MainWindow", "300"));
    speed600->setText(QCoreApplication::translate("MainWindow", "600"));
    speed1200->setText(QCoreApplication::translate("MainWindow", "1200"));
    speed2400->setText(QCoreApplication::translate("MainWindow", "2400"));
    speed4800->setText(QCoreApplication::translate("MainWindow", "4800"));
    speed7200->setText(QCoreApplication::translate("MainWindow", "7200"));
    speed9600->setText(QCoreApplication::translate("MainWindow", "9600"));
    speed14400->setText(QCoreApplication::translate("MainWindow", "14400"));
    speed19200->setText(QCoreApplication::translate("MainWindow", "19200"));
    speed38400->setText(QCoreApplication::translate("MainWindow", "38400"));
    speed56000->setText(QCoreApplication::translate("MainWindow", "56000"));
    speed57600->setText(QCoreApplication::translate("MainWindow", "57600"));
    speed115200->setText(QCoreApplication::translate("MainWindow", "115200"));
    speed128000->setText(QCoreApplication::translate("MainWindow", "128000"));
    speed256000->setText(QCoreApplication::translate("MainWindow", "256000"));
    groupBox_databits->setTitle(QCoreApplication::translate("MainWindow", "DataBits"));
    databits7->setText(QCoreApplication::translate("MainWindow", "7"));
    databits8->setText(QCoreApplication::translate("MainWindow", "8"));
    groupBox_parity->setTitle(QCoreApplication::translate("MainWindow", "Parity"));
    paritynone->setText(QCoreApplication::translate("MainWindow", "None"));
    parityodd->setText(QCoreApplication::translate("MainWindow", "Odd"));
    parityeven->setText(QCoreApplication::translate("MainWindow", "Even"));
    groupBox_stopbits->setTitle(QCoreApplication::translate("MainWindow", "StopBits"));
    stopbits1->setText(QCoreApplication::translate("MainWindow", "1"));
    stopbits2->setText(QCoreApplication::translate("MainWindow", "2"));
    groupBox_address->setTitle(QCoreApplication::translate("MainWindow", "Modbus Address"));
    label_addr_from->setText(QCoreApplication::translate("MainWindow", "from"));
    label_addr_to->setText(QCoreApplication::translate("MainWindow", "to"));
    groupBox_query->setTitle(QCoreApplication::translate("MainWindow", "Query"));
    query_readfunc->clear();
    query_readfunc->insertItems(
        0, QStringList() << QCoreApplication::translate("MainWindow", "01 COIL STATUS")
                         << QCoreApplication::translate("MainWindow", "02 INPUT STATUS")
                         << QCoreApplication::translate("MainWindow", "03 HOLDING REGISTER")
                         << QCoreApplication::translate("MainWindow", "04 INPUT REGISTER"));
    label_mbaddr->setText(QCoreApplication::translate("MainWindow", "Addr"));
    query_mbaddress->setSuffix(QString());
    label_mblength->setText(QCoreApplication::translate("MainWindow", "Len"));
    query_mblength->setSuffix(QString());
    label_query_registers->setText(QCoreApplication::translate("MainWindow", "Read : "));
    groupBox_ResponseTimeout->setTitle(
        QCoreApplication::translate("MainWindow", "Response Timeout"));
    spinBox_ResponseTimeout->setSuffix(QString());
    label_3->setText(QCoreApplication::translate("MainWindow", "msec"));
    label_9->setText(QCoreApplication::translate("MainWindow", "Scan Results : "));
    label_2->setText(
        QCoreApplication::translate("MainWindow", "PORT: Address (COM port settings)"));
    button_Clean->setText(QCoreApplication::translate("MainWindow", "Clear Results"));
    buttonAbout->setText(QCoreApplication::translate("MainWindow", "  About"));
    buttonExit->setText(QCoreApplication::translate("MainWindow", "  Exit"));
}
