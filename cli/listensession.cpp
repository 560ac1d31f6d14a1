#include "listensession.h"

#include "interruptwatcher.h"
#include "porterrors.h"
#include "portlisten.h"

#include <algorithm>

ListenSession::ListenSession(const ScanOptions &listenOptions, int progressFd, QObject *parent)
    : QObject(parent), options(listenOptions),
      console(progressFd, [this] { return progressLines(); })
{
    for (const QString &port : options.ports) {
        auto *listen = new PortListen(port, options.plan.speeds, options.listenSeconds, this);
        connect(listen, &PortListen::progressChanged, &console, &Console::progressChanged);
        connect(listen, &PortListen::ended, this, [this, listen] { onEnded(listen); });
        listens.push_back(listen);
    }
    tick.setInterval(1000);
    connect(&tick, &QTimer::timeout, &console, &Console::progressChanged);
}

void ListenSession::start()
{
    if (options.format == OutputFormat::Csv)
        console.output(listenCsvHeader());
    console.startProgress();
    tick.start();
    startShieldedFromStopRequests([this] {
        for (PortListen *listen : listens)
            listen->start();
    });
    running = static_cast<int>(listens.size());
}

void ListenSession::interrupt()
{
    if (interrupted)
        return;
    interrupted = true;
    for (PortListen *listen : listens)
        listen->requestStop();
}

int ListenSession::exitStatus() const
{
    if (interrupted)
        return 130;
    for (const PortListen *listen : listens) {
        if (!endedWell(listen->end()))
            return 1;
    }
    return 0;
}

void ListenSession::onEnded(const PortListen *listen)
{
    const ScanEnd &end = listen->end();
    reportEnd(console, listen->port(), end, listen->passCount());
    // A port that did not open heard nothing to report; a lost one reports what it heard.
    if (end.state != ScanEnd::State::NotOpened) {
        const PortHeard report{listen->port(), options.plan.speeds, listen->verdict()};
        switch (options.format) {
        case OutputFormat::Text:
            for (const QString &line : listenText(report))
                console.output(line);
            break;
        case OutputFormat::Csv:
            for (const QString &row : listenCsvRows(report))
                console.output(row);
            break;
        case OutputFormat::Json:
            heard.push_back(report);
            break;
        }
    }
    console.progressChanged();
    if (--running > 0)
        return;
    tick.stop();
    console.endProgress();
    if (options.format == OutputFormat::Json)
        console.output(listenJson(heard));
    emit finished();
}

QStringList ListenSession::progressLines() const
{
    int width = 0;
    for (const PortListen *listen : listens)
        width = std::max(width, listen->port().size());
    QStringList lines;
    for (const PortListen *listen : listens)
        lines << listen->progressLine(width);
    return lines;
}
