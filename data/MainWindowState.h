#pragma once

#include <QString>
#include <QtGlobal>

// The few public fields of the main window that the data access and the
// controls read (and, for CurrState, write). The main window owns one
// instance and hands it out; tests build their own.
struct MainWindowState {
    QString m_UserLang = QStringLiteral("en"); // "de", "en", "fr", "es", "pt", "nl" or "it"
    qint32 m_UserCountry = 0;                   // price country (tblUrvoCountry.ID)
    QString strAB;                              // text of key "ab": "from" in model-update notes
    QString strBIS;                             // text of key "bis": "until" in model-update notes
    qint32 CurrState = 6;                       // view state 0..12; 6 is the start view
};
