#pragma once

#include <QString>

// The text of --help: the prose of scanhelp.txt with each option of the table listed in its
// section.
QString helpText();
