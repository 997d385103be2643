#pragma once

#include "TwipsWidget.h"

#include <QCursor>
#include <QList>
#include <QString>

// A tab control with captioned tabs, addressed from 1. Each tab has a page
// that fills the control below the low tab row, inside a one-pixel border;
// the host puts its frame on the page. The tab row and the borders together
// take TabRowHeightPx + BorderPx pixels of the control's height.
//
// The host makes a tab current with SetCurrentTab, which notifies nothing.
// A user's switch (a click on another tab) notifies twice, in order:
// TabSwitching with the index switched to, while the old tab is still in
// front, then TabSwitched once the new tab is shown.
class TabControl : public TwipsWidget {
    Q_OBJECT
public:
    static constexpr int TabRowHeightPx = 18; // tab row and the page's top border
    static constexpr int BorderPx = 1;        // left, right and bottom border of the page

    explicit TabControl(QWidget* parent = nullptr);

    // TabRowHeightPx + BorderPx in twips: what a host adds to the height its
    // page's content needs, so that the content shows whole.
    static qint32 RowAndBorderHeight();

    // Appends a tab and returns its page.
    QWidget* AddTab(const QString& caption);
    int TabCount() const { return int(m_tabs.size()); }
    QWidget* Page(int index) const; // nullptr outside 1 .. TabCount()
    void SetTabCaption(int index, const QString& caption);
    QString TabCaption(int index) const; // "" outside the tabs

    int CurrentTab() const { return m_current; } // 0 while there is no tab
    void SetCurrentTab(int index);               // no notification

    // The pointer over the control (its custom pointer, or the hourglass
    // while the host works).
    void SetMousePointer(const QCursor& cursor);

    // The tab's caption area in pixels, for hit tests.
    QRect TabRect(int index) const;

signals:
    void TabSwitching(int index);
    void TabSwitched();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void ResizeLayout() override;
    void changeEvent(QEvent* event) override;

private:
    struct Tab {
        QString caption;
        QWidget* page = nullptr;
    };
    void LayoutPages();
    void ShowCurrent();

    QList<Tab> m_tabs;
    int m_current = 0;
};
