#pragma once

#include "framework/screen.h"
#include "skywords.h"

class PlaceChoice;
struct Eclipse;

// "De volgende verduisteringen in België": the solar and lunar eclipses of the next ten
// years that can be seen from the child's town, each with its day, the hour when most is
// covered, how much is covered, and for the Sun the warning never to look at it.
class EclipseListScreen : public Screen
{
    Q_OBJECT
public:
    EclipseListScreen(const ScreenDefinition &definition, ScreenContext &context);

    static constexpr double Years = 10;

protected:
    void loadStep() override;
    void languageChanged() override;

private:
    void choosePlaceFromList();
    void showEclipses();
    QString line(const Eclipse &eclipse, const QByteArray &timeZone) const;
    void setLabel(const QString &name, const QString &text);
    void showLines(const QStringList &lines);

    SkyWords m_words;
    PlaceChoice *m_place = nullptr;
};
