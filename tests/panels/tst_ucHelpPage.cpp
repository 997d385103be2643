// The help topics (markup, language folders, document links, heights) and
// the help page that stacks 25 of them.

#include "AutoSizeLabel.h"
#include "MainWindowState.h"
#include "PanelContext.h"
#include "PlacedWidgets.h"
#include "TextMeasurer.h"
#include "Twips.h"
#include "WordWrapLabel.h"
#include "ucHelpPage.h"
#include "ucHelpTopic.h"
#include "ucLinkLabel.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A program folder with doc/DE and doc/EN, a document outside them, a
// folder named like a document, a hidden document and a link out of EN.
struct ProgramFolder {
    // The temporary program folder is deleted with the fixture, so each test gets fresh documents.
    QTemporaryDir dir;
    ProgramFolder() {
        QDir root(dir.path());
        root.mkpath("doc/DE");
        // Creates doc/EN together with a directory named like a PDF, which must not count as a
        // document.
        root.mkpath("doc/EN/folder.pdf");
        Touch("doc/DE/guide.pdf");
        Touch("doc/EN/guide.pdf");
        Touch("doc/EN/.hidden.pdf");
        Touch("doc/EN/Sheet.XLS");
        // On a system where backslash is an ordinary character this makes a real file whose name
        // contains a backslash, so rejecting such names cannot come from the file being absent.
        Touch("doc/EN/a\\b.pdf");
        // A tab inside the name; the file exists, but the name has to be refused.
        Touch("doc/EN/gui\tde.pdf");
        Touch("doc/secret.pdf");
        // A link inside EN that points at doc/secret.pdf, outside every language folder.
        QFile::link(root.filePath("doc/secret.pdf"), root.filePath("doc/EN/link.pdf"));
    }
    void Touch(const QString& name) {
        QFile f(QDir(dir.path()).filePath(name));
        f.open(QIODevice::WriteOnly);
        // Each file gets the same few bytes of PDF header; only existence is tested, not the
        // content.
        f.write("%PDF-1.4\n");
    }
    QString Path() const { return dir.path(); }
};

// What a topic reads of the main window: the language and the program
// folder; widths at 100 twips a character.
struct HelpHost {
    // The measurer and its scope are declared first, so every topic built later measures text at a
    // fixed 100 twips a character.
    FixedWidthMeasurer measurer{100};
    ScopedTextMeasurer scoped{measurer};
    ProgramFolder program;
    MainWindowState state;
    PanelContext context;

    // The language and program path are set in the body, before the Topic or Page member is
    // constructed, because members of a derived struct are built only after this base constructor
    // finishes.
    explicit HelpHost(const QString& lang) {
        state.m_UserLang = lang;
        context.State = &state;
        context.strProgramPath = program.Path();
    }
};

// A topic as the page holds it: 8240 wide, so its text takes 77 characters
// a line.
struct Topic : HelpHost {
    ucHelpTopic topic{&context};

    // Width is set before show(), so the first layout already uses 8240 twips.
    explicit Topic(const QString& lang = "en") : HelpHost(lang) {
        topic.LetWidth(8240);
        topic.show();
    }
    // Looked up by object name each time, so a test fails at once on a null pointer if a topic
    // renames its parts.
    WordWrapLabel* Text() const { return topic.findChild<WordWrapLabel*>("lblText"); }
    PlacedLink* Link() const { return topic.findChild<PlacedLink*>("ucLinkLabel"); }
};

// The page as the main window holds it, 8240 wide.
struct Page : HelpHost {
    ucHelpPage page{&context};

    explicit Page(const QString& lang = "en") : HelpHost(lang) {
        page.LetWidth(8240);
        page.show();
    }
};

// Clicks 2 pixels in from the corner of the label inside the link, a spot that lies within the
// label, so the link's own click handling runs.
void Click(PlacedLink* link) {
    QTest::mouseClick(link->Link()->findChild<AutoSizeLabel*>(), Qt::LeftButton, {}, QPoint(2, 2));
}

// The markup form: a "(" before, then href=path>, the link text, then </a> and ")".
const QString kPartExample = "Read the (href=files/guide.pdf>Guide</a>) first.";

} // namespace

class tst_ucHelpPage : public QObject {
    Q_OBJECT
private slots:
    void parse_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("leading");
        QTest::addColumn<QString>("linkText");
        QTest::addColumn<QString>("document");

        // The document name is the part after the last slash of the href path, and the shown text
        // keeps the brackets around the link text.
        QTest::newRow("the documented form") << kPartExample << "Read the (Guide) first."
                                             << "Read the ("
                                             << "Guide"
                                             << "guide.pdf";
        // Only lower-case "href=" is a marker; in capitals the text stays as it is and no link is
        // found.
        QTest::newRow("HREF= in capitals is no marker") << "Read the (HREF=files/guide.pdf>Guide</a>)."
                                                        << "Read the (HREF=files/guide.pdf>Guide</a>)."
                                                        << ""
                                                        << ""
                                                        << "";
        // The kind of document is matched without regard to case, and the document name keeps the
        // case it had.
        QTest::newRow("kinds in any case") << "(href=files/Sheet.XLS>Prices</a>)"
                                           << "(Prices)"
                                           << "("
                                           << "Prices"
                                           << "Sheet.XLS";
        QTest::newRow("mixed-case doc") << "(href=a/b/notes.DoC>Notes</a>)"
                                        << "(Notes)"
                                        << "("
                                        << "Notes"
                                        << "notes.DoC";
        // Without ">" the expected link text runs from the first character of the text up to "<",
        // so the shown text repeats the leading part.
        QTest::newRow("no >: the link text from the first character")
            << "See (href=files/guide.pdf Guide<) now"
            << "See (See (href=files/guide.pdf Guide) now"
            << "See ("
            << "See (href=files/guide.pdf Guide"
            << "guide.pdf";
        // Without "(" nothing is kept before the link text, and the shown text begins with it.
        QTest::newRow("no (: nothing kept before the link text") << "Read href=files/guide.pdf>Guide</a>) now"
                                                                 << "Guide) now"
                                                                 << ""
                                                                 << "Guide"
                                                                 << "guide.pdf";
        // Without "/" the expected document name runs from the first character of the text, so it
        // includes "Open (href=".
        QTest::newRow("no /: the document from the first character") << "Open (href=guide.pdf>Guide</a>)"
                                                                     << "Open (Guide)"
                                                                     << "Open ("
                                                                     << "Guide"
                                                                     << "Open (href=guide.pdf";
        // The mended reading: earlier signs no longer garble the topic.
        QTest::newRow("a > before the marker") << "Speed > 30 (href=files/guide.pdf>Guide</a>)."
                                               << "Speed > 30 (Guide)."
                                               << "Speed > 30 ("
                                               << "Guide"
                                               << "guide.pdf";
        // Brackets that come before the marker do not take part in finding the link; only those
        // around the marker do.
        QTest::newRow("a ( before the marker") << "Notes (see below): (href=files/guide.pdf>Guide</a>)."
                                               << "Notes (see below): (Guide)."
                                               << "Notes (see below): ("
                                               << "Guide"
                                               << "guide.pdf";
        QTest::newRow("a ) before the marker") << "Rule (1) applies (href=files/guide.pdf>Guide</a>) today."
                                               << "Rule (1) applies (Guide) today."
                                               << "Rule (1) applies ("
                                               << "Guide"
                                               << "guide.pdf";
        QTest::newRow("a kind before the marker")
            << "Old notes.pdf are gone (href=files/guide.pdf>Guide</a>)."
            << "Old notes.pdf are gone (Guide)."
            << "Old notes.pdf are gone ("
            << "Guide"
            << "guide.pdf";
        // A kind such as ".xls" after the markup is not taken as the document.
        QTest::newRow("a kind after the markup") << "(href=files/guide.pdf>Guide</a>) or see list.xls."
                                                 << "(Guide) or see list.xls."
                                                 << "("
                                                 << "Guide"
                                                 << "guide.pdf";
        // Line feeds are turned into blanks before parsing, so the rows write the text with blanks
        // only.
        QTest::newRow("line feeds are blanks by now") << "One two (href=files/guide.pdf>Guide</a>)"
                                                      << "One two (Guide)"
                                                      << "One two ("
                                                      << "Guide"
                                                      << "guide.pdf";
        // Malformed markup: shown as stored, or cut where that is clear, and no document.
        QTest::newRow("no < after the link text") << "Read (href=files/guide.pdf>Guide) now"
                                                  << "Read (href=files/guide.pdf>Guide) now"
                                                  << ""
                                                  << ""
                                                  << "";
        // With no ")" after the "<", the markup is left exactly as stored.
        QTest::newRow("no ) after the <") << "Read (href=files/guide.pdf>Guide</a> now"
                                          << "Read (href=files/guide.pdf>Guide</a> now"
                                          << ""
                                          << ""
                                          << "";
        // ".txt" is not a document kind: the link text is still cut out of the markup, but no
        // document is named.
        QTest::newRow("no kind") << "Read (href=files/guide.txt>Guide</a>)."
                                 << "Read (Guide)."
                                 << "Read ("
                                 << "Guide"
                                 << "";
        // A name that carries two kinds, "guide.pdf.doc", names no document.
        QTest::newRow("two kinds") << "Read (href=files/guide.pdf.doc>Guide</a>)."
                                   << "Read (Guide)."
                                   << "Read ("
                                   << "Guide"
                                   << "";
        // The kind is looked for only in the href path, not in the link text.
        QTest::newRow("the kind only in the link text") << "Read (href=files/guide>guide.pdf</a>)."
                                                        << "Read (guide.pdf)."
                                                        << "Read ("
                                                        << "guide.pdf"
                                                        << "";
        // A marker with nothing after it leaves the text unchanged.
        QTest::newRow("marker at the very end") << "Read href="
                                                << "Read href="
                                                << ""
                                                << ""
                                                << "";
    }

    // Compares all four parts ParseHelpText returns for each row.
    void parse() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(QString, leading);
        QFETCH(QString, linkText);
        QFETCH(QString, document);
        const HelpTextMarkup markup = ParseHelpText(text);
        QCOMPARE(markup.shownText, shown);
        QCOMPARE(markup.leadingText, leading);
        QCOMPARE(markup.linkText, linkText);
        QCOMPARE(markup.documentName, document);
    }

    void languageFolder_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("folder");
        // Each of these six codes maps to its own upper-case folder, for example "de" to "DE".
        for (const char* lang : {"de", "it", "fr", "es", "nl", "pt"})
            QTest::newRow(lang) << lang << QString(lang).toUpper();
        QTest::newRow("en") << "en"
                            << "EN";
        // Only lower-case codes are matched, so "DE" falls back to "EN", as empty and unknown
        // codes do.
        QTest::newRow("compared case-sensitively") << "DE"
                                                   << "EN";
        QTest::newRow("empty") << ""
                               << "EN";
        QTest::newRow("unknown") << "xx"
                                 << "EN";
    }

    void languageFolder() {
        QFETCH(QString, lang);
        QFETCH(QString, folder);
        QCOMPARE(HelpLanguageFolder(lang), folder);
    }

    // A document counts only when it is a plain, visible file directly inside doc/<folder>,
    // reached under its exact name.
    void documentExists_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("exists");
        QTest::newRow("present") << "EN"
                                 << "guide.pdf" << true;
        QTest::newRow("present in DE") << "DE"
                                       << "guide.pdf" << true;
        QTest::newRow("missing") << "EN"
                                 << "other.pdf" << false;
        QTest::newRow("not in this language") << "FR"
                                              << "guide.pdf" << false;
        // The file is stored as Sheet.XLS, so the lower-case name is not found where the file
        // system is case-sensitive.
        QTest::newRow("exact name on a case-sensitive system") << "EN"
                                                               << "sheet.xls" << false;
        QTest::newRow("empty") << "EN"
                               << "" << false;
        QTest::newRow("dot") << "EN"
                             << "." << false;
        QTest::newRow("dot dot") << "EN"
                                 << ".." << false;
        QTest::newRow("a backslash") << "EN"
                                     << "a\\b.pdf" << false;
        QTest::newRow("a control character") << "EN"
                                             << "gui\tde.pdf" << false;
        QTest::newRow("a folder") << "EN"
                                  << "folder.pdf" << false;
        QTest::newRow("a hidden file") << "EN"
                                       << ".hidden.pdf" << false;
        // link.pdf exists in EN but leads to doc/secret.pdf, so it is refused.
        QTest::newRow("a link out of the language folder") << "EN"
                                                           << "link.pdf" << false;
    }

    void documentExists() {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(bool, exists);
        ProgramFolder program;
        QCOMPARE(HelpDocumentExists(program.Path(), folder, name), exists);
        // The path is built whether or not the document exists: program path, then "/doc/", then
        // the folder-relative name.
        QCOMPARE(HelpDocumentPath(program.Path(), folder + "/" + name),
                 program.Path() + "/doc/" + folder + "/" + name);
    }

    void titleAndHeights_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("textTop");
        QTest::addColumn<int>("textHeight");
        QTest::addColumn<int>("topicHeight");
        // 50 + 1 + 50 = 101 characters, more than the 77 that fit on a line, so the text wraps to
        // two lines.
        const QString twoLines = QString(50, 'a') + " " + QString(50, 'b');
        // A titled topic puts its text at 390; two lines of 255 give 510, and 390 + 510 + 100 =
        // 1000 for the topic.
        QTest::newRow("titled text, 255 a line") << "Title" << twoLines << 390 << 510 << 1000;
        // Without a title the text starts at 20, so the topic is 20 + 510 + 100 = 630 high.
        QTest::newRow("untitled text moves up to 20") << "" << twoLines << 20 << 510 << 630;
        // The shown text is 70 + 1 + 7 = 78 characters and so takes two lines; with a link each
        // line is 225 high, giving 450, and 390 + 450 + 100 = 940.
        QTest::newRow("a text with a link, 225 a line")
            << "Title" << QString(70, 'x') + " (href=d/guide.pdf>Guide</a>)" << 390 << 450 << 940;
        // The text label keeps one line's height of 255, but the topic itself is 100 high when the
        // text is empty.
        QTest::newRow("empty text: 100 high whatever the title") << "Title"
                                                                 << "" << 390 << 255 << 100;
    }

    void titleAndHeights() {
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(int, textTop);
        QFETCH(int, textHeight);
        QFETCH(int, topicHeight);
        Topic t;
        t.topic.SetTitle(title);
        t.topic.SetText(text);
        QCOMPARE(t.Text()->Top(), textTop);
        QCOMPARE(t.Text()->Height(), textHeight);
        // The text keeps a 480-twip margin, 240 on each side, inside the topic's width.
        QCOMPARE(t.Text()->Width(), 8240 - 480);
        QCOMPARE(t.topic.Height(), topicHeight);
        // The title always stays at 120, whatever the title or the text.
        QCOMPARE(t.topic.findChild<WordWrapLabel*>("lblTitle")->Top(), 120);
    }

    void link_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("left");
        QTest::addColumn<QString>("fileName");
        // The link's left is the text's left, 240, plus the shown leading text "Read the (", 10
        // characters at 100 twips, which gives 1240.
        QTest::newRow("German document") << "de" << kPartExample << true << 240 + 1000 << "DE/guide.pdf";
        QTest::newRow("English document") << "en" << kPartExample << true << 1240 << "EN/guide.pdf";
        // No doc/FR folder exists, so the document is missing and the link stays hidden.
        QTest::newRow("no document in French") << "fr" << kPartExample << false << 0 << "";
        // With no "(" there is no leading text, so the link starts at the text's left edge.
        QTest::newRow("no ( : the link at the text's left")
            << "en"
            << "href=files/guide.pdf>Guide</a>) here" << true << 240 << "EN/guide.pdf";
        QTest::newRow("a link out of the language folder")
            << "en"
            << "(href=files/link.pdf>Guide</a>)" << false << 0 << "";
        QTest::newRow("a name with a backslash") << "en"
                                                 << "(href=files/a\\b.pdf>Guide</a>)" << false << 0 << "";
        // Malformed markup names no document, so no link is shown.
        QTest::newRow("malformed markup") << "en"
                                          << "(href=files/guide.pdf>Guide" << false << 0 << "";
    }

    void link() {
        QFETCH(QString, lang);
        QFETCH(QString, text);
        QFETCH(bool, shown);
        QFETCH(int, left);
        QFETCH(QString, fileName);
        Topic t(lang);
        t.topic.SetTitle("Documents");
        t.topic.SetText(text);
        PlacedLink* link = t.Link();
        // A hidden link is not checked any further.
        QCOMPARE(link->Visible(), shown);
        if (!shown)
            return;
        QCOMPARE(link->Caption(), QString("Guide"));
        // The link stands on the text's first line, level with the text's top.
        QCOMPARE(link->Top(), t.Text()->Top());
        QCOMPARE(link->Left(), left);
        // The signal carries the folder-relative name, language folder first, as the page later
        // passes it on.
        QSignalSpy clicked(&t.topic, &ucHelpTopic::ClickOnPDF);
        Click(link);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toString(), fileName);

        // A later text without a link hides it.
        t.topic.SetText("Plain text.");
        // The same link object is reused, so a text without markup must hide it again.
        QVERIFY(!link->Visible());
    }

    // A missing document leaves the link text in the text as plain text.
    void missingDocumentKeepsText() {
        Topic t;
        t.topic.SetTitle("T");
        t.topic.SetText("See (href=files/missing.pdf>Missing</a>).");
        QVERIFY(!t.Link()->Visible());
        QCOMPARE(t.Text()->Caption(), QString("See (Missing)."));
        // The document is missing, yet one line of this text is 225 high, the same line height as
        // text that shows a link.
        QCOMPARE(t.Text()->Height(), 225);
    }

    void lineFeeds() {
        Topic t;
        t.topic.SetTitle("T");
        t.topic.SetText("one\ntwo\r\nthree");
        // A bare "\n" becomes a blank; in "\r\n" only the "\n" does, and the "\r" stays in the
        // caption.
        QCOMPARE(t.Text()->Caption(), QString("one two\r three"));
    }

    // The page, filled as the language application fills it.
    void stacking() {
        Page p;
        ucHelpPage& page = p.page;
        const int pageHeight = page.Height();
        // The gap between topics is 5 pixels converted to twips, so its size depends on the
        // screen.
        const int gap = Twips::ToTwipsY(5);

        page.SetHelpLabel("Help");
        // Topic 1: one line (text at 390, 255 high, topic 745).
        page.SetTitle1("Welcome");
        page.SetTopic1("Hello.");
        // Topic 1 starts at 525, below the help label.
        QCOMPARE(page.Topic(1)->Top(), 525);
        QCOMPARE(page.Topic(1)->Height(), 745);
        // Untitled topics 2 and 3 are not pulled up.
        page.SetTitle2("");
        // Topic 2 follows topic 1 directly, with no gap, even without a title.
        QCOMPARE(page.Topic(2)->Top(), 525 + 745);
        page.SetTopic2("Second.");
        // Untitled, so the text moves up to 20: 20 + 255 + 100 = 375.
        QCOMPARE(page.Topic(2)->Height(), 20 + 255 + 100);
        page.SetTitle3("");
        // Topic 3 sits one gap below topic 2, which ends at 525 + 745 + 375.
        QCOMPARE(page.Topic(3)->Top(), 525 + 745 + 375 + gap);
        page.SetTopic3("Third.");
        // The page keeps the height it was built with until topic 4 is set.
        QCOMPARE(page.Height(), pageHeight); // unchanged up to topic 3
        const int bottom3 = page.Topic(3)->Top() + page.Topic(3)->Height();
        // An untitled topic 4 continues topic 3: 100 up into it, no gap.
        page.SetTitle4("");
        // An untitled topic 4 starts 100 twips above the end of topic 3, over topic 3's bottom
        // space, with no gap.
        QCOMPARE(page.Topic(4)->Top(), bottom3 - 100);
        page.SetTopic4("Fourth.");
        const int bottom4 = page.Topic(4)->Top() + page.Topic(4)->Height();
        // From topic 4 on, the page ends 10 pixels, in twips, below the lowest topic.
        QCOMPARE(page.Height(), bottom4 + Twips::ToTwipsY(10));
        // Titled topics 5 to 20 each sit one gap below the one above.
        for (int n = 5; n <= 20; ++n) {
            page.SetTitleN(n, QString("Title %1").arg(n));
            page.SetTopicN(n, "Text.");
            const ucHelpTopic* above = page.Topic(n - 1);
            QCOMPARE(page.Topic(n)->Top(), above->Top() + above->Height() + gap);
        }
        const int bottom20 = page.Topic(20)->Top() + page.Topic(20)->Height();
        // Empty topics at the end add nothing: each ends where the one above ends.
        for (int n = 21; n <= 25; ++n) {
            page.SetTitleN(n, "");
            page.SetTopicN(n, "");
            // Each empty topic starts 100 above the end of topic 20 and is 100 high, so it ends
            // exactly where topic 20 ends and the page does not grow.
            QCOMPARE(page.Topic(n)->Top(), bottom20 - 100);
            QCOMPARE(page.Topic(n)->Height(), 100);
        }
        QCOMPARE(page.Height(), bottom20 + Twips::ToTwipsY(10));

        // A resize widens every topic and its text, heights stay.
        page.LetWidth(6000);
        // 6000 - 480 = 5520 for the text, keeping the same margin as at 8240.
        QCOMPARE(page.Topic(7)->Width(), 6000);
        QCOMPARE(page.Topic(7)->findChild<WordWrapLabel*>("lblText")->Width(), 5520);
        // The heights stay as they were, so the bottom of topic 20 does not move after the resize.
        QCOMPARE(page.Topic(20)->Top() + page.Topic(20)->Height(), bottom20);
    }

    void pageHeightAfterAllTopics() {
        Page p;
        ucHelpPage& page = p.page;
        for (int n = 1; n <= ucHelpPage::TopicCount; ++n) {
            page.SetTitleN(n, "Title");
            // 101 characters need two lines at 77 a line, so each topic is 1000 high.
            page.SetTopicN(n, QString(50, 'a') + " " + QString(50, 'b')); // two lines: 390 + 510 + 100
        }
        const int gap = Twips::ToTwipsY(5);
        // Topic 1 to 2 without a gap, then 23 gaps.
        QCOMPARE(page.Topic(25)->Top(), 525 + 24 * 1000 + 23 * gap);
        // The page ends 10 pixels, in twips, below topic 25, which is 1000 high.
        QCOMPARE(page.Height(), 525 + 25 * 1000 + 23 * gap + Twips::ToTwipsY(10));
    }

    void relay() {
        Page p("de");
        ucHelpPage& page = p.page;
        page.SetTitle7("Documents");
        page.SetTopic7(kPartExample);
        QSignalSpy showPdf(&page, &ucHelpPage::ShowPDF);
        // A link in topic 7 is clicked through the page, and its ShowPDF passes on the topic's
        // file name.
        Click(page.Topic(7)->findChild<PlacedLink*>("ucLinkLabel"));
        QCOMPARE(showPdf.count(), 1);
        // With German as the language, the document is looked up under DE.
        QCOMPARE(showPdf.at(0).at(0).toString(), QString("DE/guide.pdf"));
    }

    // With the real font the link stands over its link text.
    void linkOverItsTextRealFont() {
        // No FixedWidthMeasurer is in scope here, so the text is measured with the label's real
        // font.
        ProgramFolder program;
        MainWindowState state;
        PanelContext context;
        context.State = &state;
        context.strProgramPath = program.Path();
        ucHelpTopic topic(&context);
        topic.LetWidth(8240);
        topic.SetTitle("Documents");
        topic.SetText(kPartExample);
        auto* link = topic.findChild<PlacedLink*>("ucLinkLabel");
        QVERIFY(link->Visible());
        const auto* text = topic.findChild<WordWrapLabel*>("lblText");
        // The pixel width of the shown leading text is where the link should begin.
        const int before = QFontMetrics(text->font()).horizontalAdvance("Read the (");
        const QPoint linkAt = link->Link()->mapTo(&topic, QPoint(0, 0));
        // A tolerance of one pixel allows for rounding between twips and pixels.
        QVERIFY(qAbs(linkAt.x() - (text->x() + before)) <= 1);
        QCOMPARE(linkAt.y(), text->y());
        // The link must be at least as wide as "Guide" drawn in the same font, so it covers its
        // link text.
        QVERIFY(link->Link()->width() >= QFontMetrics(text->font()).horizontalAdvance("Guide"));
    }
};

QTEST_MAIN(tst_ucHelpPage)
#include "tst_ucHelpPage.moc"
