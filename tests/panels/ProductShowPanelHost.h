#pragma once

// The detail panel as the main window holds it, measured at 100 twips a
// character: 8490 wide, so that Frame1 is 8250 wide, the car-type value and
// the remark column 5000 (50 characters a line), the range group and
// product version 4995, the title 7930, the remarks' car-type column 1800
// and the tab 8010 (close cell at 6510).

#include "MainWindowState.h"
#include "PanelContext.h"
#include "TextMeasurer.h"
#include "WordWrapLabel.h"
#include "ucProductShowPanel.h"

#include <QStringList>

struct ProductShowPanelHost {
    static constexpr int kWidth = 8490;

    FixedWidthMeasurer measurer{100};
    ScopedTextMeasurer scoped{measurer};
    MainWindowState state;
    PanelContext context;
    ucProductShowPanel panel{&context};

    explicit ProductShowPanelHost(bool producer = false, bool country = false) {
        context.State = &state;
        panel.LetWidth(kWidth);
        panel.LetShowProducer(producer);
        panel.LetShowProducerCountry(country);
        panel.ResetControl();
    }
    template <class T = TwipsWidget> T* Child(const char* name) const {
        T* child = panel.findChild<T*>(QString::fromLatin1(name));
        if (!child)
            qFatal("no child %s", name);
        return child;
    }
    WordWrapLabel* Label(const char* name) const { return Child<WordWrapLabel>(name); }
    int TopOf(const char* name) const { return Child(name)->Top(); }
};

// count words of length characters: "aaa bbb ccc".
inline QString Words(int count, int length) {
    QStringList words;
    for (int i = 0; i < count; ++i)
        words << QString(length, QChar('a' + i));
    return words.join(' ');
}
