/*
 * Turns a help topic's stored text into what the topic shows, and into a document link when the
 * text carries link markup. ParseHelpText cuts the markup into the shown text, the text before the
 * link, the link text and a document name. SetText then picks the user's language folder and
 * checks with HelpDocumentExists that the document lies inside that folder below "doc". Only then
 * does it lay a PlacedLink over the link text. The topic's height follows the text's top, which
 * SetTitle sets, so the title comes before the text, and a click on the link emits ClickOnPDF with
 * the folder and name.
 */
#include "ucHelpTopic.h"

#include "Fonts.h"
#include "LineBreaks.h"
#include "MainWindowState.h"
#include "PanelContext.h"
#include "PictureFiles.h"
#include "PlacedWidgets.h"
#include "TextMeasurer.h"
#include "VbColor.h"
#include "WordWrapLabel.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QColor kBackColor = VbColor(0x00CECECE);
constexpr quint32 kLinkColor = 0x00A56937;
const QString kMarker = QStringLiteral("href=");
const QString kDocFolder = QStringLiteral("doc");

constexpr int kLineWithLink = 225;    // twips a line of a text with a link
constexpr int kLineWithoutLink = 255; // and of a text without

// The one document kind between from and to (exclusive): the position of
// its "." or -1 when there is none or more than one.
qsizetype OnlyKind(const QString& text, qsizetype from, qsizetype to) {
    // The loop returns at the second kind it finds, so ".pdf" and ".doc" together in the range
    // give -1, just as none does.
    qsizetype found = -1;
    for (qsizetype i = from; i + 4 <= to; ++i) {
        const QStringView candidate = QStringView(text).mid(i, 4);
        for (const char* kind : {".pdf", ".doc", ".xls"}) {
            if (candidate.compare(QLatin1String(kind), Qt::CaseInsensitive) == 0) {
                if (found >= 0)
                    return -1;
                found = i;
            }
        }
    }
    return found;
}

bool HasControlCharacter(const QString& name) {
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

} // namespace

HelpTextMarkup ParseHelpText(const QString& text) {
    HelpTextMarkup markup;
    markup.shownText = text;
    const qsizetype marker = text.indexOf(kMarker);
    if (marker < 0)
        return markup;

    const qsizetype afterMarker = marker + kMarker.size();
    const qsizetype gt = text.indexOf(QLatin1Char('>'), afterMarker);
    const qsizetype linkBegin = gt >= 0 ? gt + 1 : 0;
    const qsizetype lt = text.indexOf(QLatin1Char('<'), linkBegin);
    if (lt < 0)
        return markup; // the link text has no end
    const qsizetype close = text.indexOf(QLatin1Char(')'), lt + 1);
    if (close < 0)
        return markup; // the rest of the text cannot be found

    // A marker at 0 has nothing before it to search. For example, "See
    // (href=files/a.pdf>manual</a>) now" has the marker at 5, ">" at 21, "<" at 28 and ")" at 32,
    // so it shows "See (manual) now" with the leading text "See (".
    const qsizetype open = marker > 0 ? text.lastIndexOf(QLatin1Char('('), marker - 1) : -1;
    markup.leadingText = open >= 0 ? text.left(open + 1) : QString();
    markup.linkText = text.mid(linkBegin, lt - linkBegin);
    markup.shownText = markup.leadingText + markup.linkText + text.mid(close);

    // The kind is searched for only in the link target, from the marker to the ">" (or to the "<"
    // when there is no ">"), and never in the link text.
    const qsizetype kind = OnlyKind(text, afterMarker, gt >= 0 ? gt : lt);
    if (kind < 0)
        return markup;
    // head ends just after the kind, so in the example the ".pdf" at 17 and the last "/" at 15
    // give "a.pdf". Without a "/", lastIndexOf gives -1 and the name starts at 0.
    const QString head = text.left(kind + 4);
    markup.documentName = head.mid(head.lastIndexOf(QLatin1Char('/')) + 1);
    return markup;
}

QString HelpLanguageFolder(const QString& userLang) {
    // The match is exact and case-sensitive: "de" gives "DE", but "DE", "de-CH" or an empty code
    // give "EN".
    for (const char* lang : {"de", "it", "fr", "es", "nl", "pt"}) {
        if (userLang == QLatin1String(lang))
            return QString::fromLatin1(lang).toUpper();
    }
    return QStringLiteral("EN");
}

QString HelpDocumentPath(const QString& programPath, const QString& fileName) {
    return QDir(programPath).filePath(kDocFolder + QLatin1Char('/') + fileName);
}

bool HelpDocumentExists(const QString& programPath, const QString& folder, const QString& name) {
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char('/')) || HasControlCharacter(name))
        return false;
    const QString path = HelpDocumentPath(programPath, folder + QLatin1Char('/') + name);
    if (!FileExists(path))
        return false;
    // Both paths are canonical, so links are resolved. The "/" added to root keeps out a sibling
    // folder whose name only begins with the language folder's name, and an unresolvable root
    // fails every name.
    const QString root = QDir(HelpDocumentPath(programPath, folder)).canonicalPath();
    const QString file = QFileInfo(path).canonicalFilePath();
    return !root.isEmpty() && file.startsWith(root + QLatin1Char('/'));
}

ucHelpTopic::ucHelpTopic(PanelContext* context, QWidget* parent)
    : TwipsWidget(parent), m_context(context), lblTitle(new WordWrapLabel(this)),
      lblText(new WordWrapLabel(this)), ucLinkLabel(new PlacedLink(this)) {
    Q_ASSERT(context);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kBackColor);
    setPalette(pal);
    setAutoFillBackground(true);

    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setFont(Fonts::Arial(9, true));
    lblTitle->SetTransparent(true);
    lblTitle->Move(240, 120);
    FitToCaption(lblTitle, QString());

    lblText->setObjectName(QStringLiteral("lblText"));
    lblText->setFont(Fonts::Arial(9));
    lblText->SetTransparent(true);
    lblText->LetLeft(240);

    // Above the text, whose link text it covers with its background.
    ucLinkLabel->setObjectName(QStringLiteral("ucLinkLabel"));
    ucLinkLabel->SetFont(Fonts::Arial(9));
    // The link's background is the topic's own, so it hides the plain link text below it.
    ucLinkLabel->SetColors(0x00CECECE, kLinkColor);
    ucLinkLabel->LetVisible(false);
    // strFileName is read at click time, so a click reports the document of the latest SetText.
    connect(ucLinkLabel, &PlacedLink::Click, this, [this] { emit ClickOnPDF(strFileName); });
}

void ucHelpTopic::SetTitle(const QString& val) {
    FitToCaption(lblTitle, val);
    // Without a title the text moves up into the title's place.
    lblText->LetTop(val.isEmpty() ? lblTitle->Top() - 100 : lblTitle->Top() + 270);
}

void ucHelpTopic::SetText(const QString& val) {
    strText = val;
    // Line breaks become spaces, so the line count and the markup search see one paragraph.
    strText.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Cleared and hidden first, so a text with no usable link keeps no link from an earlier text.
    strFileName.clear();
    ucLinkLabel->LetVisible(false);

    if (strText.contains(kMarker)) {
        const HelpTextMarkup markup = ParseHelpText(strText);
        strText = markup.shownText;
        lblText->SetCaption(strText);
        // Lines are counted at the width the last ResizeLayout gave the text; 3 breaks make it 4 ×
        // 225 = 900 high.
        const int n = CountLineBreaks(strText, lblText->Width(), lblText->font());
        lblText->LetHeight((n + 1) * kLineWithLink);
        if (!markup.documentName.isEmpty()) {
            const QString folder =
                HelpLanguageFolder(m_context->State ? m_context->State->m_UserLang : QString());
            // The name is kept even when the document is missing; the link then stays hidden, so
            // no click reports it.
            strFileName = folder + QLatin1Char('/') + markup.documentName;
            if (HelpDocumentExists(m_context->strProgramPath, folder, markup.documentName)) {
                // Over the link text, as if the text before it stood on one line.
                ucLinkLabel->SetCaption(markup.linkText);
                ucLinkLabel->Move(TextMeasurer::Current().Width(markup.leadingText, lblText->font()) + 240,
                                  lblText->Top());
                ucLinkLabel->LetVisible(true);
            }
        }
    } else {
        lblText->SetCaption(strText);
        const int n = CountLineBreaks(strText, lblText->Width(), lblText->font());
        lblText->LetHeight((n + 1) * kLineWithoutLink);
    }

    // This tests val, not strText: an empty text shrinks the topic to 100. Otherwise the topic
    // ends 100 below the text, so text at 390 that is 900 high gives 1390.
    LetHeight(val.isEmpty() ? 100 : lblText->Top() + lblText->Height() + 100);
}

// Heights and the link's place stay until the next SetText.
void ucHelpTopic::ResizeLayout() {
    lblText->LetWidth(Width() - 480);
}
