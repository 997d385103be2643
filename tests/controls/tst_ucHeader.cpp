/*
 * Checks the page header control ucHeader and the ucRightBorder strip with Qt Test, in pixels at
 * 96 dpi. The cases cover the header's fixed size, its help link's colours, font and place, how
 * the link grows from a fixed right edge when the help text changes, the OnHelpClick event, and
 * where the border's two lines lie in twips and how they paint.
 */
#include "AutoSizeLabel.h"
#include "Fonts.h"
#include "Twips.h"
#include "VbColor.h"
#include "ucHeader.h"
#include "ucLinkLabel.h"
#include "ucRightBorder.h"

#include <QSignalSpy>
#include <QtTest>

class tst_ucHeader : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // At 15 twips per pixel the expected pixel values below are exact divisions, such as 9300
        // / 15 = 620; at other densities they would not hold, so the whole case is skipped.
        if (Twips::TwipsPerPixelX() != 15.0 || Twips::TwipsPerPixelY() != 15.0)
            QSKIP("the layout checks assume 96 dpi");
    }

    void headerLayout()
    {
        ucHeader header;
        QCOMPARE(header.size(), QSize(620, 138)); // 9300 x 2070 twips
        ucLinkLabel* help = header.LinkLabelHelp();
        QCOMPARE(help->caption(), QString("Help"));
        // 1090 / 15 is 72.67, so the top lands on pixel 73.
        QCOMPARE(help->pos(), QPoint(520, 73)); // 7800, 1090
        const quint32 grey = VbRGB(233, 233, 233);
        // All three link colours are the same grey, so hovering over or pressing the help link
        // does not change its colour.
        QCOMPARE(help->InactiveColor(), grey);
        QCOMPARE(help->ActiveColor(), grey);
        QCOMPARE(help->HotColor(), grey);
        QCOMPARE(help->BackColor(), quint32(0));
        QCOMPARE(help->Font().family(), Fonts::Arial(9).family());
        QCOMPARE(help->Font().pointSizeF(), 9.0);

        // The picture at its natural size from the top-left corner; the rest
        // of the surface shows the control's own background.
        const QImage image = header.grab().toImage();
        QCOMPARE(image.pixelColor(10, 120), VbColor(0x8000000F));
        QVERIFY(image.pixelColor(10, 80) != VbColor(0x8000000F));
    }

    void helpLinkKeepsItsRightEdge()
    {
        ucHeader header;
        const int top = header.LinkLabelHelp()->y();
        auto rightEdge = [&] {
            ucLinkLabel* l = header.LinkLabelHelp();
            return Twips::ToTwipsX(l->x() + l->width());
        };
        header.SetHelpString("Help");
        const int narrowLeft = header.LinkLabelHelp()->x();
        const int edge = rightEdge();
        // 8 twips is about half a pixel at 15 twips per pixel, the furthest that rounding the left
        // edge to a whole pixel can move the edge.
        QVERIFY(qAbs(edge - 8200) <= 8); // 8200 twips, to the nearest pixel

        header.SetHelpString("HelpHelp"); // twice as wide: grows to the left
        QVERIFY(header.LinkLabelHelp()->x() < narrowLeft);
        QCOMPARE(rightEdge(), edge);
        QCOMPARE(header.LinkLabelHelp()->y(), top);
        QCOMPARE(header.LinkLabelHelp()->caption(), QString("HelpHelp"));
    }

    void helpClick()
    {
        ucHeader header;
        header.LinkLabelHelp()->SetURL("ignored");
        header.show();
        QVERIFY(QTest::qWaitForWindowExposed(&header));
        QSignalSpy spy(&header, &ucHeader::OnHelpClick);
        QWidget* text = header.LinkLabelHelp()->findChild<AutoSizeLabel*>();
        // A click on the text inside the link raises OnHelpClick with no arguments, even though
        // the link carries a URL.
        QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).size(), 0);
        QTest::mouseClick(&header, Qt::LeftButton, {}, QPoint(10, 10)); // on the picture
        QCOMPARE(spy.count(), 1);
    }

    void rightBorder()
    {
        ucRightBorder border;
        border.resize(Twips::ToPixelsX(391), 400);
        // 391 twips is 26.07 pixels, which becomes 26.
        QCOMPARE(border.width(), 26);
        const ucRightBorder::Line l1 = border.Line1();
        const ucRightBorder::Line l2 = border.Line2();
        QCOMPARE(l1.x, 0);
        // Line2 stands at 375 twips, which is 25 * 15: the 26th and last pixel column of the
        // strip.
        QCOMPARE(l2.x, 375);
        QCOMPARE(l1.y1, 0);
        // 6000 twips is the 400-pixel height times 15, so both lines run the full height.
        QCOMPARE(l1.y2, 6000);
        QCOMPARE(l2.y2, 6000);
        QCOMPARE(l1.color, VbRGB(99, 101, 99));
        QCOMPARE(l2.color, VbRGB(206, 206, 206));

        const QImage image = border.grab().toImage();
        QCOMPARE(image.pixelColor(0, 399), QColor(99, 101, 99));
        QCOMPARE(image.pixelColor(25, 0), QColor(206, 206, 206));
        // Between the two lines the strip shows neither line's colour.
        QCOMPARE(image.pixelColor(10, 200), QColor(173, 174, 173));

        border.resize(26, 50);
        // The line ends follow the new height: 50 * 15 = 750.
        QCOMPARE(border.Line2().y2, 750);
    }
};

QTEST_MAIN(tst_ucHeader)
#include "tst_ucHeader.moc"
