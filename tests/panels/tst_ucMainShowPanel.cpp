/*
 * Qt Test cases for ucMainShowPanel, checking its twip layout, captions, shown state, emitted
 * signals and shared context flags at each of its four levels. Each test builds a Level fixture,
 * drives the panel through its setters in the order a host window uses (SetCaption, ResetControl
 * with the level, the value setters, then SetPicturePath), and then finds child widgets by object
 * name to compare positions and state. A fixed 100-twip character width makes every wrap and
 * height exact. The floor of 4720 for T, the value the panel derives for its content height, runs
 * through most expectations. Only realFontTitle uses the screen font, so it checks relations
 * rather than exact numbers.
 */
#include "ListPanelsUser.h"

#include "FlexGrid.h"
#include "ImageView.h"
#include "MainWindowState.h"
#include "PanelContext.h"
#include "PlacedWidgets.h"
#include "ScreenPointer.h"
#include "TabControl.h"
#include "TextMeasurer.h"
#include "WordWrapLabel.h"
#include "cProduct.h"
#include "ucMainShowPanel.h"
#include "ucMenuUnterFull.h"
#include "ucShowMatrix.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <stdexcept>

using namespace User;

namespace {

// Words of 50 characters stand each on a line of the 8180-twip title.
QString TitleOfLines(int lines) {
    QStringList words;
    // Each word is 50 × 100 = 5000 twips, and two words with a space need 10100, more than 8180,
    // so the title wraps into exactly `lines` lines; giving each word its own letter keeps the
    // words distinct.
    for (int i = 0; i < lines; ++i)
        words << QString(50, QChar('a' + i));
    return words.join(' ');
}

// Words of 30 characters: two do not fit the 5250-twip value labels.
QString ValueOfLines(int lines) {
    QStringList words;
    // Each word is 3000 twips; two words with a space need 6100, more than 5250, so each word
    // takes its own line.
    for (int i = 0; i < lines; ++i)
        words << QString(30, QChar('k' + i));
    return words.join(' ');
}

// The level panel in a window, 8500 wide, every drawn character 100 twips
// wide, with a picture folder holding "dummy" and "pic.png".
struct Level {
    FixedWidthMeasurer measurer{100};
    // Declared after measurer, so it is built after it and destroyed before it.
    ScopedTextMeasurer scoped{measurer};
    // QTemporaryDir deletes the folder and the pictures in it when the fixture goes away.
    QTemporaryDir pictures;
    MainWindowState state;
    FlexGrid sortGrid;
    PanelContext context;
    // Declared after context, state and sortGrid, so it is destroyed before them, and it takes its
    // child panel with it while the context the panel points to still exists.
    QWidget window;
    // Owned by window through Qt parenting; never deleted here.
    ucMainShowPanel* panel;

    // withDummy is false only in failedPictureLoad, which needs a folder without "dummy".
    explicit Level(bool withDummy = true) {
        if (withDummy)
            WritePicture("dummy", 10);
        WritePicture("pic.png", 20);
        // The context is filled in before the panel is constructed with a pointer to it.
        context.State = &state;
        context.MSFlexGridSort = &sortGrid;
        context.strPicturesPath = pictures.path() + "/";
        panel = new ucMainShowPanel(&context, &window);
        // The 8500 width feeds every expected width below, e.g. the title at 8500 − 320 and the
        // value labels at 8500 − 2500 − 750.
        panel->Move(0, 0, 8500, 8180);
        // The tests expect these strings on tabs and row labels, e.g. "Group" and "Families" at
        // level 2.
        panel->SetProductSectionStr("Section");
        panel->SetProductGroupStr("Group");
        panel->SetProductGroupsStr("Groups");
        panel->SetPartFamilyStr("Family");
        panel->SetPartFamiliesStr("Families");
        panel->SetRangeGroupStr("Range");
        panel->SetRangeGroupsStr("Ranges");
        panel->SetProductsStr("Products");
        panel->SetCarTypeStr("Car type");
        panel->SetColorTab2("Colour");
        panel->SetSizeTab2("Size");
        panel->SetSteeringTab2("Steering");
        panel->SetU4NumberTab2("U4-Number");
        window.resize(700, 900);
        window.show();
        // Waiting for exposure means mouse clicks and grab() act on real on-screen geometry.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    void WritePicture(const QString& name, int size) {
        // A square, solid-blue PNG whose side is `size` pixels; the 20-pixel "pic.png" is what
        // PictureWidth reports once it is loaded.
        QImage img(size, size, QImage::Format_RGB32);
        img.fill(Qt::blue);
        QVERIFY(img.save(pictures.filePath(name), "PNG"));
    }

    // What the main window does to show a range group (before tab 2).
    void ShowRangeGroup(const QString& range = "Range group", const QString& carTypes = "Alpha",
                        const QString& producers = "Acme") {
        // SetProducer comes before SetDescription and SetPicturePath so that the frame is shown
        // and, with bShowPictures set, the picture opens with every value already in place.
        panel->SetCaption("Section / Group / Family / " + range);
        panel->ResetControl(4);
        panel->SetProductSection("Section");
        panel->SetProductGroup("Group");
        panel->SetPartFamily("Family");
        panel->SetRangeGroup(range);
        panel->SetCarTypes(carTypes);
        panel->SetU4Quantity("3");
        panel->SetProducer(producers);
        panel->SetDescription(QString());
        panel->SetPicturePath("pic.png");
    }

    // Looks up a child by object name; the TwipsWidget default gives Top, Left, Width and Height
    // in twips.
    template <class T = TwipsWidget> T* W(const char* name) const { return Child<T>(panel, name); }
    TabControl* Tabs() const { return W<TabControl>("SSActiveTabs1"); }
    void ClickTab(int index) const {
        // Clicks the tab's centre, so the switch goes through the control's mouse handling, as a
        // user's click would.
        QTest::mouseClick(Tabs(), Qt::LeftButton, {}, Tabs()->TabRect(index).center());
    }
    // Reads the paging label, e.g. "1-10 (25)".
    QString Page() const { return W<PlacedLabel>("LabelPage")->Caption(); }
    // The T of the last SetHeight: the panel is T + 1160 high below a
    // one-line title.
    int LastT() const { return panel->Height() - 1160 - (W("Frame1")->Top() - 460); }
};

// IDs count up from 1000001; only the colour varies between calls, so one test can make the colour
// column wrap.
ListResult<cProduct> Products(int count, const QString& colour = "black") {
    CatalogueList<cProduct> list;
    for (int i = 0; i < count; ++i) {
        auto product = std::make_shared<cProduct>();
        product->ID = 1000001 + i;
        product->Description = "Mat";
        product->Color = colour;
        product->Size = "L";
        product->Steering = "L";
        list << product;
    }
    return list;
}

} // namespace

// Each private slot is one test; a slot ending in _data supplies the rows of the test with the
// same name.
class tst_ucMainShowPanel : public QObject {
    Q_OBJECT
private slots:
    void layoutPerLevel_data();
    void layoutPerLevel();
    void title_data();
    void title();
    void titleLiesUnderTheTabs();
    void wrappedValuesMoveTheRows();
    void rowOneAndTabOne();
    void pictureOpenAndClosed();
    void pictureAtLevel4MovesTheDescription();
    void pictureFlagOpensTheSection();
    void failedPictureLoad();
    void pictureClickTitle_data();
    void pictureClickTitle();
    void description_data();
    void description();
    void descriptionIconsWithoutText();
    void tabSwitch();
    void tabSwitchIgnoresASecondSwitch();
    void tabSwitchRestoresThePointerOnFailure();
    void pagingFromTheReportedPage();
    void fullMenuOfTheRangeGroupShown();
    void menusRaisePanelClose();
    void u4Quantity_data();
    void u4Quantity();
    void languageSetters();
    void realFontTitle();
};

// Row tops go up in steps of 350 from 250; the picture label sits 500 below the last shown row
// (250 + 500 = 750 at level 1, 2350 + 500 = 2850 at level 4) and the description label 500 below
// that.
void tst_ucMainShowPanel::layoutPerLevel_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pictureTop");
    QTest::addColumn<int>("descriptionTop"); // 0: hidden
    QTest::addColumn<QStringList>("tabs");   // tab 1 "" when SetProductSectionMode sets it
    QTest::addColumn<bool>("frameShown");

    QTest::newRow("level 1") << 1 << 1 << 750 << 0 << QStringList{"", "Groups"} << true;
    QTest::newRow("level 2") << 2 << 2 << 1100 << 0 << QStringList{"Group", "Families"} << true;
    QTest::newRow("level 3") << 3 << 3 << 1450 << 0 << QStringList{"Family", "Ranges"} << true;
    QTest::newRow("level 4, until SetProducer")
        << 4 << 7 << 2850 << 3350 << QStringList{"Range", "Products"} << false;
}

void tst_ucMainShowPanel::layoutPerLevel() {
    QFETCH(int, mode);
    QFETCH(int, rows);
    QFETCH(int, pictureTop);
    QFETCH(int, descriptionTop);
    QFETCH(QStringList, tabs);
    QFETCH(bool, frameShown);

    Level l;
    // Tab 2 is chosen first so that the check at the end shows ResetControl returns the tabs to
    // tab 1.
    l.ClickTab(2);
    l.panel->SetCaption("Title");
    l.panel->ResetControl(mode);

    const char* labels[] = {"lblProductSection", "lblProductGroup", "lblPartFamily", "lblRangeGroup",
                            "lblU4Number",       "lblCarType",      "lblProducer"};
    const int tops[] = {250, 600, 950, 1300, 1650, 2000, 2350};
    for (int row = 0; row < 7; ++row) {
        const QString value = QLatin1String(labels[row]) + "Value";
        QCOMPARE(Shown(l.W(labels[row])), row < rows);
        QCOMPARE(Shown(l.W(qPrintable(value))), row < rows);
        if (row < rows) {
            QCOMPARE(l.W(labels[row])->Top(), tops[row]);
            QCOMPARE(l.W(qPrintable(value))->Top(), tops[row]);
            // Labels start at 240 and values at 2500 on every level.
            QCOMPARE(l.W(labels[row])->Left(), 240);
            QCOMPARE(l.W(qPrintable(value))->Left(), 2500);
        }
    }
    QCOMPARE(l.W("lblPicture")->Top(), pictureTop);
    QCOMPARE(l.W("pctPicturePlus")->Top(), pictureTop + 30);
    QVERIFY(Shown(l.W("pctPicturePlus")));
    QVERIFY(!Shown(l.W("pctPictureMinus")));
    QVERIFY(!Shown(l.W("LEAD1")));
    QCOMPARE(Shown(l.W("lblDescription")), descriptionTop > 0);
    QCOMPARE(Shown(l.W("pctDescriptionPlus")), descriptionTop > 0);
    QVERIFY(!Shown(l.W("pctDescriptionMinus")));
    QVERIFY(!Shown(l.W("lblDescriptionVisible")));
    if (descriptionTop > 0) {
        QCOMPARE(l.W("lblDescription")->Top(), descriptionTop);
        QCOMPARE(l.W("pctDescriptionPlus")->Top(), descriptionTop + 30);
    }
    // Tab 1 is compared only where the row gives a caption.
    if (!tabs[0].isEmpty())
        QCOMPARE(l.Tabs()->TabCaption(1), tabs[0]);
    QCOMPARE(l.Tabs()->TabCaption(2), tabs[1]);
    QCOMPARE(l.Tabs()->CurrentTab(), 1);
    QCOMPARE(Shown(l.W("Frame1")), frameShown);

    // With the picture closed the close menu stands at its floor of 4720.
    l.panel->SetCloseMenu();
    l.panel->SetFullMenu();
    // After this, both menus stand 120 below T, and the matrix is T − 300 high.
    l.panel->SetHeight();
    QCOMPARE(l.LastT(), 4720);
    QCOMPARE(l.panel->Height(), 4720 + 1160);
    QCOMPARE(l.W("ucMenuUnterClose1")->Top(), 4720 + 120);
    QCOMPARE(l.W("ucMenuUnterFull1")->Top(), 4720 + 120);
    QCOMPARE(l.W("ucShowMatrix1")->Height(), 4720 - 300);
}

void tst_ucMainShowPanel::title_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("frameTop");
    QTest::addColumn<int>("titleHeight");

    // The title's height stays at 1305 until lines × 225 passes it, so one and three lines give
    // the same height while six give 1350; Frame1 moves 224 per extra line, e.g. 460 + 448 = 908
    // for three.
    QTest::newRow("one line") << 1 << 460 << 1305;
    QTest::newRow("three lines") << 3 << 908 << 1305;
    QTest::newRow("six lines are all shown") << 6 << 460 + 224 * 5 << 6 * 225;
    QTest::newRow("eight lines are all shown") << 8 << 460 + 224 * 7 << 8 * 225;
}

void tst_ucMainShowPanel::title() {
    QFETCH(int, lines);
    QFETCH(int, frameTop);
    QFETCH(int, titleHeight);

    Level l;
    l.panel->SetCaption(TitleOfLines(lines));
    auto* title = l.W<WordWrapLabel>("lblCaptionVisible");
    // The title is 8180 wide, which the 50-character words in TitleOfLines are sized against.
    QCOMPARE(title->Width(), 8500 - 320);
    QCOMPARE(title->Height(), titleHeight);
    QCOMPARE(title->Lines().size(), lines);
    QCOMPARE(l.W("Frame1")->Top(), frameTop);
    QCOMPARE(l.panel->Height(), 8180 + 224 * (lines - 1));

    // Every later height adds the title's extra lines.
    l.panel->ResetControl(1);
    l.panel->SetCloseMenu();
    l.panel->SetFullMenu();
    l.panel->SetHeight();
    QCOMPARE(l.panel->Height(), 4720 + 1160 + 224 * (lines - 1));

    // The caption doubles the ampersand; TextMeasurer::DrawnText turns it back, as realFontTitle
    // checks.
    l.panel->SetCaption("R&D");
    QCOMPARE(title->Caption(), QStringLiteral("R&&D"));
}

void tst_ucMainShowPanel::titleLiesUnderTheTabs() {
    Level l;
    l.panel->SetCaption(TitleOfLines(1));
    l.panel->ResetControl(2);
    // The title (1305 high from 120) reaches over the tab row at 460: the
    // current tab's face is drawn, not the title's background.
    QVERIFY(l.W("lblCaptionVisible")->Top() + l.W("lblCaptionVisible")->Height() >
            l.W("Frame1")->Top() + 270);
    // A point 4 right and 6 down from the corner of tab 1, mapped into panel coordinates, is
    // sampled from a grab of the whole panel.
    const QRect tab = l.Tabs()->TabRect(1);
    const QPoint spot = l.Tabs()->mapTo(l.panel, tab.topLeft() + QPoint(4, 6));
    const QImage drawn = l.panel->grab().toImage();
    QCOMPARE(QColor(drawn.pixel(spot)), QColor(240, 240, 240));
}

void tst_ucMainShowPanel::wrappedValuesMoveTheRows() {
    Level l;
    l.panel->SetCaption("Title");
    l.panel->ResetControl(4);
    // Both value columns are 5250 wide, the width ValueOfLines is sized against.
    QCOMPARE(l.W("lblRangeGroupValue")->Width(), 8500 - 2500 - 750);
    QCOMPARE(l.W("lblCarTypeValue")->Width(), 8500 - 2500 - 750);

    auto tops = [&] {
        return QList<int>{l.W("lblU4Number")->Top(),     l.W("lblCarType")->Top(),
                          l.W("lblProducer")->Top(),     l.W("lblProducerValue")->Top(),
                          l.W("lblPicture")->Top(),      l.W("pctPicturePlus")->Top(),
                          l.W("pctPictureMinus")->Top(), l.W("lblDescription")->Top()};
    };
    // The trailing " &" fits after the second word (3000 + 100 + 100), so the value wraps to two
    // lines, 675 high, and every row below moves down 225, e.g. U4 from 1650 to 1875.
    l.panel->SetRangeGroup(ValueOfLines(2) + " &");
    QCOMPARE(l.W("lblRangeGroupValue")->Height(), 675);
    QVERIFY(l.W<WordWrapLabel>("lblRangeGroupValue")->Caption().endsWith(" &&"));
    QCOMPARE(l.W("lblU4NumberValue")->Top(), 1875);
    QCOMPARE(l.W("lblCarTypeValue")->Top(), 2225);
    QCOMPARE(tops(), QList<int>({1875, 2225, 2575, 2575, 3075, 3105, 3105, 3575}));

    // A third car-type line adds 450 below the car-type row: the producer moves from 2575 to 3025
    // and the picture from 3075 to 3525.
    l.panel->SetCarTypes(ValueOfLines(3));
    QCOMPARE(l.W("lblCarTypeValue")->Height(), 900);
    QCOMPARE(tops(), QList<int>({1875, 2225, 3025, 3025, 3525, 3555, 3555, 4025}));

    l.panel->SetProducer(ValueOfLines(2));
    // The producer value is narrower (5440) but still under 6100, so it wraps to two lines; the
    // picture and description move a further 225.
    QCOMPARE(l.W("lblProducerValue")->Width(), 8260 - 2500 - 320);
    QCOMPARE(l.W("lblProducerValue")->Height(), 900);
    QCOMPARE(tops(), QList<int>({1875, 2225, 3025, 3025, 3750, 3780, 3780, 4250}));
    QCOMPARE(l.W("pctDescriptionPlus")->Top(), 4280);
    QVERIFY(Shown(l.W("Frame1")));

    // The next range group starts from the fixed places again.
    l.panel->ResetControl(4);
    QCOMPARE(tops(), QList<int>({1650, 2000, 2350, 2350, 2850, 2880, 2880, 3350}));
    // ResetControl also puts the range-group value back at its fixed 1300.
    QCOMPARE(l.W("lblRangeGroupValue")->Top(), 1300);
}

void tst_ucMainShowPanel::rowOneAndTabOne() {
    Level l;
    l.panel->SetCaption("Interior & comfort");
    l.panel->ResetControl(1);
    // SetProductSectionMode puts the "Section" string on tab 1 and, with a colon, on the row
    // label; the value shows the ampersand doubled.
    l.panel->SetProductSectionMode("Interior & comfort");
    QCOMPARE(l.Tabs()->TabCaption(1), QStringLiteral("Section"));
    QCOMPARE(l.W<PlacedLabel>("lblProductSection")->Caption(), QStringLiteral("Section:"));
    QCOMPARE(l.W<PlacedLabel>("lblProductSectionValue")->Caption(), QStringLiteral("Interior && comfort"));

    // The car-type road: the row reads the car type; at level 1 tab 1 too.
    l.panel->ResetControl(1);
    // Car-type mode relabels row 1 only; tab 1 keeps "Section" until SetCarTypeModeTab.
    l.panel->SetCarTypeMode("Alpha");
    QCOMPARE(l.W<PlacedLabel>("lblProductSection")->Caption(), QStringLiteral("Car type:"));
    QCOMPARE(l.Tabs()->TabCaption(1), QStringLiteral("Section"));
    l.panel->SetCarTypeModeTab("Alpha");
    QCOMPARE(l.Tabs()->TabCaption(1), QStringLiteral("Car type"));
}

void tst_ucMainShowPanel::pictureOpenAndClosed() {
    Level l;
    l.panel->SetCaption("Title");
    l.panel->ResetControl(2);
    l.panel->SetProductGroup("Mats");
    // The path names folders, yet the image that loads is the 20-pixel pic.png from the picture
    // folder.
    l.panel->SetPicturePath("parts/front/pic.png");
    QVERIFY(!Shown(l.W("LEAD1"))); // the flag is clear: the section stays closed

    QSignalSpy plus(l.panel, &ucMainShowPanel::pctPicturePlusClick);
    QSignalSpy minus(l.panel, &ucMainShowPanel::pctPictureMinusClick);
    QSignalSpy picClick(l.panel, &ucMainShowPanel::OnPicClick);
    // Opening sets the shared bShowPictures flag, swaps the plus icon for the minus icon and emits
    // pctPicturePlusClick once.
    ClickOn(l.W("pctPicturePlus"));
    auto* lead = l.W<ImageView>("LEAD1");
    QVERIFY(Shown(lead));
    // The picture box is a fixed 5000 × 3500 at left 240, 270 below the level-2 picture label at
    // 1100.
    QCOMPARE(QList<int>({lead->Left(), lead->Top(), lead->Width(), lead->Height()}),
             QList<int>({240, 1100 + 270, 5000, 3500}));
    QCOMPARE(lead->PictureWidth(), 20);
    QVERIFY(l.context.bShowPictures);
    QVERIFY(Shown(l.W("pctPictureMinus")));
    QVERIFY(!Shown(l.W("pctPicturePlus")));
    QCOMPARE(plus.count(), 1);
    // T = the picture's bottom (1370 + 3500 = 4870) + 200 = 5070, which is above the 4720 floor.
    QCOMPARE(l.LastT(), 1370 + 3500 + 200);

    ClickOn(lead);
    QCOMPARE(picClick.count(), 1);
    // OnPicClick carries the file name and the value for the current level; at level 2 that is the
    // product group.
    QCOMPARE(picClick.first(), QList<QVariant>({"pic.png", "Mats"}));

    ClickOn(l.W("pctPictureMinus"));
    QVERIFY(!Shown(lead));
    QVERIFY(!l.context.bShowPictures);
    QVERIFY(Shown(l.W("pctPicturePlus")));
    QCOMPARE(minus.count(), 1);
    // Closing clears the flag and drops T back to the floor.
    QCOMPARE(l.LastT(), 4720);
}

void tst_ucMainShowPanel::pictureAtLevel4MovesTheDescription() {
    Level l;
    l.ShowRangeGroup();
    QSignalSpy plus(l.panel, &ucMainShowPanel::pctPicturePlusClick);
    ClickOn(l.W("pctPicturePlus"));
    QCOMPARE(plus.count(), 1);
    auto* lead = l.W("LEAD1");
    // At level 4 the picture starts at 2850 + 270 = 3120; the description label follows 150 below
    // its bottom (6770), the icon 30 lower and the text slot 300 lower; T ends at 7395.
    QCOMPARE(lead->Top(), 3120);
    QCOMPARE(lead->Top() + lead->Height(), 6620);
    QCOMPARE(l.W("lblDescription")->Top(), 6770);
    QCOMPARE(l.W("pctDescriptionPlus")->Top(), 6800);
    QCOMPARE(l.W("lblDescriptionVisible")->Top(), 7070);
    QCOMPARE(l.LastT(), 7395);

    ClickOn(l.W("pctPictureMinus"));
    // Hidden widgets are placed too: with the picture closed, the description returns to 3350, and
    // its minus icon and text slot keep their offsets of 30 and 300.
    QCOMPARE(l.W("lblDescription")->Top(), 3350);
    QCOMPARE(l.W("pctDescriptionMinus")->Top(), 3380);
    QCOMPARE(l.W("lblDescriptionVisible")->Top(), 3650);
    QCOMPARE(l.LastT(), 4720);
}

void tst_ucMainShowPanel::pictureFlagOpensTheSection() {
    Level l;
    // With the flag set beforehand, SetPicturePath in ShowRangeGroup opens the section itself and
    // emits the plus event without a click.
    l.context.bShowPictures = true;
    QSignalSpy plus(l.panel, &ucMainShowPanel::pctPicturePlusClick);
    l.ShowRangeGroup();
    QCOMPARE(plus.count(), 1);
    QVERIFY(Shown(l.W("LEAD1")));
    QCOMPARE(l.LastT(), 7395);

    // A reset closes this panel's section; the flag outlives it.
    l.panel->ResetControl(3);
    QVERIFY(!Shown(l.W("LEAD1")));
    QVERIFY(Shown(l.W("pctPicturePlus")));
    QVERIFY(l.context.bShowPictures);
}

void tst_ucMainShowPanel::failedPictureLoad() {
    Level l(false); // no "dummy"
    l.panel->SetCaption("Title");
    l.panel->ResetControl(1);
    l.panel->SetCloseMenu();
    l.panel->SetFullMenu();
    l.panel->SetHeight();
    const int height = l.panel->Height();
    QSignalSpy plus(l.panel, &ucMainShowPanel::pctPicturePlusClick);
    // Neither "missing.png" nor "dummy" is in the folder, so the picture cannot load.
    l.panel->SetPicturePath("missing.png");
    ClickOn(l.W("pctPicturePlus"));

    // The failed open emits nothing and keeps the height, yet it still sets the flag and shows the
    // minus icon; the picture box is hidden and 0 high.
    QCOMPARE(plus.count(), 0);
    QCOMPARE(l.W("LEAD1")->Height(), 0);
    QVERIFY(!Shown(l.W("LEAD1")));
    QVERIFY(Shown(l.W("pctPictureMinus")));
    QVERIFY(l.context.bShowPictures);
    QCOMPARE(l.panel->Height(), height);

    // Closing again lays the panel out as closed.
    QSignalSpy minus(l.panel, &ucMainShowPanel::pctPictureMinusClick);
    ClickOn(l.W("pctPictureMinus"));
    QCOMPARE(minus.count(), 1);
    QCOMPARE(l.LastT(), 4720);
}

void tst_ucMainShowPanel::pictureClickTitle_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("title");

    // The expected title is the one passed in, ampersands and all: "Mats && covers" comes back
    // with both of them.
    QTest::newRow("level 1: the product section") << 1 << "Interior & comfort";
    QTest::newRow("level 2: the product group") << 2 << "Mats && covers";
    QTest::newRow("level 3: the part family, one ampersand") << 3 << "R&D family";
    QTest::newRow("level 4: the range group") << 4 << "Velour & rubber";
}

void tst_ucMainShowPanel::pictureClickTitle() {
    QFETCH(int, mode);
    QFETCH(QString, title);

    Level l;
    // The flag opens the picture as soon as SetPicturePath runs, so LEAD1 can be clicked straight
    // away.
    l.context.bShowPictures = true;
    l.panel->SetCaption("Title");
    l.panel->ResetControl(mode);
    l.panel->SetProductSection(mode == 1 ? title : "Section");
    l.panel->SetProductGroup(mode == 2 ? title : "Group");
    l.panel->SetPartFamily(mode == 3 ? title : "Family");
    if (mode == 4) {
        l.panel->SetRangeGroup(title);
        l.panel->SetProducer("Acme");
    }
    l.panel->SetPicturePath("pic.png");
    QSignalSpy picClick(l.panel, &ucMainShowPanel::OnPicClick);
    ClickOn(l.W("LEAD1"));
    QCOMPARE(picClick.count(), 1);
    QCOMPARE(picClick.first(), QList<QVariant>({"pic.png", title}));
}

void tst_ucMainShowPanel::description_data() {
    QTest::addColumn<bool>("flag");
    QTest::addColumn<bool>("withText");
    QTest::addColumn<int>("T");
    QTest::addColumn<bool>("textShown");

    // 20 words of 40 characters take 20 lines of the 7920-twip text.
    const int withTextT = 3650 + 225 * 19 + 225 + 400;
    QTest::newRow("flag clear, no text") << false << false << 4720 << false;
    // The minus icon shows while the layout stays closed, because there is no text to show.
    QTest::newRow("flag set, no text: laid out as closed") << true << false << 4720 << false;
    QTest::newRow("flag clear, a text") << false << true << 4720 << false;
    QTest::newRow("flag set, a text opens") << true << true << withTextT << true;
}

void tst_ucMainShowPanel::description() {
    QFETCH(bool, flag);
    QFETCH(bool, withText);
    QFETCH(int, T);
    QFETCH(bool, textShown);

    Level l;
    l.context.bShowDescriptions = flag;
    QStringList words;
    for (int i = 0; i < 20; ++i)
        words << QString(40, QChar('a' + i));
    const QString text = withText ? words.join(' ') : QString();

    QSignalSpy plus(l.panel, &ucMainShowPanel::pctDescriptionPlusClick);
    QSignalSpy minus(l.panel, &ucMainShowPanel::pctDescriptionMinusClick);
    l.panel->SetCaption("Title");
    l.panel->ResetControl(4);
    l.panel->SetRangeGroup("Range");
    l.panel->SetCarTypes("Alpha");
    l.panel->SetProducer("Acme");
    // The description arrives last, after the producer, as in ShowRangeGroup.
    l.panel->SetDescription(text);

    QCOMPARE(l.LastT(), T);
    QCOMPARE(Shown(l.W("lblDescriptionVisible")), textShown);
    // The icons follow the flag whether or not a text is set.
    QCOMPARE(Shown(l.W("pctDescriptionMinus")), flag);
    QCOMPARE(Shown(l.W("pctDescriptionPlus")), !flag);
    // A text arriving while the flag is set opens the section and emits pctDescriptionPlusClick
    // once.
    QCOMPARE(plus.count(), textShown ? 1 : 0);
    if (textShown) {
        QCOMPARE(l.W("lblDescriptionVisible")->Top(), 3650);
        QCOMPARE(l.W("lblDescriptionVisible")->Height(), 20 * 225);
    }

    // The icons switch the section; events only while a text is set.
    ClickOn(l.W(flag ? "pctDescriptionMinus" : "pctDescriptionPlus"));
    QCOMPARE(l.context.bShowDescriptions, !flag);
    if (withText) {
        QCOMPARE(Shown(l.W("lblDescriptionVisible")), !flag);
        QCOMPARE(l.LastT(), flag ? 4720 : 3650 + 225 * 19 + 225 + 400);
        // With a text: flag set gives 1 plus on arrival + 1 minus on the click = 2; flag clear
        // gives only the click's plus = 1.
        QCOMPARE(plus.count() + minus.count(), textShown ? 2 : 1);
    } else {
        QCOMPARE(l.LastT(), 4720);
        QCOMPARE(plus.count() + minus.count(), 0);
    }
}

void tst_ucMainShowPanel::descriptionIconsWithoutText() {
    Level l;
    l.ShowRangeGroup();
    const int height = l.panel->Height();
    QSignalSpy plus(l.panel, &ucMainShowPanel::pctDescriptionPlusClick);
    // Without a text, the plus icon sets the flag and swaps icons, but it emits nothing and keeps
    // the height.
    ClickOn(l.W("pctDescriptionPlus"));
    QVERIFY(l.context.bShowDescriptions);
    QVERIFY(Shown(l.W("pctDescriptionMinus")));
    QCOMPARE(plus.count(), 0);
    QCOMPARE(l.panel->Height(), height);

    // The next range group, shown with the flag set, takes no more room.
    l.ShowRangeGroup("Another range group");
    QCOMPARE(l.panel->Height(), height);
    QCOMPARE(l.LastT(), 4720);
}

void tst_ucMainShowPanel::tabSwitch() {
    Level l;
    bool timerRan = false;
    QList<bool> hourglassInHandler;
    QList<bool> timerBeforeHandler;
    // The handler records, while it runs, whether the global pointer and the tab cursor are the
    // hourglass, and whether a zero-delay timer queued before the click has already fired; it then
    // fills the list with 3 products.
    connect(l.panel, &ucMainShowPanel::OnTabChange, [&] {
        hourglassInHandler << (Screen::GetMousePointer() == Screen::MousePointer::Hourglass);
        hourglassInHandler << (l.Tabs()->cursor().shape() == Qt::WaitCursor);
        timerBeforeHandler << timerRan;
        l.panel->SetProducts(Products(3));
    });
    QSignalSpy change(l.panel, &ucMainShowPanel::OnTabChange);
    // The host's own choice of tab 1 starts no switch.
    l.ShowRangeGroup();
    QCOMPARE(change.count(), 0);

    // Queued before the click; finding it already run inside the handler shows that the panel
    // processes pending events before it emits OnTabChange.
    QTimer::singleShot(0, [&] { timerRan = true; });
    l.ClickTab(2);
    QCOMPARE(change.count(), 1);
    QCOMPARE(hourglassInHandler, QList<bool>({true, true}));
    QCOMPARE(timerBeforeHandler, QList<bool>({true})); // pending events were processed first
    QCOMPARE(Screen::GetMousePointer(), Screen::MousePointer::Default);
    // After the handler, both the global pointer and the tab control's cursor are put back.
    QCOMPARE(l.Tabs()->cursor().shape(), Qt::BitmapCursor); // the hand again
    QCOMPARE(l.Tabs()->CurrentTab(), 2);
    QCOMPARE(l.Page(), QStringLiteral("1-3 (3)"));

    // Going back to tab 1 emits nothing, and the count rises only on each switch to tab 2.
    l.ClickTab(1);
    QCOMPARE(change.count(), 1);
    l.ClickTab(2);
    QCOMPARE(change.count(), 2); // every switch to tab 2
}

void tst_ucMainShowPanel::tabSwitchIgnoresASecondSwitch() {
    Level l;
    l.ShowRangeGroup();
    int calls = 0;
    connect(l.panel, &ucMainShowPanel::OnTabChange, [&] {
        ++calls;
        // A click that reaches the tabs while the host fills the list.
        l.ClickTab(2);
    });
    // The click made inside the handler is ignored: the handler runs once, tab 2 stays current and
    // the pointer is restored.
    l.ClickTab(2);
    QCOMPARE(calls, 1);
    QCOMPARE(l.Tabs()->CurrentTab(), 2);
    QCOMPARE(Screen::GetMousePointer(), Screen::MousePointer::Default);

    // The next switch is handled again.
    l.ClickTab(1);
    l.ClickTab(2);
    QCOMPARE(calls, 2);
}

void tst_ucMainShowPanel::tabSwitchRestoresThePointerOnFailure() {
    Level l;
    l.ShowRangeGroup();
    // The handler throws, yet ClickTab returns normally, and the pointer, the cursor and tab 2 are
    // still in place afterwards.
    connect(l.panel, &ucMainShowPanel::OnTabChange, [] { throw std::runtime_error("fill failed"); });
    l.ClickTab(2);
    QCOMPARE(Screen::GetMousePointer(), Screen::MousePointer::Default);
    QCOMPARE(l.Tabs()->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(l.Tabs()->CurrentTab(), 2);
}

void tst_ucMainShowPanel::pagingFromTheReportedPage() {
    Level l;
    l.ShowRangeGroup();
    // 25 products make pages of 10, so page 1 reads "1-10 (25)".
    connect(l.panel, &ucMainShowPanel::OnTabChange, [&] { l.panel->SetProducts(Products(25)); });
    l.ClickTab(2);
    QCOMPARE(l.Page(), QStringLiteral("1-10 (25)"));
    auto* menu = l.W<ucMenuUnterFull>("ucMenuUnterFull1");
    // More pages remain, so the full menu flags and shows its Next link.
    QVERIFY(menu->m_NextShow);
    QVERIFY(Shown(Child(menu, "ucLinkLabelNext")));

    // Each page turn sets NextBackButtonClicked in the context and emits HeightChanged once.
    QSignalSpy changed(l.panel, &ucMainShowPanel::HeightChanged);
    ClickOn(Child(menu, "ucLinkLabelNext"));
    QCOMPARE(l.Page(), QStringLiteral("11-20 (25)"));
    QVERIFY(l.context.NextBackButtonClicked);
    QCOMPARE(changed.count(), 1);
    // A sort shows page 1; Next goes on from there.
    ClickOn(l.W("ucLinkLabelSize"));
    QCOMPARE(l.Page(), QStringLiteral("1-10 (25)"));
    // Next after the sort gives 11-20, not 21-25, so paging continues from the page the label
    // reports.
    ClickOn(Child(menu, "ucLinkLabelNext"));
    QCOMPARE(l.Page(), QStringLiteral("11-20 (25)"));
    ClickOn(Child(menu, "ucLinkLabelBack"));
    QCOMPARE(l.Page(), QStringLiteral("1-10 (25)"));
}

void tst_ucMainShowPanel::fullMenuOfTheRangeGroupShown() {
    Level l;
    l.ShowRangeGroup();
    // Colour 600 wide: three words of 400 take three lines, the list 8400.
    l.panel->SetProducts(Products(10, "aaaa bbbb cccc"));
    // The list's 8400 becomes T, above the 4720 floor, and the matrix is again T − 300.
    QCOMPARE(l.W<ucShowMatrix>("ucShowMatrix1")->LastHeight, 8400);
    QCOMPARE(l.LastT(), 8400);
    QCOMPARE(l.W("ucShowMatrix1")->Height(), 8400 - 300);

    // The next range group, before its list arrives, is laid out as for an
    // empty list; a picture toggle does not bring the old list's height back.
    l.ShowRangeGroup("Rubber mats");
    QCOMPARE(l.LastT(), 4720);
    ClickOn(l.W("pctPicturePlus"));
    ClickOn(l.W("pctPictureMinus"));
    QCOMPARE(l.LastT(), 4720);

    // Once the list is back, opening the picture keeps T at 8400, because the open picture needs
    // only 7395 at level 4.
    l.panel->SetProducts(Products(10, "aaaa bbbb cccc"));
    QCOMPARE(l.LastT(), 8400);
    ClickOn(l.W("pctPicturePlus"));
    QCOMPARE(l.LastT(), 8400);
}

void tst_ucMainShowPanel::menusRaisePanelClose() {
    Level l;
    l.ShowRangeGroup();
    QSignalSpy closed(l.panel, &ucMainShowPanel::panelClose);
    // The close link in the tab-1 menu emits panelClose; after the switch to tab 2 the full menu's
    // close link emits it too.
    ClickOn(Child(l.W("ucMenuUnterClose1"), "ucLinkLabelClose"));
    QCOMPARE(closed.count(), 1);
    l.ClickTab(2);
    ClickOn(Child(l.W("ucMenuUnterFull1"), "ucLinkLabelClose"));
    QCOMPARE(closed.count(), 2);
}

void tst_ucMainShowPanel::u4Quantity_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("value");

    // The leading number is parsed and rounded with halves to even, so 12.5 gives 12 and 13.5
    // gives 14; text after the number is ignored, and an empty caption or one that does not start
    // with a digit gives 0.
    QTest::newRow("a count") << "25" << 25;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("no leading digit") << "x25" << 0;
    QTest::newRow("digits then a word") << "12 parts" << 12;
    QTest::newRow("a half rounds to even, down") << "12.5" << 12;
    QTest::newRow("a half rounds to even, up") << "13.5" << 14;
    QTest::newRow("a fraction rounds") << "7.6" << 8;
}

void tst_ucMainShowPanel::u4Quantity() {
    QFETCH(QString, caption);
    QFETCH(int, value);

    Level l;
    l.panel->SetU4Quantity(caption);
    // The caption is shown exactly as given, even when it is not a number.
    QCOMPARE(l.W<PlacedLabel>("lblU4NumberValue")->Caption(), caption);
    QCOMPARE(l.panel->GetU4Quantity(), value);
}

void tst_ucMainShowPanel::languageSetters() {
    Level l;
    l.panel->SetCaption("Alpha");
    l.panel->ResetControl(1);
    l.panel->SetCarTypeMode("Alpha");
    l.panel->SetCarTypeModeTab("Alpha");
    // In car-type tab mode one setter renames tab 1, both row labels (with a colon) and the
    // car-type sort link (without one).
    l.panel->SetCarTypeStr("Fahrzeug");
    QCOMPARE(l.Tabs()->TabCaption(1), QStringLiteral("Fahrzeug"));
    QCOMPARE(l.W<PlacedLabel>("lblProductSection")->Caption(), QStringLiteral("Fahrzeug:"));
    QCOMPARE(l.W<PlacedLabel>("lblCarType")->Caption(), QStringLiteral("Fahrzeug:"));
    QCOMPARE(l.W<PlacedLink>("ucLinkLabelCarType")->Caption(), QStringLiteral("Fahrzeug"));
    l.panel->SetProductSectionStr("Bereich"); // car-type mode keeps tab 1 and the row
    QCOMPARE(l.Tabs()->TabCaption(1), QStringLiteral("Fahrzeug"));
    QCOMPARE(l.W<PlacedLabel>("lblProductSection")->Caption(), QStringLiteral("Fahrzeug:"));

    // After a language change only tab 2 is renamed.
    l.ShowRangeGroup();
    l.panel->SetProductsStr("Artikel");
    l.panel->SetRangeGroupStr("Baureihe");
    // SetProductsStr alone leaves tab 2 as it was; ResetLanguageForTabs applies the new string.
    QCOMPARE(l.Tabs()->TabCaption(2), QStringLiteral("Products"));
    l.panel->ResetLanguageForTabs();
    QCOMPARE(l.Tabs()->TabCaption(2), QStringLiteral("Artikel"));
    // Tab 1 keeps "Range" even though SetRangeGroupStr changed that string.
    QCOMPARE(l.Tabs()->TabCaption(1), QStringLiteral("Range"));

    l.panel->SetDescriptionStr("Text");
    // One setter renames both the description label and its sort link.
    QCOMPARE(l.W<PlacedLabel>("lblDescription")->Caption(), QStringLiteral("Text"));
    QCOMPARE(l.W<PlacedLink>("ucLinkLabelDescription")->Caption(), QStringLiteral("Text"));
    l.panel->SetCloseStr(QString(12, 'c')); // 1200 wide
    // 1200 twips of text give a 1800-wide close button in both menus, so the button is 600 wider
    // than its text.
    QCOMPARE(Child(l.W("ucMenuUnterClose1"), "lblButtonClose")->Width(), 1800);
    QCOMPARE(Child(l.W("ucMenuUnterFull1"), "lblButtonClose")->Width(), 1800);
}

// With the screen font: a long title wraps, and the tabs move down 224 for
// each extra line the title draws.
void tst_ucMainShowPanel::realFontTitle() {
    // No ScopedTextMeasurer is in place, so the title is measured with the screen font; the
    // context stays default-built and the window is never shown.
    PanelContext context;
    QWidget window;
    auto* panel = new ucMainShowPanel(&context, &window);
    panel->Move(0, 0, 8500, 8180);
    const QString caption =
        "Interior and comfort / Floor mats and boot liners / Velour floor mats with heel pad / "
        "Velour mats for the front & the rear seats";
    panel->SetCaption(caption);
    auto* title = Child<WordWrapLabel>(panel, "lblCaptionVisible");
    const int lines = int(title->Lines().size());
    // The exact wrap depends on the font, so the checks tie the frame offset and the panel height
    // to however many lines are drawn.
    QVERIFY(lines >= 2);
    QCOMPARE(Child(panel, "Frame1")->Top(), 460 + 224 * (lines - 1));
    QCOMPARE(panel->Height(), 8180 + 224 * (lines - 1));
    QVERIFY(title->Height() >= lines * 225);
    // DrawnText undoes the ampersand doubling, so the drawn title matches the caption as given.
    QCOMPARE(TextMeasurer::DrawnText(title->Caption()), caption);
}

// QTEST_MAIN supplies main() and the application; the .moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_MAIN(tst_ucMainShowPanel)
#include "tst_ucMainShowPanel.moc"
