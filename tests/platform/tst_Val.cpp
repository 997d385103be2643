/*
 * Checks Val, which reads the leading number of a text into a double, and RoundToLong, which
 * rounds a double half to even into a 32-bit integer or gives no value. The reading rows cover
 * blanks skipped inside the number, exponent letters, hex and octal prefixes and what ends a
 * number; the rounding rows cover ties and the edges of the 32-bit range.
 */
#include "Val.h"

#include <QtTest>

#include <cmath>
#include <limits>

class tst_Val : public QObject {
    Q_OBJECT
private slots:
    void reading_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");

        // Any text with no digits to read, including spelled-out nan and inf, gives 0 rather than
        // an error.
        QTest::newRow("empty is 0") << "" << 0.0;
        QTest::newRow("letters are 0") << "abc" << 0.0;
        QTest::newRow("nan as a text is 0") << "nan" << 0.0;
        QTest::newRow("inf as a text is 0") << "inf" << 0.0;
        QTest::newRow("sign alone is 0") << "-" << 0.0;
        QTest::newRow("point alone is 0") << "." << 0.0;
        QTest::newRow("whole number") << "3" << 3.0;
        QTest::newRow("leading number of 2abc") << "2abc" << 2.0;
        QTest::newRow("decimal point") << "2.5" << 2.5;
        QTest::newRow("second point ends the number") << "1.5.3" << 1.5;
        QTest::newRow("point first") << ".5" << 0.5;
        QTest::newRow("point last") << "5." << 5.0;
        QTest::newRow("comma is no decimal point") << "1,5" << 1.0;
        QTest::newRow("minus") << "-5" << -5.0;
        QTest::newRow("plus") << "+7" << 7.0;
        QTest::newRow("two signs are 0") << "--5" << 0.0;
        // Spaces, tabs and line feeds are skipped wherever they fall, even between digits, but a
        // carriage return stops the reading.
        QTest::newRow("blanks anywhere") << "  1 2 3  " << 123.0;
        QTest::newRow("tabs and line feeds skipped") << "\t-\n4\t2" << -42.0;
        QTest::newRow("carriage return ends it") << "4\r2" << 4.0;
        QTest::newRow("exponent E") << "1.5E3" << 1500.0;
        QTest::newRow("exponent small e") << "2e2" << 200.0;
        // D works as an exponent letter like E, so 2D-1 is 2 × 10^-1 = 0.2.
        QTest::newRow("exponent D") << "2D-1" << 0.2;
        QTest::newRow("exponent with plus") << "3E+2" << 300.0;
        QTest::newRow("exponent without digits is ignored") << "1E" << 1.0;
        QTest::newRow("exponent sign without digits is ignored") << "1E+x" << 1.0;
        QTest::newRow("blanks inside the exponent") << "1 E 2" << 100.0;
        QTest::newRow("dollar sign ends it") << "12$" << 12.0;
        QTest::newRow("hex") << "&HFF" << 255.0;
        QTest::newRow("hex any case") << "&hfF" << 255.0;
        QTest::newRow("hex stops at a non-digit") << "&H1G" << 1.0;
        // Hex values that fit in 16 bits are read as signed 16-bit, so FFFF is -1, while 10000
        // needs more bits and stays 65536; FFFFFFFF then wraps as signed 32-bit to -1.
        QTest::newRow("hex 16-bit wraps") << "&HFFFF" << -1.0;
        QTest::newRow("hex above 16 bits") << "&H10000" << 65536.0;
        QTest::newRow("hex 32-bit wraps") << "&HFFFFFFFF" << -1.0;
        QTest::newRow("octal") << "&O17" << 15.0;
        QTest::newRow("octal stops at 8") << "&o178" << 15.0;
        QTest::newRow("prefix without digits is 0") << "&H" << 0.0;
        QTest::newRow("ampersand alone is 0") << "&12" << 0.0;
        QTest::newRow("underflow is 0") << "1E-400" << 0.0;
    }
    void reading() {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(Val(text), value);
    }

    void beyondDoubleIsInfinite() {
        QCOMPARE(Val("1E400"), std::numeric_limits<double>::infinity());
        QCOMPARE(Val("-1E400"), -std::numeric_limits<double>::infinity());
        // Nine hex digits exceed 32 bits and read as infinity, the same as a decimal exponent past
        // the double range.
        QCOMPARE(Val("&H100000000"), std::numeric_limits<double>::infinity());
        QCOMPARE(Val("9E99"), 9e99);
    }

    void rounding_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("inRange");
        QTest::addColumn<int>("rounded");

        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("0.5 to even 0") << 0.5 << true << 0;
        QTest::newRow("1.5 to even 2") << 1.5 << true << 2;
        QTest::newRow("2.5 to even 2") << 2.5 << true << 2;
        QTest::newRow("-0.5 to even 0") << -0.5 << true << 0;
        QTest::newRow("-1.5 to even -2") << -1.5 << true << -2;
        QTest::newRow("-2.5 to even -2") << -2.5 << true << -2;
        QTest::newRow("below half down") << 1.49 << true << 1;
        QTest::newRow("above half up") << 1.51 << true << 2;
        QTest::newRow("negative above half") << -1.51 << true << -2;
        // Ties round to even before the range check: 2147483647.5 goes to 2147483648, one past the
        // largest value, so it is out, while -2147483648.5 goes to -2147483648 and stays in.
        QTest::newRow("largest Long") << 2147483647.0 << true << 2147483647;
        QTest::newRow("just below rounds into range") << 2147483647.4 << true << 2147483647;
        QTest::newRow("half above largest rounds out") << 2147483647.5 << false << 0;
        QTest::newRow("smallest Long") << -2147483648.0 << true << int(-2147483648LL);
        QTest::newRow("half below smallest rounds to it") << -2147483648.5 << true << int(-2147483648LL);
        QTest::newRow("below smallest") << -2147483649.0 << false << 0;
        QTest::newRow("9E99") << 9e99 << false << 0;
        QTest::newRow("infinity") << inf << false << 0;
        QTest::newRow("minus infinity") << -inf << false << 0;
        QTest::newRow("nan") << std::nan("") << false << 0;
    }
    void rounding() {
        QFETCH(double, value);
        QFETCH(bool, inRange);
        QFETCH(int, rounded);
        // An empty optional marks a value outside the 32-bit range or nan; the rounded value is
        // compared only when one is present.
        const std::optional<qint32> result = RoundToLong(value);
        QCOMPARE(result.has_value(), inRange);
        if (inRange)
            QCOMPARE(*result, rounded);
    }
};

// Val and RoundToLong need no application object, so the test runs without one.
QTEST_APPLESS_MAIN(tst_Val)
#include "tst_Val.moc"
