#pragma once

#include "scanoptions.h"

#include <QString>
#include <QStringList>

// What the RS-485 direction options do to the run, as the option table calls them.
bool applyRs485(const QString &option, const QString &value, ScanOptions *options, QString *error);
bool applyRs485Rts(const QString &option, const QString &value, ScanOptions *options,
                   QString *error);
bool applyRs485Before(const QString &option, const QString &value, ScanOptions *options,
                      QString *error);
bool applyRs485After(const QString &option, const QString &value, ScanOptions *options,
                     QString *error);

// What is wrong with the direction options given together (given: every option named, in
// order), for the ports of options, on this system; empty when nothing is.
QString directionUsageError(const QStringList &given, const ScanOptions &options);
