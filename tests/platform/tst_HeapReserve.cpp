#include "HeapReserve.h"

#include <QtTest>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <unistd.h>

// The sanitizers replace the C library's allocator with their own, which
// takes none of its settings.
#if defined(__SANITIZE_ADDRESS__)
#define URVO_SANITIZER_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define URVO_SANITIZER_HEAP 1
#endif
#endif

// Readying the heap keeps what is already allocated as it was, and what is
// allocated afterwards, small or large, is memory to write and read like any.
class tst_HeapReserve : public QObject {
    Q_OBJECT
private slots:
    void heapStaysSound()
    {
        // Blocks of several sizes, each filled with its own byte.
        std::vector<std::pair<std::unique_ptr<unsigned char[]>, std::size_t>> before;
        for (std::size_t size : {std::size_t(24), std::size_t(4000), std::size_t(300000), std::size_t(1) << 20}) {
            auto block = std::make_unique<unsigned char[]>(size);
            std::memset(block.get(), int(before.size() + 1), size);
            before.emplace_back(std::move(block), size);
        }

        char* const breakBefore = static_cast<char*>(sbrk(0));
        HeapReserve::Start(std::size_t(4) << 20);
        char* const breakAfter = static_cast<char*>(sbrk(0));
        HeapReserve::Start(std::size_t(4) << 20); // a second call does nothing
        QCOMPARE(sbrk(0), static_cast<void*>(breakAfter));

        for (std::size_t i = 0; i < before.size(); ++i) {
            const auto& [block, size] = before[i];
            for (std::size_t at = 0; at < size; ++at) {
                if (block[at] != i + 1)
                    QFAIL(qPrintable(QStringLiteral("block %1 changed at %2").arg(i).arg(at)));
            }
        }

#if defined(URVO_SANITIZER_HEAP)
        QSKIP("the heap of a sanitizer build is not the C library's: nothing is readied");
#elif !defined(__GLIBC__)
        QSKIP("the C library is not glibc: nothing is readied");
#endif
        QVERIFY2(breakAfter != breakBefore, "glibc's heap was not grown: nothing was readied");

        // A window buffer's size comes from the room made, without growing
        // the heap again; written and read back whole.
        const std::size_t large = std::size_t(4) << 20;
        auto* buffer = static_cast<unsigned char*>(std::malloc(large));
        QVERIFY(buffer);
        QCOMPARE(sbrk(0), static_cast<void*>(breakAfter));
        for (std::size_t at = 0; at < large; ++at)
            buffer[at] = static_cast<unsigned char>(at * 7);
        for (std::size_t at = 0; at < large; ++at) {
            if (buffer[at] != static_cast<unsigned char>(at * 7))
                QFAIL("the large block does not read back what was written");
        }
        std::free(buffer);
        // Let go, it stays in the heap for the next one.
        QCOMPARE(sbrk(0), static_cast<void*>(breakAfter));
    }
};

QTEST_GUILESS_MAIN(tst_HeapReserve)
#include "tst_HeapReserve.moc"
