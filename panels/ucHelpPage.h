#pragma once

#include "TwipsWidget.h"

#include <QString>

#include <array>

class WordWrapLabel;
class ucHelpTopic;
struct PanelContext;

// The help page: a bold heading over 25 help topics stacked from top to
// bottom. The main window pushes the heading and then, for N = 1 to 25 in
// ascending order, SetTitleN before SetTopicN; the stacking relies on that
// order. A click on a topic's document link is relayed as ShowPDF.
class ucHelpPage : public TwipsWidget {
    Q_OBJECT
public:
    static constexpr int TopicCount = 25;

    explicit ucHelpPage(PanelContext* context, QWidget* parent = nullptr);

    // Title and text of topic N (1 to 25), with the stacking rules.
    void SetTitleN(int N, const QString& val);
    void SetTopicN(int N, const QString& val);

#define URVO_HELP_TOPIC_SETTERS(N)                                                                           \
    void SetTopic##N(const QString& val) {                                                                   \
        SetTopicN(N, val);                                                                                   \
    }                                                                                                        \
    void SetTitle##N(const QString& val) {                                                                   \
        SetTitleN(N, val);                                                                                   \
    }
    URVO_HELP_TOPIC_SETTERS(1)
    void SetHelpLabel(const QString& val);
    URVO_HELP_TOPIC_SETTERS(2)
    URVO_HELP_TOPIC_SETTERS(3)
    URVO_HELP_TOPIC_SETTERS(4)
    URVO_HELP_TOPIC_SETTERS(5)
    URVO_HELP_TOPIC_SETTERS(6)
    URVO_HELP_TOPIC_SETTERS(7)
    URVO_HELP_TOPIC_SETTERS(8)
    URVO_HELP_TOPIC_SETTERS(9)
    URVO_HELP_TOPIC_SETTERS(10)
    URVO_HELP_TOPIC_SETTERS(11)
    URVO_HELP_TOPIC_SETTERS(12)
    URVO_HELP_TOPIC_SETTERS(13)
    URVO_HELP_TOPIC_SETTERS(14)
    URVO_HELP_TOPIC_SETTERS(15)
    URVO_HELP_TOPIC_SETTERS(16)
    URVO_HELP_TOPIC_SETTERS(17)
    URVO_HELP_TOPIC_SETTERS(18)
    URVO_HELP_TOPIC_SETTERS(19)
    URVO_HELP_TOPIC_SETTERS(20)
    URVO_HELP_TOPIC_SETTERS(21)
    URVO_HELP_TOPIC_SETTERS(22)
    URVO_HELP_TOPIC_SETTERS(23)
    URVO_HELP_TOPIC_SETTERS(24)
    URVO_HELP_TOPIC_SETTERS(25)
#undef URVO_HELP_TOPIC_SETTERS

    // Topic N (1 to 25).
    ucHelpTopic* Topic(int N) const {
        return m_topics.at(size_t(N - 1));
    }

signals:
    void ShowPDF(const QString& FileName);
    // Declared for the main window; the page's height changes only inside
    // SetTopic4 to SetTopic25, and the main window reads it afterwards.
    void HeightChanged();

protected:
    void ResizeLayout() override;

private:
    WordWrapLabel* lblHelp;
    std::array<ucHelpTopic*, TopicCount> m_topics{};
};
