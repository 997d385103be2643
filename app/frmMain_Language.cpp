// The user language: every caption of the window's controls from the
// strings table, and the language switch of the left menu.

#include "frmMain.h"

#include "fnJETDataLayer.h"
#include "ucAdvancedSearch.h"
#include "ucCarTypeSelect.h"
#include "ucCollectionSelect.h"
#include "ucFilter.h"
#include "ucFilterCarType.h"
#include "ucHeader.h"
#include "ucHelpPage.h"
#include "ucMainShowPanel.h"
#include "ucMenuPanel.h"
#include "ucProductShowPanel.h"
#include "ucSearchResultsPanel.h"

#include <functional>
#include <vector>

// How a target receives the text of its key.
enum class frmMain::LanguageTransform {
    Text,     // as stored
    Colon,    // with ":" appended
    NoColons, // every ":" removed
    Status,   // every ":" removed, then " :" appended
};

// One receiver of a key's text. Set writes the text into the window it is handed at call time, and
// How tells TransformedText how to reshape the looked-up text before Set gets it. The window is a
// parameter rather than a capture, so one table can serve any frmMain.
struct frmMain::LanguageTarget {
    std::function<void(frmMain&, const QString&)> Set;
    LanguageTransform How;
};

// One row of the vocabulary. Key is what SetUserLanguage hands to fnJETDataLayer::GetUIString, and
// every entry of Targets receives the result of that single lookup, in vector order.
struct frmMain::LanguageKey {
    QString Key;
    std::vector<LanguageTarget> Targets;
};

// Maps one looked-up text to what a target shows. With the text "Size", Colon gives "Size:". With
// "A:B:", NoColons gives "AB" and Status gives "AB :". Text passes it unchanged.
QString frmMain::TransformedText(LanguageTransform how, const QString& text) {
    switch (how) {
    case LanguageTransform::Text:
        return text;
    case LanguageTransform::Colon:
        return text + QLatin1Char(':');
    case LanguageTransform::NoColons:
        // The copy is needed because QString::remove changes its string in place and text is
        // const. Every ':' anywhere in the text goes, not only a trailing one.
        return QString(text).remove(QLatin1Char(':'));
    case LanguageTransform::Status:
        // Removing first keeps a text that already ends in ':' from showing two colons, so
        // "Status:" becomes "Status :" rather than "Status: :".
        return QString(text).remove(QLatin1Char(':')) + QStringLiteral(" :");
    }
    // Reached only when how holds a value outside the four enumerators; the text then passes
    // unchanged.
    return text;
}

// The window's user-interface vocabulary: each key with its targets in the
// order they receive its text. A key that stands in two rows is looked up
// twice.
const std::vector<frmMain::LanguageKey>& frmMain::LanguageKeys() {
    using T = LanguageTransform;
    // control->setter(text), the text transformed first.
    const auto to = [](auto control, auto setter, T how = T::Text) {
        // control is a pointer to a member of frmMain that holds a control pointer, and setter is
        // a pointer to that control's member function. Both are copied into the closure, so the
        // call resolves f.control->setter(text) on whichever window is passed. The auto parameters
        // let one helper serve every control type in the table.
        return LanguageTarget{
            [control, setter](frmMain& f, const QString& text) { ((f.*control)->*setter)(text); }, how};
    };
    // Kept in a field of this window.
    const auto store = [](QString frmMain::*field) {
        // For texts kept in a window field for later use instead of being shown, such as strClose
        // for the picture windows' close button. These targets never transform the text.
        return LanguageTarget{[field](frmMain& f, const QString& text) { f.*field = text; }, T::Text};
    };

    // Built once, on the first call, by the immediately run lambda; the static local makes every
    // later call return the same vector without rebuilding. The lambda captures to and store by
    // reference, which holds only because it runs before LanguageKeys returns.
    static const std::vector<LanguageKey> keys = [&] {
        // Row order matters. SetUserLanguage treats row 0 specially and applies the rows in this
        // order, so a key repeated further down, such as ProductGroup or U4-Number, is looked up
        // again and serves its own targets with its own transforms.
        std::vector<LanguageKey> k = {
            {"Collection",
             {to(&frmMain::ucMenuPanel1, &ucMenuPanel::SetProductSection),
              to(&frmMain::ucCollectionSelect1, &ucCollectionSelect::SetProductSection, T::Colon),
              to(&frmMain::ucMainShowPanel1, &ucMainShowPanel::SetProductSectionStr)}},
            {"CarType",
             {to(&frmMain::ucMenuPanel1, &ucMenuPanel::SetCarType),
              to(&frmMain::ucCarTypeSelect1, &ucCarTypeSelect::SetCarType, T::Colon),
              to(&frmMain::ucAdvancedSearch1, &ucAdvancedSearch::SetCarType),
              to(&frmMain::ucFilter1, &ucFilter::SetCarType, T::Colon),
              to(&frmMain::ucProductShowPanel1, &ucProductShowPanel::SetCarTypeStr, T::Colon),
              to(&frmMain::ucMainShowPanel1, &ucMainShowPanel::SetCarTypeStr),
              to(&frmMain::ucSearchResultsPanel1, &ucSearchResultsPanel::SetCarTypeStr)}},
            {"U4-Number", {to(&frmMain::ucMenuPanel1, &ucMenuPanel::SetU4Number)}},
            {"Powersearch",
             {to(&frmMain::ucMenuPanel1, &ucMenuPanel::SetAdvancedSearch),
              to(&frmMain::ucAdvancedSearch1, &ucAdvancedSearch::SetAdvancedSearch)}},
            {"Beenden", {to(&frmMain::ucMenuPanel1, &ucMenuPanel::SetExit)}},
            {"ProductGroup",
             {to(&frmMain::ucCollectionSelect1, &ucCollectionSelect::SetProductGroup, T::Colon),
              to(&frmMain::ucCarTypeSelect1, &ucCarTypeSelect::SetProductGroup, T::Colon),
              to(&frmMain::ucMainShowPanel1, &ucMainShowPanel::SetProductGroupStr)}},
            {"PartFamily",
             {to(&frmMain::ucCollectionSelect1, &ucCollectionSelect::SetPartFamily, T::Colon),
              to(&frmMain::ucCarTypeSelect1, &ucCarTypeSelect::SetPartFamily, T::Colon),
              to(&frmMain::ucProductShowPanel1, &ucProductShowPanel::SetPartFamilyStr, T::Colon),
              to(&frmMain::ucMainShowPanel1, &ucMainShowPanel::SetPartFamilyStr)}},
            {"RangeGroup",
             {to(&frmMain::ucCollectionSelect1, &ucCollectionSelect::SetRangeGroup, T::Colon),
              to(&frmMain::ucCarTypeSelect1, &ucCarTypeSelect::SetRangeGroup, T::Colon),
              to(&frmMain::ucProductShowPanel1, &ucProductShowPanel::SetRangeGroupStr, T::Colon),
              to(&frmMain::ucMainShowPanel1, &ucMainShowPanel::SetRangeGroupStr)}},
            {"Product",
             {to(&frmMain::ucCollectionSelect1, &ucCollectionSelect::SetProduct, T::Colon),
              to(&frmMain::ucCarTypeSelect1, &ucCarTypeSelect::SetProduct, T::Colon),
              to(&frmMain::ucProductShowPanel1, &ucProductShowPanel::SetProduct)}},
            {"SearchString", {to(&frmMain::ucAdvancedSearch1, &ucAdvancedSearch::SetSearchWord)}},
            {"Color",
             {to(&frmMain::ucAdvancedSearch1, &ucAdvancedSearch::SetColor),
              to(&frmMain::ucFilter1, &ucFilter::SetColor, T::Colon),
              to(&frmMain::ucFilterCarType1, &ucFilterCarType::SetColor, T::Colon),
              to(&frmMain::ucProductShowPanel1, &ucProductShowPanel::SetColorStr, T::Colon),
              to(&frmMain::ucMainShowPanel1, &ucMainShowPanel::SetColorTab2),
              to(&frmMain::ucSearchResultsPanel1, &ucSearchResultsPanel::SetColorStr)}},
            {"Size",
             {to(&frmMain::ucAdvancedSearch1, &ucAdvancedSearch::SetSize),
              to(&frmMain::ucFilter1, &ucFilter::SetSize, T::Colon),
              to(&frmMain::ucFilterCarType1, &ucFilterCarType::SetSize, T::Colon),
              to(&frmMain::ucProductShowPanel1, &ucProductShowPanel::SetSizeStr, T::Colon),
              to(&frmMain::ucMainShowPanel1, &ucMainShowPanel::SetSizeTab2),
              to(&frmMain::ucSearchResultsPanel1, &ucSearchResultsPanel::SetSizeStr)}},
            {"Suchen",
             {to(&frmMain::ucAdvancedSearch1, &ucAdvancedSearch::SetSearch),
              to(&frmMain::ucFilter1, &ucFilter::SetSearch),
              to(&frmMain::ucFilterCarType1, &ucFilterCarType::SetSearch)}},
            {"Filter",
             {to(&frmMain::ucFilter1, &ucFilter::SetFilter),
              to(&frmMain::ucFilterCarType1, &ucFilterCarType::SetFilter)}},
            {"Steering",
             {to(&frmMain::ucFilter1, &ucFilter::SetSteering, T::Colon),
              to(&frmMain::ucFilterCarType1, &ucFilterCarType::SetSteering, T::Colon),
              to(&frmMain::ucProductShowPanel1, &ucProductShowPanel::SetSteeringStr, T::Colon),
              to(&frmMain::ucMainShowPanel1, &ucMainShowPanel::SetSteeringTab2),
              to(&frmMain::ucSearchResultsPanel1, &ucSearchResultsPanel::SetSteeringStr)}},
            {"U4-Nr.:", {to(&frmMain::ucProductShowPanel1, &ucProductShowPanel::SetU4NrStr)}},
            {"ProductVersion",
             {to(&frmMain::ucProductShowPanel1, &ucProductShowPanel::SetProductVersionStr, T::Colon)}},
            {"ProductType:", {to(&frmMain::ucProductShowPanel1, &ucProductShowPanel::SetClassificationStr)}},
            {"Price:", {to(&frmMain::ucProductShowPanel1, &ucProductShowPanel::SetPriceStr)}},
            {"PriceGroup:", {to(&frmMain::ucProductShowPanel1, &ucProductShowPanel::SetPriceGroupStr)}},
            {"Producer:",
             {to(&frmMain::ucProductShowPanel1, &ucProductShowPanel::SetProducerStr),
              to(&frmMain::ucMainShowPanel1, &ucMainShowPanel::SetProducerStr)}},
            {"ProduceCountry:",
             {to(&frmMain::ucProductShowPanel1, &ucProductShowPanel::SetProduceCountryStr)}},
            {"Remarks", {to(&frmMain::ucProductShowPanel1, &ucProductShowPanel::SetRemarksStr)}},
            {"Picture",
             {to(&frmMain::ucProductShowPanel1, &ucProductShowPanel::SetPictureStr),
              to(&frmMain::ucMainShowPanel1, &ucMainShowPanel::SetPictureStr)}},
            {"Description",
             {to(&frmMain::ucProductShowPanel1, &ucProductShowPanel::SetDescriptionStr),
              to(&frmMain::ucMainShowPanel1, &ucMainShowPanel::SetDescriptionStr),
              to(&frmMain::ucSearchResultsPanel1, &ucSearchResultsPanel::SetDescriptionStr)}},
            {"Close",
             {to(&frmMain::ucProductShowPanel1, &ucProductShowPanel::SetCloseStr),
              to(&frmMain::ucMainShowPanel1, &ucMainShowPanel::SetCloseStr),
              to(&frmMain::ucSearchResultsPanel1, &ucSearchResultsPanel::SetCloseStr),
              store(&frmMain::strClose)}},
            {"Print", {to(&frmMain::ucProductShowPanel1, &ucProductShowPanel::SetPrintStr)}},
            {"Back",
             {to(&frmMain::ucMainShowPanel1, &ucMainShowPanel::SetBackStr),
              to(&frmMain::ucSearchResultsPanel1, &ucSearchResultsPanel::SetBackStr),
              store(&frmMain::strBack)}},
            {"Weiter",
             {to(&frmMain::ucMainShowPanel1, &ucMainShowPanel::SetNextStr),
              to(&frmMain::ucSearchResultsPanel1, &ucSearchResultsPanel::SetNextStr)}},
            {"ProductGroup", {to(&frmMain::ucMainShowPanel1, &ucMainShowPanel::SetProductGroupsStr)}},
            {"PartFamily", {to(&frmMain::ucMainShowPanel1, &ucMainShowPanel::SetPartFamiliesStr)}},
            {"RangeGroup", {to(&frmMain::ucMainShowPanel1, &ucMainShowPanel::SetRangeGroupsStr)}},
            {"Product", {to(&frmMain::ucMainShowPanel1, &ucMainShowPanel::SetProductsStr)}},
            {"Status:",
             {to(&frmMain::ucMainShowPanel1, &ucMainShowPanel::SetStatusStr, T::Status),
              to(&frmMain::ucSearchResultsPanel1, &ucSearchResultsPanel::SetStatusStr, T::Status)}},
            {"U4-Nr. Count:", {to(&frmMain::ucMainShowPanel1, &ucMainShowPanel::SetU4NumberStr)}},
            {"U4-Number",
             {to(&frmMain::ucMainShowPanel1, &ucMainShowPanel::SetU4NumberTab2, T::NoColons),
              to(&frmMain::ucSearchResultsPanel1, &ucSearchResultsPanel::SetU4NumberStr, T::NoColons)}},
            {"Product not found",
             {to(&frmMain::ucSearchResultsPanel1, &ucSearchResultsPanel::SetNothingFoundStr)}},
            {"SearchResult",
             {to(&frmMain::ucSearchResultsPanel1, &ucSearchResultsPanel::SetSearchResultsStr)}},
            {"Hilfe",
             {to(&frmMain::ucHeader1, &ucHeader::SetHelpString),
              to(&frmMain::ucHelpPage1, &ucHelpPage::SetHelpLabel)}},
        };
        // HelpTitle01, HelpText01, ... HelpTitle25, HelpText25.
        for (int N = 1; N <= ucHelpPage::TopicCount; ++N) {
            // Two digits with a leading zero: N = 7 gives "07", hence the keys HelpTitle07 and
            // HelpText07. N is captured by value, so each pair of targets writes its own topic of
            // ucHelpPage1.
            const QString nn = QStringLiteral("%1").arg(N, 2, 10, QLatin1Char('0'));
            k.push_back(
                {QStringLiteral("HelpTitle") + nn,
                 {{[N](frmMain& f, const QString& text) { f.ucHelpPage1->SetTitleN(N, text); }, T::Text}}});
            k.push_back(
                {QStringLiteral("HelpText") + nn,
                 {{[N](frmMain& f, const QString& text) { f.ucHelpPage1->SetTopicN(N, text); }, T::Text}}});
        }
        // These rows are only stored. strAB and strBIS feed the car-type labels of the lists and
        // searches, and strDetailView feeds the picture windows' titles and captions.
        k.push_back({"Seite", {store(&frmMain::strBlatt)}});
        // Same effect as store, written as a direct lambda on the field.
        k.push_back({"ab", {{[](frmMain& f, const QString& text) { f.strAB = text; }, T::Text}}});
        k.push_back({"bis", {{[](frmMain& f, const QString& text) { f.strBIS = text; }, T::Text}}});
        k.push_back({"Detailansicht", {store(&frmMain::strDetailView)}});
        return k;
    }();
    return keys;
}

// Re-reads every caption for the current language and pushes it to its targets. Row 0 is looked up
// first, then the content controls are hidden and every row is applied. The level panel's tabs and
// the main height are redone only after all captions are in place.
void frmMain::SetUserLanguage() {
    const std::vector<LanguageKey>& keys = LanguageKeys();

    // Row 1's text is looked up before the controls are hidden.
    const QString first = fnJETDataLayer::GetUIString(keys.front().Key);

    // The menu, header, right border and help page stay as they are.
    for (TwipsWidget* control : std::initializer_list<TwipsWidget*>{
             ucCollectionSelect1, ucFilter1, ucCarTypeSelect1, ucFilterCarType1, ucMainShowPanel1,
             ucAdvancedSearch1, ucSearchResultsPanel1, ucProductShowPanel1})
        control->setVisible(false);

    // Row 1 with the text looked up above, every other row with a lookup
    // of its own.
    for (size_t row = 0; row < keys.size(); ++row) {
        // Row 0 reuses its earlier lookup, so its key is fetched only once. Every other row,
        // duplicate keys included, costs one GetUIString call.
        const QString text = row == 0 ? first : fnJETDataLayer::GetUIString(keys[row].Key);
        // Each target gets its own transformed copy of the same lookup. For Size,
        // ucAdvancedSearch1 receives the text as looked up, while ucFilter1 and ucFilterCarType1
        // get it with ':' added.
        for (const LanguageTarget& target : keys[row].Targets)
            target.Set(*this, TransformedText(target.How, text));
    }

    // Runs only after every setter of ucMainShowPanel1 has had its new text, the Tab2 setters for
    // colour, size, steering and part number included.
    ucMainShowPanel1->ResetLanguageForTabs();

    // Called once all captions are set and the content controls are hidden.
    SetHeightMain();
}

// The left menu reports only a code other than the one in force.
void frmMain::ucMenuPanel1_ChangeLanguage(const QString& newLang) {
    // Stored before SetUserLanguage runs, so every step after it sees the new code.
    m_UserLang = newLang;
    SetUserLanguage();
    // After the captions are set, the same handler as a click on the header's help runs.
    ucHeader1_OnHelpClick();
}
