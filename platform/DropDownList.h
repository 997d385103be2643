#pragma once

#include <QString>
#include <QWidget>
#include <QtGlobal>

class QComboBox;

// A pick-only drop-down list whose entries are a text and a 32-bit ID.
// The selected index is -1 while the list is empty, 0 for the first entry
// (the placeholder) and above 0 for a real choice. Every AddItem selects the
// first entry and reports it like a choice of the user's; Clear reports
// nothing. A user's pick is reported only when it selects another entry than
// the one selected. Changes the inner combo box makes on its own are never
// reported.
class DropDownList : public QWidget {
    Q_OBJECT
public:
    explicit DropDownList(QWidget* parent = nullptr);
    // The list in the font from the start: the inner box is built in that
    // font and not changed over to it afterwards. Its size is left to the
    // host, which places it next (a list built without a font takes the size
    // it asks for at once).
    DropDownList(const QFont& font, QWidget* parent);

    void Clear();                                 // empties; no Click
    void AddItem(const QString& text, qint32 id); // appends, selects entry 0, emits Click
    int ListCount() const;
    int ListIndex() const;                        // -1 while empty or nothing selected
    // Selects entry index (-1: none) and emits Click, like a choice of the
    // user's. An index outside -1 .. ListCount() - 1 changes nothing.
    void SetListIndex(int index);
    QString List(int index) const;                // "" outside the list
    qint32 ItemData(int index) const;             // 0 outside the list
    qint32 SelectedID() const;                    // 0 when ListIndex() <= 0
    QString Text() const;                         // text of the selected entry, "" when none

    QComboBox* Combo() const { return m_combo; }

    QSize sizeHint() const override;

signals:
    void Click(); // the user picked an entry (also after AddItem / SetListIndex)

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Build();

    QComboBox* m_combo = nullptr;
    int m_reportedIndex = -1; // the entry selected when last reported
};
