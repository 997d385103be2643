// output_printsheet <remarks> [<picture folder> <picture name>]
// Prints the sample sheet with the given number of remarks on the default
// printer of the environment it runs in, through the program's own print
// path, and exits. It writes nothing itself.
#include "SampleSheet.h"
#include "frmPrint.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    ProductSheet sheet = SampleSheet(args.size() > 1 ? args.at(1).toInt() : 0);
    QString folder;
    if (args.size() > 3) {
        folder = args.at(2);
        sheet.GetPicturePath = args.at(3);
    }
    frmPrint::wkPrint(sheet, "Page", folder);
    return 0;
}
