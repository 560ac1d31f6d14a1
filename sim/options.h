#pragma once

#include "bus.h"

#include <QString>
#include <QStringList>

#include <map>
#include <utility>
#include <vector>

// What the varnel-sim command line asks for.
struct SimOptions
{
    std::vector<SimDevice> devices;
    int replyDelayMs = DefaultReplyDelayMs;
    // Symbolic links to the lines, the first to the first line and so on.
    QStringList linkPaths;
    // A hub of this many lines joined as one wire, in place of a bus; 0 none.
    int hubEnds = 0;
    bool echo = false;
    bool noise = false;
    bool flood = false;
    // The address whose frames make up the flood; 0 floods with plain bytes.
    int floodAddress = 0;
    std::vector<int> badCrcAddresses;
    // The devices at these addresses answer every address, and at either stop-bit setting.
    std::vector<int> anyAddressDevices;
    std::vector<int> eitherStopBitsDevices;
    // The devices at these addresses speak Modbus ASCII.
    std::vector<int> asciiAddresses;
    // The line goes away when this many requests have been seen, leaving the last one
    // unanswered; -1 never.
    int vanishAfter = -1;
    // From this many requests on, no device answers any more, the line staying; -1 never.
    int silentAfter = -1;
    // Every frame the master sends is written to stderr, so a test can count the requests.
    bool logFrames = false;
    // A master of the bus's own polls the devices this often, for a listener to hear; 0 none.
    int masterIntervalMs = 0;
    // The address the master asks that no device has; 0 the lowest free one.
    int masterAbsentAddress = 0;
    // Every this many polls, the master broadcasts a write in place of a read; 0 never.
    int masterBroadcastEvery = 0;
    // How the devices at these addresses answer identification and server id requests; the
    // others answer in full.
    std::vector<std::pair<int, IdentityMode>> identityModes;
    // Register maps of their own for the devices at these addresses, as the --map options give
    // them; tablesGiven is false where only the way reads are taken was, every table then
    // holding what a device without a map holds.
    struct GivenMap
    {
        SimRegisterMap map;
        bool tablesGiven = false;
    };
    std::map<int, GivenMap> maps;
    // Holding and input registers every device holds, by address, from --value.
    std::map<int, int> setRegisters;
    bool help = false;
    bool version = false;
};

// Reads the arguments after the program name. On bad input gives false with a message in *error
// that names the option.
bool parseOptions(const QStringList &arguments, SimOptions *options, QString *error);

QString helpText();
