#include "chooserscreen.h"

#include <QJsonObject>

#include "base/units.h"
#include "controls/picturebox.h"
#include "controls/textlabel.h"

namespace {
const QString NameLabel = QStringLiteral("lblNaam");
const QString Photo = QStringLiteral("imgPlaneet");
const QString Overview = QStringLiteral("imgForm");
} // namespace

ChooserScreen::ChooserScreen(const ScreenDefinition &definition, ScreenContext &context)
    : Screen(definition, context), m_help(definition)
{
    const DefinitionFields screen(definition.json, definition.file, QString());
    const DefinitionFields hotSpots = screen.child(QStringLiteral("hotspots"));
    for (auto it = hotSpots.object().begin(); it != hotSpots.object().end(); ++it) {
        if (!definition.control(it.key()))
            hotSpots.fail(it.key(), QStringLiteral("names no control of this screen"));
        const DefinitionFields body = hotSpots.child(it.key());
        m_hotSpots.insert(it.key(), {body.requiredString(QStringLiteral("name")), body.requiredString(QStringLiteral("photo"))});
    }
    if (!controlAs<TextLabel>(NameLabel) || !controlAs<PictureBox>(Photo))
        screen.fail(QStringLiteral("controls"), QStringLiteral("a chooser needs the label lblNaam and the picture imgPlaneet"));
    for (const ControlDefinition &control : definition.controls)
        if (control.parent.isEmpty())
            m_layoutRight = qMax(m_layoutRight, Units::pixels(control.rect).right() + 1);
}

void ChooserScreen::pointerMoved(const QString &control, QPoint position)
{
    // The chrome panel lets the pointer through to the overview picture; it still keeps the choice.
    const QString under = controlAt(screenPosition(control, position));
    if (m_hotSpots.contains(under))
        pointAt(under);
    else if (under == Overview || under.isEmpty())
        clearChoice();
    // Moves over the texts, the photo, the name or the chrome row keep what is shown.
}

void ChooserScreen::languageChanged()
{
    m_help = HelpMessage(definition());
    const QJsonObject hotSpots = definition().json.value(QStringLiteral("hotspots")).toObject();
    for (auto it = m_hotSpots.begin(); it != m_hotSpots.end(); ++it)
        it->name = hotSpots.value(it.key()).toObject().value(QStringLiteral("name")).toString(it->name);
    if (!m_pointed.isEmpty())
        showName(m_hotSpots.value(m_pointed).name);
}

void ChooserScreen::pointAt(const QString &hotSpot)
{
    if (!m_hotSpots.contains(hotSpot) || hotSpot == m_pointed)
        return;
    m_pointed = hotSpot;
    showName(m_hotSpots.value(hotSpot).name);
    controlAs<PictureBox>(Photo)->setPicture(photoOf(hotSpot));
}

void ChooserScreen::clearChoice()
{
    m_pointed.clear();
    showName(QString());
    controlAs<PictureBox>(Photo)->clearPicture();
}

void ChooserScreen::showName(const QString &name)
{
    auto *label = controlAs<TextLabel>(NameLabel);
    if (label->text() == name)
        return;
    // The label sizes itself from its left edge; a long name ("de aarde + de maan") is moved
    // left just enough to stay inside the screen.
    const int definedLeft = Units::pixels(definition().control(NameLabel)->rect.left());
    label->setText(name);
    label->move(qMax(0, qMin(definedLeft, m_layoutRight - label->width())), label->y());
}

QImage ChooserScreen::photoOf(const QString &hotSpot)
{
    // Read once: a pointer moving over a body sends many moves, and a missing photo
    // must give its message once, not at every move.
    auto found = m_photos.constFind(hotSpot);
    if (found != m_photos.constEnd())
        return *found;
    auto *photo = controlAs<PictureBox>(Photo);
    const QImage image = loadPicture({m_hotSpots.value(hotSpot).photo}, photo->stretch() ? photo->size() : QSize());
    m_photos.insert(hotSpot, image);
    return image;
}

void ChooserScreen::help()
{
    m_help.show(m_context.messages);
}
