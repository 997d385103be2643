#include "Fonts.h"
#include "LineBreaks.h"
#include "TextMeasurer.h"
#include "Twips.h"
#include "WordWrapLabel.h"

#include <QImage>
#include <QtTest>

namespace {

// A fixed sequence of numbers below n, the same on every run.
class Random {
public:
    explicit Random(quint32 seed) : m_seed(seed) {}
    quint32 operator()(quint32 n) {
        m_seed = m_seed * 1103515245u + 12345u;
        return (m_seed >> 16) % n;
    }

private:
    quint32 m_seed;
};

// The rule of LineBreaks.h the slow way: the line rebuilt word by word and
// measured whole after every word. A line's width does not depend on the
// limit, so each is measured once for all limits.
class WholeLineRule {
public:
    WholeLineRule(const QString& text, const QFont& font) : m_text(text), m_font(font) {
        qsizetype start = 0;
        for (const QString& word : text.split(' ')) {
            m_starts << start;
            start += word.size() + 1;
        }
        m_starts << start;
    }

    // The lines at the limit and the breaks counted.
    QPair<QStringList, int> At(int limit) {
        QStringList lines;
        int breaks = 0;
        const qsizetype n = m_starts.size() - 1;
        qsizetype first = 0;
        for (qsizetype last = 0; last < n; ++last) {
            if (Width(first, last) > limit) {
                if (last > 0)
                    lines << Line(first, last - 1);
                first = last;
                ++breaks;
            }
        }
        if (!m_text.isEmpty())
            lines << Line(first, n - 1);
        return {lines, m_text.isEmpty() ? 0 : breaks};
    }

private:
    QString Line(qsizetype first, qsizetype last) const {
        return m_text.mid(m_starts[first], m_starts[last + 1] - 1 - m_starts[first]);
    }
    int Width(qsizetype first, qsizetype last) {
        const qint64 key = qint64(first) << 32 | last;
        auto it = m_widths.constFind(key);
        if (it == m_widths.cend())
            it = m_widths.insert(key, TextMeasurer::Current().Width(Line(first, last), m_font));
        return *it;
    }

    QString m_text;
    QFont m_font;
    QList<qsizetype> m_starts; // where each word starts; one past the end last
    QHash<qint64, int> m_widths;
};

// BreakLines and CountLineBreaks against the rule the slow way, at every
// text, font and limit; the first cases that differ are shown.
void CompareWithWholeLines(const QStringList& texts, const QList<QFont>& fonts, const QList<int>& limits) {
    int cases = 0;
    int differing = 0;
    for (const QFont& font : fonts) {
        for (const QString& text : texts) {
            WholeLineRule rule(text, font);
            for (int limit : limits) {
                const auto [lines, breaks] = rule.At(limit);
                const QStringList got = BreakLines(text, limit, font);
                const int counted = CountLineBreaks(text, limit, font);
                ++cases;
                if (got == lines && counted == breaks)
                    continue;
                if (++differing <= 3)
                    qWarning().noquote() << font.toString() << limit << "breaks" << counted << "not" << breaks
                                         << "\n lines" << got << "\n not  " << lines;
            }
        }
    }
    if (differing)
        qWarning() << differing << "of" << cases << "cases differ";
    QCOMPARE(differing, 0);
}

} // namespace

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

    // The breaks and lines are those of measuring the whole line after
    // every word, in the real fonts, on long and short texts of the
    // catalogue's kind at many widths.
    void breaksAsMeasuringTheWholeLine() {
        const QStringList vocabulary = {
            "Golf",   "Jetta",      "Vento",  "Passat", "Variant", "(1H/1H2)", "ab", "03/1997",  "bis",
            "Caddy",  "Multivan",   "Fußmatte", "Dachträger", "Velours", "Schmutzfänger", "WWWWWWWW",
            "i",      "l.",         "Ü",      "siège", "enfant",  "AV",       "To", "L + R",   "Yz,",
            "1,234",  "barre de toit", "VeryLongWordWithoutAnyBlankInsideItAtAll", "", "e"};
        QStringList texts;
        Random random(12345);
        for (int t = 0; t < 120; ++t) {
            QStringList words;
            const quint32 n = 1 + random(t < 110 ? 12 : 300);
            for (quint32 i = 0; i < n; ++i)
                words << vocabulary.at(int(random(quint32(vocabulary.size()))));
            texts << words.join(random(7) ? QStringLiteral(", ") : QStringLiteral(" "));
        }
        QList<int> limits;
        for (int limit = 150; limit < 9000; limit += 331)
            limits << limit;
        CompareWithWholeLines(texts, {Fonts::Arial(8), Fonts::Arial(9, true), Fonts::Arial(11.25, true)},
                              limits);
    }

    // Texts on which a line's width is far from the sum of its characters':
    // kerning pairs throughout, characters outside the basic plane (two
    // UTF-16 units, or several for one drawn character), upper-case names.
    void breaksAsMeasuringTheWholeLineWhereCharactersDoNotAddUp() {
        QStringList texts = {
            "AVAVAVAVAVAV AVAVAV AVAVAVAVAVAVAVAV AV AVAVAVAVA VAVAVAVAVAVAV AVAVAVAVAVAVAVAVAVAVAV AVAVA",
            QString("To Ty Te Yo Va Wa ").repeated(12).trimmed(),
            "LT AVA WAY TAWA YAV LTAV AWAY VATT YTTA WAVY TAV AYA LAW VAT AVOW TOYA WYATT AVA LY TAVAY",
            "TOYOTA AVENSIS WAGON, VW TOUAREG, AUDI A4 AVANT, LAND ROVER DEFENDER, VOLVO V70 KOMBI, "
            "TOYOTA LAND CRUISER, AUDI A6 AVANT, VW PASSAT VARIANT, OPEL ASTRA CARAVAN, FORD TRANSIT "
            "CUSTOM, RENAULT TRAFIC, PEUGEOT PARTNER, VW T5 TRANSPORTER, MERCEDES-BENZ VITO, KIA SORENTO",
            QString::fromUtf8("Golf 😀 Jetta 😀😀 Passat 🚗🚙 Variant 👨‍👩‍👧 Caddy 🇩🇪 Multivan 😀 "
                              "Sharan 🚗 Touran 😀😀😀 Vento 🚙"),
            QString::fromUtf8("𠀀𠀁𠀂 Caddy 𠀃𠀄 Multivan 𠀅𠀆𠀇𠀈 Golf 𠀉 Passat 𠀊𠀋 "
                              "Variant 𠀌𠀍𠀎 Jetta 𠀏 Vento 𠀐𠀑𠀒𠀓 Touran"),
            QString::fromUtf8("𝐀𝐁𝐂 Golf 𝒜𝒱 Vento 𝔸𝕍𝔸𝕍 Jetta 𝐓𝐨 Passat 𝑽𝑨𝑾 "
                              "Variant 𝕋𝕠𝕪𝕠𝕥𝕒 Caddy 𝐀𝐕𝐀𝐕𝐀𝐕 Multivan 𝒲𝒜"),
            QString::fromUtf8("Ve\u0301hicule tre\u0300s le\u0301ger, sie\u0300ge a\u0300 l'avant, "
                              "A\u030AV A\u030AV A\u030AV pa\u0308ckchen, Zu\u0308ge fu\u0308r To\u0308y"),
            // A "&" before a blank marks the blank: "Golf&" is wider alone
            // than "Golf& i" is.
            "Golf& i Jetta& l Passat && Variant& i i WAGON& . AVANT& i Caddy& l Multivan& i&& Sharan& i",
        };
        // Random words over such characters.
        const QStringList letters = QString::fromUtf8("A V T Y W L o a e . , - 4 r y Ä \u0301 😀 𠀀 𝐀 🇩🇪").split(' ');
        Random random(2024);
        for (int t = 0; t < 8; ++t) {
            QStringList words;
            const quint32 n = 1 + random(30);
            for (quint32 i = 0; i < n; ++i) {
                QString word;
                for (quint32 k = random(10); k > 0; --k)
                    word += letters.at(int(random(quint32(letters.size()))));
                words << word;
            }
            texts << words.join(' ');
        }
        QList<int> limits;
        for (int limit = 300; limit <= 9000; limit += 15)
            limits << limit;
        CompareWithWholeLines(texts, {Fonts::Arial(8.25), Fonts::Arial(9, true), Fonts::Arial(12)}, limits);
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
