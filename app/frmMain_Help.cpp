// The help page as the view, and opening its documents.

#include "frmMain.h"

#include "MsgBox.h"
#include "ShellCommand.h"
#include "ucAdvancedSearch.h"
#include "ucCarTypeSelect.h"
#include "ucCollectionSelect.h"
#include "ucFilter.h"
#include "ucFilterCarType.h"
#include "ucHelpPage.h"
#include "ucMainShowPanel.h"
#include "ucProductShowPanel.h"
#include "ucSearchResultsPanel.h"

#include <optional>

void frmMain::ucHeader1_OnHelpClick() {
    for (TwipsWidget* control : std::initializer_list<TwipsWidget*>{
             ucMainShowPanel1, ucCarTypeSelect1, ucFilterCarType1, ucSearchResultsPanel1, ucProductShowPanel1,
             ucCollectionSelect1, ucFilter1, ucAdvancedSearch1})
        control->setVisible(false);
    // Its place was set while the window loaded.
    ucHelpPage1->setVisible(true);
    SetHeightMain();
    CurrState = 12;
}

// FileName: the language folder and the document's name, as the page
// reports it.
void frmMain::ucHelpPage1_ShowPDF(const QString& FileName) {
    try {
        ShellCommand(0, QStringLiteral("open"), 1,
                     Context.strProgramPath + QStringLiteral("/doc/") + FileName, QString(), QString());
    } catch (const ShellError& error) {
        MsgBox(error.Description);
    }
}

// Opens File in the program the desktop associates with it. Only the "open"
// operation exists, through the window's document opener; the handle, the
// show command, the parameters and the directory have no counterpart. A
// document that cannot be opened raises its ShellError.
void frmMain::ShellCommand(qint32, const QString&, qint32, const QString& File, const QString&,
                           const QString&) {
    if (const std::optional<ShellError> error = ::ShellCommand(*Opener, Context.strProgramPath, File))
        throw *error;
}
