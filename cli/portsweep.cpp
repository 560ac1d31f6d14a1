#include "portsweep.h"

#include "scan/line/scanplan.h"

#include <QMetaMethod>

PortSweep::PortSweep(const TcpSweepPlan &plan, QObject *parent)
    : QObject(parent), name(plan.server.text)
{
    worker.setPlan(plan);
    state.transport = PortProgress::Transport::ModbusTcp;
    state.secondsLeft = probeSeconds(plan.probeCount(), plan.responseTimeout);

    // The worker emits on its own thread; these connections queue its reports to this object's
    // thread, in the order emitted, finished last.
    connect(&worker, &TcpSweep::unitAsked, this, &PortSweep::onUnitAsked);
    connect(&worker, &TcpSweep::deviceFound, this, &PortSweep::deviceFound);
    connect(&worker, &TcpSweep::deviceIdentified, this, &PortSweep::deviceIdentified);
    connect(&worker, &TcpSweep::deviceMapped, this, &PortSweep::deviceMapped);
    connect(&worker, &QThread::finished, this, &PortSweep::onFinished);
}

QString PortSweep::port() const
{
    return name;
}

void PortSweep::start()
{
    // Every exchange is put in words only for a listener, so connect only when one is.
    if (isSignalConnected(QMetaMethod::fromSignal(&PortSweep::exchangeJudged)))
        connect(&worker, &TcpSweep::exchangeJudged, this, &PortSweep::exchangeJudged,
                Qt::UniqueConnection);
    worker.startSweep();
}

void PortSweep::requestStop()
{
    worker.requestStop();
}

const PortProgress &PortSweep::progress() const
{
    return state;
}

const ScanEnd &PortSweep::end() const
{
    return worker.lastScanEnd();
}

const UnitTally &PortSweep::tally() const
{
    return worker.lastTally();
}

void PortSweep::onUnitAsked(const SweepProgress &progress)
{
    takeOver(progress);
    state.phase = PortProgress::Phase::Scanning;
    state.percent = progress.asked * 100 / progress.total;
    state.secondsLeft = probeSeconds(progress.total - progress.asked, progress.responseTimeout);
    state.address = progress.unit;
    state.found = progress.devices;
    emit progressChanged();
}

void PortSweep::onFinished()
{
    // finished is queued behind run's return; waiting makes sure the worker's last writes, how
    // the sweep ended among them, are done.
    worker.wait();
    state.phase = PortProgress::Phase::Ended;
    state.end = worker.lastScanEnd().state;
    // A server that ignores the unit id is one device, however many units answered.
    if (worker.lastTally().serverIgnoresUnitId())
        state.found = 1;
    emit ended();
}
