#pragma once

#include "PrintPicture.h"
#include "PrinterObject.h"

#include <QList>
#include <QString>

// A printer that records every call with its twips arguments, the font in
// force at each text and the page it falls on (1 before the first NewPage).
class RecordingPrinter : public PrinterObject {
public:
    enum Kind {
        kScaleTwips,
        kFontName,
        kFontSize,
        kFontBold,
        kDrawWidth,
        kText,
        kLine,
        kBox,
        kPicture,
        kNewPage,
        kEndDoc
    };
    struct Call {
        Kind kind = kScaleTwips;
        int page = 1;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // Picture: x2, y2 are the printed width and height
        QString text;                          // Text, FontName; Picture: its source
        double value = 0;                      // FontSize, DrawWidth, FontBold
        bool bold = false;                     // Text: the bold flag in force
        double size = 0;                       // Text: the font size in force
        QString font;                          // Text: the font name in force
        bool natural = false;                  // Picture: printed at its natural size
    };

    explicit RecordingPrinter(double twipsPerPixelX = 15, double twipsPerPixelY = 15, bool usable = true)
        : m_tppX(twipsPerPixelX), m_tppY(twipsPerPixelY), m_usable(usable) {}

    bool SetScaleTwips() override {
        Add(Make(kScaleTwips));
        return m_usable;
    }
    void SetFontName(const QString& name) override {
        m_font = name;
        Call c = Make(kFontName);
        c.text = name;
        Add(c);
    }
    void SetFontSize(double points) override {
        m_size = points;
        Call c = Make(kFontSize);
        c.value = points;
        Add(c);
    }
    void SetFontBold(bool bold) override {
        m_bold = bold;
        Call c = Make(kFontBold);
        c.value = bold;
        Add(c);
    }
    void SetDrawWidth(int pixels) override {
        Call c = Make(kDrawWidth);
        c.value = pixels;
        Add(c);
    }
    void PrintText(double x, double y, const QString& text) override {
        Call c = Make(kText);
        c.x1 = x;
        c.y1 = y;
        c.text = text;
        c.bold = m_bold;
        c.size = m_size;
        c.font = m_font;
        Add(c);
    }
    void Line(double x1, double y1, double x2, double y2) override { Add(Make(kLine, x1, y1, x2, y2)); }
    void Box(double x1, double y1, double x2, double y2) override { Add(Make(kBox, x1, y1, x2, y2)); }
    void PaintPicture(const PrintPicture& picture, double x, double y) override {
        Call c = Make(kPicture, x, y, picture.Width(), picture.Height());
        c.text = picture.Source();
        c.natural = true;
        Add(c);
    }
    void PaintPictureSized(const PrintPicture& picture, double x, double y, double width,
                           double height) override {
        Call c = Make(kPicture, x, y, width, height);
        c.text = picture.Source();
        Add(c);
    }
    double TwipsPerPixelX() const override { return m_tppX; }
    double TwipsPerPixelY() const override { return m_tppY; }
    void NewPage() override {
        Add(Make(kNewPage));
        ++m_page;
    }
    void EndDoc() override { Add(Make(kEndDoc)); }

    QList<Call> calls;

    QList<Call> Of(Kind kind, int page = 0) const {
        QList<Call> out;
        for (const Call& c : calls) {
            if (c.kind == kind && (page == 0 || c.page == page))
                out.append(c);
        }
        return out;
    }
    // The texts printed, in order (empty texts left out).
    QList<Call> Texts(int page = 0) const {
        QList<Call> out;
        for (const Call& c : Of(kText, page)) {
            if (!c.text.isEmpty())
                out.append(c);
        }
        return out;
    }
    // The first text call with exactly this text; nullptr when none.
    const Call* FindText(const QString& text) const {
        for (const Call& c : calls) {
            if (c.kind == kText && c.text == text)
                return &c;
        }
        return nullptr;
    }
    int Pages() const { return m_page; }

private:
    static Call Make(Kind kind, double x1 = 0, double y1 = 0, double x2 = 0, double y2 = 0) {
        Call c;
        c.kind = kind;
        c.x1 = x1;
        c.y1 = y1;
        c.x2 = x2;
        c.y2 = y2;
        return c;
    }
    void Add(Call c) {
        c.page = m_page;
        calls.append(c);
    }

    double m_tppX, m_tppY;
    bool m_usable;
    int m_page = 1;
    QString m_font;
    double m_size = 0;
    bool m_bold = false;
};
