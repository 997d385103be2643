#include "MainWindowUser.h"

#include "ScreenPointer.h"
#include "Scroller.h"
#include "ucAdvancedSearch.h"
#include "ucCarTypeSelect.h"
#include "ucCollectionSelect.h"
#include "ucFilter.h"
#include "ucFilterCarType.h"
#include "ucHelpPage.h"
#include "ucMainShowPanel.h"
#include "ucProductShowPanel.h"
#include "ucSearchResultsPanel.h"

using namespace MainWindowUser;

namespace {

// Every value row of the detail panel, top to bottom, and the picture name.
QStringList Values(const ucProductShowPanel* p) {
    return {p->GetPartFamily(),     p->GetRangeGroup(), p->GetU4Number(),       p->GetProductVersion(),
            p->GetCarType(),        p->GetSteering(),   p->GetClassification(), p->GetColor(),
            p->GetSize(),           p->GetPrice(),      p->GetPriceGroup(),     p->GetProducer(),
            p->GetProduceCountry(), p->GetPicturePath()};
}

// The remarks as "car type: remark".
QStringList Remarks(const ucProductShowPanel* p) {
    QStringList out;
    if (p->GetRemarks())
        for (const auto& r : *p->GetRemarks())
            out << r->sCarType + ": " + r->sRemark;
    return out;
}

QString Caption(const ucProductShowPanel* p) {
    return Child<WordWrapLabel>(p, "lblCaptionVisible")->Caption();
}

} // namespace

// The detail fill in the main window over the demo catalogue (prices of
// country 1): every row by product section, the caption and the placement by
// caller, and closing the panel by the view state.
class tst_frmMain_Detail : public QObject {
    Q_OBJECT

    Folder program;

private slots:
    void cleanup() { QVERIFY(!fnJETDataLayer::bConnected()); }

    // By number: section 2 shows the country row, section 3 the producer
    // row, any other section neither; car types sorted and joined; a price of
    // 0 shows empty; the part number's own picture, else its range group's.
    void byNumber_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<bool>("producer");
        QTest::addColumn<bool>("country");
        QTest::addColumn<QStringList>("remarks");

        QTest::newRow("section 2: country")
            << "U42011101"
            << "Interior and comfort / Floor mats / Textile floor mats / Velour floor mats / U42011101 "
               "Velour "
               "floor mats, front set"
            << QStringList{"Textile floor mats",
                           "Velour floor mats",
                           "U42011101",
                           "Velour floor mats, front set",
                           "Lumen 5-door, 2017–2023 (Lumen LU2 5-door from 03/2020)",
                           "L",
                           "Genuine accessory",
                           "black",
                           "",
                           "79.90 €",
                           "C",
                           "Lumeira Têxteis Lda.",
                           "Portugal",
                           "rg20111.jpg"}
            << false << true << QStringList();
        QTest::newRow("section 3: producer")
            << "3011101"
            << "Wheels and winter / Alloy wheels / Wheels 16 to 17 inch / Arvid 5-spoke alloy wheel / "
               "U43011101 "
               "Arvid 5-spoke alloy wheel"
            << QStringList{"Wheels 16 to 17 inch",
                           "Arvid 5-spoke alloy wheel",
                           "U43011101",
                           "Arvid 5-spoke alloy wheel",
                           "Lumen 3-door, 2012–2017 (Lumen LU1 3-door until 06/2014), Lumen 5-door, "
                           "2012–2017 "
                           "(Lumen LU1 5-door until 06/2014), Lumen 5-door, 2017–2023 (Lumen LU2 5-door from "
                           "03/2020), Lumen 5-door, from 2023 (Lumen LU3 5-door)",
                           "L + R",
                           "Genuine accessory",
                           "silver",
                           "16 inch",
                           "189.90 €",
                           "D",
                           "Valdmark Räder GmbH",
                           "Deutschland",
                           "u3011101.jpg"}
            << true << false
            << QStringList{"Lumen LU1 3-door until 06/2014: Order tyre pressure sensors separately.",
                           "Lumen LU1 5-door until 06/2014: Order tyre pressure sensors separately.",
                           "Lumen LU2 5-door from 03/2020: Order tyre pressure sensors separately.",
                           "Lumen LU3 5-door: Order tyre pressure sensors separately."};
        QTest::newRow("section 1: neither")
            << "U41012101"
            << "Transport and luggage / Roof racks / Load carriers / Roof basket / U41012101 Roof basket"
            << QStringList{"Load carriers",
                           "Roof basket",
                           "U41012101",
                           "Roof basket",
                           "For all car types (All models)",
                           "L + R",
                           "Universal accessory",
                           "",
                           "110 x 90 cm",
                           "219.90 €",
                           "D",
                           "Halvorn-Stede AG",
                           "Deutschland",
                           "u1012101.jpg"}
            << false << false << QStringList{"All models: Observe the maximum roof load."};
        QTest::newRow("price 0 shown empty")
            << "U41011240"
            << "Transport and luggage / Roof racks / Base carriers / Aluminium base carrier / U41011240 "
               "Aluminium "
               "base carrier, lockable"
            << QStringList{"Base carriers",
                           "Aluminium base carrier",
                           "U41011240",
                           "Aluminium base carrier, lockable",
                           "Avra Estate, from 2023 (Avra AV3 Estate)",
                           "L + R",
                           "Genuine accessory",
                           "black",
                           "",
                           "",
                           "D",
                           "Halvorn-Stede AG",
                           "Deutschland",
                           "rg10112.jpg"}
            << false << false
            << QStringList{"Avra AV3 Estate: Only for vehicles with roof rails.",
                           "Avra AV3 Estate: Observe the maximum roof load."};
    }
    void byNumber() {
        QFETCH(QString, number);
        QFETCH(QString, caption);
        QFETCH(QStringList, values);
        QFETCH(bool, producer);
        QFETCH(bool, country);
        QFETCH(QStringList, remarks);
        LoadedMain f(DemoDataFolder(), program.Path());
        f->m_UserCountry = 1;
        f.Show();
        // A section left open stays open for the next product.
        f->bShowRemarks = true;
        TypePartNumber(*f.frm, number);

        const ucProductShowPanel* p = f->ucProductShowPanel1;
        QCOMPARE(ShownContent(*f.frm), QStringList{"ucProductShowPanel1"});
        QCOMPARE(f->CurrState, 4);
        QCOMPARE(Caption(p), caption);
        QCOMPARE(Values(p), values);
        QCOMPARE(p->GetProducerVisible(), producer);
        QCOMPARE(p->GetProduceCountryVisible(), country);
        QCOMPARE(Remarks(p), remarks);
        QCOMPARE(p->GetRangeGroupDescription(), QString());
        QVERIFY(!Child<WordWrapLabel>(p, "lblRemarksText")->isHidden());
        QCOMPARE(f->currHeight, std::max(f->Scroller1->Height() + f->lBorder, p->Top() + p->Height() + 600));
        f->Unload();
    }

    // Closing the detail shows the controls of the view recorded in
    // CurrState again; 4 hides every selection, filter and content control,
    // 6 and any other value show nothing. CurrState stays.
    void panelClose_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<QStringList>("shown");
        const QStringList productRoad{"ucCollectionSelect1", "ucFilter1"};
        const QStringList carTypeRoad{"ucCarTypeSelect1", "ucFilterCarType1"};
        QTest::newRow("0") << 0 << productRoad;
        QTest::newRow("1") << 1 << productRoad + QStringList{"ucMainShowPanel1"};
        QTest::newRow("2") << 2 << carTypeRoad;
        QTest::newRow("3") << 3 << carTypeRoad + QStringList{"ucMainShowPanel1"};
        QTest::newRow("4") << 4 << QStringList();
        QTest::newRow("5") << 5 << QStringList{"ucAdvancedSearch1"};
        QTest::newRow("6") << 6 << QStringList();
        QTest::newRow("7") << 7 << QStringList{"ucAdvancedSearch1", "ucSearchResultsPanel1"};
        QTest::newRow("8") << 8 << productRoad;
        QTest::newRow("9") << 9 << carTypeRoad;
        QTest::newRow("10") << 10 << carTypeRoad + QStringList{"ucSearchResultsPanel1"};
        QTest::newRow("11") << 11 << productRoad + QStringList{"ucSearchResultsPanel1"};
        QTest::newRow("12") << 12 << QStringList{"ucHelpPage1"};
        QTest::newRow("13") << 13 << QStringList();
        QTest::newRow("-1") << -1 << QStringList();
    }
    void panelClose() {
        QFETCH(int, state);
        QFETCH(QStringList, shown);
        LoadedMain f(DemoDataFolder(), program.Path());
        f.Show();
        TypePartNumber(*f.frm, "U41012101");
        QCOMPARE(ShownContent(*f.frm), QStringList{"ucProductShowPanel1"});
        f->CurrState = state;
        if (state == 4) {
            // Whatever else stands there goes too.
            for (TwipsWidget* w : f->frameMain->findChildren<TwipsWidget*>(Qt::FindDirectChildrenOnly))
                if (w != f->ucHelpPage1)
                    w->LetVisible(true);
        }

        ClickLink(f->ucProductShowPanel1, "ucLinkLabelClose");
        std::sort(shown.begin(), shown.end());
        QCOMPARE(ShownContent(*f.frm), shown);
        QCOMPARE(f->CurrState, state);
        if (shown.isEmpty())
            QCOMPARE(f->currHeight, f->Scroller1->Height() + f->lBorder - 10);
        f->Unload();
    }
};

QTEST_MAIN(tst_frmMain_Detail)
#include "tst_frmMain_Detail.moc"
