#pragma once

#include <QString>

// The guard that keeps the program to one running instance per user: a lock
// file in the user's runtime folder, held locked by the running instance for
// its lifetime. The lock belongs to the open file, so the system releases it
// when the process ends in any way; a file left behind by a crash is not
// locked and does not block the next start. The file is removed when the
// guard is released or destroyed.
class SingleInstance {
public:
    // The guard over folder/urvo.lock; the folder defaults to
    // DefaultLockFolder().
    explicit SingleInstance(const QString& folder = DefaultLockFolder());
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when another instance holds the lock. Otherwise this guard takes
    // it (when it can) and keeps it until Release. When no lock file can be
    // made (no usable folder), nothing is known of other instances and the
    // answer is False.
    bool AnotherInstanceRunning();
    // Removes the lock file and gives the lock up; harmless when not held.
    void Release();

    bool Holds() const { return m_fd >= 0; }
    QString LockFilePath() const { return m_path; }

    // $XDG_RUNTIME_DIR when it names a folder; else a folder of this user's
    // own below the temporary folder (urvo-<user id>, mode 0700), made when
    // missing; "" when neither can be used.
    static QString DefaultLockFolder();

private:
    QString m_path;
    int m_fd = -1;
};
