#pragma once

#include <QRect>
#include <QWidget>
#include <functional>

class AutoSizeLabel;
class ctProgessBar;

// The small "Please wait" window with one progress bar. It takes no input
// and has no close box; creating it centres it over the main window.
class frmProgress : public QWidget {
    Q_OBJECT
public:
    // mainWindowTwips: the main window's outer Left, Top, Width and Height
    // in twips, where it stands now.
    explicit frmProgress(const QRect& mainWindowTwips, QWidget* parent = nullptr);
    ~frmProgress() override;

    ctProgessBar* ctProgessBar1 = nullptr;
    AutoSizeLabel* Label1 = nullptr;
    AutoSizeLabel* Label2 = nullptr;

    // The single instance: the existing window, or a new one centred over
    // the main window as mainWindowTwips() gives it at this moment.
    static frmProgress* Instance(const std::function<QRect()>& mainWindowTwips);
    static frmProgress* Existing(); // nullptr while none exists
    static void Unload();           // destroys the single instance, if any

private:
    static frmProgress* s_instance;
};
