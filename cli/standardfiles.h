#pragma once

// The program's standard files: stdin, stdout and stderr.

// Before anything else opens a file (Qt makes descriptors of its own as it starts): /dev/null on
// any of the three the program was started without, so that no other file takes its number and
// receives the results or the messages.
void openMissingStandardFiles();

// Whether a failed write to stdout, with this errno, lost nothing: its reader went away (a pipe
// closed while SIGPIPE is ignored, a terminal that hung up), so there is no one to tell.
bool readerGone(int errorNumber);
