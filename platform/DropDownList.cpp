/*
 * Wraps a non-editable QComboBox that fills the widget and takes its focus, and reports its
 * changes through the one Click signal. m_reportedIndex holds the entry last reported. A user's
 * pick arriving through activated is compared with it. AddItem and SetListIndex change the box
 * with its signals blocked, set the index themselves and emit Click. Clear resets it to -1 without
 * emitting.
 */
#include "DropDownList.h"

#include <QComboBox>
#include <QSignalBlocker>

DropDownList::DropDownList(QWidget* parent)
    : QWidget(parent)
{
    Build();
    resize(sizeHint());
}

DropDownList::DropDownList(const QFont& font, QWidget* parent)
    : QWidget(parent)
{
    setFont(font);
    Build();
}

void DropDownList::Build()
{
    m_combo = new QComboBox(this);
    m_combo->setEditable(false);
    m_combo->setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_combo);
    // Only a choice of the user's is reported, and only when it changes the
    // selected entry; the box's own change signals (on clearing, on the first
    // insert, ...) are not passed on.
    connect(m_combo, &QComboBox::activated, this, [this](int index) {
        if (index == m_reportedIndex)
            return;
        m_reportedIndex = index;
        emit Click();
    });
}

QSize DropDownList::sizeHint() const { return QSize(m_combo->sizeHint().width(), m_combo->sizeHint().height()); }

void DropDownList::resizeEvent(QResizeEvent*) { m_combo->setGeometry(rect()); }

void DropDownList::Clear()
{
    const QSignalBlocker block(m_combo);
    m_combo->clear();
    // Reset with the emptied box, so the index again matches the -1 an empty box reports.
    m_reportedIndex = -1;
}

void DropDownList::AddItem(const QString& text, qint32 id)
{
    {
        const QSignalBlocker block(m_combo);
        m_combo->addItem(text, QVariant::fromValue<qint32>(id));
        // Entry 0 is selected again after every append, so three AddItem calls emit Click three
        // times and leave entry 0 selected.
        m_combo->setCurrentIndex(0);
    }
    m_reportedIndex = 0;
    emit Click();
}

int DropDownList::ListCount() const { return m_combo->count(); }

int DropDownList::ListIndex() const { return m_combo->currentIndex(); }

void DropDownList::SetListIndex(int index)
{
    // -1 passes, clearing the selection; in a list of three entries, -1 to 2 are taken and 3 is
    // ignored.
    if (index < -1 || index >= m_combo->count())
        return;
    {
        const QSignalBlocker block(m_combo);
        m_combo->setCurrentIndex(index);
    }
    m_reportedIndex = index;
    emit Click();
}

QString DropDownList::List(int index) const
{
    return (index >= 0 && index < m_combo->count()) ? m_combo->itemText(index) : QString();
}

qint32 DropDownList::ItemData(int index) const
{
    return (index >= 0 && index < m_combo->count()) ? m_combo->itemData(index).value<qint32>() : 0;
}

qint32 DropDownList::SelectedID() const
{
    const int index = ListIndex();
    // Entry 0 counts as no choice: with entries 0 (ID 7) and 1 (ID 9) and entry 0 selected, the
    // result is 0, not 7.
    return index <= 0 ? 0 : ItemData(index);
}

QString DropDownList::Text() const { return List(ListIndex()); }
