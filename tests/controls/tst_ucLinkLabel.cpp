/*
 * Checks ucLinkLabel with Qt Test: a text link that sizes itself to its caption, colours its text
 * by pointer state and raises OnClick with its URL. The Host fixture shows one link on a window
 * and moves the real cursor with QCursor::setPos. The link notices the pointer leaving only on a
 * later check, so those asserts use QTRY_VERIFY or qWait. Mouse events go to the AutoSizeLabel
 * inside the link, where the user's clicks land. Further cases cover the defaults set by the
 * constructor and by ReadProperties, and a property round trip through a PropertyBag.
 */
#include "AutoSizeLabel.h"
#include "Fonts.h"
#include "Twips.h"
#include "VbColor.h"
#include "ucLinkLabel.h"

#include <QCursor>
#include <QSignalSpy>
#include <QtTest>

namespace {
// These colour values keep red in the low byte, as Windows COLORREF values do, so 0x0000FF is red
// and 0xFF0000 is blue.
constexpr quint32 kRed = 0x0000FF;
constexpr quint32 kBlue = 0xFF0000;

// The label that shows the link's text, found as the link's AutoSizeLabel child.
AutoSizeLabel* TextOf(ucLinkLabel& link) { return link.findChild<AutoSizeLabel*>(); }

// A host window with one link on it, shown on the offscreen screen.
struct Host {
    QWidget window;
    ucLinkLabel* link;
    Host()
        : link(new ucLinkLabel(&window))
    {
        window.resize(300, 100);
        link->move(20, 20);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Leave(); // start with the pointer away from the text
    }
    // The text inside the link, where the user's mouse acts.
    QWidget* Text() const { return TextOf(*link); }
    // A point just inside the top-left corner of the text, in the text widget's own coordinates.
    QPoint OnText() const { return QPoint(3, 3); }
    // The pointer goes somewhere else on the screen.
    void Leave() const { QCursor::setPos(window.mapToGlobal(QPoint(250, 90))); }
};
} // namespace

class tst_ucLinkLabel : public QObject {
    Q_OBJECT
private slots:
    void creationValues()
    {
        ucLinkLabel link;
        QCOMPARE(link.caption(), QString("LinkLabel"));
        QCOMPARE(link.URL(), QString());
        QCOMPARE(link.ActiveColor(), kRed);
        QCOMPARE(link.HotColor(), kBlue);
        QCOMPARE(link.InactiveColor(), quint32(0));
        // The default back colour value, the same one that ReadProperties sets from an empty bag.
        QCOMPARE(link.BackColor(), quint32(0x8000000F));
        QCOMPARE(link.TextColor(), quint32(0));
        // A new link watches nothing until the pointer enters its text.
        QVERIFY(!link.IsWatchingPointer());
        // The control's size equals the measured size of its caption in its font.
        QCOMPARE(link.size(), AutoSizeLabel::TextSizePx("LinkLabel", link.Font()));
        // The cursor's hot spot sits at 8, 0, not at the top-left corner.
        QCOMPARE(link.cursor().hotSpot(), QPoint(8, 0));
    }

    void alwaysTheSizeOfItsText()
    {
        ucLinkLabel link;
        link.SetFont(Fonts::Arial(9));
        link.SetCaption("Hilfe");
        const QSize textSize = AutoSizeLabel::TextSizePx("Hilfe", Fonts::Arial(9));
        QCOMPARE(link.size(), textSize);
        // A resize from outside is undone, and the link keeps its text size.
        link.resize(Twips::ToPixelsX(1500), 40);
        QCOMPARE(link.size(), textSize);
        link.SetFont(Fonts::Arial(12, true));
        QCOMPARE(link.size(), AutoSizeLabel::TextSizePx("Hilfe", Fonts::Arial(12, true)));
        // The inner box fills the control and has its background colour.
        link.SetBackColor(VbRGB(165, 165, 165));
        QCOMPARE(link.grab().toImage().pixelColor(0, 0), QColor(165, 165, 165));
    }

    void hoverAndPress_data()
    {
        // hovered and pressed are the colours expected under the pointer and with the button down;
        // the rows show that hovering uses the active colour and pressing uses the hot colour.
        QTest::addColumn<quint32>("inactive");
        QTest::addColumn<quint32>("active");
        QTest::addColumn<quint32>("hot");
        QTest::addColumn<quint32>("hovered");
        QTest::addColumn<quint32>("pressed");
        QTest::newRow("distinct") << quint32(0) << kRed << kBlue << kRed << kBlue;
        const quint32 grey = VbRGB(99, 101, 99);
        QTest::newRow("all equal") << grey << grey << grey << grey << grey;
        // With active equal to hot, pressing shows no change of colour.
        QTest::newRow("active equals hot") << quint32(0) << kRed << kRed << kRed << kRed;
    }
    void hoverAndPress()
    {
        QFETCH(quint32, inactive);
        QFETCH(quint32, active);
        QFETCH(quint32, hot);
        QFETCH(quint32, hovered);
        QFETCH(quint32, pressed);
        Host host;
        ucLinkLabel& link = *host.link;
        link.SetInactiveColor(inactive);
        link.SetActiveColor(active);
        link.SetHotColor(hot);
        link.SetCaption("Produktsparte"); // a re-size shows the new rest colour
        link.SetURL("doc/EN/manual.pdf");
        QSignalSpy spy(&link, &ucLinkLabel::OnClick);

        QCOMPARE(link.TextColor(), inactive);
        QTest::mouseMove(host.Text(), host.OnText());
        QCOMPARE(link.TextColor(), hovered);
        QVERIFY(link.Font().underline());
        // Entering the text starts the pointer watch and underlines the font.
        QVERIFY(link.IsWatchingPointer());

        QTest::mousePress(host.Text(), Qt::LeftButton, {}, host.OnText());
        QCOMPARE(link.TextColor(), pressed);
        QCOMPARE(spy.count(), 0);
        // The click is raised on release over the text and carries the URL, and the colour goes
        // back to the hovered one.
        QTest::mouseRelease(host.Text(), Qt::LeftButton, {}, host.OnText());
        QCOMPARE(link.TextColor(), hovered);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QString("doc/EN/manual.pdf"));
        QVERIFY(link.Font().underline());

        host.Leave();
        // Leaving is seen only at the watch's next check, so the test waits for it.
        QTRY_VERIFY(!link.IsWatchingPointer());
        QCOMPARE(link.TextColor(), inactive);
        QVERIFY(!link.Font().underline());
        QCOMPARE(spy.count(), 1);
    }

    void storedLinkWithoutColoursHasSwappedDefaults()
    {
        // Read without "ActiveColor" and "HotColor": blue while hovered, red while pressed.
        PropertyBag bag;
        bag.WriteProperty("Caption", "Weiter");
        Host host;
        ucLinkLabel& link = *host.link;
        link.ReadProperties(bag);
        QCOMPARE(link.caption(), QString("Weiter"));
        // Without stored colours, ReadProperties sets active to blue and hot to red, the other way
        // round from the constructor's defaults in creationValues.
        QCOMPARE(link.ActiveColor(), kBlue);
        QCOMPARE(link.HotColor(), kRed);
        QTest::mouseMove(host.Text(), host.OnText());
        QCOMPARE(link.TextColor(), kBlue);
        QTest::mousePress(host.Text(), Qt::LeftButton, {}, host.OnText());
        QCOMPARE(link.TextColor(), kRed);
        QTest::mouseRelease(host.Text(), Qt::LeftButton, {}, host.OnText());

        PropertyBag empty;
        link.ReadProperties(empty);
        // An empty bag gives the caption "LinkButton", unlike the constructor's "LinkLabel".
        QCOMPARE(link.caption(), QString("LinkButton"));
        QCOMPARE(link.BackColor(), quint32(0x8000000F));
        QCOMPARE(link.TextColor(), quint32(0));
    }

    void storedPropertiesRoundTrip()
    {
        ucLinkLabel link;
        link.SetCaption("Close");
        link.SetURL("x");
        link.SetActiveColor(1);
        link.SetHotColor(2);
        link.SetInactiveColor(3);
        link.SetBackColor(0x00E6E6E6);
        link.SetFont(Fonts::Arial(9, true));
        PropertyBag bag;
        link.WriteProperties(bag);
        // WriteProperties writes all seven properties, in this order.
        QCOMPARE(bag.Names(), QStringList({"Caption", "URL", "ActiveColor", "HotColor", "InactiveColor", "BackColor", "Font"}));

        ucLinkLabel copy;
        copy.ReadProperties(bag);
        QCOMPARE(copy.caption(), QString("Close"));
        QCOMPARE(copy.URL(), QString("x"));
        QCOMPARE(copy.ActiveColor(), quint32(1));
        QCOMPARE(copy.HotColor(), quint32(2));
        QCOMPARE(copy.InactiveColor(), quint32(3));
        QCOMPARE(copy.BackColor(), quint32(0x00E6E6E6));
        QVERIFY(copy.Font().bold());
        // With no pointer over it, the copy shows its inactive colour, 3.
        QCOMPARE(copy.TextColor(), quint32(3));
        // The same caption and font give the same size.
        QCOMPARE(copy.size(), link.size());
    }

    void leavingWhileButtonHeld()
    {
        Host host;
        ucLinkLabel& link = *host.link;
        QSignalSpy spy(&link, &ucLinkLabel::OnClick);
        QTest::mouseMove(host.Text(), host.OnText());
        QTest::mousePress(host.Text(), Qt::LeftButton, {}, host.OnText());
        QCOMPARE(link.TextColor(), kBlue);
        host.Leave();
        QTRY_VERIFY(!link.IsWatchingPointer());
        // Leaving while the button is held replaces the pressed colour with the inactive one and
        // drops the underline.
        QCOMPARE(link.TextColor(), quint32(0));
        QVERIFY(!link.Font().underline());
        // The release point is the far window spot the pointer moved to, mapped into the text's
        // coordinates.
        QTest::mouseRelease(host.Text(), Qt::LeftButton, {}, host.Text()->mapFrom(&host.window, QPoint(250, 90)));
        QCOMPARE(link.TextColor(), quint32(0));
        QCOMPARE(spy.count(), 0); // released away from the text: no click
    }

    void pointerOnTheFarEdgesCountsAsInside()
    {
        Host host;
        ucLinkLabel& link = *host.link;
        QTest::mouseMove(host.Text(), host.OnText());
        QVERIFY(link.IsWatchingPointer());
        // x equal to the width and y equal to the height: still inside.
        QCursor::setPos(link.mapToGlobal(QPoint(link.width(), link.height())));
        QTest::qWait(350); // several checks
        QVERIFY(link.IsWatchingPointer());
        QVERIFY(link.Font().underline());
        // One pixel further right is outside, and the next check ends the watch.
        QCursor::setPos(link.mapToGlobal(QPoint(link.width() + 1, link.height())));
        QTRY_VERIFY(!link.IsWatchingPointer());
        QVERIFY(!link.Font().underline());
    }

    void captionChangedWhileHovered()
    {
        Host host;
        ucLinkLabel& link = *host.link;
        QTest::mouseMove(host.Text(), host.OnText());
        QCOMPARE(link.TextColor(), kRed);
        link.SetCaption("Car types");
        QCOMPARE(link.TextColor(), quint32(0)); // rest colour at once
        QVERIFY(link.Font().underline());      // the underline stays
        QTest::mouseMove(host.Text(), host.OnText() + QPoint(1, 0));
        // The next move over the text brings back the active colour.
        QCOMPARE(link.TextColor(), kRed);
        host.Leave();
        QTRY_VERIFY(!link.Font().underline());
    }

    void clickWithEmptyUrlAndDoubleClick()
    {
        Host host;
        ucLinkLabel& link = *host.link;
        QSignalSpy spy(&link, &ucLinkLabel::OnClick);
        // With no URL set, the click still fires and carries an empty string.
        QTest::mouseClick(host.Text(), Qt::LeftButton, {}, host.OnText());
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QString());
        // A right-button click raises nothing.
        QTest::mouseClick(host.Text(), Qt::RightButton, {}, host.OnText());
        QCOMPARE(spy.count(), 1);
        // The second click of a double click is no click of its own.
        QTest::mouseDClick(host.Text(), Qt::LeftButton, {}, host.OnText());
        QCOMPARE(spy.count(), 1);
    }

    void hostMayChangeTheLinkInItsHandler()
    {
        Host host;
        ucLinkLabel& link = *host.link;
        link.SetURL("first");
        QStringList seen;
        // The handler runs inside the click; the test checks that the link accepts new URL and
        // caption values there without raising a second event.
        connect(&link, &ucLinkLabel::OnClick, &link, [&](const QString& url) {
            seen << url;
            link.SetURL("second");
            link.SetCaption("A much longer caption than before");
        });
        QTest::mouseClick(host.Text(), Qt::LeftButton, {}, host.OnText());
        // The event carried the URL that was set at the time of the click.
        QCOMPARE(seen, QStringList({"first"}));
        QCOMPARE(link.URL(), QString("second"));
        QCOMPARE(link.caption(), QString("A much longer caption than before"));
    }
};

QTEST_MAIN(tst_ucLinkLabel)
#include "tst_ucLinkLabel.moc"
