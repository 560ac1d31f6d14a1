#include "scanend.h"

QString scanEndWord(ScanEnd::State state)
{
    switch (state) {
    case ScanEnd::State::Done:
        return QStringLiteral("done");
    case ScanEnd::State::Stopped:
        return QStringLiteral("stopped");
    case ScanEnd::State::Lost:
        return QStringLiteral("lost");
    case ScanEnd::State::NotOpened:
        return QStringLiteral("not opened");
    }
    return QString();
}
