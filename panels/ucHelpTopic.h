#pragma once

#include "TwipsWidget.h"

#include <QString>

class PlacedLink;
class WordWrapLabel;
struct PanelContext;

// What a topic text holding the link marker "href=" shows, read from its
// markup "(href=path/name.pdf>link text</a>)":
//  - the "(" is the last one before the marker, the document kind (".pdf",
//    ".doc" or ".xls", any case) the only one between the marker and the
//    ">" (the first ">" after the marker), the "<" the first after that
//    ">", the ")" the first after that "<";
//  - without ">" the link text starts at the text's first character;
//    without "(" nothing is kept before the link text;
//  - the document name is the part of the text up to the kind's end after
//    its last "/" (all of it when it has no "/").
// Shown: the text up to the "(", the link text, the text from the ")" on.
// Markup whose link text or rest cannot be cut out (no "<" after the link
// text, no ")" after it) is shown as stored; markup that names no kind, or
// more than one, is shown cut but names no document.
struct HelpTextMarkup {
    QString shownText;
    QString leadingText; // the shown text up to and including the "(" (before the link text)
    QString linkText;
    QString documentName; // empty when no document is named
};
HelpTextMarkup ParseHelpText(const QString& text);

// The language folder of the help documents for a language code: "DE",
// "IT", "FR", "ES", "NL", "PT", otherwise "EN".
QString HelpLanguageFolder(const QString& userLang);

// The file of a help document named "<folder>/<name>" (as a topic's
// ClickOnPDF names it) below the program folder's "doc" folder; the same
// path serves the existence test and the opening.
QString HelpDocumentPath(const QString& programPath, const QString& fileName);

// True when the document names a plain file inside its language folder of
// the "doc" folder: an empty name, "." or "..", a name holding "\" or a
// control character, or one whose file lies outside the language folder
// (through a link) does not count.
bool HelpDocumentExists(const QString& programPath, const QString& folder, const QString& name);

// One topic of the help page: a bold title, a wrapped text and at most one
// link to a help document in the user's language, shown over its link text
// when the document exists.
class ucHelpTopic : public TwipsWidget {
    Q_OBJECT
public:
    explicit ucHelpTopic(PanelContext* context, QWidget* parent = nullptr);

    void SetTitle(const QString& val);
    void SetText(const QString& val);

signals:
    void ClickOnPDF(const QString& FileName);

protected:
    void ResizeLayout() override;

private:
    PanelContext* m_context;
    WordWrapLabel* lblTitle;
    WordWrapLabel* lblText;
    PlacedLink* ucLinkLabel;
    QString strText;     // the text as shown
    QString strFileName; // language folder, "/" and document name
};
