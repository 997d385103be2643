#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

// One picture to write: a file name (without ".png") and a function that
// builds the control, filled and sized, ready to be drawn. The widget is
// drawn with QWidget::grab() and then deleted.
struct Snapshot {
    QString name;
    std::function<QWidget*()> make;
};

// Each family of controls lists its pictures in a file of its own.
QList<Snapshot> SnapshotsA(); // snapshots_A.cpp: link label, header, right border, progress bar and window, left menu
QList<Snapshot> SnapshotsB(); // snapshots_B.cpp: selection, filter and advanced-search controls
QList<Snapshot> SnapshotsC(); // snapshots_C.cpp: tab control, wrapping label, image view
QList<Snapshot> SnapshotsD(); // snapshots_D.cpp: part-number list, bottom menus, results and level panels
QList<Snapshot> SnapshotsE(); // snapshots_E.cpp: product detail panel and help page, from the demo catalogue

// Shared state the controls reach into (the main window's fields).
struct MainWindowState;
MainWindowState& SnapshotMainWindow();

// A temporary folder for the pictures the snapshots draw themselves,
// removed with everything in it when the tool ends.
QString SnapshotScratchFolder();
