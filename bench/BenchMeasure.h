#pragma once

// What both benchmarks count with: the process's resident memory, the times
// of repeated runs, and one number read from a catalogue.

#include "Database.h"

#include <QFile>

#include <algorithm>
#include <vector>

namespace BenchMeasure {

// Resident memory of this process in kB: "VmRSS:" the current size,
// "VmHWM:" the peak since the last ResetPeak.
inline qint64 StatusKb(const char* key) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qsizetype(qstrlen(key))).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

inline void ResetPeak() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// The times of the runs of one action, in milliseconds.
struct Timing {
    std::vector<double> ms;
    double Median() const { return Percentile(0.5); }
    double Least() const { return ms.empty() ? 0 : *std::min_element(ms.begin(), ms.end()); }
    double Percentile(double p) const {
        std::vector<double> v = ms;
        std::sort(v.begin(), v.end());
        if (v.empty())
            return 0;
        const size_t i = std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5));
        return v[i];
    }
};

// The first column of the first row, 0 when there is none.
inline qint32 Scalar(Database& db, const QString& sql, const SqlParams& params = {}) {
    auto rs = db.OpenRecordset(sql, params);
    return rs->IsEOF() ? 0 : rs->GetLong(0);
}

} // namespace BenchMeasure
