/*
 * Writes two PDF documents per language from the text tables: a user guide built from the 25
 * numbered help topics and fitting instructions built from keyed texts in documents.txt. Each is
 * put together as escaped HTML, laid out by QTextDocument into a QPdfWriter, then read back and
 * rewritten with its timestamps replaced so that repeated builds give the same bytes. Missing
 * texts or unwritable files raise SourceError.
 */
#include "HelpDocuments.h"

#include "Sources.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>

namespace demo {

namespace {

// A help text as the help page shows it: line feeds as blanks and a
// document link "(href=path>text<...)" cut down to "(text)".
QString shownText(QString text)
{
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const int href = text.indexOf(QLatin1String("href="));
    if (href < 0)
        return text;
    const int open = text.indexOf(QLatin1Char('('));
    const int gt = text.indexOf(QLatin1Char('>'), href);
    const int lt = text.indexOf(QLatin1Char('<'), gt);
    const int close = text.indexOf(QLatin1Char(')'), lt);
    if (open < 0 || gt < 0 || lt < 0 || close < 0)
        return text;
    // For example, "see (href=a.pdf>guide<x) now" becomes "see (guide) now"; only the first link
    // is cut, from the first '(' in the text.
    return text.left(open + 1) + text.mid(gt + 1, lt - gt - 1) + text.mid(close);
}

QString esc(const QString &s) { return s.toHtmlEscaped(); }

// QPdfWriter stamps the creation time into the file; replace every date
// by a fixed one of the same length so the offsets stay valid and the
// output is the same on every build.
QByteArray fixDates(QByteArray pdf)
{
    static const QRegularExpression pdfDate(QStringLiteral("D:\\d{14}"));
    static const QRegularExpression isoDate(QStringLiteral("\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d"));
    // Latin-1 maps each byte to one character and back, so everything but the matched dates is
    // kept byte for byte.
    QString text = QString::fromLatin1(pdf);
    text.replace(pdfDate, QStringLiteral("D:20260101000000"));
    text.replace(isoDate, QStringLiteral("2026-01-01T00:00:00"));
    return text.toLatin1();
}

void writePdf(const QString &file, const QString &title, const QString &html)
{
    {
        // The writer lives in its own block so it finishes the file before it is read back below.
        QPdfWriter writer(file);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("URVO"));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        writer.setResolution(300);
        // Fixed metadata: the default carries a new document ID on every run.
        writer.setDocumentXmpMetadata(QStringLiteral(
            "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>"
            "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
            "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'>"
            "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>%1</rdf:li></rdf:Alt></dc:title>"
            "</rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end='w'?>").arg(title.toHtmlEscaped()).toUtf8());
        QTextDocument doc;
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPointSizeF(10.5);
        doc.setDefaultFont(font);
        doc.setHtml(html);
        doc.print(&writer);
    }
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        throw SourceError{QStringLiteral("cannot write %1").arg(file)};
    const QByteArray fixed = fixDates(f.readAll());
    f.close();
    // Reopening with Truncate replaces the file; a failed open or a short write raises
    // SourceError.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(fixed) != fixed.size())
        throw SourceError{QStringLiteral("cannot write %1").arg(file)};
}

} // namespace

int writeHelpDocuments(const QString &sourceDir, const QString &docFolder)
{
    // Help texts are grouped by language, the rest of each line joined back as writeTexts stores
    // it.
    QMap<QString, QStringList> doc; // key -> seven texts
    for (const SourceRow &r : readTable(sourceDir + QStringLiteral("/texts/documents.txt"), 8))
        doc.insert(r.cell(0), languageCells(r, 1));
    QMap<QString, QMap<QString, QString>> help; // lang -> key -> text
    for (const SourceRow &r : readTable(sourceDir + QStringLiteral("/texts/help-topics.txt"), 3))
        help[r.cell(1)].insert(r.cell(0), r.cells.mid(2).join(QStringLiteral(" | ")));

    // Throws for a key missing from documents.txt; lang indexes the texts in the order of
    // languages().
    auto text = [&](const QString &key, int lang) {
        if (!doc.contains(key))
            throw SourceError{QStringLiteral("documents.txt: no \"%1\"").arg(key)};
        return doc.value(key).at(lang);
    };

    int written = 0;
    for (int i = 0; i < languages().size(); ++i) {
        const QString lang = languages().at(i);
        const QString folder = docFolder + QLatin1Char('/') + lang.toUpper();
        // The language folder, named in upper case, is emptied first so no files from earlier runs
        // remain.
        QDir(folder).removeRecursively();
        if (!QDir().mkpath(folder))
            throw SourceError{QStringLiteral("cannot create %1").arg(folder)};

        // The user guide: every help topic of the language.
        QString html = QStringLiteral("<h1>%1</h1><p>%2</p>").arg(esc(text("guide.title", i)), esc(text("guide.intro", i)));
        for (int n = 1; n <= 25; ++n) {
            const QString num = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
            const QString t = help[lang].value(QStringLiteral("HelpTitle") + num);
            const QString body = help[lang].value(QStringLiteral("HelpText") + num);
            // A title or text of "_" or empty is left out, so HelpTitle03 set to "_" gives no
            // heading.
            if (t != QLatin1String("_") && !t.isEmpty())
                html += QStringLiteral("<h3>%1</h3>").arg(esc(t));
            if (body != QLatin1String("_") && !body.isEmpty())
                html += QStringLiteral("<p>%1</p>").arg(esc(shownText(body)));
        }
        writePdf(folder + QLatin1Char('/') + text("guide.file", i), text("guide.title", i), html);
        ++written;

        // The fitting instructions: general steps and safety notes.
        html = QStringLiteral("<h1>%1</h1><p>%2</p><ol>").arg(esc(text("fitting.title", i)), esc(text("fitting.intro", i)));
        // Steps run from fitting.step1 up to the first missing number; any later steps after a gap
        // are not shown.
        for (int s = 1; doc.contains(QStringLiteral("fitting.step%1").arg(s)); ++s)
            html += QStringLiteral("<li>%1</li>").arg(esc(text(QStringLiteral("fitting.step%1").arg(s), i)));
        html += QStringLiteral("</ol><h3>%1</h3><p>%2</p>").arg(esc(text("fitting.safetytitle", i)), esc(text("fitting.safety", i)));
        writePdf(folder + QLatin1Char('/') + text("fitting.file", i), text("fitting.title", i), html);
        ++written;
    }
    // Two documents per language.
    return written;
}

} // namespace demo
