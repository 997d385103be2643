// urvo_demo_build: writes the demo data folder (urvo.dat, urvo.ini,
// ProdPics/) and the help documents from the sources in demo/.
//
//   urvo_demo_build --source DIR --schema FILE --data DIR --doc DIR

#include "Catalogue.h"
#include "CatalogueWriter.h"
#include "Database.h"
#include "HelpDocuments.h"
#include "Pictures.h"
#include "Sources.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

namespace {

void writeIni(const QString &dataDir)
{
    QFile f(dataDir + QStringLiteral("/urvo.ini"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        throw demo::SourceError{QStringLiteral("cannot write urvo.ini")};
    QTextStream out(&f);
    // Res names the picture folder for a start without a data folder on the
    // command line (the program's own folder then holds urvo.dat); given the
    // data folder, the program finds its ProdPics on its own.
    out << "[Path]\n"
        << "Res=" << QDir(dataDir).absoluteFilePath(QStringLiteral("ProdPics")) << "/\n"
        << "\n[Main]\n"
        << "; language: 1 de, 2 en, 3 fr, 4 es, 5 pt, 6 nl, 7 it\n"
        << "LN=1\n"
        << "; price country: an ID of tblUrvoCountry (1 Deutschland)\n"
        << "Country=1\n";
}

} // namespace

int main(int argc, char **argv)
{
    // A fixed hash seed keeps the order of the objects in the PDF files,
    // and so the files themselves, the same from build to build.
    if (qEnvironmentVariableIsEmpty("QT_HASH_SEED"))
        qputenv("QT_HASH_SEED", "0");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Build machines often have no session runtime folder; give Qt one.
    QTemporaryDir runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtimeDir.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
    QGuiApplication app(argc, argv);

    QString source, schema, data, doc;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--source")) source = args[i + 1];
        else if (args[i] == QLatin1String("--schema")) schema = args[i + 1];
        else if (args[i] == QLatin1String("--data")) data = args[i + 1];
        else if (args[i] == QLatin1String("--doc")) doc = args[i + 1];
    }
    if (source.isEmpty() || schema.isEmpty() || data.isEmpty() || doc.isEmpty()) {
        std::fprintf(stderr, "usage: urvo_demo_build --source DIR --schema FILE --data DIR --doc DIR\n");
        return 2;
    }
    try {
        if (!QDir().mkpath(data))
            throw demo::SourceError{QStringLiteral("cannot create %1").arg(data)};
        demo::CatalogueSummary summary;
        QList<demo::PictureJob> pictures;
        {
            const QString tmp = data + QStringLiteral("/urvo.dat.tmp");
            CatalogueWriter db(tmp);
            db.ExecScript(schema);
            db.Begin();
            pictures = demo::writeCatalogue(source, db, &summary);
            db.UniquePartNumberIndex();
            db.Commit();
            db.Exec(QStringLiteral("ANALYZE"));
        }
        QFile::remove(data + QStringLiteral("/urvo.dat"));
        if (!QFile::rename(data + QStringLiteral("/urvo.dat.tmp"), data + QStringLiteral("/urvo.dat")))
            throw demo::SourceError{QStringLiteral("cannot write urvo.dat")};
        writeIni(data);
        demo::writePictures(pictures, data + QStringLiteral("/ProdPics"));
        const int docs = demo::writeHelpDocuments(source, doc);
        std::printf("demo data: %d sections, %d product groups, %d part families, %d range groups, "
                    "%d products, %d part numbers, %d car types, %d car-type links, %d pictures, %d help documents\n",
                    summary.sections, summary.groups, summary.families, summary.rangeGroups, summary.products,
                    summary.partNumbers, summary.carTypes, summary.carTypeLinks, int(pictures.size()) + 1, docs);
    } catch (const demo::SourceError &e) {
        std::fprintf(stderr, "urvo_demo_build: %s\n", qPrintable(e.message));
        return 1;
    } catch (const EngineError &e) {
        std::fprintf(stderr, "urvo_demo_build: %s\n", qPrintable(e.Text()));
        return 1;
    }
    return 0;
}
