#include "globeplace.h"

#include "base/assetpath.h"
#include "base/screendefinition.h"
#include "globe3d/globecanvas.h"

#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>
#include <QtMath>
#include <QCoreApplication>

namespace {

GlobeCanvas *canvasFilling(QWidget &place)
{
    auto *layout = new QVBoxLayout(&place);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *canvas = new GlobeCanvas(&place);
    canvas->setObjectName(place.objectName() + QStringLiteral("Canvas"));
    layout->addWidget(canvas);
    // A globe is no stop of Tab: only a screen whose globe takes keys makes it one.
    canvas->setFocusPolicy(Qt::NoFocus);
    place.setAttribute(Qt::WA_TransparentForMouseEvents, false);
    place.setFocusProxy(canvas);
    return canvas;
}

} // namespace

GlobePlace::GlobePlace(QWidget &place, const ControlDefinition &control)
    : m_canvas(canvasFilling(place)), m_scene(*m_canvas)
{
    const DefinitionFields fields = control.fields();
    // Screen readers hear what turns there; the definition's description says which body.
    const QString description = fields.string(QStringLiteral("description"));
    m_canvas->setAccessibleName(description.isEmpty() ? QCoreApplication::translate("GlobePlace", "draaiende aardbol") : description);
    m_texture = fields.requiredString(QStringLiteral("texture"));
    m_mesh = fields.requiredString(QStringLiteral("mesh"));
    if (fields.has(QStringLiteral("axis"))) {
        const QJsonArray axis = fields.array(QStringLiteral("axis"));
        if (axis.size() != 3)
            fields.fail(QStringLiteral("axis"), QStringLiteral("must be three numbers x, y, z"));
        m_axis = QVector3D(float(axis.at(0).toDouble()), float(axis.at(1).toDouble()), float(axis.at(2).toDouble()));
        if (m_axis.isNull())
            fields.fail(QStringLiteral("axis"), QStringLiteral("must not be zero"));
    }
}

void GlobePlace::build(const AssetPaths &paths, Messages &messages)
{
    m_scene.buildScene();
    m_scene.buildGlobe(paths.underProgram({m_texture}), paths.underProgram({m_mesh}), messages);
    m_scene.setTurning(m_axis);
}

int GlobePlace::frameInterval(const QWidget &widget)
{
    const QScreen *display = widget.screen();
    const qreal rate = display && display->refreshRate() >= 20 ? display->refreshRate() : 60.0;
    return qMax(1, qRound(1000.0 / rate));
}
