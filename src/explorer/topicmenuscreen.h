#pragma once

#include "framework/screen.h"

#include <QColor>
#include <QHash>

class TextLabel;

// A body's topic menu: the numbered topic labels (lbl01 to lbl07) turn the highlight colour
// under the pointer, at most one at a time, and a click opens the topic's page as the
// definition's links say. The highlight comes from the definition: "highlight": "#0000FF".
class TopicMenuScreen : public Screen
{
    Q_OBJECT
public:
    TopicMenuScreen(const ScreenDefinition &definition, ScreenContext &context);

    // Highlights the topic, as pointing at it (or giving it the focus) does.
    void pointAt(const QString &topic);
    // Every topic back in its own colour.
    void restoreColours();

    QStringList topics() const { return m_topics; }
    QColor highlight() const { return m_highlight; }

protected:
    void pointerMoved(const QString &control, QPoint position) override;

private:
    QStringList m_topics; // topic 1 first
    QHash<QString, QColor> m_plainColours;
    QColor m_highlight;
};
