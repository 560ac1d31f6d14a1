#include "standardfiles.h"

#include <cerrno>

// A Windows program started without its standard files has them as invalid handles, which take
// no other file's place.
void openMissingStandardFiles() {}

bool readerGone(int errorNumber)
{
    return errorNumber == EPIPE;
}
