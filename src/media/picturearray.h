#pragma once

#include <QList>
#include <QPointer>
#include <QString>

#include "controls/picturebox.h"

// A control array of pictures: element 0 comes from the screen's definition, the others
// are made at run time as copies of its settings. Each element carries a tag (text).
class PictureArray
{
public:
    explicit PictureArray(PictureBox *first);
    ~PictureArray();

    int count() const { return int(m_elements.size()); }
    PictureBox *element(int index) const { return m_elements.value(index); }
    // False once element 0 has gone with its screen.
    bool isAlive() const { return !m_elements.isEmpty() && !m_elements.first().isNull(); }

    QString tag(int index) const;
    void setTag(int index, const QString &tag);

    // Removes every element but element 0.
    void removeAllButFirst();
    // A new element at the end: element 0's size and stretching, invisible, beneath the elements before it.
    PictureBox *append();

private:
    QList<QPointer<PictureBox>> m_elements;
};
