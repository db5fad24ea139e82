#include "picturearray.h"

#include "controls/picturebox.h"

namespace {
const char *TagProperty = "tag";
}

PictureArray::PictureArray(PictureBox *first)
{
    m_elements.append(first);
}

PictureArray::~PictureArray() = default;

QString PictureArray::tag(int index) const
{
    PictureBox *box = element(index);
    return box ? box->property(TagProperty).toString() : QString();
}

void PictureArray::setTag(int index, const QString &tag)
{
    if (PictureBox *box = element(index))
        box->setProperty(TagProperty, tag);
}

void PictureArray::removeAllButFirst()
{
    while (m_elements.size() > 1)
        delete m_elements.takeLast().data();
}

PictureBox *PictureArray::append()
{
    PictureBox *first = m_elements.first();
    PictureBox *before = m_elements.last();
    auto *box = new PictureBox(first->parentWidget());
    const QString base = first->objectName().section(QLatin1Char('('), 0, 0);
    box->setObjectName(QStringLiteral("%1(%2)").arg(base).arg(m_elements.size()));
    box->setStretch(first->stretch());
    box->setGeometry(first->geometry());
    box->setCursor(first->cursor());
    box->setVisible(false);
    // Later frames lie beneath earlier ones, so hiding the frame on top uncovers the next.
    box->stackUnder(before);
    m_elements.append(box);
    return box;
}
