/*
 * Declares one function for each option that changes the run, all with the same parameters and
 * result, so that the option table can hold them as ApplyOption pointers. Each writes into the
 * ScanOptions it is given, and some also read what others have set there, so the caller decides
 * the order.
 */
#pragma once

#include "scanoptions.h"

#include <QString>

// What each option's value does to the run, as the option table calls it: the value's text read
// and checked, then set; false with *error naming the option when it is not valid. A flag's
// value is empty.

bool applySpeeds(const QString &option, const QString &value, ScanOptions *options, QString *error);
bool applyDataBits(const QString &option, const QString &value, ScanOptions *options,
                   QString *error);
bool applyParity(const QString &option, const QString &value, ScanOptions *options, QString *error);
bool applyStopBits(const QString &option, const QString &value, ScanOptions *options,
                   QString *error);
// Needs the ports in options filled in first, as they decide whether the lowest address is 0 or 1.
bool applyAddresses(const QString &option, const QString &value, ScanOptions *options,
                    QString *error);
bool applyFunction(const QString &option, const QString &value, ScanOptions *options,
                   QString *error);
bool applyRegister(const QString &option, const QString &value, ScanOptions *options,
                   QString *error);
// Needs the read function set first, as the largest count depends on it.
bool applyCount(const QString &option, const QString &value, ScanOptions *options, QString *error);
// The shortest --timeout taken.
constexpr int LeastTimeoutMs = 1;
bool applyTimeout(const QString &option, const QString &value, ScanOptions *options,
                  QString *error);
bool applyListen(const QString &option, const QString &value, ScanOptions *options, QString *error);
// Takes seconds with up to three decimals and stores milliseconds: "1.5" becomes 1500.
bool applyGuard(const QString &option, const QString &value, ScanOptions *options, QString *error);
bool applyMap(const QString &option, const QString &value, ScanOptions *options, QString *error);
bool applyMapRange(const QString &option, const QString &value, ScanOptions *options,
                   QString *error);
bool applyValues(const QString &option, const QString &value, ScanOptions *options, QString *error);
// On failure the word order is left unset, even if an earlier option had set it.
bool applyWordOrder(const QString &option, const QString &value, ScanOptions *options,
                    QString *error);
bool applyFormat(const QString &option, const QString &value, ScanOptions *options, QString *error);
// Sets the framings and the rule about 8 data bits together, so the last one given decides both.
bool applyFraming(const QString &option, const QString &value, ScanOptions *options,
                  QString *error);
bool applyTrace(const QString &option, const QString &value, ScanOptions *options, QString *error);
bool applyWholeWait(const QString &option, const QString &value, ScanOptions *options,
                    QString *error);
bool applyForce(const QString &option, const QString &value, ScanOptions *options, QString *error);
bool applyIdentify(const QString &option, const QString &value, ScanOptions *options,
                   QString *error);
bool applyQuiet(const QString &option, const QString &value, ScanOptions *options, QString *error);
bool applyCheck(const QString &option, const QString &value, ScanOptions *options, QString *error);
bool applySetLatency(const QString &option, const QString &value, ScanOptions *options,
                     QString *error);
// Only records the wish, as the other flags do; nothing is sent from here.
bool applyEcho(const QString &option, const QString &value, ScanOptions *options, QString *error);
