#include "svgpicture.h"

#include "drawings.h"

#include "errortypes.h"

#include <QFile>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QSvgRenderer>

#include <climits>

namespace {

// QSvgRenderer switches antialiasing on for everything it draws, which would
// blend every edge into shades that are neither the drawing's colour nor the
// window's blue. This engine takes the drawing commands and hands them to an
// ordinary painter on the bitmap with antialiasing kept off.
class AliasedEngine : public QPaintEngine {
public:
    explicit AliasedEngine(QPainter* target) : QPaintEngine(AllFeatures), m_target(target) {}

    // The target painter is already active on the bitmap, so there is nothing to set up; returning
    // false would make QPainter refuse to start.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    // QPainter calls this before drawing when its state has changed; only the parts flagged dirty
    // are copied, so the target keeps the rest from earlier calls.
    void updateState(const QPaintEngineState& state) override
    {
        const DirtyFlags dirty = state.state();
        if (dirty & DirtyPen)
            m_target->setPen(state.pen());
        if (dirty & DirtyBrush)
            m_target->setBrush(state.brush());
        if (dirty & DirtyBrushOrigin)
            m_target->setBrushOrigin(state.brushOrigin());
        if (dirty & DirtyTransform)
            m_target->setTransform(state.transform());
        if (dirty & DirtyOpacity)
            m_target->setOpacity(state.opacity());
        if (dirty & DirtyCompositionMode)
            m_target->setCompositionMode(state.compositionMode());
        // The renderer's own hints are not copied across; the target's antialiasing is held off
        // whatever the renderer asked for.
        m_target->setRenderHint(QPainter::Antialiasing, false);
    }

    void drawPath(const QPainterPath& path) override { m_target->drawPath(path); }
    void drawRects(const QRectF* rects, int count) override { m_target->drawRects(rects, count); }
    void drawLines(const QLineF* lines, int count) override { m_target->drawLines(lines, count); }
    void drawEllipse(const QRectF& r) override { m_target->drawEllipse(r); }
    void drawPoints(const QPointF* points, int count) override { m_target->drawPoints(points, count); }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        // A polyline stays open and unfilled. Convex polygons share the odd-even branch, which
        // fills them the same, as their outline never crosses itself.
        if (mode == PolylineMode)
            m_target->drawPolyline(points, count);
        else
            m_target->drawPolygon(points, count, mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    }
    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override
    {
        m_target->drawPixmap(r, pm, sr);
    }
    void drawImage(const QRectF& r, const QImage& image, const QRectF& sr,
                   Qt::ImageConversionFlags flags) override
    {
        m_target->drawImage(r, image, sr, flags);
    }

private:
    QPainter* m_target;
};

// A paint device of the bitmap's size whose painting goes through AliasedEngine.
class AliasedDevice : public QPaintDevice {
public:
    AliasedDevice(QImage* image, QPainter* target) : m_image(image), m_engine(target) {}
    QPaintEngine* paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return m_image->width();
        case PdmHeight:
            return m_image->height();
        case PdmWidthMM:
            // Millimetres at 96 dpi in whole numbers, 25.4 / 96 being 254 / 960: 136 pixels give
            // 34544 / 960 = 35, rounded down.
            return m_image->width() * 254 / 960;
        case PdmHeightMM:
            return m_image->height() * 254 / 960;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QImage* m_image;
    // Mutable because paintEngine() is const yet must hand out a pointer that can be written
    // through.
    mutable AliasedEngine m_engine;
};

} // namespace

namespace Pictures::detail {

QImage svgPicture(const QString& name, int w, int h,
                  const std::vector<std::pair<QString, QString>>& recolour)
{
    QFile file(QStringLiteral(":/pictures/") + name);
    if (!file.open(QIODevice::ReadOnly))
        throw PlatformError(QStringLiteral("Picture %1 is missing").arg(name));
    QString text = QString::fromUtf8(file.readAll());
    // Pairs apply in turn to the whole text, so a colour written by one pair is replaced again if
    // a later pair looks for it.
    for (const auto& [from, to] : recolour)
        text.replace(from, to, Qt::CaseInsensitive);
    QSvgRenderer renderer(text.toUtf8());
    if (!renderer.isValid())
        throw PlatformError(QStringLiteral("Picture %1 cannot be read").arg(name));

    QImage image(w, h, QImage::Format_RGB32);
    // A new QImage holds uninitialised memory; without this, pixels the drawing leaves uncovered
    // would be random.
    image.fill(Qt::black);
    QPainter target(&image);
    AliasedDevice device(&image, &target);
    QPainter painter(&device);
    renderer.render(&painter, QRectF(0, 0, w, h));
    // The outer painter ends first, since it draws through the target; the target then lets go of
    // the image before it is returned.
    painter.end();
    target.end();
    return image;
}

QImage svgPicture(const Drawing& drawing)
{
    std::vector<std::pair<QString, QString>> recolour;
    // Unused slots of the fixed two-pair array hold null pointers and are skipped, so a drawing
    // without recolouring keeps its file's colours.
    for (const auto& [from, to] : drawing.recolour)
        if (from)
            recolour.emplace_back(QString::fromLatin1(from), QString::fromLatin1(to));
    return svgPicture(QString::fromLatin1(drawing.file), drawing.width, drawing.height, recolour);
}

} // namespace Pictures::detail
