/*
 * Prints the product sheet through a PrinterObject in twips, with one frmPrint built and driven by
 * wkPrint for each sheet. PrintSheet sets the scale and the font, then works down the page: logo
 * and header rule, fixed upper rows, producer rows, framed picture, description and remarks. The
 * upper block is placed from the page top T at fixed row multiples, shifted by e, the extra lines
 * of the car-type list. From there on, the running position y carries each section's start to the
 * next and is rounded through WholeTwip at every step. An integer estimate decides whether the
 * remarks stay on page 1 or move to a second page.
 */
#include "frmPrint.h"

#include "DefaultPrinter.h"
#include "Fonts.h"
#include "PictureFiles.h"
#include "PrintLines.h"
#include "PrinterObject.h"
#include "ScreenPointer.h"
#include "TextMeasurer.h"

#include <algorithm>
#include <cmath>

namespace {
// The sheet's geometry in twips (567 per centimetre).
const double kLeftX = 1134;  // captions, rules, description, remark car types
const double kValueX = 3402; // values, car-type list, remark texts
// The rules' right end, 9355.5 twips right of the left margin; the footers right-align here.
const double kRuleEnd = 1134 + 9355.5;
const double T = 1701;             // page top: first row of page 1, base of each page header
const double p = 340.2;            // row pitch
const double kLinePitch = 0.7 * p; // between the lines of a wrapped text
const double kLogoX = 7597.8;
// The logo's top is 1020.6 twips above the page top, and the header rule 170.1 above it.
const double kLogoY = T - 1020.6;
const double kLogoWidth = 2900;
const double kLogoHeight = 780;
const double kHeaderRuleY = T - 170.1;
// The bottom rule; footers start 0.6 of a row below it.
const double kBottomRuleY = 14458.5;
const double kFooterTop = kBottomRuleY + 0.6 * p;
// Wrap widths in twips, handed to the line-splitting helpers.
const int kCarTypeWidth = 6804;
const int kDescriptionWidth = 9356;
const int kRemarkCarTypeWidth = 2155;
const int kRemarkTextWidth = 6804;
// The picture frame, 5670 by 3402 twips.
const double kFrameWidth = 5670;
const double kFrameHeight = 3402;
const double kFontSize = 9;

// The fit test in hundredths of a twip, where it is exact: the row pitch is
// 34.02 twips per tenth and the bottom rule 1445850 hundredths.
const long long kPitchPerTenthHundredths = 3402;
// kBottomRuleY times 100, so the integer comparison is the test y + H < 14458.5 without
// floating-point rounding.
const long long kBottomRuleHundredths = 1445850;

// The whole part of a positive size, taken as WholeTwip takes its values.
int WholePart(double twips) {
    // Rounds to six decimals before flooring, so a product such as 2999.9999999997 counts as 3000
    // and not 2999.
    return int(std::floor(std::llround(twips * 1e6) / 1e6));
}
} // namespace

// The default printer lives only for this call.
void frmPrint::wkPrint(const ProductSheet& sheet, const QString& strBlatt, const QString& strPicturesPath) {
    DefaultPrinter printer;
    wkPrint(sheet, strBlatt, strPicturesPath, printer);
}

void frmPrint::wkPrint(const ProductSheet& sheet, const QString& strBlatt, const QString& strPicturesPath,
                       PrinterObject& Printer) {
    // Held for the whole print, including the early return inside PrintSheet.
    HourglassScope hourglass;
    frmPrint form(sheet, strBlatt, strPicturesPath, Printer);
    form.PrintSheet();
}

frmPrint::frmPrint(const ProductSheet& sheet, const QString& strBlatt, const QString& strPicturesPath,
                   PrinterObject& Printer)
    : m_sheet(sheet), m_strBlatt(strBlatt), m_strPicturesPath(strPicturesPath), Printer(Printer),
      lblNormal(Fonts::Arial(kFontSize, false)), lblBold(Fonts::Arial(kFontSize, true)) {}

void frmPrint::PrintSheet() {
    // Set-up: without a usable printer there is no scale, and no sheet.
    if (!Printer.SetScaleTwips())
        return;
    Printer.SetDrawWidth(1);
    Printer.SetFontName(QStringLiteral("Arial"));
    // The size is set once from the bold label; PrintText switches bold per text.
    Printer.SetFontSize(lblBold.pointSizeF());
    // PrintPageHeader skips a null logo, so a missing resource prints the sheet without one.
    iLogo = PrintPicture::FromSvg(QStringLiteral(":/urvo/printLogo.svg"), kLogoWidth, kLogoHeight);

    // The order matters: PrintUpperBlock sets e and the first y, and each later section starts
    // from the y the one before it left.
    PrintPageHeader();
    PrintUpperBlock();
    PrintProducerRows();
    PrintProductPicture();
    PrintDescription();

    // Null entries are dropped first, so the fit estimate and the printing count the same remarks.
    // Without a list, or with an empty one, no remarks section prints.
    CatalogueList<cRemark> remarks;
    if (m_sheet.GetRemarks) {
        for (const auto& remark : *m_sheet.GetRemarks) {
            if (remark)
                remarks.append(remark);
        }
    }
    if (!remarks.isEmpty()) {
        if (RemarksFitOnPage1(remarks))
            PrintRemarksOnPage1(remarks);
        else
            PrintRemarksOnPage2(remarks);
    }
    // Reached on both the one-page and the two-page path.
    Printer.EndDoc();
}

void frmPrint::PrintText(double x, double top, const QString& text, bool bold) {
    Printer.SetFontBold(bold);
    Printer.PrintText(x, top, text);
}

void frmPrint::PrintRule(double top) {
    Printer.Line(kLeftX, top, kRuleEnd, top);
}

int frmPrint::PrintWrapped(double x, double top, const QString& text, int width, const QFont& font) {
    const QStringList lines = PrintWrapLines(text, width, font);
    for (qsizetype k = 0; k < lines.size(); ++k)
        PrintText(x, top + k * kLinePitch, lines.at(k), font.bold());
    // The count of lines after the first: 0 for a one-line text, and -1 when the wrapper returns
    // no lines.
    return int(lines.size()) - 1;
}

void frmPrint::PrintPageHeader() {
    if (!iLogo.IsNull())
        Printer.PaintPicture(iLogo, kLogoX, kLogoY);
    PrintRule(kHeaderRuleY);
}

void frmPrint::PrintUpperBlock() {
    // Rows 0 to 4 sit at fixed multiples of the pitch p from T; each row after the car-type list
    // is shifted down by e.
    PrintText(kLeftX, T, m_sheet.GetU4NumberStr, true);
    PrintText(kValueX, T, m_sheet.GetU4Number, false);
    PrintText(kLeftX, T + p, m_sheet.GetProductVersionStr, true);
    PrintText(kValueX, T + p, m_sheet.GetProductVersion, false);
    PrintText(kLeftX, T + 2 * p, m_sheet.GetRangeGroupStr, true);
    PrintText(kValueX, T + 2 * p, m_sheet.GetRangeGroup, false);
    PrintText(kLeftX, T + 3 * p, m_sheet.GetPartFamilyStr, true);
    PrintText(kValueX, T + 3 * p, m_sheet.GetPartFamily, false);
    PrintText(kLeftX, T + 4 * p, m_sheet.GetCarTypeStr, true);
    PrintCarTypeList();

    // The entries hold references into m_sheet. Rows 9.4 and 10.4 leave room for the rule at row
    // 9. Example: with e = 2 the colour row prints at 1701 + 9 × 340.2 = 4762.8 twips.
    const struct {
        double row;
        const QString& caption;
        const QString& value;
    } rows[] = {
        {5, m_sheet.GetSteeringStr, m_sheet.GetSteering},
        {6, m_sheet.GetClassificationStr, m_sheet.GetClassification},
        {7, m_sheet.GetColorStr, m_sheet.GetColor},
        {8, m_sheet.GetSizeStr, m_sheet.GetSize},
        {9.4, m_sheet.GetPriceStr, m_sheet.GetPrice},
        {10.4, m_sheet.GetPriceGroupStr, m_sheet.GetPriceGroup},
    };
    for (const auto& row : rows) {
        PrintText(kLeftX, T + (row.row + e) * p, row.caption, true);
        PrintText(kValueX, T + (row.row + e) * p, row.value, false);
    }
    PrintRule(T + (9 + e) * p);
    PrintRule(T + (11.4 + e) * p);
    // Example with e = 0: 1701 + 11.8 × 340.2 = 5715.36, which WholeTwip turns into the first
    // running position.
    y = WholeTwip(T + (11.8 + e) * p);
}

void frmPrint::PrintCarTypeList() {
    const QStringList lines = PrintCarTypeLines(m_sheet.GetCarType, kCarTypeWidth, lblNormal);
    // Each list line beyond the first adds one to e; every line prints a full row pitch lower, not
    // at the wrapped-text pitch.
    e = int(lines.size()) - 1;
    for (qsizetype k = 0; k < lines.size(); ++k)
        PrintText(kValueX, T + (4 + k) * p, lines.at(k), false);
}

void frmPrint::PrintProducerRows() {
    // Each visible row moves y down one pitch; a hidden row takes no space.
    if (m_sheet.GetProducerVisible) {
        PrintText(kLeftX, y, m_sheet.GetProducerStr, true);
        PrintText(kValueX, y, m_sheet.GetProducer, false);
        y = WholeTwip(y + p);
    }
    if (m_sheet.GetProduceCountryVisible) {
        PrintText(kLeftX, y, m_sheet.GetProduceCountryStr, true);
        PrintText(kValueX, y, m_sheet.GetProduceCountry, false);
        y = WholeTwip(y + p);
    }
    y = WholeTwip(y + p); // one empty row
}

void frmPrint::PrintProductPicture() {
    // The name is cut at its last "/" as the panels cut it, and only a file
    // inside the picture folder is read.
    QString name = m_sheet.GetPicturePath;
    // Without a slash, lastIndexOf gives -1, so mid(0) keeps the whole name.
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    // An empty name or the placeholder prints neither frame nor picture and leaves y unchanged, so
    // the description moves up.
    if (name.isEmpty() || name == QLatin1String("dummy"))
        return;
    const QString file = ResolvePictureFile(m_strPicturesPath, name);
    if (file.isEmpty())
        return;

    // The frame is drawn, and its space kept, even when the file then fails to load.
    Printer.Box(kLeftX, y, kLeftX + kFrameWidth, y + kFrameHeight);

    // The picture holder: loaded to read its natural size.
    const PrintPicture pFullSize = PrintPicture::FromFile(file);
    if (!pFullSize.IsNull()) {
        const double tppX = Printer.TwipsPerPixelX();
        const double tppY = Printer.TwipsPerPixelY();
        // The usable area is the frame less two printer pixels on each side; ax and ay are its
        // top-left corner.
        const int Aw = WholeTwip(kFrameWidth - 4 * tppX);
        const int Ah = WholeTwip(kFrameHeight - 4 * tppY);
        const double ax = kLeftX + 2 * tppX;
        const double ay = y + 2 * tppY;
        const double w = pFullSize.Width();
        const double h = pFullSize.Height();

        // The scale as a fraction num / den, so that a side scaled to the
        // area comes out exactly as the area's side.
        bool natural = false;
        double num = 1;
        double den = 1;
        // Fits both ways: natural size. Too large both ways: the side needing the smaller scale
        // decides, found by cross-multiplying rather than dividing. Too large one way: that side
        // alone decides. Example: Aw 5600, Ah 3340 and a picture of 11200 by 4000. Since 5600·4000
        // = 22400000 ≤ 3340·11200 = 37408000, the width decides, the scale is 5600/11200, and the
        // picture prints at 5600 by 2000.
        if (w <= Aw && h <= Ah) {
            natural = true;
        } else if (w > Aw && h > Ah) {
            if (Aw * h <= Ah * w) {
                num = Aw;
                den = w;
            } else {
                num = Ah;
                den = h;
            }
        } else if (h > Ah) {
            num = Ah;
            den = h;
        } else {
            num = Aw;
            den = w;
        }
        double printedWidth = w;
        double printedHeight = h;
        if (!natural) {
            printedWidth = WholePart(w * num / den);
            printedHeight = WholePart(h * num / den);
        }
        // The side that fills the area gets offset 0, and the other gets half the gap: (3340 −
        // 2000) / 2 = 670.
        const int dx = WholeTwip((Aw - printedWidth) / 2);
        const int dy = WholeTwip((Ah - printedHeight) / 2);
        // The natural case paints at the picture's own size.
        if (natural)
            Printer.PaintPicture(pFullSize, ax + dx, ay + dy);
        else
            Printer.PaintPictureSized(pFullSize, ax + dx, ay + dy, printedWidth, printedHeight);
    }
    // y moves below the frame plus one row, whether or not the picture loaded.
    y = WholeTwip(y + p + kFrameHeight);
}

void frmPrint::PrintDescription() {
    // Only the description text decides; without it, neither the caption nor the text prints.
    if (m_sheet.GetRangeGroupDescription.isEmpty())
        return;
    PrintText(kLeftX, y, m_sheet.GetDescriptionStr, true);
    y = WholeTwip(y + p);
    QString text = m_sheet.GetRangeGroupDescription;
    // Line breaks become spaces, so only the wrapper decides where lines end.
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const int k = PrintWrapped(kLeftX, y, text, kDescriptionWidth, lblNormal);
    // Each extra line takes 0.7 p, plus one full row: a three-line text (k = 2) moves y by 2.4 p,
    // about 816.5 twips.
    y = WholeTwip(y + (0.7 * k + 1) * p);
}

long long frmPrint::CountRemarkLines(const CatalogueList<cRemark>& remarks) const {
    long long lines = 0;
    for (const auto& remark : remarks)
        lines += PrintWrapLines(remark->sRemark, kRemarkTextWidth, lblNormal).size();
    return lines;
}

long long frmPrint::CountRemarkCarTypeLines(const CatalogueList<cRemark>& remarks) const {
    long long lines = 0;
    for (const auto& remark : remarks)
        lines += PrintWrapLines(remark->sCarType, kRemarkCarTypeWidth, lblBold).size();
    return lines;
}

// The page-fit estimate: H = (0.1 n + 0.7 (Lt + Lc - n) + 3) p, and the
// remarks stay on page 1 only when y + H ends strictly above the bottom rule.
bool frmPrint::RemarksFitOnPage1(const CatalogueList<cRemark>& remarks) const {
    const long long n = remarks.size();
    const long long Lt = CountRemarkLines(remarks);
    const long long Lc = CountRemarkCarTypeLines(remarks);
    // The estimate in tenths of a row. Example: y = 9000 and 4 remarks with 6 text and 5 car-type
    // lines give 4 + 49 + 30 = 83 tenths. Then 83 × 3402 = 282366, and 900000 + 282366 = 1182366 <
    // 1445850, so the remarks stay on page 1.
    const long long tenths = n + 7 * (Lt + Lc - n) + 30;
    return 100LL * y + tenths * kPitchPerTenthHundredths < kBottomRuleHundredths;
}

void frmPrint::PrintRemarksOnPage1(const CatalogueList<cRemark>& remarks) {
    // The rule sits 0.4 row below y, and the caption a full row down.
    PrintRule(y + 0.4 * p);
    y = WholeTwip(y + p);
    PrintText(kLeftX, y, m_sheet.GetRemarksStr, true);
    y = WholeTwip(y + p);
    for (const auto& remark : remarks)
        PrintRemark(*remark);
    // Page 1 gets the bottom rule but no footer; footers appear only on two-page sheets.
    PrintRule(kBottomRuleY);
}

void frmPrint::PrintRemarksOnPage2(const CatalogueList<cRemark>& remarks) {
    // Page 1 is closed with its rule and footer before the page break.
    PrintPageEnd(1);
    Printer.NewPage();
    PrintPageHeader();
    // The caption starts one row below the page top, under the repeated header.
    y = WholeTwip(T + p);
    PrintText(kLeftX, y, m_sheet.GetRemarksStr, true);
    y = WholeTwip(y + p);
    // No further fit test: what does not fit runs below the page.
    for (const auto& remark : remarks)
        PrintRemark(*remark);
    PrintPageEnd(2);
}

void frmPrint::PrintRemark(const cRemark& remark) {
    const int j = PrintWrapped(kLeftX, y, remark.sCarType, kRemarkCarTypeWidth, lblBold);
    const int i = PrintWrapped(kValueX, y, remark.sRemark, kRemarkTextWidth, lblNormal);
    // Moves y by the taller of the two columns: with j = 0 and i = 2, y grows by 2.2 p, about
    // 748.4 twips.
    const int m = std::max(i, j);
    y = WholeTwip(y + (0.7 * m + 0.8) * p);
}

// The bottom rule and the footer of a two-page sheet, right-aligned at the
// rules' right end.
void frmPrint::PrintPageEnd(int page) {
    PrintRule(kBottomRuleY);
    // The page word, a space and the page number.
    const QString footer = m_strBlatt + QLatin1Char(' ') + QString::number(page);
    // The left edge is the rule end minus the bold width, taken from the same measurer the layouts
    // use.
    PrintText(kRuleEnd - TextMeasurer::Current().Width(footer, lblBold), kFooterTop, footer, true);
}
