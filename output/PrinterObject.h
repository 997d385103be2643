#pragma once

#include <QString>

class PrintPicture;

// What the product sheet needs of a printer. Every length is in twips from
// the top-left corner of the printable area, the vertical axis running down
// the page; the pen width is in printer pixels. A text is placed by the
// top-left corner of its line. Until SetScaleTwips has succeeded nothing may
// be drawn.
class PrinterObject {
public:
    virtual ~PrinterObject() = default;

    // Starts the document with the scale in twips; false when there is no
    // usable printer, and then nothing is printed.
    virtual bool SetScaleTwips() = 0;

    virtual void SetFontName(const QString& name) = 0;
    virtual void SetFontSize(double points) = 0;
    virtual void SetFontBold(bool bold) = 0;
    virtual void SetDrawWidth(int pixels) = 0;

    // The text on one line in the current font, its top-left corner at (x, y).
    virtual void PrintText(double x, double y, const QString& text) = 0;
    // A line from (x1, y1) to (x2, y2) with the current pen.
    virtual void Line(double x1, double y1, double x2, double y2) = 0;
    // The outline of the rectangle with the corners (x1, y1) and (x2, y2).
    virtual void Box(double x1, double y1, double x2, double y2) = 0;
    // The picture with its top-left corner at (x, y), at its natural size.
    virtual void PaintPicture(const PrintPicture& picture, double x, double y) = 0;
    // The same, stretched to width by height.
    virtual void PaintPictureSized(const PrintPicture& picture, double x, double y, double width,
                                   double height) = 0;

    // The size of one printer pixel in twips.
    virtual double TwipsPerPixelX() const = 0;
    virtual double TwipsPerPixelY() const = 0;

    virtual void NewPage() = 0;
    // Ends the document; the pages go to the printer.
    virtual void EndDoc() = 0;
};
