/*
 * Builds the menu column in twips: five grey bars, two links, the part-number caption and box with
 * its search picture, two more links, the language list and the bottom picture. It paints three
 * vertical lines from the top down to that picture. Link clicks become four parameterless signals.
 * A language pick is compared with the main window's current code and reported only when it
 * differs. The search picture or Enter in the box sets the view state and reports the typed
 * number. A resize pins the picture to the bottom edge and keeps the language list 700 twips above
 * it.
 */
#include "ucMenuPanel.h"

#include "AutoSizeLabel.h"
#include "ClickablePicture.h"
#include "DropDownList.h"
#include "Fonts.h"
#include "MainWindowState.h"
#include "Twips.h"
#include "VbColor.h"
#include "ucLinkLabel.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

namespace {
constexpr quint32 kMenuBack = VbRGB(173, 174, 173);
constexpr quint32 kBarBack = VbRGB(165, 165, 165);
constexpr quint32 kText = VbRGB(99, 101, 99);
constexpr quint32 kLines = VbRGB(155, 150, 155);

// Takes a position in twips and converts each axis with its own scale.
void Place(QWidget* w, int left, int top) { w->move(Twips::ToPixelsX(left), Twips::ToPixelsY(top)); }

// All three state colours are the same text grey, so the menu links show hover only by their
// underline.
ucLinkLabel* MakeLink(QWidget* parent, const QString& caption, int top)
{
    auto* link = new ucLinkLabel(parent);
    link->SetInactiveColor(kText);
    link->SetActiveColor(kText);
    link->SetHotColor(kText);
    link->SetBackColor(kBarBack);
    link->SetFont(Fonts::Arial(9));
    link->SetCaption(caption);
    Place(link, 120, top);
    return link;
}
} // namespace

const QList<QString>& ucMenuPanel::LanguageCodes()
{
    // Index i here matches item i of the language list built in the constructor, so both must keep
    // the same seven entries in the same order.
    static const QList<QString> codes = {"de", "en", "fr", "es", "pt", "nl", "it"};
    return codes;
}

ucMenuPanel::ucMenuPanel(MainWindowState* mainWindow, QWidget* parent)
    : TwipsWidget(parent)
    , m_mainWindow(mainWindow)
{
    setFont(Fonts::Arial(9));

    // The bars behind the links and the label come first, so they lie behind them.
    for (int top : {480, 960, 1440, 2280, 2760}) {
        auto* bar = new QWidget(this);
        bar->setAutoFillBackground(true);
        QPalette pal = bar->palette();
        pal.setColor(QPalette::Window, VbColor(kBarBack));
        bar->setPalette(pal);
        bar->setGeometry(Twips::ToPixels(0, top, 1695, 255));
        lblBack.append(bar);
    }

    ucLinkLabel2 = MakeLink(this, QStringLiteral("Produktsparte"), 480);
    ucLinkLabel3 = MakeLink(this, QStringLiteral("Baureihe"), 960);

    Label1 = new AutoSizeLabel(this);
    Label1->setFont(Fonts::Arial(9));
    Label1->SetTransparent(true);
    Label1->SetForeColor(VbColor(kText));
    Label1->SetCaption(QStringLiteral("U4-Nummer"));
    Place(Label1, 120, 1440);

    Text1 = new QLineEdit(this);
    Text1->setFont(Fonts::Arial(9));
    Text1->setMaxLength(9);
    Text1->setGeometry(Twips::ToPixels(120, 1680, 1575, 285));
    // The filter catches Enter in the box so that it starts the same search as the picture.
    Text1->installEventFilter(this);

    pctU4select = new ClickablePicture(this);
    pctU4select->SetPicture(QStringLiteral(":/urvo/u4search.svg"));
    Place(pctU4select, 1760, 1755);

    ucLinkLabel4 = MakeLink(this, QStringLiteral("Erweiterte Suche"), 2280);
    ucLinkLabel5 = MakeLink(this, QStringLiteral("Beenden"), 2760);

    ddlLanguage = new DropDownList(Fonts::Arial(9), this);
    const QStringList names = {"German", "English", "French", "Spanish", "Portuguese", "Dutch", "Italian"};
    // Each item's data is its index, the same index LanguageCodes uses.
    for (int i = 0; i < names.size(); ++i)
        ddlLanguage->AddItem(names.at(i), i);
    // Filled before it is watched: the first selection (German) reports nothing.
    ddlLanguage->setGeometry(Twips::ToPixelsX(120), Twips::ToPixelsY(6000), Twips::ToPixelsX(1575),
                             ddlLanguage->sizeHint().height());

    picPoweredBy = new ClickablePicture(this);
    picPoweredBy->SetPicture(QStringLiteral(":/urvo/poweredby.svg"));
    picPoweredBy->SetClickable(false);
    Place(picPoweredBy, 0, 6480);

    connect(ucLinkLabel2, &ucLinkLabel::OnClick, this, [this](const QString&) { emit OnCollectionSelectClick(); });
    connect(ucLinkLabel3, &ucLinkLabel::OnClick, this, [this](const QString&) { emit OnCarTypeClick(); });
    connect(ucLinkLabel4, &ucLinkLabel::OnClick, this, [this](const QString&) { emit OnAdvSearchClick(); });
    connect(ucLinkLabel5, &ucLinkLabel::OnClick, this, [this](const QString&) { emit OnExitClick(); });
    connect(pctU4select, &ClickablePicture::Click, this, &ucMenuPanel::U4Search);
    connect(ddlLanguage, &DropDownList::Click, this, &ucMenuPanel::ddlLanguage_Click);

    // Sized last, so any resize handling this causes finds picPoweredBy and ddlLanguage already
    // created.
    Move(0, 0, 2205, 7530);
}

void ucMenuPanel::SetProductSection(const QString& nval) { ucLinkLabel2->SetCaption(nval); }
void ucMenuPanel::SetCarType(const QString& nval) { ucLinkLabel3->SetCaption(nval); }
void ucMenuPanel::SetU4Number(const QString& nval) { Label1->SetCaption(nval); }
void ucMenuPanel::SetAdvancedSearch(const QString& nval) { ucLinkLabel4->SetCaption(nval); }
void ucMenuPanel::SetExit(const QString& nval) { ucLinkLabel5->SetCaption(nval); }

void ucMenuPanel::SetComboLanguage(qint32 nval)
{
    // Example: -1 or 7 returns at once, while 3 selects Spanish.
    if (nval < 0 || nval >= LanguageCodes().size())
        return;
    ddlLanguage->SetListIndex(nval); // runs the list's click handling
}

void ucMenuPanel::ddlLanguage_Click()
{
    const int index = ddlLanguage->ListIndex();
    // An index outside the list, such as -1 with nothing selected, falls back to en.
    const QString code = (index >= 0 && index < LanguageCodes().size()) ? LanguageCodes().at(index)
                                                                         : QStringLiteral("en");
    if (!m_mainWindow)
        return; // no main window to compare with: the click ends here
    // Only a real change is reported, so picking the language already in use, whether by hand or
    // through SetComboLanguage, emits nothing.
    if (m_mainWindow->m_UserLang != code)
        emit ChangeLanguage(code);
}

void ucMenuPanel::U4Search()
{
    // The state is set before the signal so the receiver already sees 4. Without a main window the
    // number is still reported.
    if (m_mainWindow)
        m_mainWindow->CurrState = 4;
    const QString number = Text1->text();
    // The number goes out as typed, possibly empty, and the flag is always true.
    emit OnU4SearchClick(number, true);
}

bool ucMenuPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Both the main Return key and the keypad Enter key start the search.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            U4Search();
        return false; // the key press goes on to the box
    }
    return QWidget::eventFilter(watched, event);
}

// The lines end at the top of the bottom picture, read back in twips.
int ucMenuPanel::LinesBottom() const { return Twips::ToTwipsY(picPoweredBy->y()); }

ucMenuPanel::Line ucMenuPanel::Line1() const { return {1740, LinesBottom()}; }
ucMenuPanel::Line ucMenuPanel::Line2() const { return {2120, LinesBottom()}; }
ucMenuPanel::Line ucMenuPanel::Line3() const { return {0, LinesBottom()}; }

void ucMenuPanel::resizeEvent(QResizeEvent*) { ResizeLayout(); }

void ucMenuPanel::ResizeLayout()
{
    // The picture sits on the bottom edge, the lines end at its top and the
    // language list stands 700 twips above it; nothing else moves.
    const int h = Twips::ToTwipsY(height());
    // Example: a height of 7530 twips and a picture 1050 twips high put the picture at 6480 and
    // the language list at 5780.
    const int pictureTop = h - Twips::ToTwipsY(picPoweredBy->height());
    picPoweredBy->move(0, Twips::ToPixelsY(pictureTop));
    ddlLanguage->move(ddlLanguage->x(), Twips::ToPixelsY(pictureTop - 700));
    update();
}

void ucMenuPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), VbColor(kMenuBack));
    const int bottom = picPoweredBy->y();
    // Each line is one pixel wide and runs from the top to the picture's top; Line3 at x 0 marks
    // the left edge.
    for (const Line& l : {Line3(), Line1(), Line2()})
        p.fillRect(QRect(Twips::ToPixelsX(l.x), 0, 1, bottom), VbColor(kLines));
}
