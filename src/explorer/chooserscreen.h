#pragma once

#include "framework/screen.h"
#include "helpmessage.h"

#include <QHash>
#include <QImage>

// The body chooser: pointing at a body's hot spot shows its name and photo, clicking it
// opens the body's magnifier. The hot spots and what they show come from the definition:
// "hotspots": {"lbl01": {"name": "de zon", "photo": "\\Beeld4\\zon01.jpg"}, ...}.
class ChooserScreen : public Screen
{
    Q_OBJECT
public:
    ChooserScreen(const ScreenDefinition &definition, ScreenContext &context);

    // Shows the name and photo of the body under the hot spot, as pointing at it (or giving it the focus) does.
    void pointAt(const QString &hotSpot);
    // Takes the name and photo away again.
    void clearChoice();

    QStringList hotSpots() const { return m_hotSpots.keys(); }

protected:
    void pointerMoved(const QString &control, QPoint position) override;
    void help() override;
    void languageChanged() override;

private:
    struct Body
    {
        QString name;
        QString photo; // asset path pieces under the program's folder
    };

    void showName(const QString &name);
    QImage photoOf(const QString &hotSpot);

    QHash<QString, Body> m_hotSpots;
    QHash<QString, QImage> m_photos; // each photo read once, also when it could not be read
    QString m_pointed; // the hot spot whose name and photo are shown; empty: none
    HelpMessage m_help;
    int m_layoutRight = 0; // the right edge of the design area, in layout pixels
};
