#pragma once

#include <QRect>
#include <QWidget>

// The placement every control, panel and frame has on its host: Left, Top,
// Width and Height in twips, and Visible.
//
// The twips rectangle is stored and is what the getters return; the pixel
// geometry is derived from it whenever it changes and is never read back (a
// width of 4000 twips is 266.67 pixels, so reading it back would let layouts
// drift). A change of Width or Height runs the control's resize routine
// (ResizeLayout) at once, also while the control or one of its ancestors is
// hidden, where Qt would deliver its resize event only when shown. A negative
// width or height is stored as given and applied as 0 pixels.
//
// Visible is the control's own flag: true while the control itself is not
// hidden, whatever its ancestors are.
class TwipsWidget : public QWidget {
    Q_OBJECT
public:
    explicit TwipsWidget(QWidget* parent = nullptr);

    int Left() const { return m_left; }
    int Top() const { return m_top; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Visible() const { return m_visible; }

    void LetLeft(int twips);
    void LetTop(int twips);
    void LetWidth(int twips);
    void LetHeight(int twips);
    void LetVisible(bool visible) { setVisible(visible); }
    // Places and sizes in one step; the resize routine runs once when the
    // size changed.
    void Move(int left, int top, int width, int height);
    void Move(int left, int top) { Move(left, top, m_width, m_height); }

    void setVisible(bool visible) override;

protected:
    // The control's own resize routine: runs after every change of Width or
    // Height made through this placement. Hosts never call it.
    virtual void ResizeLayout() {}

private:
    void Apply();

    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
    bool m_visible = true;
};
