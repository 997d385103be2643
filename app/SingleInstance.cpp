#include "SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A folder of our own: a real folder (no link), owned by this user, closed
// to everybody else.
bool IsPrivateFolder(const QByteArray& path) {
    struct stat st;
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
           (st.st_mode & 077) == 0;
}

} // namespace

SingleInstance::SingleInstance(const QString& folder) {
    if (!folder.isEmpty())
        m_path = QDir(folder).filePath(QStringLiteral("urvo.lock"));
}

SingleInstance::~SingleInstance() {
    Release();
}

QString SingleInstance::DefaultLockFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir())
        return runtime;

    const QString own = QDir(QDir::tempPath()).filePath(QStringLiteral("urvo-%1").arg(::getuid()));
    const QByteArray encoded = QFile::encodeName(own);
    if (::mkdir(encoded.constData(), 0700) != 0 && errno != EEXIST)
        return QString();
    return IsPrivateFolder(encoded) ? own : QString();
}

bool SingleInstance::AnotherInstanceRunning() {
    if (m_fd >= 0 || m_path.isEmpty())
        return false;
    const QByteArray path = QFile::encodeName(m_path);

    // The running instance removes its file before it lets the lock go, so a
    // lock taken on a file that has meanwhile left the folder guards nothing:
    // try again on the file now in the folder.
    for (int attempt = 0; attempt < 5; ++attempt) {
        // Closed on exec: a program started from here (a document's viewer)
        // must not inherit the lock and keep it after this instance ends.
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0)
            return false;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const bool held = errno == EWOULDBLOCK;
            ::close(fd);
            return held;
        }
        struct stat opened;
        struct stat named;
        if (::fstat(fd, &opened) == 0 && ::stat(path.constData(), &named) == 0 &&
            opened.st_dev == named.st_dev && opened.st_ino == named.st_ino) {
            m_fd = fd;
            return false;
        }
        ::close(fd);
    }
    return false;
}

void SingleInstance::Release() {
    if (m_fd < 0)
        return;
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
    m_fd = -1;
}
