#pragma once

#include "TwipsWidget.h"

#include <QWidget>
#include <QtGlobal>

class QScrollBar;

// The main window's scrollable surface. It holds one frame at its origin and
// lets the user scroll vertically while the frame is taller than itself; the
// scroll bar stands over the surface's right edge, so showing or hiding it
// moves nothing.
//
// The range follows the held frame's twips (its Top + Height), never its
// pixel geometry: the host changes the frame and then calls Refresh. The
// scroll value is given per mille of the range: 0 is the top, 1000 the
// bottom.
class Scroller : public TwipsWidget {
    Q_OBJECT
public:
    explicit Scroller(QWidget* parent = nullptr);

    // Makes frame the held frame: it becomes a child of the scrolled surface.
    void Hold(TwipsWidget* frame);
    TwipsWidget* Frame() const { return m_frame; }

    void SetBackColor(quint32 color);

    // Takes the held frame's current size: the scroll range and the bar.
    void Refresh();

    // Per mille of the scroll range. The range is brought up to date with
    // the frame first; a value outside 0..1000 is taken as the nearer end.
    qint32 ScrollValue() const;
    void LetScrollValue(qint32 value);

    QScrollBar* VerticalBar() const { return m_bar; }

protected:
    void ResizeLayout() override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void UpdateRange();
    void PlaceSurface();

    QWidget* m_viewport = nullptr;
    QWidget* m_surface = nullptr;
    QScrollBar* m_bar = nullptr;
    TwipsWidget* m_frame = nullptr;
};
