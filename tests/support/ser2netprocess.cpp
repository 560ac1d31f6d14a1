#include "ser2netprocess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

sockaddr_in loopback(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<quint16>(port));
    return address;
}

bool acceptsConnections(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = loopback(port);
    const bool connected =
        ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return connected;
}

} // namespace

int freeLoopbackPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = loopback(0);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), length) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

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
    // The port was free a moment ago; another program taking it meanwhile is retried.
    for (int attempt = 0; attempt < 3 && !start(program, rfc2217, line, connectorSettings);
         ++attempt)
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

bool Ser2netProcess::start(const QString &program, bool rfc2217, const QString &line,
                           const QString &connectorSettings)
{
    const int candidate = freeLoopbackPort();
    const QString configuration = QString("%YAML 1.1\n"
                                          "---\n"
                                          "connection: &line\n"
                                          "  accepter: %1tcp(nodelay),127.0.0.1,%2\n"
                                          "  connector: serialdev,%3,%4,local\n"
                                          "  options:\n"
                                          "    kickolduser: true\n"
                                          "    chardelay: false\n")
                                      .arg(rfc2217 ? "telnet(rfc2217)," : "")
                                      .arg(candidate)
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
    // Ready once it takes connections.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 5000 && process.state() == QProcess::Running) {
        if (acceptsConnections(candidate)) {
            port = candidate;
            failure.clear();
            return true;
        }
        QTest::qWait(20);
    }
    failure = "ser2net did not take connections: " + QString::fromLocal8Bit(process.readAll());
    return false;
}
