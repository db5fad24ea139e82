#pragma once

#include "framework/screen.h"
#include "skywords.h"

#include <QDateTime>
#include <memory>

class HorizonView;
class PlaceChoice;
class SkyModel;

// "Wat zie je vanavond?": the sky over the child's town for today's evening, drawn as a
// horizon picture and told in sentences. The picture shows an hour after sunset at first;
// buttons move the hour, or go to tomorrow or next week.
class TonightScreen : public Screen
{
    Q_OBJECT
public:
    TonightScreen(const ScreenDefinition &definition, ScreenContext &context);
    ~TonightScreen() override;

    // The moment the picture shows (UTC) and the evening it belongs to.
    QDateTime moment() const { return m_moment; }
    QDate evening() const { return m_evening; }
    PlaceChoice *placeChoice() const { return m_place; }

protected:
    void loadStep() override;
    void clicked(const QString &control) override;
    void languageChanged() override;

private:
    void choosePlaceFromList();
    // Picks the evening and draws its sky from an hour after sunset.
    void showEvening(QDate evening);
    void showMoment();
    void setLabel(const QString &name, const QString &text);
    // One sentence group a label, the labels stacked in their column.
    void showSentences(const QStringList &sentences);

    SkyWords m_words;
    std::unique_ptr<SkyModel> m_model;
    PlaceChoice *m_place = nullptr;
    HorizonView *m_horizon = nullptr;
    QDate m_evening;
    QDateTime m_moment;
};
