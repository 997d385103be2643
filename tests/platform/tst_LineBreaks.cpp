#include "Fonts.h"
#include "LineBreaks.h"
#include "TextMeasurer.h"
#include "Twips.h"
#include "WordWrapLabel.h"

#include <QImage>
#include <QtTest>

// Widths with the fixed measurer: 100 twips a drawn character.
class tst_LineBreaks : public QObject {
    Q_OBJECT
private slots:
    void countLineBreaks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("breaks");

        QTest::newRow("empty text gives 0") << "" << 500 << 0;
        QTest::newRow("exactly as wide as the limit gives 0") << "aaa bb" << 600 << 0;
        QTest::newRow("one twip wider gives 1") << "aaa bb" << 599 << 1;
        QTest::newRow("two words that fit alone but not together give 1") << "aaa bbb" << 600 << 1;
        QTest::newRow("a single word wider than the limit gives 1") << "aaaaaaa" << 500 << 1;
        QTest::newRow("two such words give 2") << "aaaaaaa bbbbbbb" << 500 << 2;
        QTest::newRow("a wide word between short ones stands alone") << "a bbbbbbb c" << 500 << 2;
        QTest::newRow("two blanks stand as two blanks") << "aa  bb" << 500 << 1;
        QTest::newRow("two blanks fit when there is room") << "aa  bb" << 600 << 0;
        QTest::newRow("leading blank counts its width") << " aaaa" << 400 << 1;
        QTest::newRow("lone ampersand adds no width") << "a&b cd" << 500 << 0;
        QTest::newRow("doubled ampersand draws one") << "a&&b cd" << 500 << 1;
        QTest::newRow("three lines") << "aa bb cc dd ee" << 500 << 2;
        QTest::newRow("a line feed inside a word draws nothing") << "aa\nb cc" << 600 << 0;
        QTest::newRow("negative limit breaks before every word") << "a b" << -1 << 2;
    }

    void countLineBreaks() {
        QFETCH(QString, text);
        QFETCH(int, limit);
        QFETCH(int, breaks);
        const FixedWidthMeasurer fixed;
        const ScopedTextMeasurer use(fixed);
        QCOMPARE(CountLineBreaks(text, limit, Fonts::Arial(9)), breaks);
    }

    void breakLines() {
        const FixedWidthMeasurer fixed;
        const ScopedTextMeasurer use(fixed);
        const QFont f = Fonts::Arial(9);
        QCOMPARE(BreakLines("aa bb cc dd ee", 500, f), QStringList({"aa bb", "cc dd", "ee"}));
        // A first word wider than the limit counts a break but is drawn first.
        QCOMPARE(BreakLines("aaaaaaa b", 500, f), QStringList({"aaaaaaa", "b"}));
        QCOMPARE(BreakParagraphLines("aa bb\r\ncc\rdd\nee ff gg", 500, f),
                 QStringList({"aa bb", "cc", "dd", "ee ff", "gg"}));
        QCOMPARE(CountParagraphLineBreaks("aa bb\r\ncc\rdd\nee ff gg", 500, f), 4);
        QCOMPARE(CountParagraphLineBreaks("", 500, f), 0);
        QCOMPARE(CountParagraphLineBreaks("aa\r\n", 500, f), 1);
    }

    void realFontRelations() {
        const TextMeasurer& m = TextMeasurer::Current();
        for (const QFont& f : {Fonts::Arial(9), Fonts::Arial(9, true)}) {
            QCOMPARE(m.Width("a&b", f), m.Width("ab", f));
            QCOMPARE(m.Width("a&&b", f), m.Width("a&b", f) + m.Width("&&", f));
            QVERIFY(m.Width("Golf Jetta", f) > m.Width("Golf", f));
            QCOMPARE(m.Width("", f), 0);
        }
        QVERIFY(m.Width("Golf", Fonts::Arial(9, true)) > m.Width("Golf", Fonts::Arial(9)));
    }

    // The breaks come from adding up word widths and measuring the whole
    // line only near the limit; they are those of measuring the whole line
    // after every word, in the real fonts, on long and short texts of the
    // catalogue's kind at many widths.
    void breaksAsMeasuringTheWholeLine() {
        const QStringList vocabulary = {
            "Golf",   "Jetta",      "Vento",  "Passat", "Variant", "(1H/1H2)", "ab", "03/1997",  "bis",
            "Caddy",  "Multivan",   "Fußmatte", "Dachträger", "Velours", "Schmutzfänger", "WWWWWWWW",
            "i",      "l.",         "Ü",      "siège", "enfant",  "AV",       "To", "L + R",   "Yz,",
            "1,234",  "barre de toit", "VeryLongWordWithoutAnyBlankInsideItAtAll", "", "e"};
        QStringList texts;
        quint32 seed = 12345;
        auto next = [&seed](quint32 n) {
            seed = seed * 1103515245u + 12345u;
            return (seed >> 16) % n;
        };
        for (int t = 0; t < 120; ++t) {
            QStringList words;
            const quint32 n = 1 + next(t < 110 ? 12 : 300);
            for (quint32 i = 0; i < n; ++i)
                words << vocabulary.at(int(next(quint32(vocabulary.size()))));
            texts << words.join(next(7) ? QStringLiteral(", ") : QStringLiteral(" "));
        }
        const TextMeasurer& m = TextMeasurer::Current();
        for (const QFont& font : {Fonts::Arial(8), Fonts::Arial(9, true), Fonts::Arial(11.25, true)}) {
            for (const QString& text : texts) {
                for (int limit = 150; limit < 9000; limit += 331) {
                    // Every word added, the whole line measured.
                    QStringList expected;
                    QString line;
                    bool first = true;
                    for (const QString& word : text.split(' ')) {
                        const qsizetype before = line.size();
                        line += word;
                        if (m.Width(line, font) > limit) {
                            if (!first)
                                expected << line.left(qMax<qsizetype>(0, before - 1));
                            line = word;
                        }
                        line += ' ';
                        first = false;
                    }
                    line.chop(1);
                    expected << line;
                    QCOMPARE(BreakLines(text, limit, font), expected);
                }
            }
        }
    }

    void wrappingLabelDrawsWithinItsCountedHeight() {
        // Qt's own word wrap would break after "/"; the label breaks where
        // the count does, so a box sized by the count shows every line.
        WordWrapLabel label;
        label.setFont(Fonts::Arial(9));
        label.SetForeColor(Qt::black);
        label.SetBackColor(Qt::white);
        const QString text = "Golf/Jetta/Vento Passat Variant Sharan Touran Caddy Multivan";
        const int width = 2000;
        const int breaks = CountLineBreaks(text, width, label.font());
        QVERIFY(breaks >= 1);
        label.Move(0, 0, width, (breaks + 1) * 225 + 600);
        label.SetCaption(text);
        QCOMPARE(label.Lines().size(), breaks + 1);
        for (const QString& line : label.Lines())
            QVERIFY(TextMeasurer::Current().Width(line, label.font()) <= width || !line.contains(' '));

        const QImage picture = label.grab().toImage();
        const int textBottom = Twips::ToPixelsY((breaks + 1) * 225);
        for (int y = textBottom; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                QCOMPARE(picture.pixelColor(x, y), QColor(Qt::white));
        // Something is drawn on the last counted line.
        bool inked = false;
        const int lastTop = Twips::ToPixelsY(breaks * 225);
        for (int y = lastTop; y < textBottom && !inked; ++y)
            for (int x = 0; x < picture.width() && !inked; ++x)
                inked = picture.pixelColor(x, y) != QColor(Qt::white);
        QVERIFY(inked);

        // The paragraph rule ends a line at every CR LF.
        label.SetBreakRule(WordWrapLabel::BreakRule::Paragraphs);
        label.SetCaption("one\r\ntwo");
        QCOMPARE(label.Lines(), QStringList({"one", "two"}));
        label.SetBreakRule(WordWrapLabel::BreakRule::Blanks);
        QCOMPARE(label.Lines(), QStringList({"one\r\ntwo"}));
        QVERIFY(label.testAttribute(Qt::WA_TransparentForMouseEvents));
    }
};

QTEST_MAIN(tst_LineBreaks)
#include "tst_LineBreaks.moc"
