#pragma once

#include "PrintPicture.h"
#include "ProductSheet.h"

#include <QFont>
#include <QString>

class PrinterObject;

// The printed product sheet: one page, or two when the remarks do not fit on
// the first, never a third. Every caption and value comes from the detail
// panel's getters (ProductSheet), the page word of the footers from the main
// window, the picture from the picture folder. A sheet keeps nothing for the
// next one.
class frmPrint {
public:
    // Prints the sheet on the system's default printer, under the hourglass.
    // Without a usable printer nothing is printed and nothing is said.
    static void wkPrint(const ProductSheet& sheet, const QString& strBlatt, const QString& strPicturesPath);
    // The same on the printer given.
    static void wkPrint(const ProductSheet& sheet, const QString& strBlatt, const QString& strPicturesPath,
                        PrinterObject& Printer);

private:
    frmPrint(const ProductSheet& sheet, const QString& strBlatt, const QString& strPicturesPath,
             PrinterObject& Printer);

    void PrintSheet();
    void PrintPageHeader();
    void PrintUpperBlock();
    void PrintCarTypeList();
    void PrintProducerRows();
    void PrintProductPicture();
    void PrintDescription();
    bool RemarksFitOnPage1(const CatalogueList<cRemark>& remarks) const;
    void PrintRemarksOnPage1(const CatalogueList<cRemark>& remarks);
    void PrintRemarksOnPage2(const CatalogueList<cRemark>& remarks);
    void PrintRemark(const cRemark& remark);
    void PrintPageEnd(int page);

    long long CountRemarkLines(const CatalogueList<cRemark>& remarks) const;
    long long CountRemarkCarTypeLines(const CatalogueList<cRemark>& remarks) const;

    void PrintText(double x, double y, const QString& text, bool bold);
    void PrintRule(double y);
    // Prints the lines of a wrapped text from (x, top); the index of its
    // last line.
    int PrintWrapped(double x, double top, const QString& text, int width, const QFont& font);

    const ProductSheet& m_sheet;
    const QString m_strBlatt;
    const QString m_strPicturesPath;
    PrinterObject& Printer;

    // The two measuring labels: regular for values and texts, bold for
    // captions, remark car types and footers.
    const QFont lblNormal;
    const QFont lblBold;
    PrintPicture iLogo;

    int e = 0; // extra lines of the car-type list
    int y = 0; // the running position, from the producer rows down
};
