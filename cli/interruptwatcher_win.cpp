#include "interruptwatcher.h"

#include <QMetaObject>

#include <windows.h>

namespace {

InterruptWatcher *watcher = nullptr;
bool requested = false;

// Runs on a thread of the system's own; the request is queued to the watcher's thread.
BOOL WINAPI onConsoleEvent(DWORD)
{
    if (!watcher || requested)
        return FALSE; // asked twice: the system ends the process
    requested = true;
    QMetaObject::invokeMethod(watcher, &InterruptWatcher::interrupted, Qt::QueuedConnection);
    return TRUE;
}

} // namespace

InterruptWatcher::InterruptWatcher(QObject *parent) : QObject(parent)
{
    watcher = this;
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

InterruptWatcher::~InterruptWatcher()
{
    SetConsoleCtrlHandler(onConsoleEvent, FALSE);
    watcher = nullptr;
}

// Console events come on a thread of their own, never to a worker.
void startShieldedFromStopRequests(const std::function<void()> &start)
{
    start();
}
