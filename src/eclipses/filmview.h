#pragma once

#include <QImage>
#include <QWidget>

class QVideoFrame;

// The film's picture, painted by the program like any other control of the page: a page
// that lies over it (the glossary, the farewell) covers it, which a video window of its own
// would not allow. The picture keeps its proportions, with black around it.
class FilmView : public QWidget
{
    Q_OBJECT
public:
    explicit FilmView(QWidget *parent = nullptr);

    void showFrame(const QVideoFrame &frame);
    // Forgets the last picture: the next showing starts black, not on the last film's end.
    void clear();
    const QImage &picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
};
