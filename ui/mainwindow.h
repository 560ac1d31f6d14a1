#pragma once

#include "serial/linedirection.h"
#include "serial/linename.h"

#include <QMainWindow>
#include <QPersistentModelIndex>
#include <QString>
#include <QStringList>

#include <chrono>
#include <vector>

class MainWindowForm;
class QAction;
class QPoint;
struct ExchangeRecord;
struct FoundDevice;
struct SweepProgress;

// The program's window: the scan settings, start and stop, live progress and the results. The
// scan itself runs on the global worker; this class only fills its plan and shows its reports.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Hours, minutes and seconds, two digits each at least: 3661 gives "01:01:01".
    QString FormatSeconds(unsigned int seconds) const;

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    // The scan form (scanform.cpp).
    void StartScan();
    void CalcReadRegisters();
    // What the workers report (scanreports.cpp).
    void comport_error_open(QString comPort);
    void pollthread_finished();
    void progress_update(int devicesleft, int responsetimeout, int progress, int speed,
                         int databits, int parity, int stopbits, int address);
    void found_device(QString comPort, int speed, int databits, int parity, int stopbits,
                      int address);
    void comport_error_lost(QString comPort);
    void sweep_connect_failed(const QString &reason);
    void sweep_connection_lost(const QString &reason);
    void sweep_unit_asked(const SweepProgress &progress);
    void sweep_device_found(const FoundDevice &device);
    void sweep_finished();
    // What is done with the results (resultactions.cpp).
    void CleanResultsList();
    void CopyResults();
    void CopyAllResults();
    void result_list_changed();
    void ShowResultMenu(const QPoint &position);
    void IdentifyDevice();
    void MapDevice();
    // The files of the results and of the last scan's probes (resultfiles.cpp).
    void SaveResults();
    void SaveTrace();
    void probe_judged(const ExchangeRecord &record);
    // The port box's menu (portactions.cpp).
    void ShowPortMenu(const QPoint &position);
    void ListenToPort();
    void ChooseLineSettings();
    // The window itself (mainwindow.cpp).
    void About();

private:
    // The scan form (scanform.cpp).
    // The units of the Modbus TCP server the port box names, with the form's address range and
    // query.
    void StartSweep(const LineName &server);
    void ShowIdle();
    // The form's address range, or a warning and false when it ends before it starts.
    bool AddressesFromForm(std::vector<int> *addresses);
    // A Modbus TCP server has no line settings: their groups are greyed while its name is in the
    // port box, so the form shows no settings that do not apply.
    void ShowSettingsForPort(const QString &name);
    void SetControlsLocked(bool locked);
    // The port box's drop-down is as wide as its longest name.
    void FitPortListWidth();
    // What the workers report (scanreports.cpp).
    // After a scan: a note line under the results with what it came to (devices found, probes
    // sent, time taken, where Stop stopped it), and one for each setting at which one device
    // answered every address and each device found at both stop-bit settings; a box when the line
    // refused the settings of every combination, a note line too when it refused some.
    void ReportScanEnd();
    // What is done with the results (resultactions.cpp).
    void SetCopyActionTexts();
    // The port box's menu (portactions.cpp).
    // The scan about to start listens first when "Listen before Scanning" is checked, unless
    // the user chose to scan despite what was heard, and switches its line's direction as the
    // line settings say.
    void PlanLineHandling();
    // After a scan: the question whether to scan a line the guard heard traffic on, or a note
    // that another master seems to poll it.
    void ReportOtherMaster();
    // The files of the results and of the last scan's probes (resultfiles.cpp).
    // A scan or sweep of port begins: its probes are kept from now on, the last one's dropped.
    void BeginTrace(const QString &port);

    MainWindowForm *ui;
    QAction *copyAction;
    QAction *copyAllAction;
    // Carry the device of the line the menu was opened on.
    QAction *identifyAction;
    QAction *mapAction;
    QAction *saveResultsAction;
    QAction *saveTraceAction;
    QAction *listenAction;
    // Checked: a scan listens to the line first and asks before it sends onto a live one. Off
    // at every start.
    QAction *listenFirstAction;
    QAction *lineSettingsAction;
    // How the scans, Identify, Map and Listen switch an RS-485 line's direction: as the line
    // settings dialog last said, while the window is open.
    LineDirection lineDirection;
    // Checked: a scan also probes every combination of the form in Modbus ASCII, after each
    // setting's RTU probes. Off at every start.
    QAction *asciiAction;
    // The line the menu was opened on, for what its dialogs read of the device.
    QPersistentModelIndex menuLine;
    // The port of the scan running or last run.
    LineName scannedLine;
    // The request of the scan running or last run, as a PDU: each device it finds answered it.
    QByteArray scannedProbe;
    // Every probe of the scan or sweep running or last run, as varnel-scan --trace writes them,
    // timed from its start.
    QStringList scanTrace;
    QString tracedPort;
    std::chrono::steady_clock::time_point traceStart;
    // The user chose to scan a line the guard heard traffic on: its next scan does not listen.
    bool scanDespiteTraffic = false;
    // A probe of the scan running or last run got frames back that it did not ask for.
    bool otherMasterHeard = false;
};
