#pragma once

// A private CUPS scheduler for the print-queue tests: in the foreground,
// configured in a temporary folder and listening on a port of its own on the
// loopback address, with one queue, the default, whose backend writes each
// job it receives to a file; and a print program run with CUPS_SERVER naming
// the scheduler (or an address where none listens).

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace PrintQueue {

// A loopback socket bound to a free port; it refuses connections while it
// is held without listening.
class BoundPort {
public:
    BoundPort() {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t length = sizeof(address);
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
    }
    ~BoundPort() { Release(); }
    void Release() {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }
    int Port() const { return m_port; }

private:
    int m_fd = -1;
    int m_port = 0;
};

inline bool Accepts(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(quint16(port));
    const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return connected;
}

inline bool WriteFile(const QString& path, const QString& text, QFile::Permissions permissions) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(text.toUtf8());
    file.close();
    return file.setPermissions(permissions);
}

inline const QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;
inline const QFile::Permissions kReadable = kOwnerOnly | QFile::ReadGroup | QFile::ReadOther;

// The scheduler with its folder; stopped when it goes.
class PrivateScheduler {
public:
    ~PrivateScheduler() { Stop(); }

    // Starts cupsd and waits until it accepts connections; on failure the
    // reason is in SkipReason().
    bool Start() {
        const QString cupsd =
            QStandardPaths::findExecutable("cupsd", {"/usr/sbin", "/sbin", "/usr/local/sbin"});
        if (cupsd.isEmpty())
            return Fail("cupsd is not installed (scripts/install-deps installs cups)");
        if (!m_dir.isValid())
            return Fail("no temporary folder");
        const QString root = m_dir.path();
        for (const char* sub : {"spool/temp", "cache", "state", "log", "bin/backend", "client", "home"})
            QDir().mkpath(root + "/" + sub);
        // The scheduler's programs are the system's, but the backend is ours.
        QFile::link("/usr/lib/cups/daemon", root + "/bin/daemon");
        QFile::link("/usr/lib/cups/filter", root + "/bin/filter");
        m_output = root + "/received.pdf";

        BoundPort port;
        if (port.Port() == 0)
            return Fail("no free loopback port");
        m_port = port.Port();
        port.Release();

        const QString conf = QString("Listen 127.0.0.1:%1\n"
                                     "Browsing No\n"
                                     "WebInterface No\n"
                                     "LogLevel warn\n"
                                     "DefaultAuthType None\n"
                                     "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                     "<Policy default>\n  <Limit All>\n    Order allow,deny\n    Allow all\n"
                                     "  </Limit>\n</Policy>\n")
                                 .arg(m_port);
        const QString files = QString("ServerRoot %1\n"
                                      "ServerBin %1/bin\n"
                                      "StateDir %1/state\n"
                                      "CacheDir %1/cache\n"
                                      "RequestRoot %1/spool\n"
                                      "TempDir %1/spool/temp\n"
                                      "Printcap %1/printcap\n"
                                      "AccessLog %1/log/access_log\n"
                                      "ErrorLog %1/log/error_log\n"
                                      "PageLog %1/log/page_log\n")
                                  .arg(root);
        // A queue without a driver takes the document as it comes.
        const QString printers = QString("<DefaultPrinter sheet>\n"
                                         "Info Product sheet\n"
                                         "DeviceURI tofile:%1\n"
                                         "State Idle\n"
                                         "Accepting Yes\n"
                                         "Shared No\n"
                                         "</DefaultPrinter>\n")
                                     .arg(m_output);
        // Run as the scheduler's own user (owner-only), so it can write here.
        const QString backend =
            "#!/bin/sh\n"
            "# Writes the job to the file its device URI names, whole or not at all.\n"
            "if [ $# -eq 0 ]; then echo 'direct tofile \"Unknown\" \"File\"'; exit 0; fi\n"
            "out=\"${DEVICE_URI#tofile:}\"\n"
            "if [ -n \"$6\" ]; then cat \"$6\" > \"$out.part\"; else cat > \"$out.part\"; fi"
            " && mv \"$out.part\" \"$out\"\n";
        if (!WriteFile(root + "/cupsd.conf", conf, kReadable) ||
            !WriteFile(root + "/cups-files.conf", files, kReadable) ||
            !WriteFile(root + "/printers.conf", printers, kOwnerOnly) ||
            !WriteFile(root + "/bin/backend/tofile", backend, kOwnerOnly | QFile::ExeOwner))
            return Fail("cannot write the scheduler's configuration");

        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(cupsd, {"-f", "-c", root + "/cupsd.conf", "-s", root + "/cups-files.conf"});
        if (!m_process.waitForStarted(10000))
            return Fail("cupsd did not start: " + m_process.errorString());
        QElapsedTimer timer;
        timer.start();
        while (!Accepts(m_port)) {
            if (m_process.state() != QProcess::Running)
                return Fail("cupsd stopped at once: " + Log());
            if (timer.elapsed() > 20000)
                return Fail("cupsd does not answer on its port: " + Log());
            QThread::msleep(100);
        }
        return true;
    }

    void Stop() {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    QString SkipReason() const { return m_skipReason; }
    int Port() const { return m_port; }
    QString Address() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    QString Output() const { return m_output; }
    // Waits up to a minute for the default queue's job file.
    bool WaitForJob() const {
        QElapsedTimer timer;
        timer.start();
        while (!QFileInfo::exists(m_output) && timer.elapsed() < 60000)
            QThread::msleep(100);
        return QFileInfo::exists(m_output);
    }
    QString Folder() const { return m_dir.path(); }
    // What the scheduler said, for a failure message.
    QString Log() {
        QString text = QString::fromLocal8Bit(m_process.readAll());
        QFile log(m_dir.path() + "/log/error_log");
        if (log.open(QIODevice::ReadOnly))
            text += QString::fromLocal8Bit(log.readAll());
        return text.right(3000);
    }

private:
    bool Fail(const QString& reason) {
        m_skipReason = reason;
        Stop();
        return false;
    }

    QTemporaryDir m_dir;
    QProcess m_process;
    int m_port = 0;
    QString m_output;
    QString m_skipReason;
};

// A print program's run: its exit code and everything it wrote.
struct PrintRun {
    bool finished = false;
    int exitCode = -1;
    QByteArray output;
};

inline PrintRun RunPrinting(const QString& program, const QString& cupsServer, const QString& clientFolder,
                            const QString& workFolder, const QStringList& arguments) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("CUPS_SERVER", cupsServer);
    env.insert("CUPS_SERVERROOT", clientFolder + "/client"); // no client.conf, no lpoptions
    env.insert("HOME", clientFolder + "/home");              // no ~/.cups/lpoptions
    env.remove("LPDEST");
    env.remove("PRINTER");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", clientFolder + "/runtime"); // Qt warns without one
    QDir().mkpath(clientFolder + "/runtime");
    QFile::setPermissions(clientFolder + "/runtime", kOwnerOnly | QFile::ExeOwner);
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(workFolder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    PrintRun run;
    run.finished = process.waitForFinished(120000);
    if (!run.finished)
        process.kill();
    run.exitCode = process.exitCode();
    run.output = process.readAll();
    return run;
}

// A run against a port nobody listens on, with a client folder of its own;
// not finished when no port could be had.
inline PrintRun RunWithoutScheduler(const QString& program, const QString& workFolder,
                                    const QStringList& arguments) {
    BoundPort closed;
    if (closed.Port() == 0)
        return {};
    QTemporaryDir client;
    QDir().mkpath(client.filePath("client"));
    QDir().mkpath(client.filePath("home"));
    return RunPrinting(program, QStringLiteral("127.0.0.1:%1").arg(closed.Port()), client.path(), workFolder,
                       arguments);
}

} // namespace PrintQueue
