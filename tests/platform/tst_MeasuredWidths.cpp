#include "Fonts.h"
#include "MeasuredWidths.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QtTest>

// The kept widths are the font metrics' own, whichever font and text comes
// first, and stay so once the store starts afresh.
class tst_MeasuredWidths : public QObject {
    Q_OBJECT
private slots:
    void sameAsFontMetrics()
    {
        QFont underlined = Fonts::Arial(9);
        underlined.setUnderline(true);
        QFont spaced = Fonts::Arial(9);
        spaced.setLetterSpacing(QFont::AbsoluteSpacing, 2);
        const QList<QFont> fonts{Fonts::Default(), Fonts::Arial(9), Fonts::Arial(9, true), underlined,
                                 spaced, Fonts::Arial(11.25, true)};
        const QStringList texts{QString(), QStringLiteral("rrrr"), QStringLiteral("LinkLabel"),
                                QStringLiteral("Größe & Farbe"), QStringLiteral("  two  blanks "),
                                QStringLiteral("U40000000")};
        // Twice round, so that the second round reads what the first kept.
        for (int round = 0; round < 2; ++round) {
            for (const QFont& font : fonts) {
                const QFontMetrics fm(font);
                QCOMPARE(MeasuredWidths::Height(font), fm.height());
                for (const QString& text : texts)
                    QCOMPARE(MeasuredWidths::Advance(font, text), fm.horizontalAdvance(text));
            }
        }
        QVERIFY(MeasuredWidths::Advance(Fonts::Arial(9, true), QStringLiteral("rrrr")) >
                MeasuredWidths::Advance(Fonts::Arial(9), QStringLiteral("rrrr")));
    }

    // One character as drawn: a letter, one above the first blocks, a
    // surrogate pair, a letter with its mark, an emoji sequence.
    void charactersSameAsFontMetrics()
    {
        const QStringList characters = QString::fromUtf8("W i \u00E9 \u0416 \u20AC 😀 𠀀 𝐀 e\u0301 🇩🇪 👨‍👩‍👧").split(' ');
        for (int round = 0; round < 2; ++round) {
            for (const QFont& font : {Fonts::Arial(9), Fonts::Arial(9, true)}) {
                const QFontMetricsF fm(font);
                for (const QString& character : characters)
                    QCOMPARE(MeasuredWidths::CharactersOf(font).Advance(character), fm.horizontalAdvance(character));
            }
        }
    }

    void storeStartsAfresh()
    {
        const QFont font = Fonts::Arial(10);
        const QFontMetrics fm(font);
        for (int i = 0; i < MeasuredWidths::kTextsPerFont + 50; ++i) {
            const QString text = QString(i % 7 + 1, QLatin1Char('x')) + QString::number(i);
            QCOMPARE(MeasuredWidths::Advance(font, text), fm.horizontalAdvance(text));
        }
        QCOMPARE(MeasuredWidths::Advance(font, QStringLiteral("x0")), fm.horizontalAdvance(QStringLiteral("x0")));
    }
};

QTEST_MAIN(tst_MeasuredWidths)
#include "tst_MeasuredWidths.moc"
