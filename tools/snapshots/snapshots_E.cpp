/*
 * Builds the product detail panel and the help page from the demo catalogue in a given language.
 * Connect points the data layer at a state and opens the catalogue only if it is not open yet,
 * then fetches the "ab"/"bis" texts; every other text is fetched after it. DetailPanel works in a
 * fixed order for one part number: labels, product check, producer rows chosen by section,
 * ResetControl and width, then the data, and SetHeight last. Each builder keeps its own static
 * state and context, which are reassigned on every call.
 */
#include "snapshots.h"

#include "MainWindowState.h"
#include "PanelContext.h"
#include "cCarType.h"
#include "cProduct.h"
#include "cRemark.h"
#include "fnJETDataLayer.h"
#include "ucHelpPage.h"
#include "ucProductShowPanel.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QTextStream>

#include <algorithm>

namespace {

// A part number of the demo catalogue with remarks on several car types, a
// picture of its own and a producer row (product section 3).
constexpr qint32 kPartNumber = 3012101;
// Width of a detail opened by number: the room between the left menu and
// the right border.
constexpr int kPanelWidth = 8439;
// 300 twips wider than the detail panel.
constexpr int kHelpPageWidth = 8739;

// The demo data folder and the program folder the normal build writes.
QString ProgramFolder() {
    return QCoreApplication::applicationDirPath();
}

QString DemoDataFolder() {
    return QDir(ProgramFolder() + QStringLiteral("/../demo-data")).absolutePath();
}

// Opens the demo catalogue once, in the language of the state.
bool Connect(MainWindowState& state, const QString& lang) {
    state.m_UserLang = lang;
    // Language and country are written on every call, before the data layer gets the state.
    state.m_UserCountry = 1;
    fnJETDataLayer::SetMainWindowState(&state);
    // Once the catalogue is open, later calls skip ConnectDatabase and only the state changes.
    if (!fnJETDataLayer::bConnected())
        fnJETDataLayer::ConnectDatabase(DemoDataFolder() + QStringLiteral("/urvo.dat"));
    if (!fnJETDataLayer::bConnected()) {
        QTextStream(stderr) << "the demo catalogue is missing: build the project first\n";
        return false;
    }
    state.strAB = fnJETDataLayer::GetUIString(QStringLiteral("ab"));
    state.strBIS = fnJETDataLayer::GetUIString(QStringLiteral("bis"));
    return true;
}

QString Text(const char* key) {
    return fnJETDataLayer::GetUIString(QString::fromLatin1(key));
}

QString Colon(const char* key) {
    // For example, "Color" becomes "Color:".
    return Text(key) + QLatin1Char(':');
}

// The car type as a detail shows it: long text, " (", short text with the
// model-update notes, ")".
QString CarTypeLabel(const cCarType& c, const MainWindowState& state) {
    // Example: long text "Corvan Saloon", Description "K4", MopfType 2 with date 08/2003 and
    // strBIS "bis" give "Corvan Saloon (K4 bis 08/2003)". A kind other than 1 or 2 adds nothing.
    QString shortText = c.Description;
    const auto note = [&](qint32 kind, const QDate& date) {
        if (kind == 1)
            shortText +=
                QLatin1Char(' ') + state.strAB + QLatin1Char(' ') + date.toString(QStringLiteral("MM/yyyy"));
        else if (kind == 2)
            shortText +=
                QLatin1Char(' ') + state.strBIS + QLatin1Char(' ') + date.toString(QStringLiteral("MM/yyyy"));
    };
    note(c.MopfType, c.MopfDate);
    // The second note is added only when its kind is 2, so it can only ever be a "bis" note.
    if (c.MopfType2 == 2)
        note(c.MopfType2, c.MopfDate2);
    return c.DescriptionLong + QStringLiteral(" (") + shortText + QLatin1Char(')');
}

// Fills the panel as the main window does for a part number typed in the
// left menu, with every section open or every section closed.
QWidget* DetailPanel(const QString& lang, bool sectionsOpen) {
    static MainWindowState state;
    static PanelContext context;
    // The statics are shared by the English and French snapshots, so every field is set again on
    // each call.
    context.State = &state;
    context.strPicturesPath = DemoDataFolder() + QStringLiteral("/ProdPics/");
    context.strProgramPath = ProgramFolder();
    // All three sections take the same flag.
    context.bShowRemarks = context.bShowPictures = context.bShowDescriptions = sectionsOpen;

    // The panel is created before Connect, so a failed connection still gives a widget to draw.
    auto* panel = new ucProductShowPanel(&context);
    if (!Connect(state, lang))
        return panel;
    // Each section event: the main window's SetHeight.
    for (auto signal :
         {&ucProductShowPanel::pctRemarksPlusClick, &ucProductShowPanel::pctRemarksMinusClick,
          &ucProductShowPanel::pctPicturePlusClick, &ucProductShowPanel::pctPictureMinusClick,
          &ucProductShowPanel::pctDescriptionPlusClick, &ucProductShowPanel::pctDescriptionMinusClick})
        QObject::connect(panel, signal, panel, &ucProductShowPanel::SetHeight);

    panel->SetCarTypeStr(Colon("CarType"));
    panel->SetPartFamilyStr(Colon("PartFamily"));
    panel->SetRangeGroupStr(Colon("RangeGroup"));
    panel->SetProduct(Text("Product"));
    panel->SetColorStr(Colon("Color"));
    panel->SetSizeStr(Colon("Size"));
    panel->SetSteeringStr(Colon("Steering"));
    panel->SetU4NrStr(Text("U4-Nr.:"));
    panel->SetProductVersionStr(Colon("ProductVersion"));
    // Some keys already carry their colon and are used as they are; the others get one through
    // Colon.
    panel->SetClassificationStr(Text("ProductType:"));
    panel->SetPriceStr(Text("Price:"));
    panel->SetPriceGroupStr(Text("PriceGroup:"));
    panel->SetProducerStr(Text("Producer:"));
    panel->SetProduceCountryStr(Text("ProduceCountry:"));
    panel->SetRemarksStr(Text("Remarks"));
    panel->SetPictureStr(Text("Picture"));
    panel->SetDescriptionStr(Text("Description"));
    panel->SetPrintStr(Text("Print"));
    panel->SetCloseStr(Text("Close"));

    cProduct product;
    product.ID = kPartNumber;
    // The product is checked before its section and name accessors are read.
    product.CheckProduct();
    const qint32 section = product.GetCollectionID();
    // Only section 3 shows the producer row and only section 2 the producer-country row; other
    // sections show neither.
    panel->LetShowProducer(section == 3);
    panel->LetShowProducerCountry(section == 2);
    // Reset after the two flags are set; Move then sets the width and keeps the current height.
    panel->ResetControl();
    panel->Move(0, 0, kPanelWidth, panel->Height());

    const QString number = QStringLiteral("U4") + QString::number(kPartNumber);
    // The caption is the four level names joined by " / ", then " / ", the number, a space and the
    // product, e.g. "A / B / C / D / U43012101 P".
    panel->SetCaption(
        QStringList{product.Collection(), product.ProductGroup(), product.PartFamily(), product.RangeGroup()}.join(
            QStringLiteral(" / ")) +
        QStringLiteral(" / ") + number + QLatin1Char(' ') + product.Product());
    panel->SetPartFamily(product.PartFamily());
    panel->SetRangeGroup(product.RangeGroup());
    panel->SetU4Number(number);
    panel->SetProductVersion(product.Product());
    QStringList carTypes;
    if (const auto list = product.GetCarTypes()) {
        for (const auto& c : *list)
            carTypes << CarTypeLabel(*c, state);
    }
    // std::sort orders the finished labels as strings.
    std::sort(carTypes.begin(), carTypes.end());
    panel->SetCarType(carTypes.join(QStringLiteral(", ")));
    // GetInfo is called before Steering, Color, Size and the price fields are read.
    product.GetInfo();
    panel->SetSteering(product.Steering);
    panel->SetClassification(product.Classification());
    panel->SetColor(product.Color);
    panel->SetSize(product.Size);
    panel->SetProducer(product.Producer());
    panel->SetProduceCountry(product.ProduceCountry());
    // An empty price stays empty; otherwise the symbol follows after a space, e.g. "12.50 €".
    panel->SetPrice(product.Price().isEmpty() ? QString()
                                              : product.Price() + QLatin1Char(' ') + product.PriceSymbol());
    panel->SetPriceGroup(product.PriceGroup());
    panel->SetRangeGroupDescription(product.RangeGroupDescription());
    panel->SetPicturePath(fnJETDataLayer::GetProductPicture(kPartNumber, product.RangeGroupID, 0));
    panel->SetRemarks(product.GetRemarks());
    // SetHeight comes last, once every section has its content.
    panel->SetHeight();
    return panel;
}

// The help page as the language application fills it.
QWidget* HelpPage(const QString& lang) {
    // These statics are separate from DetailPanel's; both help-page languages share them.
    static MainWindowState state;
    static PanelContext context;
    context.State = &state;
    context.strProgramPath = ProgramFolder();

    auto* page = new ucHelpPage(&context);
    // The width is set before Connect, so a page returned early still has it.
    page->LetWidth(kHelpPageWidth);
    if (!Connect(state, lang))
        return page;
    page->SetHelpLabel(Text("Hilfe"));
    for (int n = 1; n <= ucHelpPage::TopicCount; ++n) {
        // Two digits with zero padding: n = 3 gives "HelpTitle03" and "HelpText03", n = 12 gives
        // "HelpTitle12".
        const QString nn = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        page->SetTitleN(n, fnJETDataLayer::GetUIString(QStringLiteral("HelpTitle") + nn));
        page->SetTopicN(n, fnJETDataLayer::GetUIString(QStringLiteral("HelpText") + nn));
    }
    return page;
}

} // namespace

QList<Snapshot> SnapshotsE() {
    return {
        {"ucProductShowPanel_sections_open", [] { return DetailPanel(QStringLiteral("en"), true); }},
        // The bottom bar's cells whole, the descender of "Imprimer" included.
        {"ucProductShowPanel_fr", [] { return DetailPanel(QStringLiteral("fr"), false); }},
        {"ucHelpPage_en", [] { return HelpPage(QStringLiteral("en")); }},
        {"ucHelpPage_de", [] { return HelpPage(QStringLiteral("de")); }},
    };
}
