#pragma once

#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>

// The labels drawn on one picture, each with the room it must keep to: the whole picture,
// or a smaller room its recipe gives (a layer, the space between two parts). A label
// shown alone (a film's captions, one after the other) meets no other label.
class LabelRoom
{
public:
    struct Placement {
        QString text;
        QRectF box;
        QRectF room; // empty: the whole picture
        bool alone = false;
    };

    // Records a label; the same label in the same place counts once (a film's frames).
    void place(const Placement &placement);
    const QList<Placement> &placements() const { return m_placements; }
    // A label that runs off the picture (when its size is given) or out of its room, or
    // into another label: what is wrong, or empty.
    QString problem(QSize picture) const;

private:
    QList<Placement> m_placements;
};
