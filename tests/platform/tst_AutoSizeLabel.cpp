/*
 * Checks that AutoSizeLabel strips the ampersand markers from a caption to get its display text,
 * and resizes itself to that text in its current font. It also checks that painting underlines the
 * access key and that a transparent label leaves the background alone. Render and RowsWith turn a
 * label into a white-backed image and find the rows holding a given colour, so drawing is checked
 * by its pixels. Expected sizes come from QFontMetrics of the label's own font, so no test depends
 * on one font's numbers.
 */
#include "AutoSizeLabel.h"
#include "Fonts.h"

#include <QFontMetrics>
#include <QImage>
#include <QtTest>

namespace {
QImage Render(AutoSizeLabel& label)
{
    // Filled white first, so a transparent label leaves white wherever it paints nothing.
    QImage image(label.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    // DrawChildren without DrawWindowBackground means any background colour must come from the
    // label's own painting; the null region renders the whole widget.
    label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Rows of the image that hold any pixel of the given colour.
QList<int> RowsWith(const QImage& image, QRgb color)
{
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == color) {
                rows.append(y);
                break;
            }
    return rows;
}
} // namespace

class tst_AutoSizeLabel : public QObject {
    Q_OBJECT
private slots:
    void displayText_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << "Help" << "Help";
        QTest::newRow("access key") << "&File" << "File";
        QTest::newRow("inner access key") << "Fi&le" << "File";
        QTest::newRow("double ampersand") << "Tom && Jerry" << "Tom & Jerry";
        // The first "&&" becomes a literal "&", then "&x" marks x as the access key, leaving "&x".
        QTest::newRow("three ampersands") << "&&&x" << "&x";
        // An ampersand with nothing after it has nothing to mark and stays as drawn text.
        QTest::newRow("trailing ampersand") << "x&" << "x&";
        QTest::newRow("rich text stays text") << "<b>bold</b>" << "<b>bold</b>";
        QTest::newRow("empty") << "" << "";
    }
    void displayText()
    {
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        QCOMPARE(AutoSizeLabel::DisplayText(caption), shown);

        AutoSizeLabel label;
        label.SetCaption(caption);
        QCOMPARE(label.Caption(), caption); // stored as given
        const QFontMetrics fm(label.font());
        // Width is the advance of the shown text and height the font's line height, so an empty
        // caption gives width 0.
        QCOMPARE(label.size(), QSize(fm.horizontalAdvance(shown), fm.height()));
    }

    void sizeFollowsCaptionAndFont()
    {
        AutoSizeLabel label;
        label.SetCaption("Please wait");
        const QSize small = label.size();
        // Setting a font resizes the label with no further SetCaption call.
        label.setFont(Fonts::Arial(14, true));
        QVERIFY(label.width() > small.width());
        QVERIFY(label.height() > small.height());
        QCOMPARE(label.width(), AutoSizeLabel::TextWidthPx("Please wait", label.font()));

        label.resize(500, 100); // a size given by hand lasts until the next change
        label.SetCaption("x");
        QCOMPARE(label.size(), AutoSizeLabel::TextSizePx("x", label.font()));

        // Underlining changes the font, and the size is measured again with it.
        label.SetUnderline(true);
        QVERIFY(label.font().underline());
        QCOMPARE(label.size(), AutoSizeLabel::TextSizePx("x", label.font()));
    }

    void fixedSizeWhenNotAutoSized()
    {
        AutoSizeLabel label;
        label.SetAutoSize(false);
        label.resize(281, 14);
        label.SetCaption("loading");
        // With auto-size off, a new caption keeps the hand-set size.
        QCOMPARE(label.size(), QSize(281, 14));
    }

    void accessKeyIsUnderlined()
    {
        // "&W" draws the W with a line below it, "W" without; "&&" draws the
        // same picture as a literal "&" would.
        AutoSizeLabel marked, plain;
        for (AutoSizeLabel* l : {&marked, &plain}) {
            l->setFont(Fonts::Arial(12));
            l->SetForeColor(Qt::black);
            l->SetTransparent(true);
        }
        marked.SetCaption("&W");
        plain.SetCaption("W");
        // The access-key marker adds no width.
        QCOMPARE(marked.size(), plain.size());
        const QImage a = Render(marked);
        const QImage b = Render(plain);
        QVERIFY(a != b);
        const QFontMetrics fm(marked.font());
        // Black rows drawn for "&W" but not for "W" are taken to be the access-key underline.
        const QList<int> extra = [&] {
            QList<int> rows;
            for (int y : RowsWith(a, qRgb(0, 0, 0)))
                if (!RowsWith(b, qRgb(0, 0, 0)).contains(y))
                    rows.append(y);
            return rows;
        }();
        QVERIFY(!extra.isEmpty());
        for (int y : extra)
            QVERIFY2(y > fm.ascent() - 1, "the mark lies below the baseline");

        AutoSizeLabel twice, once;
        twice.SetCaption("a&&b");
        once.SetCaption("a&b");
        // "a&&b" is as wide as the literal text "a&b".
        QCOMPARE(twice.width(), QFontMetrics(twice.font()).horizontalAdvance("a&b"));
        QVERIFY(twice.width() > once.width()); // "a&b" shows "ab"
    }

    void transparentLeavesBackground()
    {
        AutoSizeLabel label;
        // Two blanks give the label a size but no ink, so pixel (0, 0) shows only the background.
        label.SetCaption("  ");
        label.SetBackColor(QColor(1, 2, 3));
        QCOMPARE(Render(label).pixel(0, 0), qRgb(1, 2, 3));
        label.SetTransparent(true);
        QCOMPARE(Render(label).pixel(0, 0), qRgb(255, 255, 255));
    }
};

QTEST_MAIN(tst_AutoSizeLabel)
#include "tst_AutoSizeLabel.moc"
