// The part-number tab's hand-over with and without the progress window, the
// car type the car-type road labels its rows with, a list the catalogue
// cannot deliver, the level panel's width when its texts are measured, and
// the picture windows: the main window over a small catalogue.

#include "RoadsUser.h"

#include "TextMeasurer.h"
#include "ctProgessBar.h"
#include "frmMain_Lists.h"
#include "frmPicture.h"
#include "frmProgress.h"
#include "ucProductShowPanel.h"

#include <QImage>
#include <QPointer>
#include <QTimer>

using namespace Roads;
using namespace MainWindowLists;

namespace {

// What the progress window showed when the level panel's list reported its
// new size, that is right after the part numbers were handed over.
struct Progress {
    bool exists = false;
    bool visible = false;
    qint32 max = 0;
    qint32 value = 0;
};

struct ProgressSpy {
    QList<Progress> seen;
    QMetaObject::Connection connection;
    explicit ProgressSpy(frmMain* f) {
        connection = QObject::connect(f->ucMainShowPanel1, &ucMainShowPanel::HeightChanged, [this] {
            frmProgress* p = frmProgress::Existing();
            seen << Progress{p != nullptr, p && p->isVisible(), p ? p->ctProgessBar1->Max() : 0,
                             p ? p->ctProgessBar1->Value() : 0};
        });
    }
    ~ProgressSpy() { QObject::disconnect(connection); }
};

// The picture windows now open, and their captions in name order.
QList<frmPicture*> PictureWindows() {
    QList<frmPicture*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<frmPicture*>(w); p && p->isVisible())
            out << p;
    return out;
}
QStringList PictureCaptions() {
    QStringList out;
    for (const frmPicture* p : PictureWindows())
        out << p->windowTitle();
    out.sort();
    return out;
}

} // namespace

class tst_frmMain_HandOver : public QObject {
    Q_OBJECT

    Folder program;
    Folder data;

    // The product-section road down to the range group named, shown.
    static void ShowRangeGroup(frmMain* f, const QString& rangeGroup) {
        ucCollectionSelect* sel = f->ucCollectionSelect1;
        ProductSectionsLink(f);
        PickText(List(sel, "ddlOwner"), "Roof and transport");
        PickText(List(sel, "ddlProductGroup"), "Boxes");
        PickText(List(sel, "ddlPartFamily"), "Roof boxes");
        PickText(List(sel, "ddlRangeGroup"), rangeGroup);
        ShowArrow(sel, "cmdRangeGroupShow");
    }

private slots:
    void initTestCase() {
        data.WriteCatalogue(ReadSource("tests/app/fixture_roads.sql"));
        const auto picture = [this](const char* name, int w, int h) {
            QImage image(w, h, QImage::Format_RGB32);
            image.fill(Qt::darkCyan);
            QVERIFY(image.save(data.File(QStringLiteral("ProdPics/") + name), "PNG"));
        };
        QDir().mkpath(data.File("ProdPics"));
        picture("rg1000.png", 120, 80);
        picture("dummy", 60, 40);
    }
    void cleanup() {
        QVERIFY(!fnJETDataLayer::bConnected());
        QVERIFY(!frmProgress::Existing());
    }

    void handOver_data() {
        QTest::addColumn<QString>("rangeGroup");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("progressWindow");
        QTest::newRow("ten part numbers, no progress window") << "Ten boxes" << 10 << false;
        QTest::newRow("eleven part numbers, the progress window") << "Eleven boxes" << 11 << true;
    }
    void handOver() {
        QFETCH(QString, rangeGroup);
        QFETCH(int, count);
        QFETCH(bool, progressWindow);
        MessageSpy messages;
        LoadedMain f(data.Path(), program.Path());
        f.Show();
        ShowRangeGroup(f.frm.get(), rangeGroup);
        QCOMPARE(PanelText(f.frm.get(), "lblU4NumberValue"), QString::number(count));
        QCOMPARE(PanelRowCount(f.frm.get()), 0); // nothing until tab 2 is opened

        {
            ProgressSpy spy(f.frm.get());
            ClickTab(f.frm.get(), 2);
            QCOMPARE(spy.seen.size(), 1);
            const Progress p = spy.seen.first();
            QCOMPARE(p.exists, progressWindow);
            QCOMPARE(p.visible, progressWindow);
            if (progressWindow) {
                QCOMPARE(p.max, count);
                QCOMPARE(p.value, count); // one step per part number
            }
        }
        QVERIFY(!frmProgress::Existing());
        QVERIFY(!f->Context.ProgressBar);
        QCOMPARE(PanelRowCount(f.frm.get()), count);
        QCOMPARE(PanelRows(f.frm.get()).first(),
                 (QStringList{QStringLiteral("U4%1").arg(count == 10 ? 100001 : 100101),
                              count == 10 ? "Box" : "Large box", "Alpha from 03/2019"}));

        // Once per show click: a second visit of tab 2 hands nothing over.
        f->ucCollectionSelect1->SetProductsList(CatalogueList<cProduct>());
        {
            ProgressSpy spy(f.frm.get());
            ClickTab(f.frm.get(), 1);
            ClickTab(f.frm.get(), 2);
            QCOMPARE(spy.seen.size(), 0);
        }
        QCOMPARE(PanelRowCount(f.frm.get()), count);
        f->Unload();
    }

    void levelsOneToThreeHandNothingOver() {
        MessageSpy messages;
        LoadedMain f(data.Path(), program.Path());
        f.Show();
        ShowRangeGroup(f.frm.get(), "Eleven boxes");
        ShowArrow(f->ucCollectionSelect1, "cmdOwnerShow");
        ProgressSpy spy(f.frm.get());
        ClickTab(f.frm.get(), 2);
        QCOMPARE(spy.seen.size(), 0);
        QCOMPARE(PanelRows(f.frm.get()), (QList<QStringList>{{"", "Boxes", ""}, {"", "Broken group", ""}}));
        f->Unload();
    }

    // Whatever runs while the hand-over lets paint events and timers through
    // cannot start a second one: the progress window stays for the whole
    // hand-over.
    void aHandOverIsNotStartedTwice() {
        MessageSpy messages;
        LoadedMain f(data.Path(), program.Path());
        f.Show();
        ShowRangeGroup(f.frm.get(), "Eleven boxes");

        bool nested = false;
        QTimer poll;
        poll.setInterval(0);
        connect(&poll, &QTimer::timeout, [&] {
            frmProgress* p = frmProgress::Existing();
            if (p && p->isVisible() && !nested) {
                nested = true;
                emit f->ucMainShowPanel1->OnTabChange();
            }
        });
        poll.start();
        ProgressSpy spy(f.frm.get());
        ClickTab(f.frm.get(), 2);
        poll.stop();

        QVERIFY(nested);
        QCOMPARE(spy.seen.size(), 1);
        QVERIFY(spy.seen.first().visible);
        QCOMPARE(spy.seen.first().value, 11);
        QCOMPARE(PanelRowCount(f.frm.get()), 11);
        f->Unload();
    }

    // Of a range group's two part numbers one fits the chosen car type: the
    // list and the count show it alone, the car-type text both car types, and
    // the rows keep the car type that was shown whatever the selection shows
    // when tab 2 is opened.
    void theCarTypeRoadShowsWhatFitsTheCarType() {
        MessageSpy messages;
        LoadedMain f(data.Path(), program.Path());
        f.Show();
        ucCarTypeSelect* sel = f->ucCarTypeSelect1;
        CarTypesLink(f.frm.get());
        QCOMPARE(
            Texts(List(sel, "ddlCarType")),
            (QStringList{SelectPlaceholder(), "Alpha Estate (Alpha from 03/2019)", "Beta Saloon (Beta)"}));
        PickText(List(sel, "ddlCarType"), "Alpha Estate (Alpha from 03/2019)");
        PickText(List(sel, "ddlProductGroup"), "Boxes");
        PickText(List(sel, "ddlPartFamily"), "Roof boxes");
        PickText(List(sel, "ddlRangeGroup"), "Two boxes");
        QCOMPARE(Texts(List(sel, "ddlProduct")), (QStringList{SelectPlaceholder(), "U4100201  Small box"}));
        QCOMPARE(Texts(List(f->ucFilterCarType1, "ddlColor")), (QStringList{FacetPlaceholder(), "black"}));
        QCOMPARE(Texts(List(f->ucFilterCarType1, "ddlSteering")), (QStringList{FacetPlaceholder(), "L"}));

        ShowArrow(sel, "cmdRangeGroupShow");
        QCOMPARE(f->CurrState, 3);
        QCOMPARE(PanelText(f.frm.get(), "lblU4NumberValue"), QString("1"));
        QCOMPARE(PanelText(f.frm.get(), "lblCarTypeValue"),
                 QString("Alpha Estate (Alpha from 03/2019), Beta Saloon (Beta)"));

        User::Pick(List(sel, "ddlCarType"), 0); // back on the placeholder
        QVERIFY(f->ucMainShowPanel1->Visible());
        ClickTab(f.frm.get(), 2);
        QCOMPARE(PanelRows(f.frm.get()),
                 (QList<QStringList>{{"U4100201", "Small box", "Alpha from 03/2019"}}));
        f->Unload();
    }

    // A list the catalogue cannot deliver empties the next level: the part
    // families of another product group do not stay selectable.
    void aFailedListCountsAsEmpty() {
        MessageSpy messages;
        LoadedMain f(data.Path(), program.Path());
        f.Show();
        ucCollectionSelect* sel = f->ucCollectionSelect1;
        ProductSectionsLink(f.frm.get());
        PickText(List(sel, "ddlOwner"), "Roof and transport");
        PickText(List(sel, "ddlProductGroup"), "Boxes");
        QCOMPARE(Texts(List(sel, "ddlPartFamily")), (QStringList{SelectPlaceholder(), "Roof boxes"}));

        PickText(List(sel, "ddlProductGroup"), "Broken group");
        QCOMPARE(Texts(List(sel, "ddlPartFamily")), QStringList{SelectPlaceholder()});
        QVERIFY(sel->PartFamiliesList().has_value());
        QVERIFY(sel->PartFamiliesList()->isEmpty());
        ShowArrow(sel, "cmdProdGroupShow");
        ClickTab(f.frm.get(), 2);
        QCOMPARE(PanelRows(f.frm.get()), QList<QStringList>());
        QCOMPARE(messages.prompts, QStringList());
        f->Unload();
    }

    // After the car-type road, 100 twips narrower, the product-section road's
    // level panel measures its title at its own width: 81 characters fit on
    // one line there.
    void theLevelPanelMeasuresAtItsOwnWidth() {
        FixedWidthMeasurer measurer(100);
        ScopedTextMeasurer scoped(measurer);
        MessageSpy messages;
        LoadedMain f(data.Path(), program.Path());
        f.Show();
        CarTypesLink(f.frm.get());
        PickText(List(f->ucCarTypeSelect1, "ddlCarType"), "Beta Saloon (Beta)");
        ShowArrow(f->ucCarTypeSelect1, "cmdCarTypeShow");
        QCOMPARE(f->ucMainShowPanel1->Width(), 8339);

        ProductSectionsLink(f.frm.get());
        const QString name =
            "Section with a name just long enough to wrap at the narrower width of the road xy";
        PickText(List(f->ucCollectionSelect1, "ddlOwner"), name);
        ShowArrow(f->ucCollectionSelect1, "cmdOwnerShow");
        QCOMPARE(f->ucMainShowPanel1->Width(), 8439);
        QCOMPARE(Child<TwipsWidget>(f->ucMainShowPanel1, "Frame1")->Top(), 460);
        QCOMPARE(Child<WordWrapLabel>(f->ucMainShowPanel1, "lblCaptionVisible")->Lines().size(), 1);

        f->Unload();
    }

    // One picture window per click, captioned and filled before it is shown;
    // "dummy" opens none; unloading the main window closes them all.
    void pictureWindows() {
        MessageSpy messages;
        LoadedMain f(data.Path(), program.Path());
        f.Show();
        ShowRangeGroup(f.frm.get(), "Ten boxes");
        ClickPicture(Child<PlacedPicture>(f->ucMainShowPanel1, "pctPicturePlus")->Picture());
        auto* picture = Child<ImageView>(f->ucMainShowPanel1, "LEAD1");
        QVERIFY(Shown(picture));

        ClickPicture(picture);
        QList<frmPicture*> windows = PictureWindows();
        QCOMPARE(windows.size(), 1);
        frmPicture* w = windows.first();
        QCOMPARE(w->windowTitle(), QString("  URVO-Detail view-Ten boxes"));
        QVERIFY(!w->isModal());
        QCOMPARE(Child<TabControl>(w, "SSActiveTabs1")->TabCaption(1), QString("Detail view"));
        QCOMPARE(Child<PlacedLink>(w, "ucLinkLabelClose")->Caption(), QString("Close"));
        auto* shown = Child<ImageView>(w, "LEAD1");
        QVERIFY(Shown(shown));
        QCOMPARE(QFileInfo(shown->FileName()).fileName(), QString("rg1000.png"));
        QCOMPARE(shown->DrawRect().size(), QSize(120, 80));

        ClickPicture(picture); // one more, the first stays
        QCOMPARE(PictureWindows().size(), 2);

        // A picture without a file: the window shows the placeholder.
        ShowRangeGroup(f.frm.get(), "Eleven boxes");
        ClickPicture(picture);
        QCOMPARE(PictureCaptions(),
                 (QStringList{"  URVO-Detail view-Eleven boxes", "  URVO-Detail view-Ten boxes",
                              "  URVO-Detail view-Ten boxes"}));
        for (const frmPicture* p : PictureWindows())
            if (p->windowTitle().endsWith("Eleven boxes"))
                QCOMPARE(QFileInfo(Child<ImageView>(p, "LEAD1")->FileName()).fileName(), QString("dummy"));

        // "dummy" stands for no picture.
        ShowRangeGroup(f.frm.get(), "Two boxes");
        QVERIFY(Shown(picture));
        ClickPicture(picture);
        QCOMPARE(PictureWindows().size(), 3);

        // The detail panel's picture opens one the same way.
        emit f->ucProductShowPanel1->OnPicClick("rg1000.png", "U4100001 Box");
        QCOMPARE(PictureWindows().size(), 4);
        QVERIFY(PictureCaptions().contains("  URVO-Detail view-U4100001 Box"));

        QList<QPointer<frmPicture>> open;
        for (frmPicture* p : PictureWindows())
            open << p;
        f->Unload();
        QCOMPARE(PictureWindows().size(), 0);
        for (const QPointer<frmPicture>& p : open)
            QTRY_VERIFY(p.isNull());
    }
};

QTEST_MAIN(tst_frmMain_HandOver)
#include "tst_frmMain_HandOver.moc"
