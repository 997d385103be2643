#include "MainWindowUser.h"
#include "SplashStart.h"

#include "ImageView.h"
#include "ucHelpPage.h"
#include "ucHelpTopic.h"
#include "ucProductShowPanel.h"

#include <QProcess>
#include <QRegularExpression>

using namespace MainWindowUser;

namespace {

// The README's recipe for a catalogue of one's own: the first indented block
// of its section "Running on your own data folder", the indent removed.
QString Recipe() {
    const QStringList lines = ReadSource(QStringLiteral("README.md")).split(QLatin1Char('\n'));
    const qsizetype section = lines.indexOf(QStringLiteral("## Running on your own data folder"));
    if (section < 0)
        return QString();
    QStringList block;
    for (qsizetype i = section + 1; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.startsWith(QStringLiteral("## ")))
            break;
        if (line.startsWith(QStringLiteral("    ")))
            block << line.mid(4);
        else if (!block.isEmpty() && !line.isEmpty())
            break;
    }
    return block.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// A text that is a key looked up in vain: "<lang>:<Key>".
bool IsMissingText(const QString& caption) {
    static const QRegularExpression key(QStringLiteral("^(de|en|fr|es|pt|nl|it):\\S"));
    return key.match(caption).hasMatch();
}

} // namespace

// A catalogue of one's own, made by the README's recipe as it stands and
// started through the splash as the program starts: the menu's texts, the
// help page's topics and a part number's detail.
class tst_OwnCatalogue : public QObject {
    Q_OBJECT

    // Stands in for a fresh checkout: the folders the recipe reads, linked
    // from the source folder, and build/ the build this test belongs to.
    // Nothing else of the source folder is linked, so that the recipe can
    // reach neither a data folder it made there before (mydata) nor anything
    // else a user keeps in the checkout.
    QTemporaryDir checkout;
    Folder program;
    Folder locks;

    QString DataFolder() const { return checkout.filePath(QStringLiteral("mydata")); }

private slots:
    void initTestCase() {
        QVERIFY(checkout.isValid());
        for (const char* read : {"data", "demo"})
            QVERIFY(QFile::link(QStringLiteral(URVO_SOURCE_DIR "/") + QLatin1String(read),
                                checkout.filePath(QLatin1String(read))));
        QVERIFY(QFile::link(QStringLiteral(URVO_BINARY_DIR), checkout.filePath(QStringLiteral("build"))));

        const QString recipe = Recipe();
        QVERIFY2(recipe.contains(QLatin1String("sqlite3")), qPrintable(recipe));
        QProcess bash;
        bash.setWorkingDirectory(checkout.path());
        bash.setProcessChannelMode(QProcess::MergedChannels);
        bash.start(QStringLiteral("bash"), {QStringLiteral("-euo"), QStringLiteral("pipefail"), QStringLiteral("-c"), recipe});
        QVERIFY(bash.waitForFinished(120000));
        QVERIFY2(bash.exitStatus() == QProcess::NormalExit && bash.exitCode() == 0,
                 qPrintable(recipe + QStringLiteral("\nprinted:\n") + QString::fromLocal8Bit(bash.readAll())));
        QVERIFY(QFileInfo(DataFolder() + QStringLiteral("/urvo.dat")).isFile());
        QVERIFY(QFileInfo(DataFolder() + QStringLiteral("/urvo.ini")).isFile());
    }

    void cleanup() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!fnJETDataLayer::bConnected());
    }

    // Every control has its text in the profile's language (English), none
    // shows a key.
    void theMenuShowsTexts() {
        SplashStart s({DataFolder()}, program.Path(), locks.Path());
        frmMain* main = s.Entered();
        QCOMPARE(s.messages.prompts, QStringList());
        QVERIFY(main && main->isVisible());
        const QStringList menu = Captions(main->ucMenuPanel1);
        for (const char* text : {"Product section", "Car type", "Advanced search", "Exit"})
            QVERIFY2(menu.contains(QLatin1String(text)), qPrintable(menu.join(QLatin1String(" | "))));
        QStringList keys;
        for (const QString& caption : Captions(main))
            if (IsMissingText(caption))
                keys << caption;
        QCOMPARE(keys, QStringList());
    }

    // The help page lists the catalogue's two topics and nothing else.
    void theHelpPageListsTheCataloguesTopics() {
        SplashStart s({DataFolder()}, program.Path(), locks.Path());
        frmMain* main = s.Entered();
        QVERIFY(main);
        const ucHelpPage* page = main->ucHelpPage1;
        QVERIFY(page->isVisible());
        QStringList shown;
        for (int n = 1; n <= ucHelpPage::TopicCount; ++n)
            for (const char* label : {"lblTitle", "lblText"}) {
                const QString caption = Child<WordWrapLabel>(page->Topic(n), label)->Caption();
                if (!caption.isEmpty())
                    shown << caption;
            }
        QCOMPARE(shown, (QStringList{"About this catalogue", "Roof boxes for the Veltra, with their prices for Germany.",
                                     "Prices", "Prices are in euros and include VAT."}));
    }

    // By its number, the first part number shows its price with the price
    // country's currency, its car type with the model update, its remark and
    // its own picture.
    void aPartNumbersDetail() {
        SplashStart s({DataFolder()}, program.Path(), locks.Path());
        frmMain* main = s.Entered();
        QVERIFY(main);
        TypePartNumber(*main, QStringLiteral("U49000001"));
        const ucProductShowPanel* p = main->ucProductShowPanel1;
        QCOMPARE(ShownContent(*main), QStringList{"ucProductShowPanel1"});
        QCOMPARE(p->GetU4Number(), QStringLiteral("U49000001"));
        QCOMPARE(p->GetProductVersion(), QStringLiteral("Roof box Aero 420 l"));
        QCOMPARE(p->GetCarType(), QStringLiteral("Veltra Estate, 2019–2024 (Veltra VX1 Estate from 03/2021)"));
        QCOMPARE(p->GetSteering(), QStringLiteral("L + R"));
        QCOMPARE(p->GetColor(), QStringLiteral("black"));
        QCOMPARE(p->GetSize(), QStringLiteral("420 l"));
        QCOMPARE(p->GetPrice(), QStringLiteral("449.00 €"));
        QCOMPARE(p->GetPriceGroup(), QStringLiteral("D"));
        QVERIFY(p->GetRemarks());
        QCOMPARE(p->GetRemarks()->size(), 1);
        QCOMPARE(p->GetRemarks()->first()->sCarType, QStringLiteral("Veltra VX1 Estate from 03/2021"));
        QCOMPARE(p->GetRemarks()->first()->sRemark, QStringLiteral("Observe the maximum roof load of the car."));

        QCOMPARE(p->GetPicturePath(), QStringLiteral("roofbox.jpg"));
        Roads::ClickPicture(Child<PlacedPicture>(p, "pctPicturePlus")->Picture());
        const auto* picture = Child<ImageView>(p, "LEAD1");
        QVERIFY(picture->HasPicture());
        QCOMPARE(QSize(picture->PictureWidth(), picture->PictureHeight()), QSize(400, 267));
    }
};

QTEST_MAIN(tst_OwnCatalogue)
#include "tst_OwnCatalogue.moc"
