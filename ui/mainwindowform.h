#pragma once

class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QMainWindow;
class QProgressBar;
class QPushButton;
class QSpacerItem;
class QSpinBox;
class QVBoxLayout;
class QWidget;

// The main window's widget tree. Every widget's object name is its member name, so the window
// and the tests can reach each one by either. Holds pointers only: the widgets belong to the
// window they are built into.
class MainWindowForm
{
public:
    QWidget *centralWidget;
    QVBoxLayout *verticalLayout_11;
    QHBoxLayout *horizontalLayout_3;
    QVBoxLayout *verticalLayout_9;
    QGroupBox *groupBox_COMPort;
    QVBoxLayout *verticalLayout_10;
    QComboBox *comPortName;
    QPushButton *buttonStartScan;
    QLabel *label;
    QLabel *now_speed;
    QLabel *now_databits;
    QLabel *now_parity;
    QLabel *now_stopbits;
    QLabel *now_address;
    QSpacerItem *verticalSpacer;
    QGroupBox *groupBox_TimeLeft;
    QVBoxLayout *verticalLayout_12;
    QLabel *label_TimeLeft;
    QGroupBox *groupBox_speed;
    QVBoxLayout *verticalLayout;
    QCheckBox *speed300;
    QCheckBox *speed600;
    QCheckBox *speed1200;
    QCheckBox *speed2400;
    QCheckBox *speed4800;
    QCheckBox *speed7200;
    QCheckBox *speed9600;
    QCheckBox *speed14400;
    QCheckBox *speed19200;
    QCheckBox *speed38400;
    QCheckBox *speed56000;
    QCheckBox *speed57600;
    QCheckBox *speed115200;
    QCheckBox *speed128000;
    QCheckBox *speed256000;
    QVBoxLayout *verticalLayout_7;
    QGroupBox *groupBox_databits;
    QVBoxLayout *verticalLayout_6;
    QCheckBox *databits7;
    QCheckBox *databits8;
    QGroupBox *groupBox_parity;
    QVBoxLayout *verticalLayout_5;
    QCheckBox *paritynone;
    QCheckBox *parityodd;
    QCheckBox *parityeven;
    QGroupBox *groupBox_stopbits;
    QVBoxLayout *verticalLayout_4;
    QCheckBox *stopbits1;
    QCheckBox *stopbits2;
    QGroupBox *groupBox_address;
    QHBoxLayout *horizontalLayout;
    QVBoxLayout *verticalLayout_2;
    QLabel *label_addr_from;
    QLabel *label_addr_to;
    QVBoxLayout *verticalLayout_3;
    QSpinBox *address_from;
    QSpinBox *address_to;
    QGroupBox *groupBox_query;
    QVBoxLayout *verticalLayout_13;
    QComboBox *query_readfunc;
    QHBoxLayout *horizontalLayout_5;
    QLabel *label_mbaddr;
    QSpinBox *query_mbaddress;
    QLabel *label_mblength;
    QSpinBox *query_mblength;
    QLabel *label_query_registers;
    QGroupBox *groupBox_ResponseTimeout;
    QHBoxLayout *horizontalLayout_4;
    QSpinBox *spinBox_ResponseTimeout;
    QLabel *label_3;
    QVBoxLayout *verticalLayout_8;
    QLabel *label_9;
    QLabel *label_2;
    QListWidget *listWidget;
    QPushButton *button_Clean;
    QHBoxLayout *horizontalLayout_2;
    QProgressBar *progressBar;
    QPushButton *buttonAbout;
    QPushButton *buttonExit;

    // Builds the whole tree into window and applies the texts. Once per form.
    void setupUi(QMainWindow *window);
    // (Re)applies the title and every text; the read-function list is refilled.
    void retranslateUi(QMainWindow *window);
};
