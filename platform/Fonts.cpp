#include "Fonts.h"

#include <fontconfig/fontconfig.h>

#include <system_error>
#include <thread>

namespace {
// Joined at the latest when the program ends.
struct ConfigurationReader {
    std::thread thread;
    ~ConfigurationReader() { Wait(); }
    void Wait() {
        if (thread.joinable())
            thread.join();
    }
};

ConfigurationReader& Reader() {
    static ConfigurationReader reader;
    return reader;
}
} // namespace

namespace Fonts {
QFont Arial(double pointSize, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont Default() { return Arial(8.25); }

void StartReadingConfiguration()
{
    ConfigurationReader& reader = Reader();
    if (reader.thread.joinable())
        return;
    // fontconfig loads its configuration once per process, safely from any
    // thread; Qt's font database then finds it loaded.
    try {
        reader.thread = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread: the first text reads the configuration, as without the call.
    }
}

void WaitForConfiguration() { Reader().Wait(); }
} // namespace Fonts
