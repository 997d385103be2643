/*
 * Table tests for the two text helpers of PartNumberText. ReadU4Number reads typed text into an
 * optional 32-bit number, and ProductVersionOfEntry takes the description out of a list entry.
 * Each helper has a _data slot that lists input rows and a slot that fetches one row and compares
 * the helper's answer with it.
 */
#include "PartNumberText.h"

#include <QtTest>

using namespace PartNumberText;

class tst_PartNumberText : public QObject {
    Q_OBJECT
private slots:
    // found: the reading gives a number; value: that number.
    void readU4Number_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("value");
        QTest::newRow("prefix and number") << "U4123" << true << 123;
        QTest::newRow("number alone") << "123" << true << 123;
        // The U4 prefix is only taken off at the very start and in capitals. With a blank or a
        // lower-case u before it, the text still counts as read, but with 0.
        QTest::newRow("blank before the prefix reads 0") << " U4123" << true << 0;
        QTest::newRow("prefix in lower case reads 0") << "u4123" << true << 0;
        QTest::newRow("blanks between the digits skipped") << "1 2 3" << true << 123;
        QTest::newRow("12.5 rounds to even 12") << "12.5" << true << 12;
        QTest::newRow("13.5 rounds to even 14") << "13.5" << true << 14;
        // &H marks a hexadecimal number: 1F is 1 * 16 + 15 = 31.
        QTest::newRow("hex") << "&H1F" << true << 31;
        QTest::newRow("prefix before hex") << "U4&H1F" << true << 31;
        QTest::newRow("empty reads 0") << "" << true << 0;
        QTest::newRow("prefix alone reads 0") << "U4" << true << 0;
        QTest::newRow("nine digits") << "987654321" << true << 987654321;
        QTest::newRow("negative") << "-5" << true << -5;
        QTest::newRow("largest Long") << "2147483647" << true << 2147483647;
        // One above 2147483647 does not fit a qint32, so no value comes back at all rather than a
        // wrapped one.
        QTest::newRow("beyond the largest Long") << "2147483648" << false << 0;
        QTest::newRow("9E99 out of range") << "9E99" << false << 0;
        QTest::newRow("1E400 beyond a double") << "1E400" << false << 0;
        QTest::newRow("-1E400") << "-1E400" << false << 0;
    }
    void readU4Number() {
        QFETCH(QString, text);
        QFETCH(bool, found);
        QFETCH(int, value);
        const std::optional<qint32> number = ReadU4Number(text);
        // The value column is compared only when a number is expected.
        QCOMPARE(number.has_value(), found);
        if (found)
            QCOMPARE(*number, value);
    }

    void productVersionOfEntry_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("version");
        QTest::newRow("seven digits") << "U41234567  Roof box"
                                      << "Roof box";
        QTest::newRow("three digits") << "U4123  Roof box"
                                      << "Roof box";
        QTest::newRow("nine digits") << "U4123456789  Roof box"
                                     << "Roof box";
        // Only the first double blank separates the number from the description; a later double
        // blank stays inside the description.
        QTest::newRow("first separator counts") << "U4123  Roof  box"
                                                << "Roof  box";
        QTest::newRow("empty description") << "U4123  "
                                           << "";
        // Without a double blank after the number there is no description, and an empty text comes
        // back.
        QTest::newRow("no separator") << "U4123 Roof box"
                                      << "";
        QTest::newRow("empty text") << ""
                                    << "";
        QTest::newRow("separator alone") << "  "
                                         << "";
    }
    void productVersionOfEntry() {
        QFETCH(QString, entry);
        QFETCH(QString, version);
        QCOMPARE(ProductVersionOfEntry(entry), version);
    }
};

QTEST_MAIN(tst_PartNumberText)
#include "tst_PartNumberText.moc"
