/*
 * Builds the grey help page: a bold heading and 25 ucHelpTopic children, each first placed at top
 * 525 across the design width, with every topic's ClickOnPDF relayed as ShowPDF. SetTopicN fills a
 * topic and places the next one below it, and from topic 4 on it also sets the page height.
 * SetTitleN can pull an untitled topic up into the one above, so it reads the places SetTopicN
 * gave before it. ResizeLayout keeps each topic as wide as the page.
 */
#include "ucHelpPage.h"

#include "Fonts.h"
#include "PlacedWidgets.h"
#include "Twips.h"
#include "VbColor.h"
#include "WordWrapLabel.h"
#include "ucHelpTopic.h"

namespace {
constexpr int kDesignWidth = 8700; // twips
constexpr int kDesignHeight = 6000;
constexpr int kFirstTopicTop = 525;
} // namespace

ucHelpPage::ucHelpPage(PanelContext* context, QWidget* parent)
    : TwipsWidget(parent), lblHelp(new WordWrapLabel(this)) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, VbColor(0x00CECECE));
    setPalette(pal);
    setAutoFillBackground(true);

    lblHelp->setObjectName(QStringLiteral("lblHelp"));
    lblHelp->setFont(Fonts::Arial(9, true));
    lblHelp->SetTransparent(true);
    lblHelp->Move(240, 240);
    FitToCaption(lblHelp, QStringLiteral("Help"));

    for (int n = 1; n <= TopicCount; ++n) {
        auto* topic = new ucHelpTopic(context, this);
        topic->setObjectName(QStringLiteral("ucHelpTopic%1").arg(n));
        topic->Move(0, kFirstTopicTop, kDesignWidth, 100);
        // Which topic the click came from is not passed on.
        connect(topic, &ucHelpTopic::ClickOnPDF, this, &ucHelpPage::ShowPDF);
        m_topics[size_t(n - 1)] = topic;
    }
    Move(0, 0, kDesignWidth, kDesignHeight);
}

void ucHelpPage::SetHelpLabel(const QString& val) {
    FitToCaption(lblHelp, val);
}

// From topic 4 on, an untitled topic reads as a further paragraph of the one
// above: it moves up over the gap and 100 into the topic above.
void ucHelpPage::SetTitleN(int N, const QString& val) {
    if (N < 1 || N > TopicCount)
        return;
    ucHelpTopic* topic = Topic(N);
    if (N >= 4 && val.isEmpty()) {
        const ucHelpTopic* above = Topic(N - 1);
        // For example, a topic above at 3000 that is 800 high puts this one at 3700.
        topic->LetTop(above->Top() + above->Height() - 100);
    }
    topic->SetTitle(val);
}

void ucHelpPage::SetTopicN(int N, const QString& val) {
    if (N < 1 || N > TopicCount)
        return;
    ucHelpTopic* topic = Topic(N);
    topic->SetText(val);
    const int bottom = topic->Top() + topic->Height();
    // Topic 2 starts right at topic 1's bottom; later topics start a gap of Twips::ToTwipsY(5)
    // lower. For example, topic 1 at 525 and 900 high puts topic 2 at 1425.
    if (N < TopicCount)
        Topic(N + 1)->LetTop(N == 1 ? bottom : bottom + Twips::ToTwipsY(5));
    if (N >= 4)
        LetHeight(bottom + Twips::ToTwipsY(10));
}

void ucHelpPage::ResizeLayout() {
    for (ucHelpTopic* topic : m_topics) {
        if (topic)
            topic->LetWidth(Width());
    }
}
