/*
 * Once the device is open, && stops at the first failing step and closeDevice() follows.
 */
#include "lineopening.h"

bool openLine(LineOpening &steps, const QByteArray &devicePath)
{
    if (!steps.openDevice(devicePath))
        return false;
    if (steps.holdExclusively() && steps.makeRaw() && steps.discardQueuedOutput() &&
        steps.keepSettings())
        return true;
    steps.closeDevice();
    return false;
}
