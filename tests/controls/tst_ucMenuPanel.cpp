/*
 * Checks ucMenuPanel, the side menu built on a MainWindowState, with Qt Test, in pixels at 96 dpi.
 * MenuFixture shows a panel over its own state so that mouse and key input reach it; PickWithMouse
 * chooses a language entry through the open drop-down list, as a user would. The cases cover the
 * fixed layout and captions and the language list. They check when ChangeLanguage is raised, which
 * is when the picked code differs from the state's m_UserLang. They also cover the part-number box
 * and search picture, which raise OnU4SearchClick after setting CurrState to 4, the four link
 * events, and the layout after a resize.
 */
#include "AutoSizeLabel.h"
#include "ClickablePicture.h"
#include "DropDownList.h"
#include "MainWindowState.h"
#include "Twips.h"
#include "VbColor.h"
#include "ucLinkLabel.h"
#include "ucMenuPanel.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

namespace {
// The text label inside a link, where the clicks go.
QWidget* TextOf(ucLinkLabel* link) { return link->findChild<AutoSizeLabel*>(); }

// A main window's state and its menu, shown on the offscreen screen.
struct MenuFixture {
    MainWindowState state;
    // Members are built in declaration order, so state already exists when the panel is given its
    // address.
    ucMenuPanel menu{&state};
    MenuFixture()
    {
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
    }
};

// Opens the list's popup, clicks the entry's row in the popup view and waits until the popup has
// closed, so the choice comes through the view as a user's would.
void PickWithMouse(DropDownList* list, int index)
{
    list->Combo()->showPopup();
    QAbstractItemView* view = list->Combo()->view();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    const QRect r = view->visualRect(view->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
    QTRY_VERIFY(!view->window()->isVisible());
}
} // namespace

class tst_ucMenuPanel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Pixel values such as 147 = 2205 / 15 hold only at 15 twips per pixel.
        if (Twips::TwipsPerPixelX() != 15.0 || Twips::TwipsPerPixelY() != 15.0)
            QSKIP("the layout checks assume 96 dpi");
    }

    void layout()
    {
        MainWindowState state;
        ucMenuPanel menu(&state);
        QCOMPARE(menu.size(), QSize(147, 502)); // 2205 x 7530
        // 8, 32 pixels is 120, 480 twips; the first three rows step down by 32 pixels (480 twips).
        QCOMPARE(menu.ucLinkLabel2->pos(), QPoint(8, 32));
        QCOMPARE(menu.ucLinkLabel3->pos(), QPoint(8, 64));
        QCOMPARE(menu.Label1->pos(), QPoint(8, 96));
        QCOMPARE(menu.Text1->geometry(), Twips::ToPixels(120, 1680, 1575, 285));
        // At most nine characters; partNumberBox shows the tenth being refused.
        QCOMPARE(menu.Text1->maxLength(), 9);
        QCOMPARE(menu.pctU4select->pos(), QPoint(117, 117));
        QCOMPARE(menu.pctU4select->size(), QSize(24, 14));
        // The search picture's cursor has the same 8, 0 hot spot as the link cursor.
        QCOMPARE(menu.pctU4select->cursor().hotSpot(), QPoint(8, 0));
        QCOMPARE(menu.ucLinkLabel4->pos(), QPoint(8, 152));
        QCOMPARE(menu.ucLinkLabel5->pos(), QPoint(8, 184));
        QCOMPARE(menu.ddlLanguage->width(), 105);
        QCOMPARE(menu.picPoweredBy->size(), QSize(143, 56));
        QVERIFY(!menu.picPoweredBy->IsClickable());
        // One grey strip sits behind each of the five rows; their tops match the rows, for example
        // 2280 / 15 = 152 is ucLinkLabel4's top.
        QCOMPARE(menu.lblBack.size(), 5);
        const int tops[] = {480, 960, 1440, 2280, 2760};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(menu.lblBack[i]->geometry(), Twips::ToPixels(0, tops[i], 1695, 255));
            QCOMPARE(menu.lblBack[i]->palette().color(QPalette::Window), QColor(165, 165, 165));
        }

        const QStringList captions = {"Produktsparte", "Baureihe", "Erweiterte Suche", "Beenden"};
        const QList<ucLinkLabel*> links = {menu.ucLinkLabel2, menu.ucLinkLabel3, menu.ucLinkLabel4, menu.ucLinkLabel5};
        for (int i = 0; i < 4; ++i) {
            ucLinkLabel* l = links[i];
            QCOMPARE(l->caption(), captions[i]);
            // All three link colours are equal, so the menu links do not change colour under the
            // pointer.
            QCOMPARE(l->InactiveColor(), VbRGB(99, 101, 99));
            QCOMPARE(l->ActiveColor(), VbRGB(99, 101, 99));
            QCOMPARE(l->HotColor(), VbRGB(99, 101, 99));
            QCOMPARE(l->BackColor(), VbRGB(165, 165, 165));
            QCOMPARE(l->Font().pointSizeF(), 9.0);
        }
        QCOMPARE(menu.Label1->Caption(), QString("U4-Nummer"));
        QCOMPARE(menu.Label1->ForeColor(), QColor(99, 101, 99));
        QCOMPARE(menu.Text1->font().pointSizeF(), 9.0);
    }

    void captionSetters()
    {
        MainWindowState state;
        ucMenuPanel menu(&state);
        menu.SetProductSection("Product sections");
        menu.SetCarType("Car types");
        menu.SetU4Number("U4-Number");
        menu.SetAdvancedSearch("Advanced search");
        menu.SetExit("Exit");
        QCOMPARE(menu.ucLinkLabel2->caption(), QString("Product sections"));
        QCOMPARE(menu.ucLinkLabel3->caption(), QString("Car types"));
        QCOMPARE(menu.Label1->Caption(), QString("U4-Number"));
        QCOMPARE(menu.ucLinkLabel4->caption(), QString("Advanced search"));
        QCOMPARE(menu.ucLinkLabel5->caption(), QString("Exit"));
        // The new captions resize the link and the label to the width of their new text.
        QCOMPARE(menu.ucLinkLabel4->width(), AutoSizeLabel::TextWidthPx("Advanced search", menu.ucLinkLabel4->Font()));
        QCOMPARE(menu.Label1->width(), AutoSizeLabel::TextWidthPx("U4-Number", menu.Label1->font()));
        QCOMPARE(menu.ucLinkLabel4->pos(), QPoint(8, 152)); // places stay
    }

    void languageList()
    {
        MainWindowState state;
        ucMenuPanel menu(&state);
        const QStringList names = {"German", "English", "French", "Spanish", "Portuguese", "Dutch", "Italian"};
        QCOMPARE(menu.ddlLanguage->ListCount(), 7);
        for (int i = 0; i < 7; ++i)
            QCOMPARE(menu.ddlLanguage->List(i), names[i]);
        QCOMPARE(menu.ddlLanguage->ListIndex(), 0);
        // The codes follow the same order as the names, so entry i stands for LanguageCodes()[i];
        // for example entry 5 is "nl".
        QCOMPARE(ucMenuPanel::LanguageCodes(), QList<QString>({"de", "en", "fr", "es", "pt", "nl", "it"}));
    }

    void languageChoice_data()
    {
        QTest::addColumn<QString>("userLang");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("raised"); // "" for no event
        // Picking the language the state already has raises nothing; any other entry raises its
        // code.
        QTest::newRow("English while en") << "en" << 1 << "";
        QTest::newRow("Dutch while en") << "en" << 5 << "nl";
        QTest::newRow("Spanish while de") << "de" << 3 << "es";
        QTest::newRow("German while de") << "de" << 0 << "";
        QTest::newRow("German while en") << "en" << 0 << "de";
        QTest::newRow("French while en") << "en" << 2 << "fr";
        QTest::newRow("Portuguese while it") << "it" << 4 << "pt";
        QTest::newRow("Italian while it") << "it" << 6 << "";
        // "EN" differs from "en", so picking English raises "en".
        QTest::newRow("compared case-sensitively") << "EN" << 1 << "en";
    }
    void languageChoice()
    {
        QFETCH(QString, userLang);
        QFETCH(int, entry);
        QFETCH(QString, raised);
        // Each raised event carries one argument, the code.
        const QList<QVariantList> expected = raised.isEmpty() ? QList<QVariantList>() : QList<QVariantList>({{raised}});

        // Set from code, as the splash window does.
        {
            MainWindowState state;
            state.m_UserLang = userLang;
            ucMenuPanel menu(&state);
            // The list starts on entry 0, so the test first moves to entry 6 to make choosing
            // entry 0 a change.
            if (entry == 0)
                menu.SetComboLanguage(6); // away first, reported or not
            // The spy starts after the move away, so only the tested choice is counted.
            QSignalSpy spy(&menu, &ucMenuPanel::ChangeLanguage);
            menu.SetComboLanguage(entry);
            QCOMPARE(menu.ddlLanguage->ListIndex(), entry);
            QCOMPARE(QList<QVariantList>(spy), expected);
            QCOMPARE(state.m_UserLang, userLang); // the menu changes nothing itself
        }
        // Picked by the user in the open list.
        {
            MenuFixture f;
            // The state is set after the panel exists, so the test expects the panel to read
            // m_UserLang when the choice is made.
            f.state.m_UserLang = userLang;
            if (entry == 0)
                f.menu.SetComboLanguage(6);
            QSignalSpy spy(&f.menu, &ucMenuPanel::ChangeLanguage);
            PickWithMouse(f.menu.ddlLanguage, entry);
            // The list shows the name of the picked entry.
            QCOMPARE(f.menu.ddlLanguage->Text(), f.menu.ddlLanguage->List(entry));
            QCOMPARE(QList<QVariantList>(spy), expected);
        }
    }

    void languageSwitchAnsweredByHost()
    {
        MenuFixture f;
        f.state.m_UserLang = "de";
        // Filled by the handler below, which also sets m_UserLang to each raised code, so picking
        // the language just switched to raises nothing.
        QStringList raised;
        // The host switches its language inside the event.
        connect(&f.menu, &ucMenuPanel::ChangeLanguage, &f.menu, [&](const QString& code) {
            raised << code;
            f.state.m_UserLang = code;
        });
        f.menu.ddlLanguage->Combo()->setFocus();
        QTest::keyClick(f.menu.ddlLanguage->Combo(), Qt::Key_Down); // English
        PickWithMouse(f.menu.ddlLanguage, 1);                        // English again
        QTest::keyClick(f.menu.ddlLanguage->Combo(), Qt::Key_Down); // French
        QTest::keyClick(f.menu.ddlLanguage->Combo(), Qt::Key_Up);   // English
        // Down to English raises "en"; picking English again with the mouse raises nothing, since
        // the state is now "en"; Down to French and Up to English raise "fr" and "en".
        QCOMPARE(raised, QStringList({"en", "fr", "en"}));
        QCOMPARE(f.state.m_UserLang, QString("en"));
    }

    void comboLanguageOutOfRangeChangesNothing()
    {
        MainWindowState state;
        state.m_UserLang = "de";
        ucMenuPanel menu(&state);
        menu.SetComboLanguage(3);
        QSignalSpy spy(&menu, &ucMenuPanel::ChangeLanguage);
        // Indexes outside 0..6 leave the list on entry 3 and raise nothing.
        for (int n : {-1, 7, 100, -100})
            menu.SetComboLanguage(n);
        QCOMPARE(menu.ddlLanguage->ListIndex(), 3);
        QCOMPARE(spy.count(), 0);
    }

    void noMainWindowNoLanguageEvent()
    {
        // With no state, language choices raise nothing, but the search picture still raises
        // OnU4SearchClick.
        ucMenuPanel menu(nullptr);
        QSignalSpy spy(&menu, &ucMenuPanel::ChangeLanguage);
        menu.SetComboLanguage(5);
        QCOMPARE(spy.count(), 0);
        QSignalSpy search(&menu, &ucMenuPanel::OnU4SearchClick);
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QTest::mouseClick(menu.pctU4select, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(search.count(), 1);
    }

    void partNumberBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("reported");
        // Each row gives the keys typed, the Enter key that ends them and the text reported; the
        // text is reported as typed, blanks and letters included, and cut to nine characters.
        QTest::newRow("empty, Enter") << "" << int(Qt::Key_Return) << "";
        QTest::newRow("number") << "12345" << int(Qt::Key_Return) << "12345";
        QTest::newRow("keypad Enter") << "12345" << int(Qt::Key_Enter) << "12345";
        QTest::newRow("leading blank kept") << " 4711" << int(Qt::Key_Return) << " 4711";
        QTest::newRow("with U4") << "U41234567" << int(Qt::Key_Return) << "U41234567";
        QTest::newRow("tenth character refused") << "1234567890" << int(Qt::Key_Return) << "123456789";
        QTest::newRow("not a number") << "abc!" << int(Qt::Key_Return) << "abc!";
        QTest::newRow("trailing blank kept") << "12 " << int(Qt::Key_Return) << "12 ";
    }
    void partNumberBox()
    {
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(QString, reported);
        MenuFixture f;
        // 6 is the state's starting value, and the search has to set it to 4 before it raises the
        // event.
        QCOMPARE(f.state.CurrState, 6);
        QList<int> stateAtEvent;
        connect(&f.menu, &ucMenuPanel::OnU4SearchClick, &f.menu,
                [&](const QString&, bool) { stateAtEvent << f.state.CurrState; });
        QSignalSpy spy(&f.menu, &ucMenuPanel::OnU4SearchClick);
        f.menu.Text1->setFocus();
        QTest::keyClicks(f.menu.Text1, typed);
        QCOMPARE(spy.count(), 0); // other keys do nothing
        QCOMPARE(f.menu.Text1->text(), reported);
        QTest::keyClick(f.menu.Text1, Qt::Key(key));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), reported);
        // The second argument is true for both the Enter key and the picture.
        QCOMPARE(spy.at(0).at(1).toBool(), true);
        QCOMPARE(stateAtEvent, QList<int>({4}));
        QCOMPARE(f.menu.Text1->text(), reported); // kept after the search

        // The search picture does the same.
        f.state.CurrState = 1;
        // CurrState was set to 1 beforehand, to show that the picture sets it to 4 again.
        QTest::mouseClick(f.menu.pctU4select, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toString(), reported);
        QCOMPARE(spy.at(1).at(1).toBool(), true);
        QCOMPARE(f.state.CurrState, 4);
    }

    void links()
    {
        MenuFixture f;
        QStringList order;
        connect(&f.menu, &ucMenuPanel::OnCollectionSelectClick, &f.menu, [&] { order << "collection"; });
        connect(&f.menu, &ucMenuPanel::OnCarTypeClick, &f.menu, [&] { order << "cartype"; });
        connect(&f.menu, &ucMenuPanel::OnAdvSearchClick, &f.menu, [&] { order << "advsearch"; });
        connect(&f.menu, &ucMenuPanel::OnExitClick, &f.menu, [&] { order << "exit"; });
        QSignalSpy language(&f.menu, &ucMenuPanel::ChangeLanguage);
        QSignalSpy search(&f.menu, &ucMenuPanel::OnU4SearchClick);
        // A URL on a menu link does not change which event its click raises.
        f.menu.ucLinkLabel5->SetURL("unused");
        // The links are clicked out of menu order; each click raises its own event at once, so the
        // order shows in the log.
        for (ucLinkLabel* l : {f.menu.ucLinkLabel3, f.menu.ucLinkLabel2, f.menu.ucLinkLabel5, f.menu.ucLinkLabel4})
            QTest::mouseClick(TextOf(l), Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(order, QStringList({"cartype", "collection", "exit", "advsearch"}));
        QCOMPARE(language.count(), 0);
        QCOMPARE(search.count(), 0);
        // Link clicks leave CurrState alone, unlike the part-number search.
        QCOMPARE(f.state.CurrState, 6);
    }

    void resizing()
    {
        MenuFixture f;
        const QPoint linkPos = f.menu.ucLinkLabel4->pos();
        const QRect box = f.menu.Text1->geometry();
        // Resized in twips: what is anchored to the bottom follows, and the rows above stay where
        // they are.
        f.menu.resize(Twips::ToPixelsX(2130), Twips::ToPixelsY(8010));
        const int h = Twips::ToTwipsY(f.menu.height());
        QCOMPARE(h, 8010);
        // 7170 twips is 8010 minus the picture's 56-pixel height, 56 * 15 = 840.
        QCOMPARE(f.menu.picPoweredBy->pos(), QPoint(0, Twips::ToPixelsY(7170)));
        // The language list sits 700 twips above the picture.
        QCOMPARE(f.menu.ddlLanguage->y(), Twips::ToPixelsY(6470));
        QCOMPARE(f.menu.ddlLanguage->x(), 8);
        // All three lines end at the picture's top, 7170 twips.
        for (const ucMenuPanel::Line& l : {f.menu.Line1(), f.menu.Line2(), f.menu.Line3()})
            QCOMPARE(l.y2, 7170);
        QCOMPARE(f.menu.Line1().x, 1740);
        // Line2 is at 2120 twips, 10 twips inside the 2130-twip width.
        QCOMPARE(f.menu.Line2().x, 2120);
        QCOMPARE(f.menu.Line3().x, 0);
        QCOMPARE(f.menu.ucLinkLabel4->pos(), linkPos);
        QCOMPARE(f.menu.Text1->geometry(), box);

        const QImage image = f.menu.grab().toImage();
        // Column 116 is Line1's 1740 twips divided by 15.
        QCOMPARE(image.pixelColor(116, 300), QColor(155, 150, 155)); // Line1
        // Column 130 (1950 twips) lies between Line1 and Line2 and shows neither line's colour.
        QCOMPARE(image.pixelColor(130, 300), QColor(173, 174, 173));
    }
};

QTEST_MAIN(tst_ucMenuPanel)
#include "tst_ucMenuPanel.moc"
