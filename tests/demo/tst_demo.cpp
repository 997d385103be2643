// The demo data folder built from demo/: opened through the data access, it
// must hold every interface text in the seven languages, lead down both
// roads to every part number, and name only pictures that ProdPics holds.

#include "MainWindowState.h"
#include "cCarType.h"
#include "cCollection.h"
#include "cColor.h"
#include "cPartFamily.h"
#include "cProduct.h"
#include "cProductGroup.h"
#include "cRangeGroup.h"
#include "cRemark.h"
#include "fnJETDataLayer.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QtTest>

#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>

namespace {

// URVO_BINARY_DIR is fixed at build time. The catalogue, its configuration file and ProdPics are
// expected under demo-data, and the help documents under bin/doc.
const QString kDataDir = QStringLiteral(URVO_BINARY_DIR "/demo-data");
const QString kDocDir = QStringLiteral(URVO_BINARY_DIR "/bin/doc");
// Each language test loops over these seven codes and sets m_UserLang before its round of
// data-layer calls.
const QStringList kLanguages{"de", "en", "fr", "es", "pt", "nl", "it"};

// The gaps the demo catalogue has on purpose.
const qint32 kRangeGroupWithoutPortuguese = 40513;   // "Innenraumpflege"
const qint32 kColourWithoutDutch = 8;                // beige
const qint32 kRemarkWithoutItalian = 14;             // fitting time
// The required list of picture names without files: everyPictureExistsAndDecodes fails both on a
// new gap and on a gap that has been filled.
const QSet<QString> kPicturesWithoutFile{"rg30512.jpg", "u2031101.jpg"};
// One unshipped price list per language. Each language's help must link to exactly one of them,
// and its file must be absent.
const QSet<QString> kDocumentsNotShipped{"Preisliste.xls", "PriceList.xls", "ListePrix.xls", "ListaPrecios.xls",
                                         "TabelaPrecos.xls", "Prijslijst.xls", "Listino.xls"};

// Every key the main window looks up when it applies a language.
QStringList UiKeys()
{
    QStringList keys{"Collection", "CarType", "U4-Number", "Powersearch", "Beenden", "ProductGroup", "PartFamily",
                     "RangeGroup", "Product", "SearchString", "Color", "Size", "Suchen", "Filter", "Steering",
                     "U4-Nr.:", "ProductVersion", "ProductType:", "Price:", "PriceGroup:", "Producer:",
                     "ProduceCountry:", "Remarks", "Picture", "Description", "Close", "Print", "Back", "Weiter",
                     "Status:", "U4-Nr. Count:", "Product not found", "SearchResult", "Hilfe"};
    // Help topics run from 1 to 25 with two-digit keys, so n = 4 gives "HelpTitle04" and
    // "HelpText04".
    for (int n = 1; n <= 25; ++n) {
        keys << QStringLiteral("HelpTitle%1").arg(n, 2, 10, QLatin1Char('0'));
        keys << QStringLiteral("HelpText%1").arg(n, 2, 10, QLatin1Char('0'));
    }
    keys << "Seite" << "ab" << "bis" << "Detailansicht";
    return keys;
}

// A picture as the screens show it, centred unscaled with the half rounded
// down: it fills the detail panel's 6000 x 4000-twip box (400 x 267 pixels)
// and shows only its background outside the part the level panel's 5000 x
// 3500 box (333 x 233) shows; the background changes from top to bottom only.
bool FitsBothBoxes(const QImage &picture)
{
    if (picture.size() != QSize(400, 267)) {
        qWarning() << "size" << picture.size();
        return false;
    }
    // (400 - 333 + 1) / 2 = 34 and (267 - 233 + 1) / 2 = 17, so the level box covers x 34 to 366
    // and y 17 to 249.
    const QRect level((400 - 333 + 1) / 2, (267 - 233 + 1) / 2, 333, 233);
    for (int y = 0; y < picture.height(); ++y) {
        // The reference colour is the leftmost pixel of each row, which lies outside the level box
        // at x 0 < 34, because the background may change only from top to bottom.
        const QColor background = picture.pixelColor(0, y);
        for (int x = 0; x < picture.width(); ++x) {
            if (level.contains(x, y))
                continue;
            const QColor c = picture.pixelColor(x, y);
            // A pixel outside the level box counts as drawn when any colour channel differs from
            // its row's background by more than 12. Smaller deviations pass.
            if (std::max({std::abs(c.red() - background.red()), std::abs(c.green() - background.green()),
                          std::abs(c.blue() - background.blue())}) > 12) {
                qWarning() << "drawn outside the level panel's box at" << x << y;
                return false;
            }
        }
    }
    return true;
}

// Direct reads of the file, independent of the data access under test.
QList<QStringList> Query(const QString &sql)
{
    // Query opens the catalogue read-only afresh for every statement and closes it afterwards, so
    // it never shares a connection with the data layer under test.
    sqlite3 *db = nullptr;
    QList<QStringList> rows;
    // sqlite3_close is called on failure too, because sqlite3_open_v2 may return a handle even
    // when opening fails. qFatal then ends the whole run.
    if (sqlite3_open_v2(QString(kDataDir + "/urvo.dat").toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        qFatal("cannot open the demo catalogue");
    }
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
        qFatal("bad statement: %s", sqlite3_errmsg(db));
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        QStringList row;
        for (int i = 0; i < sqlite3_column_count(stmt); ++i)
            row << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, i)));
        rows << row;
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

QSet<qint32> Numbers(const QString &sql)
{
    QSet<qint32> s;
    // Only the first column is kept and converted to int; repeated numbers collapse in the set.
    for (const QStringList &r : Query(sql))
        s.insert(r.at(0).toInt());
    return s;
}

// The part numbers a walk missed or found in excess, for a failure message.
QString Difference(const QSet<qint32> &found, const QSet<qint32> &expected)
{
    QStringList missed, excess;
    for (qint32 n : expected - found)
        missed << QString::number(n);
    for (qint32 n : found - expected)
        excess << QString::number(n);
    missed.sort();
    excess.sort();
    // The numbers are sorted as text, and at most 20 of each kind are listed, so a large mismatch
    // still gives a readable message.
    return QStringLiteral(": missed %1, excess %2").arg(missed.mid(0, 20).join(' '), excess.mid(0, 20).join(' '));
}

} // namespace

class tst_demo : public QObject {
    Q_OBJECT

    MainWindowState m_State;

private slots:
    // Connects once for the whole class. Later tests change only m_State's language, and the data
    // layer sees m_State through the pointer registered here.
    void initTestCase()
    {
        QVERIFY2(QFile::exists(kDataDir + "/urvo.dat"), "build the project first: the demo data folder is missing");
        const QSettings ini(kDataDir + "/urvo.ini", QSettings::IniFormat);
        // The country comes from the configuration file before connecting; configurationFile later
        // expects exactly one currency row for it.
        m_State.m_UserCountry = ini.value("Main/Country").toInt();
        fnJETDataLayer::SetMainWindowState(&m_State);
        fnJETDataLayer::ConnectDatabase(kDataDir + "/urvo.dat");
        QVERIFY(fnJETDataLayer::bConnected());
    }

    void cleanupTestCase()
    {
        fnJETDataLayer::DisconnectDatabase();
        fnJETDataLayer::SetMainWindowState(nullptr);
    }

    void configurationFile()
    {
        const QSettings ini(kDataDir + "/urvo.ini", QSettings::IniFormat);
        const QString res = ini.value("Path/Res").toString();
        QVERIFY(res.endsWith('/'));
        // The picture path is compared through canonical paths, so relative forms or links that
        // lead to demo-data/ProdPics still match.
        QCOMPARE(QDir(res).canonicalPath(), QDir(kDataDir + "/ProdPics").canonicalPath());
        const int ln = ini.value("Main/LN").toInt();
        QVERIFY(ln >= 1 && ln <= 7);
        const QList<QStringList> country = Query(QStringLiteral("SELECT Currency FROM tblUrvoCountry WHERE ID = %1").arg(m_State.m_UserCountry));
        QCOMPARE(country.size(), 1);
        QVERIFY(!country.at(0).at(0).isEmpty());
    }

    void interfaceTextsInEveryLanguage()
    {
        // Keys whose text the program shows with a ":" appended carry none.
        const QStringList colonAppended{"Collection", "CarType", "ProductGroup", "PartFamily", "RangeGroup", "Product",
                                        "Color", "Size", "Steering", "ProductVersion"};
        for (const QString &lang : kLanguages) {
            m_State.m_UserLang = lang;
            for (const QString &key : UiKeys()) {
                const QString text = fnJETDataLayer::GetUIString(key);
                // Getting back exactly "lang:key" means the catalogue has no text for the key in
                // this language.
                QVERIFY2(text != lang + ':' + key, qPrintable(lang + ": no text for " + key));
                if (colonAppended.contains(key))
                    QVERIFY2(!text.endsWith(':'), qPrintable(lang + ": " + key));
                // Every key that itself ends in ':' needs a text that also ends in ':', except
                // "Status:".
                if (key.endsWith(':') && key != "Status:")
                    QVERIFY2(text.endsWith(':'), qPrintable(lang + ": " + key));
            }
            // Topics 4 and 15 continue the topic above: stored "_", shown empty.
            QCOMPARE(fnJETDataLayer::GetUIString("HelpTitle04"), QString());
            QCOMPARE(fnJETDataLayer::GetUIString("HelpTitle15"), QString());
            QVERIFY(!fnJETDataLayer::GetUIString("HelpText04").isEmpty());
        }
    }

    void helpLinksPointAtShippedDocuments()
    {
        // The pattern matches a parenthesised "(href=target>label<...)" form; capture 1 is the
        // target.
        static const QRegularExpression link(QStringLiteral("\\(href=([^>]*)>([^<]+)<[^)]*\\)"));
        for (const QString &lang : kLanguages) {
            m_State.m_UserLang = lang;
            int links = 0, missing = 0;
            for (int n = 1; n <= 25; ++n) {
                const QString text = fnJETDataLayer::GetUIString(QStringLiteral("HelpText%1").arg(n, 2, 10, QLatin1Char('0')));
                if (!text.contains("href="))
                    continue;
                const QRegularExpressionMatch m = link.match(text);
                QVERIFY2(m.hasMatch(), qPrintable(lang + ": malformed link in topic " + QString::number(n)));
                ++links;
                // Only the file name is kept and looked up in the upper-case folder of the
                // language, so "fr" looks in bin/doc/FR.
                const QString file = m.captured(1).section('/', -1);
                const QString path = kDocDir + '/' + lang.toUpper() + '/' + file;
                if (kDocumentsNotShipped.contains(file)) {
                    QVERIFY(!QFile::exists(path));
                    ++missing;
                    continue;
                }
                QFile f(path);
                QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(path));
                // Every shipped document must start with the PDF signature "%PDF-".
                QCOMPARE(f.read(5), QByteArray("%PDF-"));
            }
            // Each language's help holds exactly three links, and exactly one of them points to an
            // unshipped price list.
            QCOMPARE(links, 3);
            QCOMPARE(missing, 1);
        }
    }

    void bothRoadsReachEveryPartNumber()
    {
        const QSet<qint32> all = Numbers("SELECT ShrtU4Number FROM tblUrvoU4Numbers");
        // A loose size check: between 600 and 1500 distinct part numbers.
        QVERIFY(all.size() >= 600 && all.size() <= 1500);
        const QSet<qint32> withoutPortuguese = Numbers(QStringLiteral("SELECT ShrtU4Number FROM tblUrvoU4Numbers WHERE RangeGroupID = %1").arg(kRangeGroupWithoutPortuguese));
        QVERIFY(!withoutPortuguese.isEmpty());

        for (const QString &lang : kLanguages) {
            m_State.m_UserLang = lang;
            // In Portuguese the section road cannot pass the range group that lacks a Portuguese
            // text, so that group's part numbers are removed from what this road must find.
            const QSet<qint32> expected = lang == "pt" ? all - withoutPortuguese : all;

            // By product section.
            QSet<qint32> bySection;
            int groups = 0;
            const auto sections = fnJETDataLayer::GetCollections();
            QVERIFY(sections && sections->size() == 5);
            for (const auto &s : *sections) {
                QVERIFY(!s->Description.isEmpty());
                const auto pgs = s->GetProductGroups();
                QVERIFY(pgs && !pgs->isEmpty());
                for (const auto &pg : *pgs) {
                    ++groups;
                    const auto pfs = pg->GetPartFamilies();
                    QVERIFY(pfs && !pfs->isEmpty());
                    for (const auto &pf : *pfs) {
                        const auto rgs = pf->GetRangeGroups();
                        QVERIFY(rgs);
                        for (const auto &rg : *rgs) {
                            const auto parts = rg->GetProducts();
                            QVERIFY(parts && !parts->isEmpty());
                            for (const auto &p : *parts) {
                                QVERIFY2(!p->Description.isEmpty(), qPrintable(lang + QString::number(p->ID)));
                                bySection.insert(p->ID);
                            }
                        }
                    }
                }
            }
            // The total is counted over all sections: between 20 and 30 product groups.
            QVERIFY(groups >= 20 && groups <= 30);
            QVERIFY2(bySection == expected, qPrintable(lang + Difference(bySection, expected)));

            // By car type. This road lists what is linked to the car type and
            // takes the texts from the fill-ins: a range group without a text
            // in the language is offered all the same, with an empty name.
            QSet<qint32> byCarType, untitled;
            const auto carTypes = fnJETDataLayer::GetCarTypes();
            QVERIFY(carTypes && carTypes->size() >= 25 && carTypes->size() <= 40);
            for (const auto &ct : *carTypes) {
                const auto pgs = ct->GetProductGroups();
                QVERIFY(pgs && !pgs->isEmpty());
                for (const auto &pg : *pgs) {
                    const auto pfs = ct->GetPartFamilies(pg->ID);
                    QVERIFY(pfs && !pfs->isEmpty());
                    for (const auto &pf : *pfs) {
                        const auto rgs = ct->GetRangeGroups(pg->ID, pf->ID);
                        QVERIFY(rgs && !rgs->isEmpty());
                        for (const auto &rg : *rgs) {
                            if (rg->Description.isEmpty())
                                untitled.insert(rg->ID);
                            const auto parts = ct->GetProducts(pg->ID, pf->ID, rg->ID);
                            QVERIFY(parts && !parts->isEmpty());
                            for (const auto &p : *parts)
                                byCarType.insert(p->ID);
                        }
                    }
                }
            }
            // Unlike the section road, the car-type road must reach every part number in every
            // language, Portuguese included.
            QVERIFY2(byCarType == all, qPrintable(lang + Difference(byCarType, all)));
            // Only the range group without a Portuguese text may appear unnamed, and only in
            // Portuguese.
            QCOMPARE(untitled, lang == "pt" ? QSet<qint32>{kRangeGroupWithoutPortuguese} : QSet<qint32>{});

            // The word search without words finds the same part numbers.
            const auto found = fnJETDataLayer::SearchProducts(QString(), 0, 0, 0);
            QVERIFY(found);
            // The empty-word search must find as many part numbers as the section road, so it
            // leaves out the same untranslated ones.
            QCOMPARE(qsizetype(found->size()), expected.size());
        }
    }

    void partNumberDetails()
    {
        m_State.m_UserLang = "de";
        const auto all = fnJETDataLayer::SearchProducts(QString(), 0, 0, 0);
        QVERIFY(all);
        int withCountry = 0, withProducer = 0, withPrice = 0;
        for (const auto &p : *all) {
            // CheckProduct must accept every part number the search returned before GetInfo fills
            // in its details.
            QVERIFY(p->CheckProduct());
            p->GetInfo();
            QVERIFY2(!p->Classification.isEmpty(), qPrintable(QString::number(p->ID)));
            QVERIFY(!p->PriceSymbol.isEmpty());
            if (!p->Price.isEmpty())
                ++withPrice;
            // The producing country must be present for at least one part number in section 2, and
            // the producer for at least one in section 3; no single row is required to have
            // either.
            const qint32 section = p->GetCollectionID();
            if (section == 2 && !p->ProduceCountry.isEmpty())
                ++withCountry;
            if (section == 3 && !p->Producer.isEmpty())
                ++withProducer;
            // Short numbers have seven digits.
            QCOMPARE(QString::number(p->ID).size(), 7);
        }
        QVERIFY(withCountry > 0);
        QVERIFY(withProducer > 0);
        // More than 90 percent need a price; the integer division rounds the bound down, so 1000
        // part numbers need more than 900.
        QVERIFY(withPrice > all->size() * 9 / 10);
    }

    void fixedValuesAndModelUpdates()
    {
        m_State.m_UserLang = "en";
        // Car type 18, which the range-group filter treats as fitting every car type, must have
        // part numbers linked to it.
        QVERIFY(Query("SELECT COUNT(*) FROM tblUrvoLinkCarTypeU4Numbers WHERE CarTypeID = 18").at(0).at(0).toInt() > 0);
        QCOMPARE(Query("SELECT ID FROM tblUrvoSteering ORDER BY ID").size(), 3);
        // Each of the three steering values is used by at least one part number.
        for (int steering : {1, 2, 3})
            QVERIFY(!Query(QStringLiteral("SELECT 1 FROM tblUrvoU4Numbers WHERE SteeringID = %1").arg(steering)).isEmpty());
        int from = 0, until = 0, second = 0;
        const auto carTypes = fnJETDataLayer::GetCarTypes();
        QVERIFY(carTypes);
        for (const auto &ct : *carTypes) {
            // Model-update kinds 1 and 2 count in either slot, and any second slot that is not 0
            // counts as a second update.
            from += ct->MopfType == 1 || ct->MopfType2 == 1;
            until += ct->MopfType == 2 || ct->MopfType2 == 2;
            second += ct->MopfType2 != 0;
        }
        QVERIFY(from > 0 && until > 0 && second > 0);

        // Remarks carry the model-update notes of their car type.
        m_State.strAB = fnJETDataLayer::GetUIString("ab");
        m_State.strBIS = fnJETDataLayer::GetUIString("bis");
        bool annotated = false;
        // Only part numbers with remarks linked under car types 6 and 8 are read, and a single
        // remark holding both words is enough.
        for (const QStringList &r : Query("SELECT DISTINCT LinkID FROM tblUrvoLinkRemarksU4Numbers WHERE CarTypeID IN (6, 8)")) {
            cProduct p;
            p.ID = r.at(0).toInt();
            const auto remarks = p.GetRemarks();
            QVERIFY(remarks);
            for (const auto &remark : *remarks)
                annotated |= remark->sCarType.contains(" from ") && remark->sCarType.contains(" until ");
        }
        QVERIFY(annotated);
    }

    void deliberateTranslationGaps()
    {
        m_State.m_UserLang = "nl";
        const auto nl = fnJETDataLayer::GetColors();
        m_State.m_UserLang = "de";
        const auto de = fnJETDataLayer::GetColors();
        // The Dutch colour list is exactly one shorter than the German one, and the colour missing
        // from it is kColourWithoutDutch.
        QCOMPARE(nl->size() + 1, de->size());
        for (const auto &c : *nl)
            QVERIFY(c->ID != kColourWithoutDutch);

        // Uses the first part number linked to the remark without an Italian text; it must have
        // fewer remarks in Italian than in German.
        const qint32 number = Query(QStringLiteral("SELECT LinkID FROM tblUrvoLinkRemarksU4Numbers WHERE RemarksID = %1").arg(kRemarkWithoutItalian)).at(0).at(0).toInt();
        cProduct p;
        p.ID = number;
        const auto german = p.GetRemarks();
        m_State.m_UserLang = "it";
        const auto italian = p.GetRemarks();
        QVERIFY(german && italian);
        QVERIFY(italian->size() < german->size());
    }

    void everyPictureExistsAndDecodes()
    {
        const QString pics = kDataDir + "/ProdPics/";
        // The placeholder has no file extension and must still decode; it must also fit both
        // boxes, like the other pictures.
        QImageReader dummy(pics + "dummy");
        QVERIFY2(dummy.canRead(), "the placeholder picture \"dummy\" does not decode");

        QSet<QString> names;
        for (const char *sql : {"SELECT Image FROM tblUrvoCirclesOwner", "SELECT Image FROM tblUrvoProductGroup",
                                "SELECT Image FROM tblUrvoPartFamily", "SELECT Image FROM tblUrvoRangeGroup",
                                "SELECT Image FROM tblUrvoCarType", "SELECT Image FROM tblUrvoU4Numbers",
                                "SELECT Image FROM tblUrvoLinkCarTypeU4Numbers"})
            for (const QStringList &r : Query(sql))
                names.insert(r.at(0).section('/', -1));
        // Empty or NULL image columns give an empty name, and the placeholder is checked on its
        // own, so both are removed from the set.
        names.remove(QString());
        names.remove("dummy");
        QVERIFY(names.size() > 300);
        QSet<QString> absent;
        for (const QString &name : names) {
            if (!QFile::exists(pics + name)) {
                absent.insert(name);
                continue;
            }
            QImageReader reader(pics + name);
            const QImage picture = reader.read();
            QVERIFY2(!picture.isNull(), qPrintable(name + ": " + reader.errorString()));
            QVERIFY2(FitsBothBoxes(picture), qPrintable(name));
        }
        QVERIFY(FitsBothBoxes(dummy.read()));
        // The files that are missing must be exactly the listed gaps, no more and no fewer.
        QCOMPARE(absent, kPicturesWithoutFile);
        // At least one range-group picture is stored with a folder, so the last-segment handling
        // above has a case to work on.
        QVERIFY(!Query("SELECT 1 FROM tblUrvoRangeGroup WHERE Image LIKE '%/%'").isEmpty());
    }

    void pictureChoicesOfPartNumbers()
    {
        // Own picture, a picture per car type, the range group's, or none.
        int own = 0, perCarType = 0, rangeGroup = 0, none = 0;
        // One row per car-type link of a part number, holding the part number's own picture, its
        // range group's picture and the link's picture.
        for (const QStringList &r : Query("SELECT u.ShrtU4Number, u.Image, g.Image, l.CarTypeID, l.Image "
                                          "FROM tblUrvoU4Numbers u JOIN tblUrvoRangeGroup g ON g.ID = u.RangeGroupID "
                                          "JOIN tblUrvoLinkCarTypeU4Numbers l ON l.LinkID = u.ShrtU4Number")) {
            const qint32 number = r.at(0).toInt(), car = r.at(3).toInt();
            // plain is the answer for car type 0, onCar the answer for the car type of the link.
            const QString plain = fnJETDataLayer::GetProductPicture(number, 0, 0);
            const QString onCar = fnJETDataLayer::GetProductPicture(number, 0, car);
            // "dummy" counts as no picture. Otherwise the part number's own picture comes first
            // and the range group's picture is the fallback.
            if (plain == "dummy") {
                ++none;
            } else if (!r.at(1).isEmpty()) {
                ++own;
                QCOMPARE(plain, r.at(1));
            } else {
                ++rangeGroup;
                QCOMPARE(plain, r.at(2));
            }
            // A link picture that differs from the part number's own must be the one returned for
            // that car type.
            if (!r.at(4).isEmpty() && r.at(4) != r.at(1)) {
                ++perCarType;
                QCOMPARE(onCar, r.at(4));
            }
        }
        // Each of the four choices must occur at least once in the demo data.
        QVERIFY(own > 0 && perCarType > 0 && rangeGroup > 0 && none > 0);
    }
};

QTEST_GUILESS_MAIN(tst_demo)
#include "tst_demo.moc"
