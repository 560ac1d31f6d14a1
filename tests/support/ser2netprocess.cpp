#include "ser2netprocess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

#include <unistd.h>

namespace {

// The sockets a process holds, by inode, as its descriptors name them ("socket:[INODE]").
QSet<QString> socketsOf(qint64 pid)
{
    QSet<QString> inodes;
    const QString folder = QStringLiteral("/proc/%1/fd").arg(pid);
    const QRegularExpression socket(QStringLiteral("^socket:\\[(\\d+)\\]$"));
    for (const QString &fd : QDir(folder).entryList(QDir::System | QDir::NoDotAndDotDot)) {
        char target[64];
        const QByteArray link = QFile::encodeName(folder + QLatin1Char('/') + fd);
        const ssize_t length = ::readlink(link.constData(), target, sizeof target - 1);
        if (length <= 0)
            continue;
        const QRegularExpressionMatch match =
            socket.match(QString::fromLatin1(target, static_cast<int>(length)));
        if (match.hasMatch())
            inodes.insert(match.captured(1));
    }
    return inodes;
}

// The TCP port the process listens on over IPv4, 0 while it listens on none. From the kernel's
// table, whose lines read "sl local_address rem_address st ... inode", the local address as
// hex ADDRESS:PORT and state 0A for listening.
int listeningPort(qint64 pid)
{
    const QSet<QString> sockets = socketsOf(pid);
    QFile table(QStringLiteral("/proc/net/tcp"));
    if (sockets.isEmpty() || !table.open(QIODevice::ReadOnly))
        return 0;
    const QStringList lines = QString::fromLatin1(table.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.size() < 10 || fields[3] != QLatin1String("0A") || !sockets.contains(fields[9]))
            continue;
        return fields[1].section(QLatin1Char(':'), 1).toInt(nullptr, 16);
    }
    return 0;
}

} // namespace

Ser2netProcess::Ser2netProcess(bool rfc2217, const QString &line, const QString &connectorSettings)
    : overRfc2217(rfc2217)
{
    QString program = QStandardPaths::findExecutable("ser2net");
    if (program.isEmpty())
        program = QStandardPaths::findExecutable("ser2net", {"/usr/sbin", "/usr/local/sbin"});
    if (program.isEmpty()) {
        failure = "ser2net is not installed (scripts/deps.sh installs it)";
        return;
    }
    if (!start(program, rfc2217, line, connectorSettings))
        kill();
}

Ser2netProcess::~Ser2netProcess()
{
    kill();
}

QString Ser2netProcess::name(const QString &declaredLine) const
{
    if (overRfc2217)
        return QStringLiteral("rfc2217://127.0.0.1:%1").arg(port);
    return QStringLiteral("socket://127.0.0.1:%1?line=%2").arg(port).arg(declaredLine);
}

void Ser2netProcess::kill()
{
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    }
}

// Port 0: the system picks a free port as ser2net binds it, so no other program can have it. A
// port picked beforehand could be taken meanwhile, and ser2net then runs on without one while
// the other program answers there.
bool Ser2netProcess::start(const QString &program, bool rfc2217, const QString &line,
                           const QString &connectorSettings)
{
    const QString configuration = QString("%YAML 1.1\n"
                                          "---\n"
                                          "connection: &line\n"
                                          "  accepter: %1tcp(nodelay),127.0.0.1,0\n"
                                          "  connector: serialdev,%2,%3,local\n"
                                          "  options:\n"
                                          "    kickolduser: true\n"
                                          "    chardelay: false\n")
                                      .arg(rfc2217 ? "telnet(rfc2217)," : "")
                                      .arg(line, connectorSettings);
    QFile file(directory.filePath("ser2net.yaml"));
    if (!file.open(QIODevice::WriteOnly) || file.write(configuration.toUtf8()) < 0) {
        failure = file.errorString();
        return false;
    }
    file.close();
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, {"-n", "-u", "-c", file.fileName()});
    if (!process.waitForStarted()) {
        failure = process.errorString();
        return false;
    }
    // Ready once it listens; the bound is only reached by one that never does, and allows for a
    // loaded machine.
    const QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired() && process.state() == QProcess::Running) {
        port = listeningPort(process.processId());
        if (port > 0)
            return true;
        QTest::qWait(20);
    }
    failure = "ser2net did not listen: " + QString::fromLocal8Bit(process.readAll());
    return false;
}
