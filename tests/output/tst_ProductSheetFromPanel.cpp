/*
 * Fills a ucProductShowPanel through its setters and reads it back with ReadProductSheet,
 * comparing field by field. The panel is built on a PanelContext whose State points at a local
 * MainWindowState. A table pairs each setter with a ProductSheet member pointer, so one loop
 * writes numbered texts and a second loop checks them. The visibility flags and the remark list
 * are checked apart from the table. In both tests the width and flags come first, then
 * ResetControl, then the texts.
 */
#include "MainWindowState.h"
#include "PanelContext.h"
#include "ProductSheetFromPanel.h"
#include "ucProductShowPanel.h"

#include <QtTest>

#include <functional>

// The sheet reads each caption and value back from the panel through its
// own getter: every setter gets a text of its own, and each text must come
// back in the sheet's field of the matching getter, nowhere else.
class tst_ProductSheetFromPanel : public QObject {
    Q_OBJECT
private slots:
    void everyGetterIntoItsField() {
        MainWindowState state;
        PanelContext context;
        // context.State gets the address of the local state, so the state is declared before the
        // panel and outlives it.
        context.State = &state;
        ucProductShowPanel panel(&context);
        panel.LetWidth(8490);
        panel.LetShowProducer(true);
        panel.LetShowProducerCountry(false);
        // ResetControl comes after the flags; the flag changed after it, further down, does not
        // reach the sheet.
        panel.ResetControl();

        using Set = void (ucProductShowPanel::*)(const QString&);
        // One row of the table: a panel setter and the ProductSheet member its text must land in.
        struct Pair {
            Set set;
            QString ProductSheet::*field;
        };
        const QList<Pair> pairs = {
            {&ucProductShowPanel::SetU4NrStr, &ProductSheet::GetU4NumberStr},
            {&ucProductShowPanel::SetProductVersionStr, &ProductSheet::GetProductVersionStr},
            {&ucProductShowPanel::SetRangeGroupStr, &ProductSheet::GetRangeGroupStr},
            {&ucProductShowPanel::SetPartFamilyStr, &ProductSheet::GetPartFamilyStr},
            {&ucProductShowPanel::SetCarTypeStr, &ProductSheet::GetCarTypeStr},
            {&ucProductShowPanel::SetSteeringStr, &ProductSheet::GetSteeringStr},
            {&ucProductShowPanel::SetClassificationStr, &ProductSheet::GetClassificationStr},
            {&ucProductShowPanel::SetColorStr, &ProductSheet::GetColorStr},
            {&ucProductShowPanel::SetSizeStr, &ProductSheet::GetSizeStr},
            {&ucProductShowPanel::SetPriceStr, &ProductSheet::GetPriceStr},
            {&ucProductShowPanel::SetPriceGroupStr, &ProductSheet::GetPriceGroupStr},
            {&ucProductShowPanel::SetProducerStr, &ProductSheet::GetProducerStr},
            {&ucProductShowPanel::SetProduceCountryStr, &ProductSheet::GetProduceCountryStr},
            {&ucProductShowPanel::SetDescriptionStr, &ProductSheet::GetDescriptionStr},
            {&ucProductShowPanel::SetRemarksStr, &ProductSheet::GetRemarksStr},
            {&ucProductShowPanel::SetU4Number, &ProductSheet::GetU4Number},
            {&ucProductShowPanel::SetProductVersion, &ProductSheet::GetProductVersion},
            {&ucProductShowPanel::SetRangeGroup, &ProductSheet::GetRangeGroup},
            {&ucProductShowPanel::SetPartFamily, &ProductSheet::GetPartFamily},
            {&ucProductShowPanel::SetCarType, &ProductSheet::GetCarType},
            {&ucProductShowPanel::SetSteering, &ProductSheet::GetSteering},
            {&ucProductShowPanel::SetClassification, &ProductSheet::GetClassification},
            {&ucProductShowPanel::SetColor, &ProductSheet::GetColor},
            {&ucProductShowPanel::SetSize, &ProductSheet::GetSize},
            {&ucProductShowPanel::SetPrice, &ProductSheet::GetPrice},
            {&ucProductShowPanel::SetPriceGroup, &ProductSheet::GetPriceGroup},
            {&ucProductShowPanel::SetProducer, &ProductSheet::GetProducer},
            {&ucProductShowPanel::SetProduceCountry, &ProductSheet::GetProduceCountry},
            {&ucProductShowPanel::SetRangeGroupDescription, &ProductSheet::GetRangeGroupDescription},
            {&ucProductShowPanel::SetPicturePath, &ProductSheet::GetPicturePath},
        };
        // Row i gets "text i & more", so all 30 texts differ. SetPrice, row 24, must come back
        // only in GetPrice as "text 24 & more", and a getter wired to the wrong field fails on the
        // number. The ampersand must come back unchanged as well.
        for (int i = 0; i < pairs.size(); ++i)
            (panel.*pairs[i].set)(QString("text %1 & more").arg(i));

        auto remark = std::make_shared<cRemark>();
        remark->sCarType = "Golf";
        remark->sRemark = "Roof rails only";
        // SetRemarks takes a CatalogueList, here holding one shared cRemark; std::nullopt in the
        // next test means no list at all.
        panel.SetRemarks(CatalogueList<cRemark>{remark});
        // A flag set after the last ResetControl is not what the panel shows.
        panel.LetShowProducerCountry(true);

        const ProductSheet sheet = ReadProductSheet(panel);
        for (int i = 0; i < pairs.size(); ++i)
            QCOMPARE(sheet.*pairs[i].field, QString("text %1 & more").arg(i));
        // True and false are the flags as set before ResetControl, not the true set afterwards for
        // the country.
        QCOMPARE(sheet.GetProducerVisible, true);
        QCOMPARE(sheet.GetProduceCountryVisible, false);
        QVERIFY(sheet.GetRemarks.has_value());
        QCOMPARE(sheet.GetRemarks->size(), 1);
        QCOMPARE(sheet.GetRemarks->first()->sRemark, QString("Roof rails only"));
    }

    // A price of "0" is shown and read back empty; no remark list stays none.
    void priceZeroAndNoRemarkList() {
        MainWindowState state;
        PanelContext context;
        context.State = &state;
        ucProductShowPanel panel(&context);
        panel.LetWidth(8490);
        panel.ResetControl();
        panel.SetPrice("0");
        // std::nullopt is no list at all, which differs from an empty list; GetRemarks must then
        // hold no value.
        panel.SetRemarks(std::nullopt);
        const ProductSheet sheet = ReadProductSheet(panel);
        QCOMPARE(sheet.GetPrice, QString());
        QVERIFY(!sheet.GetRemarks.has_value());
    }
};

QTEST_MAIN(tst_ProductSheetFromPanel)
#include "tst_ProductSheetFromPanel.moc"
