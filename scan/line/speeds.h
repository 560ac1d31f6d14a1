#pragma once

#include <vector>

// The baud rates a scan can try, slowest first: the window offers a box for each, and the command
// line takes exactly these.
const std::vector<int> &availableSpeeds();
