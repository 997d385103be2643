// urvo_bench_e2e: times the user's actions in the real main window, offscreen,
// over a generated catalogue, as the user feels them: from the input event
// through the handlers and the events until the window is idle to the window
// drawn anew.
//
//   urvo_bench_e2e --db FILE --pictures FOLDER [--label TEXT] [--min-runs N]
//                  [--max-ms N] [--only TEXT]
//
// The data folder is FILE.e2e beside the catalogue: urvo.dat (a link to
// FILE), a urvo.ini and ProdPics (links to the pictures of FOLDER, and a
// large greyscale picture for one part number's sheet). The start-up is timed
// over processes of their own, each beside a start of an empty window of this
// same program; every other action runs in one main window. For each action:
// the rows it shows, the statements it runs, the median and the least time of
// its runs, that median in frames of 60 Hz, and the process's peak resident
// memory while it runs.

#include "BenchMeasure.h"
#include "MainWindowUser.h"
#include "Words.h"

#include "Database.h"
#include "Fonts.h"
#include "HeapReserve.h"
#include "PaintWorkers.h"
#include "PdfPrinter.h"
#include "SingleInstance.h"
#include "frmSplash.h"
#include "ucAdvancedSearch.h"
#include "ucHeader.h"
#include "ucHelpPage.h"
#include "ucProductShowPanel.h"
#include "ucSearchResultsPanel.h"

#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>

#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>

using namespace BenchMeasure;

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;

struct Options {
    QString db;
    QString pictures;
    QString label;
    int minRuns = 5;
    int maxMs = 1500;
    QString only; // run only the actions whose name holds this text
};

[[noreturn]] void Fail(const QString& what) {
    std::fprintf(stderr, "urvo_bench_e2e: %s\n", qPrintable(what));
    std::fflush(stdout);
    std::_Exit(1);
}

// Delivers every event waiting, and those they post in turn, until none is
// left (timers still to run later are not waited for).
void UntilIdle() {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    for (int i = 0; i < 1000; ++i) {
        QCoreApplication::sendPostedEvents();
        if (!dispatcher->processEvents(QEventLoop::AllEvents))
            break;
    }
}

// What the user waits for after an input: the events until idle, then the
// whole window drawn.
void IdleAndRepaint(QWidget* window) {
    UntilIdle();
    const QPixmap shot = window->grab();
    if (shot.isNull())
        Fail(QStringLiteral("the window could not be drawn"));
}

qint64 PeakKb() {
    return StatusKb("VmHWM:");
}

// ---- Start-up, one process a start ------------------------------------------

// The child processes' part: the program's start-up up to the help page shown
// after the click on the splash's entry picture, or an empty window. Prints
// "ready <statements> <peak kB>" once the window is drawn.
int ChildStart(const QString& dataFolder, bool empty) {
    std::unique_ptr<QWidget> emptyWindow;
    std::unique_ptr<SingleInstance> guard;
    QWidget* shown = nullptr;
    if (empty) {
        emptyWindow = std::make_unique<QWidget>();
        emptyWindow->resize(800, 600);
        emptyWindow->show();
        shown = emptyWindow.get();
    } else {
        guard = std::make_unique<SingleInstance>();
        auto* splash = new frmSplash({dataFolder}, QStringLiteral(URVO_BINARY_DIR "/bin"), *guard);
        splash->setAttribute(Qt::WA_DeleteOnClose);
        splash->Load();
        frmMain* main = splash->MainWindow();
        if (!main || !splash->IsLoaded())
            Fail(QStringLiteral("the splash did not load the main window"));
        QTest::mouseClick(splash->Picture2, Qt::LeftButton, {}, QPoint(3, 3));
        shown = main;
    }
    IdleAndRepaint(shown);
    if (!empty && !qobject_cast<frmMain*>(shown)->ucHelpPage1->isVisible())
        Fail(QStringLiteral("no help page after the start"));
    std::printf("ready %llu %lld\n", static_cast<unsigned long long>(Database::StatementCount()),
                static_cast<long long>(PeakKb()));
    std::fflush(stdout);
    std::_Exit(0); // the time of the teardown is not the user's
}

struct StartRuns {
    Timing t;
    quint64 statements = 0;
    qint64 peakKb = 0;
};

// Starts this program again with the arguments and waits for its "ready".
void OneStart(const QStringList& arguments, const QString& lockFolder, StartRuns& runs) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), lockFolder); // the single-instance lock of its own
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    p.start(QCoreApplication::applicationFilePath(), arguments);
    QByteArray line;
    while (!line.contains('\n') && p.waitForReadyRead(30000))
        line += p.readAllStandardOutput();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    p.waitForFinished(30000);
    const QList<QByteArray> parts = line.trimmed().split(' ');
    if (parts.value(0) != "ready")
        Fail(QStringLiteral("a start gave no ready line: %1").arg(QString::fromLatin1(line)));
    runs.t.ms.push_back(ms);
    runs.statements = parts.value(1).toULongLong();
    runs.peakKb = std::max(runs.peakKb, parts.value(2).toLongLong());
}

// ---- The main window's actions ----------------------------------------------

struct Step {
    const char* name;
    std::function<void()> setup;    // before every run, not timed
    std::function<void()> act;      // the user's input
    std::function<qsizetype()> rows; // what the window shows after it; -1: nothing to count
};

DropDownList* List(const QWidget* control, const char* name) {
    return Roads::List(control, name);
}

// The entry with the ID, opened in the drop-down and moved to but not yet
// taken: the Enter that takes it is the user's input.
void OpenAt(DropDownList* list, qint32 id) {
    const int index = int(Roads::Ids(list).indexOf(id));
    if (index <= 0)
        Fail(QStringLiteral("no entry %1 in %2").arg(id).arg(list->objectName()));
    QComboBox* combo = list->Combo();
    combo->showPopup();
    combo->view()->setCurrentIndex(combo->view()->model()->index(index, 0));
}
void Take(DropDownList* list) {
    QTest::keyClick(list->Combo()->view(), Qt::Key_Return);
}
void PickId(DropDownList* list, qint32 id) {
    OpenAt(list, id);
    Take(list);
    UntilIdle();
    if (list->ItemData(list->ListIndex()) != id)
        Fail(QStringLiteral("entry %1 of %2 not taken").arg(id).arg(list->objectName()));
}

qsizetype Entries(const DropDownList* list) {
    return list->ListCount() - 1; // the placeholder aside
}

// The count of the results list's status, "1-10 (83)".
qsizetype ResultCount(const frmMain* f) {
    const QString status = MainWindowUser::PageStatus(f->ucSearchResultsPanel1);
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("\\((\\d+)\\)")).match(status);
    return m.hasMatch() ? m.captured(1).toLongLong() : -1;
}

// A range group with its path on the product-section road.
struct RangeGroupPath {
    qint32 section = 0, productGroup = 0, partFamily = 0, rangeGroup = 0, parts = 0;
};

RangeGroupPath RangeGroupNear(Database& db, int parts) {
    RangeGroupPath p;
    p.rangeGroup = Scalar(db,
                          "SELECT RangeGroupID FROM tblUrvoU4Numbers GROUP BY RangeGroupID "
                          "ORDER BY abs(count(*) - ?) LIMIT 1",
                          {parts});
    p.parts = Scalar(db, "SELECT count(*) FROM tblUrvoU4Numbers WHERE RangeGroupID = ?", {p.rangeGroup});
    p.partFamily = Scalar(db, "SELECT PartFamilyID FROM tblUrvoRangeGroup WHERE ID = ?", {p.rangeGroup});
    p.productGroup = Scalar(db, "SELECT ProductGroupID FROM tblUrvoPartFamily WHERE ID = ?", {p.partFamily});
    p.section = Scalar(db, "SELECT CirclesOwnerID FROM tblUrvoProductGroup WHERE ID = ?", {p.productGroup});
    return p;
}

// The picture the large-picture print shows: a scan-sized greyscale JPEG,
// with enough detail that its decoding and scaling are not trivial.
void WriteLargeGreyPicture(const QString& file) {
    QImage image(4000, 3000, QImage::Format_Grayscale8);
    for (int y = 0; y < image.height(); ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x)
            line[x] = uchar((x * 7 + y * 3 + ((x / 40 + y / 30) % 2) * 90) & 0xff);
    }
    if (!image.save(file, "JPEG", 85))
        Fail(QStringLiteral("cannot write %1").arg(file));
}

// The data folder: the catalogue and the pictures linked, and beside them
// the large greyscale picture under the name of the part number `large`.
void PrepareDataFolder(const Options& o, const QString& folder, qint32 large) {
    const QString pictures = folder + QStringLiteral("/ProdPics");
    QDir().mkpath(folder);
    QFile::remove(folder + QStringLiteral("/urvo.dat"));
    QFile::remove(pictures); // a link to the pictures, as earlier runs left it
    QDir(pictures).removeRecursively();
    if (!QFile::link(QFileInfo(o.db).absoluteFilePath(), folder + QStringLiteral("/urvo.dat")) ||
        !QDir().mkpath(pictures))
        Fail(QStringLiteral("cannot prepare the data folder %1").arg(folder));
    const QDir source(o.pictures);
    for (const QFileInfo& entry : source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
        if (!QFile::link(entry.absoluteFilePath(), pictures + QLatin1Char('/') + entry.fileName()))
            Fail(QStringLiteral("cannot link %1").arg(entry.absoluteFilePath()));
    const QString name = QStringLiteral("u%1.jpg").arg(large);
    QFile::remove(pictures + QLatin1Char('/') + name);
    WriteLargeGreyPicture(pictures + QLatin1Char('/') + name);
    QFile ini(folder + QStringLiteral("/urvo.ini"));
    if (!ini.open(QIODevice::WriteOnly | QIODevice::Truncate))
        Fail(QStringLiteral("cannot write %1").arg(ini.fileName()));
    ini.write("[Main]\nLN=2\nCountry=1\n"); // English, prices of country 1
}

void PrintRow(const char* name, qsizetype rows, quint64 statements, const Timing& t, qint64 peakKb) {
    const QString rowText = rows < 0 ? QStringLiteral("-") : QString::number(rows);
    std::printf("%-30s %7s %6llu %9.2f %9.2f %6.2f %8.1f\n", name, qPrintable(rowText),
                static_cast<unsigned long long>(statements), t.Median(), t.Least(), t.Median() / kFrameMs,
                peakKb / 1024.0);
    std::fflush(stdout);
}

bool Wanted(const Options& o, const char* name) {
    return o.only.isEmpty() || QString::fromLatin1(name).contains(o.only);
}

int RunAll(const Options& o) {
    const QString data = o.db + QStringLiteral(".e2e");

    std::unique_ptr<Database> db;
    try {
        db = Database::Open(o.db);
    } catch (const EngineError& e) {
        Fail(e.Text());
    }
    const RangeGroupPath small = RangeGroupNear(*db, 25);
    const RangeGroupPath big = RangeGroupNear(*db, 1000);
    const qint32 carType = Scalar(*db,
                                  "SELECT l.CarTypeID FROM tblUrvoLinkCarTypeU4Numbers l JOIN tblUrvoU4Numbers u "
                                  "ON u.ShrtU4Number = l.LinkID WHERE u.RangeGroupID = ? AND l.CarTypeID <> 18 "
                                  "GROUP BY l.CarTypeID ORDER BY count(*) DESC LIMIT 1",
                                  {big.rangeGroup});
    const qint32 steering = Scalar(*db,
                                   "SELECT SteeringID FROM tblUrvoU4Numbers WHERE RangeGroupID = ? "
                                   "AND SteeringID IN (1, 2) GROUP BY SteeringID ORDER BY count(*) DESC LIMIT 1",
                                   {big.rangeGroup});
    const qint32 color = Scalar(*db,
                                "SELECT ColorID FROM tblUrvoU4Numbers WHERE RangeGroupID = ? "
                                "GROUP BY ColorID ORDER BY count(*) DESC LIMIT 1",
                                {big.rangeGroup});
    const qint32 size = Scalar(*db,
                               "SELECT l.SizeID FROM tblUrvoLinkSizeU4Numbers l JOIN tblUrvoU4Numbers u "
                               "ON u.ShrtU4Number = l.LinkID WHERE u.RangeGroupID = ? "
                               "GROUP BY l.SizeID ORDER BY count(*) DESC LIMIT 1",
                               {big.rangeGroup});
    const qint32 typical =
        Scalar(*db, "SELECT min(ShrtU4Number) FROM tblUrvoU4Numbers WHERE RangeGroupID = ?", {big.rangeGroup});
    // Another part number of the same range group, with a picture name.
    const qint32 pictured = Scalar(*db,
                                   "SELECT min(ShrtU4Number) FROM tblUrvoU4Numbers WHERE RangeGroupID = ? "
                                   "AND ShrtU4Number > ? AND Image = 'u' || ShrtU4Number || '.jpg'",
                                   {big.rangeGroup, typical});
    if (pictured <= 0)
        Fail(QStringLiteral("no part number with a picture in range group %1").arg(big.rangeGroup));
    db.reset();
    PrepareDataFolder(o, data, pictured);
    const QString rare = BenchWords::RareWord();
    const QString common = BenchWords::Word(0); // the most frequent brand word, in about 8% of the parts

    std::printf("\n%s, end to end: %s (range groups of %d and %d part numbers)\n",
                qPrintable(o.label.isEmpty() ? o.db : o.label), qPrintable(data), small.parts, big.parts);
    std::printf("%-30s %7s %6s %9s %9s %6s %8s\n", "action", "rows", "stmts", "median", "least", "frames",
                "peak MB");

    // Start-up: the program and the empty window started in turn. A start
    // is a process of its own, which the system may put on a busier processor
    // than the last one (on a shared virtual machine some run at half speed
    // at times), so the two medians are taken over 15 starts each.
    constexpr int kStarts = 15;
    double startMedian = 0, emptyMedian = 0;
    if (Wanted(o, "start-up")) {
        QTemporaryDir locks;
        StartRuns program, empty;
        ResetPeak();
        for (int i = 0; i < std::max(o.minRuns, kStarts); ++i) {
            OneStart({QStringLiteral("--child-start"), data}, locks.path(), program);
            OneStart({QStringLiteral("--child-empty")}, locks.path(), empty);
        }
        PrintRow("start-up to the help page", -1, program.statements, program.t, program.peakKb);
        PrintRow("start-up, empty window", -1, empty.statements, empty.t, empty.peakKb);
        startMedian = program.t.Median();
        emptyMedian = empty.t.Median();
    }

    LoadedMain f(data, QStringLiteral(URVO_BINARY_DIR "/bin"), QStringLiteral("en"));
    f.Show();
    frmMain* w = f.frm.get();
    IdleAndRepaint(w);

    using namespace MainWindowUser;
    ucCollectionSelect* road = w->ucCollectionSelect1;
    ucFilter* filter = w->ucFilter1;
    QLineEdit* words = Child<QLineEdit>(w->ucAdvancedSearch1, "txtSearch");
    QComboBox* languages = w->ucMenuPanel1->ddlLanguage->Combo();
    auto help = [w] { Roads::ClickLink(w->ucHeader1->LinkLabelHelp()); };
    auto sections = [w] { Roads::ProductSectionsLink(w); };
    // The road walked down to the level above `levels` (1 section ... 4 range group).
    auto walk = [&, w](const RangeGroupPath& p, int levels) {
        Roads::ProductSectionsLink(w);
        UntilIdle();
        const qint32 ids[4] = {p.section, p.productGroup, p.partFamily, p.rangeGroup};
        const char* lists[4] = {"ddlOwner", "ddlProductGroup", "ddlPartFamily", "ddlRangeGroup"};
        for (int i = 0; i < levels; ++i)
            PickId(List(road, lists[i]), ids[i]);
    };
    auto openLevel = [&](const RangeGroupPath& p, int level) {
        const qint32 ids[4] = {p.section, p.productGroup, p.partFamily, p.rangeGroup};
        const char* lists[4] = {"ddlOwner", "ddlProductGroup", "ddlPartFamily", "ddlRangeGroup"};
        walk(p, level - 1);
        OpenAt(List(road, lists[level - 1]), ids[level - 1]);
    };
    auto rangeGroupShown = [&](const RangeGroupPath& p) {
        walk(p, 4);
        Roads::ShowArrow(road, "cmdRangeGroupShow");
        UntilIdle();
    };
    auto filterWith = [&](const char* list, qint32 id) {
        return [&, list, id] {
            walk(big, 4);
            if (list)
                PickId(List(filter, list), id);
        };
    };
    auto filterSearch = [&] { Roads::ClickPicture(Child<QWidget>(filter, "pctSearch")); };
    auto results = [w] { return ResultCount(w); };
    auto wordsTyped = [&, w](const QString& text) {
        return [&, w, text] {
            Click(w->ucMenuPanel1->ucLinkLabel4);
            UntilIdle();
            words->setText(text);
        };
    };
    auto language = [&, w](const QString& from) {
        return [&, w, from] {
            // The list stands on the language in force, as the splash leaves it.
            w->ucMenuPanel1->SetComboLanguage(int(ucMenuPanel::LanguageCodes().indexOf(from)));
            UntilIdle();
            if (w->m_UserLang != from)
                Fail(QStringLiteral("the language %1 could not be chosen").arg(from));
        };
    };
    auto detailShown = [w] { return qsizetype(w->ucProductShowPanel1->isVisible() ? 1 : 0); };
    auto none = [] { return qsizetype(-1); };
    std::optional<PdfPrinter> printer;
    const QString pdf = data + QStringLiteral("/sheet.pdf");
    // The part number's detail shown, a fresh PDF printer in place.
    auto printing = [&, w](qint32 number) {
        return [&, w, number] {
            TypePartNumber(*w, QString::number(number));
            UntilIdle();
            printer.reset();
            QFile::remove(pdf);
            printer.emplace(pdf);
            w->Printer = &*printer;
        };
    };
    auto printed = [&] {
        printer.reset();
        return qsizetype(QFileInfo(pdf).size() > 0 ? 1 : 0);
    };

    const std::vector<Step> steps = {
        {"repaint alone", [] {}, [] {}, none},
        {"menu: product sections", help, sections, [&] { return Entries(List(road, "ddlOwner")); }},
        {"menu: car types", help, [w] { Roads::CarTypesLink(w); },
         [w] { return Entries(List(w->ucCarTypeSelect1, "ddlCarType")); }},
        {"menu: advanced search", help, [w] { Click(w->ucMenuPanel1->ucLinkLabel4); }, none},
        {"menu: help", sections, help, none},
        {"pick section", [&] { openLevel(big, 1); }, [&] { Take(List(road, "ddlOwner")); },
         [&] { return Entries(List(road, "ddlProductGroup")); }},
        {"pick product group", [&] { openLevel(big, 2); }, [&] { Take(List(road, "ddlProductGroup")); },
         [&] { return Entries(List(road, "ddlPartFamily")); }},
        {"pick part family", [&] { openLevel(big, 3); }, [&] { Take(List(road, "ddlPartFamily")); },
         [&] { return Entries(List(road, "ddlRangeGroup")); }},
        {"pick range group ~25", [&] { openLevel(small, 4); }, [&] { Take(List(road, "ddlRangeGroup")); },
         [&] { return Entries(List(road, "ddlProduct")); }},
        {"pick range group ~1000", [&] { openLevel(big, 4); }, [&] { Take(List(road, "ddlRangeGroup")); },
         [&] { return Entries(List(road, "ddlProduct")); }},
        {"level panel ~25", [&] { walk(small, 4); }, [&] { Roads::ShowArrow(road, "cmdRangeGroupShow"); }, none},
        {"level panel ~1000", [&] { walk(big, 4); }, [&] { Roads::ShowArrow(road, "cmdRangeGroupShow"); }, none},
        {"part-number tab ~25", [&] { rangeGroupShown(small); }, [w] { Roads::ClickTab(w, 2); },
         [w] { return qsizetype(Roads::PanelRowCount(w)); }},
        {"part-number tab ~1000", [&] { rangeGroupShown(big); }, [w] { Roads::ClickTab(w, 2); },
         [w] { return qsizetype(Roads::PanelRowCount(w)); }},
        {"filter search ~1000", filterWith(nullptr, 0), filterSearch, results},
        {"filter search + car type", filterWith("ddlCarType", carType), filterSearch, results},
        {"filter search + steering", filterWith("ddlSteering", steering), filterSearch, results},
        {"filter search + colour", filterWith("ddlColor", color), filterSearch, results},
        {"filter search + size", filterWith("ddlSize", size), filterSearch, results},
        {"part-number box",
         [&, w] {
             QLineEdit* box = w->ucMenuPanel1->Text1;
             box->clear();
             QTest::keyClicks(box, QString::number(typical));
         },
         [w] { QTest::keyClick(w->ucMenuPanel1->Text1, Qt::Key_Return); }, detailShown},
        {"search rare word", wordsTyped(rare), [&] { QTest::keyClick(words, Qt::Key_Return); }, results},
        {"search common word", wordsTyped(common), [&] { QTest::keyClick(words, Qt::Key_Return); }, results},
        // Three blanks make the search live and give no word: with no car type,
        // colour or size chosen, every part number with its texts is found.
        {"search every part number", wordsTyped(QStringLiteral("   ")),
         [&] { QTest::keyClick(words, Qt::Key_Return); }, results},
        {"detail fill",
         [&] {
             walk(big, 4);
             PickId(List(road, "ddlProduct"), typical);
         },
         [&] { Roads::ShowArrow(road, "cmdProductShow"); }, detailShown},
        {"language en -> de", language(QStringLiteral("en")), [&] { QTest::keyClick(languages, Qt::Key_Up); },
         none},
        {"language de -> en", language(QStringLiteral("de")), [&] { QTest::keyClick(languages, Qt::Key_Down); },
         none},
        {"print sheet (PDF)", printing(typical), [w] { ClickLink(w->ucProductShowPanel1, "ucLinkLabelPrint"); },
         printed},
        {"print sheet, 4000x3000 grey", printing(pictured),
         [w] { ClickLink(w->ucProductShowPanel1, "ucLinkLabelPrint"); }, printed},
    };

    for (const Step& s : steps) {
        if (!Wanted(o, s.name))
            continue;
        ResetPeak();
        // A first run outside the timing: its statements and rows.
        s.setup();
        UntilIdle();
        quint64 before = Database::StatementCount();
        s.act();
        IdleAndRepaint(w);
        const quint64 statements = Database::StatementCount() - before;
        const qsizetype rows = s.rows();
        Timing t;
        QElapsedTimer total;
        total.start();
        while (int(t.ms.size()) < o.minRuns || (total.elapsed() < o.maxMs && t.ms.size() < 50)) {
            s.setup();
            UntilIdle();
            QElapsedTimer one;
            one.start();
            s.act();
            IdleAndRepaint(w);
            t.ms.push_back(double(one.nsecsElapsed()) / 1e6);
            s.rows();
        }
        w->Printer = nullptr;
        PrintRow(s.name, rows, statements, t, PeakKb());
    }
    if (startMedian > 0)
        std::printf("start-up / empty window: %.2f\n", startMedian / std::max(1e-6, emptyMedian));
    f->Unload();
    return 0;
}

} // namespace

// The offscreen platform's notes on what it cannot do (raise a window, grab
// the keyboard) would bury the table: only criticals are let through.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

int main(int argc, char** argv) {
    // The program's part begins as its own main does: the font configuration
    // read while the heap is readied and the application is made, then one
    // painting worker until the main window is first painted. The empty
    // window is Qt's alone.
    const bool empty = argc > 1 && std::strcmp(argv[1], "--child-empty") == 0;
    if (!empty) {
        Fonts::StartReadingConfiguration();
        HeapReserve::Start();
    }
    qInstallMessageHandler(QuietMessages);
    QApplication app(argc, argv);
    if (!empty)
        PaintWorkers::UseOne();
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--child-start"))
        return ChildStart(args.value(2), false);
    if (args.value(1) == QLatin1String("--child-empty"))
        return ChildStart(QString(), true);
    Options o;
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--db"))
            o.db = args[i + 1];
        else if (args[i] == QLatin1String("--pictures"))
            o.pictures = args[i + 1];
        else if (args[i] == QLatin1String("--label"))
            o.label = args[i + 1];
        else if (args[i] == QLatin1String("--min-runs"))
            o.minRuns = std::max(5, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--max-ms"))
            o.maxMs = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--only"))
            o.only = args[i + 1];
    }
    if (o.db.isEmpty() || o.pictures.isEmpty()) {
        std::fprintf(stderr, "usage: urvo_bench_e2e --db FILE --pictures FOLDER [--label TEXT] [--min-runs N] "
                             "[--max-ms N] [--only TEXT]\n");
        return 2;
    }
    return RunAll(o);
}
