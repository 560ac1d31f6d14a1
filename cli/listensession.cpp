#include "listensession.h"

#include "porterrors.h"
#include "portlisten.h"
#include "report/scanendnote.h"

ListenSession::ListenSession(const ScanOptions &listenOptions, int progressFd, QObject *parent)
    : Session(progressFd, parent), options(listenOptions)
{
    for (const LineName &line : options.ports) {
        const QString port = line.text;
        auto *listen = new PortListen(line, options.plan.speeds, options.listenSeconds,
                                      options.plan.direction, this);
        connect(listen, &PortListen::progressChanged, &console, &Console::progressChanged);
        connect(listen, &PortListen::ended, this, [this, listen] { onEnded(listen); });
        addRun({port, [listen] { listen->start(); }, [listen] { listen->requestStop(); },
                [listen]() -> const ScanEnd & { return listen->end(); },
                [listen](int width) { return listen->progressLine(width); }});
    }
    tick.setInterval(1000);
    connect(&tick, &QTimer::timeout, &console, &Console::progressChanged);
}

void ListenSession::begin()
{
    if (options.format == OutputFormat::Csv)
        console.output(listenCsvHeader());
    tick.start();
}

void ListenSession::onEnded(const PortListen *listen)
{
    const ScanEnd &end = listen->end();
    reportEnd(console, listen->line(), end);
    if (end.refused > 0)
        console.note(refusedSettingsNote(listen->port(), end.refused, listen->passCount(),
                                         end.refusedReason));
    // A port that did not open heard nothing to report; a lost one reports what it heard.
    if (end.state != ScanEnd::State::NotOpened) {
        const PortHeard report{listen->port(), options.plan.speeds, listen->verdict(),
                               end.state == ScanEnd::State::Stopped
                                   ? std::optional<int>(listen->lastSpeed())
                                   : std::nullopt};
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
    runEnded();
}

void ListenSession::lastEnded()
{
    tick.stop();
    if (options.format == OutputFormat::Json)
        console.output(listenJson(heard));
}
