// The detail panel's remark, picture and description sections, opened and
// closed by clicks and by the section flags when their contents arrive.

#include "ClickablePicture.h"
#include "ImageView.h"
#include "MainWindowState.h"
#include "PanelContext.h"
#include "PlacedWidgets.h"
#include "ProductShowPanelHost.h"
#include "TextMeasurer.h"
#include "WordWrapLabel.h"
#include "cRemark.h"
#include "ucProductShowPanel.h"

#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The section headers and the close cell after ResetControl.
constexpr int kRemarks = 4850;
// Header tops with both optional rows hidden: the picture header stands 500 below remarks and the
// description header 500 below the picture.
constexpr int kPicture = 5350;
constexpr int kDescription = 5850;
// The close and print cells start 500 below the description header.
constexpr int kCells = 6350;

// The remark columns end every entry with CRLF line ends; the expected captions are built from
// this.
const QString CRLF = QStringLiteral("\r\n");

// A picture folder with "dummy" and abc.png; without dummy on request.
struct Pictures {
    // QTemporaryDir removes the folder and the written images when the Pictures object is
    // destroyed.
    QTemporaryDir dir;
    // Writes a 40 × 20 blue PNG as abc.png, and the same image as "dummy" unless asked not to.
    // pictureLoadFails shows a missing picture opens only while a dummy file is present.
    explicit Pictures(bool withDummy = true) {
        QImage img(40, 20, QImage::Format_RGB32);
        img.fill(Qt::blue);
        img.save(Folder() + "abc.png", "PNG");
        if (withDummy)
            img.save(Folder() + "dummy", "PNG");
    }
    // Ends with "/" so a file name can be appended directly; the same text goes into
    // strPicturesPath.
    QString Folder() const { return dir.path() + "/"; }
};

// Sets the picture folder, shows the panel so clicks and visibility work, and records the six
// section signals in the order they are raised.
struct Detail : ProductShowPanelHost {
    Pictures pictures;
    QStringList events; // the six section events in the order raised

    // The pictures member is built before this body runs, so the folder and its images exist
    // before the panel sees the path.
    explicit Detail(bool withDummy = true) : pictures(withDummy) {
        context.strPicturesPath = pictures.Folder();
        panel.show();
        Record(&ucProductShowPanel::pctRemarksPlusClick, "RemarksPlus");
        Record(&ucProductShowPanel::pctRemarksMinusClick, "RemarksMinus");
        Record(&ucProductShowPanel::pctPicturePlusClick, "PicturePlus");
        Record(&ucProductShowPanel::pctPictureMinusClick, "PictureMinus");
        Record(&ucProductShowPanel::pctDescriptionPlusClick, "DescriptionPlus");
        Record(&ucProductShowPanel::pctDescriptionMinusClick, "DescriptionMinus");
    }
    // The panel is the context object, so the connection ends with the panel.
    void Record(void (ucProductShowPanel::*signal)(), const QString& name) {
        QObject::connect(&panel, signal, &panel, [this, name] { events << name; });
    }
    // Clicks the picture widget inside the placement at (3, 3), not the placement itself.
    void Click(const char* picture) const {
        QTest::mouseClick(Child<PlacedPicture>(picture)->Picture(), Qt::LeftButton, {}, QPoint(3, 3));
    }
    // Plus and minus must always be opposite. If both are shown or both hidden the run aborts, so
    // every Open call also checks this.
    bool Open(const char* section) const {
        const QByteArray name(section);
        const bool open = Child("pct" + name + "Minus")->Visible();
        if (open == Child("pct" + name + "Plus")->Visible())
            qFatal("plus and minus of %s alike", section);
        return open;
    }
    // Tops of the picture header, the image view, the description header
    // and the close cell, and the close link, print cell and link agreeing.
    void CheckBelowRemarks(int move) const {
        QCOMPARE(TopOf("lblPicture"), kPicture + move);
        QCOMPARE(TopOf("pctPicturePlus"), kPicture + move + 30);
        QCOMPARE(TopOf("LEAD1"), kPicture + move + 270);
        QCOMPARE(TopOf("lblDescription"), kDescription + move);
        QCOMPARE(TopOf("lblButtonClose"), kCells + move);
        QCOMPARE(TopOf("ucLinkLabelClose"), kCells + move + 20);
        QCOMPARE(TopOf("lblPrint"), kCells + move);
        QCOMPARE(TopOf("ucLinkLabelPrint"), kCells + move + 20);
    }
};

using Remarks = QList<QPair<QString, QString>>; // car type, remark

// Builds shared cRemark entries in the given order, each with car type and text set.
CatalogueList<cRemark> MakeRemarks(const Remarks& remarks) {
    CatalogueList<cRemark> list;
    for (const auto& [carType, text] : remarks) {
        auto remark = std::make_shared<cRemark>();
        remark->sCarType = carType;
        remark->sRemark = text;
        list << remark;
    }
    return list;
}

} // namespace

class tst_ucProductShowPanel_Sections : public QObject {
    Q_OBJECT
private slots:
    // Let j and k be the extra lines of a remark's car type and text. Each remark then takes 2 +
    // max(j, k) lines, and L sums these. The column with fewer lines gets that many more CRLFs.
    // For j = 1 and k = 2, L = 4: the car type ends with 3 CRLFs and the text with 2. Line breaks
    // inside a text or car type count as extra lines like wraps.
    void remarks_data() {
        QTest::addColumn<Remarks>("remarks");
        QTest::addColumn<int>("L");
        QTest::addColumn<QString>("carTypeColumn");
        QTest::addColumn<QString>("textColumn");

        const QString threeLines = Words(3, 40); // k = 2
        QTest::newRow("one remark, one line each")
            << Remarks{{"Golf", "Fits"}} << 2 << "Golf" + CRLF.repeated(2) << "Fits" + CRLF.repeated(2);
        QTest::newRow("j = 0, k = 2") << Remarks{{"Golf", threeLines}} << 4 << "Golf" + CRLF.repeated(4)
                                      << threeLines + CRLF.repeated(2);
        QTest::newRow("j = 1, k = 2")
            << Remarks{{"aaaaaaaaaa bbbbbbbbbb", threeLines}} << 4
            << "aaaaaaaaaa bbbbbbbbbb" + CRLF.repeated(3) << threeLines + CRLF.repeated(2);
        QTest::newRow("j = 2, k = 0") << Remarks{{Words(3, 10), "Fits"}} << 4
                                      << Words(3, 10) + CRLF.repeated(2) << "Fits" + CRLF.repeated(4);
        QTest::newRow("two one-line remarks") << Remarks{{"Golf", "A"}, {"Polo", "B"}} << 4
                                              << "Golf" + CRLF.repeated(2) + "Polo" + CRLF.repeated(2)
                                              << "A" + CRLF.repeated(2) + "B" + CRLF.repeated(2);
        QTest::newRow("line breaks in a remark end lines")
            << Remarks{{"Golf", "First\r\nSecond\nThird"}, {"Polo", "B"}} << 6
            << "Golf" + CRLF.repeated(4) + "Polo" + CRLF.repeated(2)
            << "First\r\nSecond\nThird" + CRLF.repeated(2) + "B" + CRLF.repeated(2);
        QTest::newRow("a line break in a car type")
            << Remarks{{"Golf\rPolo", "Fits"}} << 3 << "Golf\rPolo" + CRLF.repeated(2)
            << "Fits" + CRLF.repeated(3);
        QTest::newRow("empty texts") << Remarks{{"", ""}} << 2 << CRLF.repeated(2) << CRLF.repeated(2);
    }

    // Both columns are L × 460 high, but everything below moves only L × 230. For L = 2 the
    // columns are 920 high and the picture header moves 460.
    void remarks() {
        QFETCH(Remarks, remarks);
        QFETCH(int, L);
        QFETCH(QString, carTypeColumn);
        QFETCH(QString, textColumn);
        Detail d;
        d.panel.SetRemarks(MakeRemarks(remarks));
        // With bShowRemarks off, SetRemarks opens nothing and raises no event; only the click
        // opens the section and sets the flag.
        QVERIFY(d.events.isEmpty()); // the flag is off
        d.Click("pctRemarksPlus");

        QCOMPARE(d.events, QStringList{"RemarksPlus"});
        QVERIFY(d.context.bShowRemarks);
        QVERIFY(d.Open("Remarks"));
        WordWrapLabel* carTypes = d.Label("lblRemarksCarType");
        WordWrapLabel* texts = d.Label("lblRemarksText");
        QCOMPARE(carTypes->Caption(), carTypeColumn);
        QCOMPARE(texts->Caption(), textColumn);
        QVERIFY(carTypes->Visible() && texts->Visible());
        QCOMPARE(carTypes->Top(), kRemarks + 270);
        QCOMPARE(texts->Top(), kRemarks + 270);
        QCOMPARE(carTypes->Height(), L * 460);
        QCOMPARE(texts->Height(), L * 460);
        // Both columns draw the same lines: every car type level with its remark.
        QCOMPARE(carTypes->Lines().size(), L + 1);
        QCOMPARE(texts->Lines().size(), L + 1);
        d.CheckBelowRemarks(L * 230);

        // Closing puts the picture header 500 below the remarks header again.
        d.Click("pctRemarksMinus");
        QCOMPARE(d.events, (QStringList{"RemarksPlus", "RemarksMinus"}));
        QVERIFY(!d.context.bShowRemarks);
        QVERIFY(!d.Open("Remarks"));
        QVERIFY(!carTypes->Visible() && !texts->Visible());
        // Closing hides both columns and clears the flag.
        d.CheckBelowRemarks(0);
    }

    void remarkListEmptyOrFailed_data() {
        QTest::addColumn<bool>("failed");
        QTest::newRow("empty list: columns shown, empty") << false;
        QTest::newRow("no list: columns stay hidden") << true;
    }

    // With the flag on, SetRemarks opens the section and raises RemarksPlus, whether it gets an
    // empty list or no list at all. The columns show only when there is a list, and nothing moves
    // in either case because the columns are empty.
    void remarkListEmptyOrFailed() {
        QFETCH(bool, failed);
        Detail d;
        d.context.bShowRemarks = true;
        d.panel.SetRemarks(failed ? ListResult<cRemark>() : ListResult<cRemark>(CatalogueList<cRemark>()));
        QCOMPARE(d.events, QStringList{"RemarksPlus"});
        QVERIFY(d.context.bShowRemarks);
        QVERIFY(d.Open("Remarks"));
        QCOMPARE(d.Child("lblRemarksCarType")->Visible(), !failed);
        QCOMPARE(d.Child("lblRemarksText")->Visible(), !failed);
        QCOMPARE(d.Label("lblRemarksText")->Caption(), QString());
        QCOMPARE(d.panel.GetRemarks().has_value(), !failed);
        d.CheckBelowRemarks(0);
    }

    // Opening shows the image at 240 by 6000 × 4000 whatever the image's own size, and pushes the
    // description and cells down 4000. The stored path keeps only its file name once the picture
    // loads.
    void picture() {
        Detail d;
        d.panel.SetU4Number("U41234567");
        d.panel.SetProductVersion("Roof box & rails");
        d.panel.SetPicturePath("parts/front/abc.png");
        QCOMPARE(d.panel.GetPicturePath(), QString("parts/front/abc.png"));

        d.Click("pctPicturePlus");
        QCOMPARE(d.events, QStringList{"PicturePlus"});
        QCOMPARE(d.panel.GetPicturePath(), QString("abc.png"));
        auto* view = d.Child<ImageView>("LEAD1");
        QVERIFY(view->Visible());
        QCOMPARE(view->Top(), kPicture + 270);
        QCOMPARE(view->Left(), 240);
        QCOMPARE(QSize(view->Width(), view->Height()), QSize(6000, 4000));
        QCOMPARE(d.TopOf("lblDescription"), kDescription + 4000);
        QCOMPARE(d.TopOf("pctDescriptionPlus"), kDescription + 4030);
        QCOMPARE(d.TopOf("lblButtonClose"), kCells + 4000);
        QCOMPARE(d.TopOf("lblPrint"), kCells + 4000);
        QCOMPARE(d.TopOf("ucLinkLabelPrint"), kCells + 4020);
        auto line2 = d.panel.GetLine(ucProductShowPanel::BarLine::Line2);
        QCOMPARE(line2.y1, kCells + 4000);
        QCOMPARE(line2.y2, kCells + 4500); // until SetHeight
        d.panel.SetHeight();
        line2 = d.panel.GetLine(ucProductShowPanel::BarLine::Line2);
        QCOMPARE(line2.y2, d.Child("Frame2")->Height());

        // A click on the picture names it and the part number with its version.
        QSignalSpy pic(&d.panel, &ucProductShowPanel::OnPicClick);
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(pic.count(), 1);
        QCOMPARE(pic.at(0).at(0).toString(), QString("abc.png"));
        QCOMPARE(pic.at(0).at(1).toString(), QString("U41234567 Roof box & rails"));

        d.Click("pctPictureMinus");
        QCOMPARE(d.events, (QStringList{"PicturePlus", "PictureMinus"}));
        QVERIFY(!view->Visible());
        QVERIFY(!d.context.bShowPictures);
        QCOMPARE(d.TopOf("lblDescription"), kDescription);
        QCOMPARE(d.TopOf("lblButtonClose"), kCells);
    }

    // Without the dummy the load fails. The section still shows as open and sets its flag, but
    // raises no event, keeps the image view hidden and 0 high, and moves nothing.
    void pictureLoadFails() {
        Detail d(false); // no "dummy": a missing picture cannot be shown
        d.panel.SetPicturePath("missing.png");
        d.Click("pctPicturePlus");
        QVERIFY(d.events.isEmpty());
        QVERIFY(d.Open("Picture"));
        QVERIFY(d.context.bShowPictures);
        auto* view = d.Child<ImageView>("LEAD1");
        QVERIFY(!view->Visible());
        QCOMPARE(view->Height(), 0);
        QCOMPARE(d.TopOf("lblDescription"), kDescription);
        QCOMPARE(d.TopOf("lblButtonClose"), kCells);

        // Closing raises PictureMinus even though opening raised no PicturePlus.
        d.Click("pctPictureMinus");
        QCOMPARE(d.events, QStringList{"PictureMinus"});
        QCOMPARE(d.TopOf("lblDescription"), kDescription);
        QCOMPARE(d.TopOf("lblButtonClose"), kCells);

        // Opening again tries the load again.
        QFile::copy(d.pictures.Folder() + "abc.png", d.pictures.Folder() + "dummy");
        d.Click("pctPicturePlus");
        QCOMPARE(d.events, (QStringList{"PictureMinus", "PicturePlus"}));
        QCOMPARE(d.TopOf("lblDescription"), kDescription + 4000);
        // This time the open succeeds, and the stored path stays "missing.png", already a bare
        // file name.
        QCOMPARE(d.panel.GetPicturePath(), QString("missing.png"));
    }

    // Line feeds become blanks. n is the number of extra wrapped lines. The text label is (n + 2)
    // × 225 high, but the cells move only (n + 1) × 225. For n = 0 the label is 450 high and the
    // cells move from 6350 to 6575.
    void description_data() {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("n");
        QTest::newRow("line feeds show as blanks") << "one\ntwo"
                                                   << "one two" << 0;
        QTest::newRow("two extra lines") << Words(3, 40) << Words(3, 40) << 2;
    }

    void description() {
        QFETCH(QString, description);
        QFETCH(QString, shown);
        QFETCH(int, n);
        Detail d;
        d.panel.SetRangeGroupDescription(description);
        d.Click("pctDescriptionPlus");
        QCOMPARE(d.events, QStringList{"DescriptionPlus"});
        WordWrapLabel* text = d.Label("lblDescriptionText");
        QVERIFY(text->Visible());
        QCOMPARE(text->Caption(), shown);
        QCOMPARE(text->Top(), kDescription + 250);
        QCOMPARE(text->Height(), (n + 2) * 225);
        QCOMPARE(d.TopOf("lblButtonClose"), kCells + (n + 1) * 225);
        QCOMPARE(d.TopOf("ucLinkLabelClose"), kCells + (n + 1) * 225 + 20);
        QCOMPARE(d.TopOf("lblPrint"), kCells + (n + 1) * 225);

        d.Click("pctDescriptionMinus");
        QCOMPARE(d.events, (QStringList{"DescriptionPlus", "DescriptionMinus"}));
        QVERIFY(!text->Visible());
        // Closed, the cells return to 500 below the description header, 6350.
        QCOMPARE(d.TopOf("lblButtonClose"), kDescription + 500);
        QCOMPARE(d.TopOf("ucLinkLabelClose"), kDescription + 520);
        QCOMPARE(d.TopOf("lblPrint"), kDescription + 500);
    }

    // The catalogue's description is always empty: the section only toggles.
    void emptyDescription() {
        // An empty description still toggles the flag and the plus and minus pictures. It raises
        // no event, keeps the text hidden and moves nothing.
        Detail d;
        d.panel.SetRangeGroupDescription(QString());
        d.Click("pctDescriptionPlus");
        QVERIFY(d.Open("Description"));
        QVERIFY(d.context.bShowDescriptions);
        QVERIFY(!d.Child("lblDescriptionText")->Visible());
        d.Click("pctDescriptionMinus");
        QVERIFY(!d.Open("Description"));
        QVERIFY(!d.context.bShowDescriptions);
        QVERIFY(d.events.isEmpty());
        QCOMPARE(d.TopOf("lblButtonClose"), kCells);
    }

    // Each click in turn raises exactly its own event once, and every flag is off again after the
    // matching minus. The layout below the remarks is back at its reset tops.
    void allSixEvents() {
        Detail d;
        d.panel.SetRemarks(MakeRemarks({{"Golf", "Fits"}}));
        d.panel.SetPicturePath("abc.png");
        d.panel.SetRangeGroupDescription("Text");
        QSignalSpy plusRemarks(&d.panel, &ucProductShowPanel::pctRemarksPlusClick);
        for (const char* picture : {"pctRemarksPlus", "pctRemarksMinus", "pctPicturePlus", "pctPictureMinus",
                                    "pctDescriptionPlus", "pctDescriptionMinus"})
            d.Click(picture);
        QCOMPARE(d.events, (QStringList{"RemarksPlus", "RemarksMinus", "PicturePlus", "PictureMinus",
                                        "DescriptionPlus", "DescriptionMinus"}));
        QCOMPARE(plusRemarks.count(), 1);
        QVERIFY(!d.context.bShowRemarks && !d.context.bShowPictures && !d.context.bShowDescriptions);
        d.CheckBelowRemarks(0);
    }

    // The main window's fill after ResetControl: description, picture and
    // remarks arrive in this order and open as the flags ask.
    void flagsOpenSectionsOnFill() {
        Detail d;
        d.context.bShowRemarks = d.context.bShowPictures = d.context.bShowDescriptions = true;
        int pictureTopAtEvent = -1;
        bool frameDrawsAtEvent = true;
        connect(&d.panel, &ucProductShowPanel::pctRemarksPlusClick, &d.panel, [&] {
            pictureTopAtEvent = d.TopOf("lblPicture");
            frameDrawsAtEvent = d.Child("Frame2")->updatesEnabled();
        });
        d.panel.SetRangeGroupDescription(QString());
        d.panel.SetPicturePath("abc.png");
        d.panel.SetRemarks(MakeRemarks({{"Golf", "A"}, {"Polo", "B"}}));
        QCOMPARE(d.events, (QStringList{"PicturePlus", "RemarksPlus"}));
        // By the time RemarksPlus is raised, the picture header has already moved 4 × 230 = 920,
        // and Frame2 has drawing turned off.
        QCOMPARE(pictureTopAtEvent, kPicture + 920); // moved before the event
        // The frame draws once, after the change, not while elements move.
        QVERIFY(!frameDrawsAtEvent);
        // Drawing is turned back on once the change is done.
        QVERIFY(d.Child("Frame2")->updatesEnabled());
        // The picture opened first moves down with its header.
        QCOMPARE(d.TopOf("lblPicture"), kPicture + 920);
        QCOMPARE(d.TopOf("LEAD1"), kPicture + 920 + 270);
        // The description and cells move by both the remarks' 920 and the image's 4000.
        QCOMPARE(d.TopOf("lblDescription"), kDescription + 920 + 4000);
        QCOMPARE(d.TopOf("lblButtonClose"), kCells + 920 + 4000);
        QVERIFY(d.Open("Remarks") && d.Open("Picture") && d.Open("Description"));

        // ResetControl closes the sections on screen and keeps the flags.
        d.panel.ResetControl();
        QVERIFY(!d.Open("Remarks") && !d.Open("Picture") && !d.Open("Description"));
        QVERIFY(!d.Child("LEAD1")->Visible());
        QVERIFY(d.context.bShowRemarks && d.context.bShowPictures && d.context.bShowDescriptions);
        d.CheckBelowRemarks(0);
    }

    // The columns take no clicks: a picture under them stays clickable.
    void columnsLetClicksThrough() {
        Detail d;
        d.panel.SetRemarks(MakeRemarks({{"Golf", "A"}}));
        d.Click("pctRemarksPlus");
        auto* carTypes = d.Label("lblRemarksCarType");
        QVERIFY(carTypes->testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(d.Label("lblRemarksText")->testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(d.Label("lblSteeringValue")->testAttribute(Qt::WA_TransparentForMouseEvents));
        // The picture section's plus lies under the 920-high columns.
        auto* plus = d.Child<PlacedPicture>("pctPicturePlus");
        QVERIFY(plus->Top() < carTypes->Top() + carTypes->Height());
        QWidget* frame = d.Child("Frame2");
        const QPoint centre = plus->Picture()->mapTo(frame, QPoint(5, 5));
        QCOMPARE(frame->childAt(centre), plus->Picture());
    }
};

QTEST_MAIN(tst_ucProductShowPanel_Sections)
#include "tst_ucProductShowPanel_Sections.moc"
