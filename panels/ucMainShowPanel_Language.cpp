// The level panel's language setters.

#include "ucMainShowPanel.h"

#include "PlacedWidgets.h"
#include "TabControl.h"
#include "ucMenuUnterClose.h"
#include "ucMenuUnterFull.h"
#include "ucShowMatrix.h"

// ---- Language setters ---------------------------------------------------------------

// Row 1 takes the word of what it shows, a product section or a car type.
// Tab 1 of levels 2 to 4 names the level and keeps its caption until the next
// reset; at level 1 it reads as row 1.
bool ucMainShowPanel::RowOneShowsCarType() const {
    // bCarTypeRow is set by SetCarTypeMode and bCarTypeMode by the car-type mode setters, so row 1
    // takes the car-type word if either is set and the product-section word only when both are
    // clear.
    return bCarTypeRow || bCarTypeMode;
}

bool ucMainShowPanel::TabOneKeepsCaption() const {
    // Modes 0, 1 and anything above 4 let the language setters rewrite the caption of tab 1.
    return m_Mode >= 2 && m_Mode <= 4;
}

void ucMainShowPanel::SetProductSectionStr(const QString& nval) {
    m_ProductSectionStr = nval;
    // Tab 1 takes the product-section word only off the car-type road and outside levels 2 to 4.
    // SetCarTypeStr uses the opposite test, so only one of the two words is ever written there, in
    // whichever order they are set.
    if (!bCarTypeMode && !TabOneKeepsCaption())
        SSActiveTabs1->SetTabCaption(1, nval);
    if (!RowOneShowsCarType())
        lblProductSection->SetCaption(nval + QLatin1Char(':'));
}

void ucMainShowPanel::SetProductGroupStr(const QString& nval) {
    m_ProductGroupStr = nval;
    lblProductGroup->SetCaption(nval + QLatin1Char(':'));
}

void ucMainShowPanel::SetProductGroupsStr(const QString& nval) {
    // The word is only stored here; ResetLanguageForTabs puts it on tab 2 at level 1.
    m_ProductGroupsStr = nval;
}

void ucMainShowPanel::SetPartFamilyStr(const QString& nval) {
    m_PartFamilyStr = nval;
    lblPartFamily->SetCaption(nval + QLatin1Char(':'));
}

void ucMainShowPanel::SetPartFamiliesStr(const QString& nval) {
    m_PartFamiliesStr = nval;
}

void ucMainShowPanel::SetRangeGroupStr(const QString& nval) {
    m_RangeGroupStr = nval;
    lblRangeGroup->SetCaption(nval + QLatin1Char(':'));
}

void ucMainShowPanel::SetRangeGroupsStr(const QString& nval) {
    m_RangeGroupsStr = nval;
}

void ucMainShowPanel::SetProductsStr(const QString& nval) {
    m_ProductsStr = nval;
}

void ucMainShowPanel::SetU4NumberStr(const QString& nval) {
    // Unlike the level rows, this label and the producer label show the word as given, with no
    // colon.
    lblU4Number->SetCaption(nval);
}

void ucMainShowPanel::SetProducerStr(const QString& nval) {
    lblProducer->SetCaption(nval);
}

void ucMainShowPanel::SetPictureStr(const QString& nval) {
    lblPicture->SetCaption(nval);
}

void ucMainShowPanel::SetDescriptionStr(const QString& nval) {
    lblDescription->SetCaption(nval);
    // The list of tab 2 gets the same word as the heading of the description section.
    ucShowMatrix1->SetDescription(nval);
}

void ucMainShowPanel::SetCloseStr(const QString& nval) {
    // Both menus get the same close word, so it reads the same whichever menu is shown.
    ucMenuUnterClose1->SetCloseButtonCaption(nval);
    ucMenuUnterFull1->SetCloseButtonCaption(nval);
}

void ucMainShowPanel::SetNextStr(const QString& nval) {
    ucMenuUnterFull1->SetNextButtonCaption(nval);
}

void ucMainShowPanel::SetBackStr(const QString& nval) {
    ucMenuUnterFull1->SetBackButtonCaption(nval);
}

void ucMainShowPanel::SetStatusStr(const QString& nval) {
    ucMenuUnterFull1->SetStatusCaption(nval);
}

void ucMainShowPanel::SetU4NumberTab2(const QString& nval) {
    ucShowMatrix1->SetU4Number(nval);
}

void ucMainShowPanel::SetCarTypeStr(const QString& nval) {
    ucShowMatrix1->SetCarType(nval);
    m_CarTypeStr = nval;
    lblCarType->SetCaption(nval + QLatin1Char(':'));
    if (bCarTypeMode && !TabOneKeepsCaption())
        SSActiveTabs1->SetTabCaption(1, nval);
    // This writes row 1 exactly when SetProductSectionStr does not, so the two setters never
    // overwrite each other's row label.
    if (RowOneShowsCarType())
        lblProductSection->SetCaption(nval + QLatin1Char(':'));
}

void ucMainShowPanel::SetSteeringTab2(const QString& nval) {
    ucShowMatrix1->SetSteering(nval);
}

void ucMainShowPanel::SetColorTab2(const QString& nval) {
    ucShowMatrix1->SetColor(nval);
}

void ucMainShowPanel::SetSizeTab2(const QString& nval) {
    ucShowMatrix1->SetSize(nval);
}

void ucMainShowPanel::ResetLanguageForTabs() {
    // Tab 2 names the children of the level shown: product groups at 1, part families at 2, range
    // groups at 3, part numbers at 4. It reads the stored plural words, so their setters must run
    // first, and mode 0 leaves the caption as it was.
    switch (m_Mode) {
    case 1:
        SSActiveTabs1->SetTabCaption(2, m_ProductGroupsStr);
        break;
    case 2:
        SSActiveTabs1->SetTabCaption(2, m_PartFamiliesStr);
        break;
    case 3:
        SSActiveTabs1->SetTabCaption(2, m_RangeGroupsStr);
        break;
    case 4:
        SSActiveTabs1->SetTabCaption(2, m_ProductsStr);
        break;
    default:
        break;
    }
}
