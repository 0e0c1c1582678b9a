#include "platform/display/Renderer.h"

#include "platform/core/Error.h"
#include "platform/display/BitmapData.h"
#include "platform/display/BlendMode.h"
#include "platform/display/ContentPainter.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"
#include "platform/display/PixelMath.h"
#include "platform/display/filters/BitmapFilter.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace platform::display {

namespace {

using filters::PixelBuffer;

QTransform toQt(const geom::Matrix& m)
{
    return QTransform(m.a, m.b, m.c, m.d, m.tx, m.ty);
}

geom::Matrix fromQt(const QTransform& t)
{
    return geom::Matrix(t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy());
}

QImage wrap(PixelBuffer& b)
{
    return QImage(reinterpret_cast<uchar*>(b.pixels.data()), b.width, b.height, b.width * 4,
        QImage::Format_ARGB32_Premultiplied);
}

QImage wrapConst(const PixelBuffer& b)
{
    return QImage(reinterpret_cast<const uchar*>(b.pixels.data()), b.width, b.height, b.width * 4,
        QImage::Format_ARGB32_Premultiplied);
}

QPainter::CompositionMode compositionOf(const std::string& mode)
{
    if (mode == BlendMode::MULTIPLY)
        return QPainter::CompositionMode_Multiply;
    if (mode == BlendMode::SCREEN)
        return QPainter::CompositionMode_Screen;
    if (mode == BlendMode::HARDLIGHT)
        return QPainter::CompositionMode_HardLight;
    if (mode == BlendMode::DIFFERENCE)
        return QPainter::CompositionMode_Difference;
    return QPainter::CompositionMode_SourceOver;
}

uint32_t argbOf(uint32_t rgb, double alpha)
{
    return (static_cast<uint32_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255)) << 24) | (rgb & 0xFFFFFF);
}

// The paths of a drawing as Qt paths, kept on the Graphics until its commands change.
struct PathCache {
    uint64_t version = 0;
    std::vector<QPainterPath> paths;
    std::vector<std::optional<QPainterPath>> strokeOutlines;  // for hit tests, made on demand
};

QPainterPath toPath(const GraphicsPath& p)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (const auto& s : p.segments) {
        switch (s.kind) {
        case GraphicsPath::Segment::MOVE:
            path.moveTo(s.x, s.y);
            break;
        case GraphicsPath::Segment::LINE:
            path.lineTo(s.x, s.y);
            break;
        case GraphicsPath::Segment::CURVE:
            path.quadTo(s.cx, s.cy, s.x, s.y);
            break;
        }
    }
    return path;
}

PathCache& pathsOf(const Graphics& g)
{
    auto& slot = g.renderCache();
    auto cache = std::static_pointer_cast<PathCache>(slot);
    if (!cache || cache->version != g.version()) {
        cache = std::make_shared<PathCache>();
        cache->version = g.version();
        for (const auto& p : g.paths())
            cache->paths.push_back(toPath(p));
        cache->strokeOutlines.resize(cache->paths.size());
        slot = cache;
    }
    return *cache;
}

QPen penOf(const LineStyle& style, const QColor& color)
{
    QPen pen(color);
    if (style.isHairline()) {
        pen.setWidthF(1);
        pen.setCosmetic(true);
    } else {
        pen.setWidthF(style.thickness);
        pen.setCosmetic(style.scaleMode == LineStyle::SCALE_NONE);
    }
    pen.setCapStyle(style.caps == LineStyle::CAPS_SQUARE ? Qt::SquareCap
            : style.caps == LineStyle::CAPS_NONE         ? Qt::FlatCap
                                                         : Qt::RoundCap);
    pen.setJoinStyle(style.joints == LineStyle::JOINT_MITER ? Qt::MiterJoin
            : style.joints == LineStyle::JOINT_BEVEL        ? Qt::BevelJoin
                                                            : Qt::RoundJoin);
    pen.setMiterLimit(style.miterLimit);
    return pen;
}

// Pixels of a premultiplied image with a colour transform applied.
QImage transformedImage(const QImage& source, const geom::ColorTransform& ct)
{
    QImage out = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<uint32_t*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            row[x] = PixelMath::premultiply(ct.apply(PixelMath::unpremultiply(row[x])));
    }
    return out;
}

// Where drawing goes: a painter on a premultiplied image, the device area that counts, and the mode.
struct Target {
    QPainter* painter;
    QRect deviceClip;
    bool smoothing;
    bool maskMode;  // coverage only: every drawn part counts as opaque
};

class QtContentPainter : public ContentPainter {
public:
    QtContentPainter(const Target& target, const geom::ColorTransform& ct) : m_t(target), m_ct(ct) {}

    void drawGraphics(const Graphics& graphics) override
    {
        const auto& cache = pathsOf(graphics);
        const auto& paths = graphics.paths();
        QPainter& p = *m_t.painter;
        for (std::size_t i = 0; i < paths.size(); ++i) {
            if (paths[i].isFill)
                fill(p, paths[i].fill, cache.paths[i]);
            else
                stroke(p, paths[i], cache.paths[i]);
        }
    }

    void drawBitmap(const BitmapData& data, bool smoothing, const std::string& pixelSnapping) override
    {
        QPainter& p = *m_t.painter;
        const QTransform saved = p.transform();
        QTransform t = saved;
        if (pixelSnapping == "always" || (pixelSnapping == "auto" && t.type() <= QTransform::TxTranslate))
            t = QTransform(t.m11(), t.m12(), t.m21(), t.m22(), std::round(t.dx()), std::round(t.dy()));
        p.setTransform(t);
        const QImage image = wrapConst(data.pixels());
        if (m_t.maskMode) {
            p.fillRect(QRectF(0, 0, image.width(), image.height()), Qt::black);
        } else {
            p.setRenderHint(QPainter::SmoothPixmapTransform, smoothing || m_t.smoothing);
            if (m_ct.isAlphaOnly())
                p.drawImage(0, 0, image);
            else
                p.drawImage(0, 0, transformedImage(image, m_ct));
        }
        p.setTransform(saved);
    }

private:
    QColor colorOf(uint32_t rgb, double alpha) const
    {
        if (m_t.maskMode)
            return QColor(Qt::black);
        uint32_t argb = argbOf(rgb, alpha);
        if (!m_ct.isAlphaOnly())
            argb = m_ct.apply(argb);
        return QColor::fromRgba(argb);
    }

    void fill(QPainter& p, const FillStyle& style, const QPainterPath& path)
    {
        if (m_t.maskMode) {
            p.fillPath(path, Qt::black);
            return;
        }
        if (const auto* solid = std::get_if<SolidFill>(&style)) {
            p.fillPath(path, colorOf(solid->color, solid->alpha));
        } else if (const auto* gradient = std::get_if<GradientFill>(&style)) {
            fillGradient(p, *gradient, path);
        } else if (const auto* bitmap = std::get_if<BitmapFill>(&style)) {
            fillBitmap(p, *bitmap, path);
        }
    }

    void fillGradient(QPainter& p, const GradientFill& g, const QPainterPath& path)
    {
        if (g.colors.empty())
            return;
        if (g.colors.size() == 1) {
            p.fillPath(path, colorOf(g.colors[0], g.alphas[0]));
            return;
        }
        constexpr double SPAN = geom::Matrix::GRADIENT_HALF_SPAN;
        QGradientStops stops;
        double last = 0;
        for (std::size_t i = 0; i < g.colors.size(); ++i) {
            last = std::max(last, g.ratios[i] / 255);
            stops.append({last, colorOf(g.colors[i], g.alphas[i])});
        }
        std::unique_ptr<QGradient> gradient;
        if (g.type == GradientFill::RADIAL)
            gradient = std::make_unique<QRadialGradient>(QPointF(0, 0), SPAN, QPointF(g.focalPointRatio * SPAN, 0));
        else
            gradient = std::make_unique<QLinearGradient>(-SPAN, 0, SPAN, 0);
        gradient->setStops(stops);
        gradient->setSpread(g.spreadMethod == GradientFill::SPREAD_REFLECT ? QGradient::ReflectSpread
                : g.spreadMethod == GradientFill::SPREAD_REPEAT            ? QGradient::RepeatSpread
                                                                           : QGradient::PadSpread);
        QBrush brush(*gradient);
        brush.setTransform(toQt(g.matrix));
        p.fillPath(path, brush);
    }

    void fillBitmap(QPainter& p, const BitmapFill& f, const QPainterPath& path)
    {
        if (!f.bitmap || !f.bitmap->valid())
            return;
        QImage image = wrapConst(f.bitmap->pixels());
        if (!m_ct.isAlphaOnly())
            image = transformedImage(image, m_ct);
        p.save();
        p.setRenderHint(QPainter::SmoothPixmapTransform, f.smooth);
        if (f.repeat) {
            QBrush brush(image);
            brush.setTransform(toQt(f.matrix));
            p.fillPath(path, brush);
        } else {
            p.setClipPath(path, Qt::IntersectClip);
            p.setTransform(toQt(f.matrix) * p.transform());
            p.drawImage(0, 0, image);
        }
        p.restore();
    }

    void stroke(QPainter& p, const GraphicsPath& gp, const QPainterPath& path)
    {
        const QPen pen = penOf(gp.line, colorOf(gp.line.color, gp.line.alpha));
        if (!gp.line.pixelHinting) {
            p.strokePath(path, pen);
            return;
        }
        // Whole-pixel widths, and lines through pixel centres for odd widths.
        const QTransform t = p.transform();
        const double scale = std::sqrt(std::abs(t.determinant()));
        const double width = gp.line.isHairline() || pen.isCosmetic() ? std::max(1.0, std::round(pen.widthF()))
                                                                      : std::max(1.0, std::round(gp.line.thickness * scale));
        const bool odd = static_cast<long>(width) % 2 == 1;
        auto snap = [odd](double v) { return odd ? std::floor(v) + 0.5 : std::round(v); };
        QPainterPath device;
        for (const auto& s : gp.segments) {
            const QPointF e = t.map(QPointF(s.x, s.y));
            const QPointF end(snap(e.x()), snap(e.y()));
            if (s.kind == GraphicsPath::Segment::MOVE)
                device.moveTo(end);
            else if (s.kind == GraphicsPath::Segment::LINE)
                device.lineTo(end);
            else
                device.quadTo(t.map(QPointF(s.cx, s.cy)), end);
        }
        QPen devicePen = pen;
        devicePen.setCosmetic(false);
        devicePen.setWidthF(width);
        p.save();
        p.resetTransform();
        p.strokePath(device, devicePen);
        p.restore();
    }

    const Target& m_t;
    geom::ColorTransform m_ct;
};

void renderObject(const Target& t, const DisplayObject& o, const QTransform& toDevice,
    const geom::ColorTransform& inherited, bool isRoot);

void applyOpacity(const Target& t, const geom::ColorTransform& ct)
{
    if (t.maskMode || !ct.isAlphaOnly())
        t.painter->setOpacity(1);
    else
        t.painter->setOpacity(std::clamp(ct.alphaMultiplier, 0.0, 1.0));
}

// The object's own content, then its children, straight into the target.
void drawTree(const Target& t, const DisplayObject& o, const QTransform& toDevice, const geom::ColorTransform& ct)
{
    t.painter->setTransform(toDevice);
    applyOpacity(t, ct);
    QtContentPainter content(t, ct);
    o.drawContent(content);
    if (const auto* children = o.childList())
        for (const auto& child : *children)
            renderObject(t, *child, toQt(child->matrix()) * toDevice, ct, false);
}

// The object drawn alone into a buffer, masked and filtered there, then composited with its blend mode.
void drawLayer(const Target& t, const DisplayObject& o, const QTransform& toDevice, const geom::ColorTransform& ct,
    bool isRoot)
{
    auto bounds = o.boundsUnder(fromQt(toDevice), true);
    if (!bounds)
        return;
    const auto margins = filters::BitmapFilter::totalMargins(o.filterList());
    QRectF area(bounds->x - margins.left - 2, bounds->y - margins.top - 2,
        bounds->width + margins.left + margins.right + 4, bounds->height + margins.top + margins.bottom + 4);
    const QRect reach = t.deviceClip.adjusted(-margins.right, -margins.bottom, margins.left, margins.top);
    const QRect layerRect = area.toAlignedRect().intersected(reach);
    if (layerRect.isEmpty())
        return;

    PixelBuffer layer(layerRect.width(), layerRect.height());
    const QTransform shift = QTransform::fromTranslate(-layerRect.x(), -layerRect.y());
    geom::ColorTransform inner = ct;
    const double opacity = std::clamp(inner.alphaMultiplier, 0.0, 1.0);
    inner.alphaMultiplier = 1;
    {
        QImage image = wrap(layer);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        const Target lt{&painter, QRect(0, 0, layer.width, layer.height), t.smoothing, false};
        drawTree(lt, o, toDevice * shift, inner);
    }
    if (o.mask()) {
        PixelBuffer coverage(layer.width, layer.height);
        {
            QImage image = wrap(coverage);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            const Target mt{&painter, QRect(0, 0, layer.width, layer.height), false, true};
            renderObject(mt, *o.mask(), toQt(o.maskToObjectMatrix()) * toDevice * shift, geom::ColorTransform(), true);
        }
        for (std::size_t i = 0; i < layer.pixels.size(); ++i) {
            const uint32_t m = coverage.pixels[i] >> 24;
            if (m == 255)
                continue;
            const uint32_t p = layer.pixels[i];
            auto ch = [&](int shift) { return ((((p >> shift) & 0xFF) * m + 127) / 255) << shift; };
            layer.pixels[i] = ch(24) | ch(16) | ch(8) | ch(0);
        }
    }
    for (const auto& filter : o.filterList())
        filter->apply(layer);

    QPainter& p = *t.painter;
    p.save();
    p.resetTransform();
    p.setCompositionMode(isRoot ? QPainter::CompositionMode_SourceOver : compositionOf(o.blendMode()));
    p.setOpacity(opacity);
    p.drawImage(layerRect.topLeft(), wrapConst(layer));
    p.restore();
}

void renderObject(const Target& t, const DisplayObject& o, const QTransform& toDevice,
    const geom::ColorTransform& inherited, bool isRoot)
{
    if (!isRoot && (!o.visible() || o.maskedObject()))
        return;
    geom::ColorTransform ct = inherited;
    if (!isRoot && !t.maskMode)
        ct.alphaMultiplier *= o.alpha();
    if (!t.maskMode && ct.alphaMultiplier <= 0 && ct.alphaOffset <= 0)
        return;
    const bool needsLayer = !t.maskMode
        && (!o.filterList().empty() || o.mask() || (!isRoot && o.blendMode() != BlendMode::NORMAL));
    if (needsLayer)
        drawLayer(t, o, toDevice, ct, isRoot);
    else
        drawTree(t, o, toDevice, ct);
}

bool readable(const DisplayObject& o)
{
    if (!o.contentReadable())
        return false;
    if (o.mask() && !readable(*o.mask()))
        return false;
    if (const auto* children = o.childList())
        for (const auto& child : *children)
            if (!readable(*child))
                return false;
    return true;
}

QRect clipOf(const BitmapData& target, const std::optional<geom::Rectangle>& clipRect)
{
    QRect full(0, 0, target.width(), target.height());
    if (!clipRect)
        return full;
    if (clipRect->isEmpty())
        return QRect();
    const QRectF r(clipRect->x, clipRect->y, clipRect->width, clipRect->height);
    return full.intersected(r.toAlignedRect());
}

void checkBlendMode(const std::string& mode)
{
    if (!BlendMode::isKnown(mode))
        throw Error("Unknown blend mode \"" + mode + "\"");
}

}  // namespace

void Renderer::draw(const DisplayObject& source, BitmapData& target, const geom::Matrix& matrix,
    const geom::ColorTransform& colorTransform, const std::string& blendMode,
    const std::optional<geom::Rectangle>& clipRect, bool smoothing)
{
    checkBlendMode(blendMode);
    if (!readable(source))
        throw Error("Error #3004: content unreadable", BitmapData::UNREADABLE_ERROR_ID);
    const QRect clip = clipOf(target, clipRect);
    if (clip.isEmpty())
        return;
    PixelBuffer& pixels = target.pixels();
    const bool direct = blendMode == BlendMode::NORMAL || blendMode == BlendMode::LAYER;
    PixelBuffer layer;
    if (!direct)
        layer = PixelBuffer(pixels.width, pixels.height);
    {
        QImage image = direct ? wrap(pixels) : wrap(layer);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setClipRect(clip);
        const Target t{&painter, clip, smoothing, false};
        if (direct && blendMode == BlendMode::LAYER) {
            // The whole drawing as one group.
            geom::ColorTransform inner = colorTransform;
            const double opacity = std::clamp(inner.alphaMultiplier, 0.0, 1.0);
            inner.alphaMultiplier = 1;
            PixelBuffer group(pixels.width, pixels.height);
            {
                QImage groupImage = wrap(group);
                QPainter gp(&groupImage);
                gp.setRenderHint(QPainter::Antialiasing);
                gp.setClipRect(clip);
                renderObject({&gp, clip, smoothing, false}, source, toQt(matrix), inner, true);
            }
            painter.setOpacity(opacity);
            painter.drawImage(0, 0, wrapConst(group));
        } else {
            renderObject(t, source, toQt(matrix), colorTransform, true);
        }
    }
    if (!direct) {
        QImage image = wrap(pixels);
        QPainter painter(&image);
        painter.setClipRect(clip);
        painter.setCompositionMode(compositionOf(blendMode));
        painter.drawImage(0, 0, wrapConst(layer));
    }
}

void Renderer::draw(const BitmapData& source, BitmapData& target, const geom::Matrix& matrix,
    const geom::ColorTransform& colorTransform, const std::string& blendMode,
    const std::optional<geom::Rectangle>& clipRect, bool smoothing)
{
    checkBlendMode(blendMode);
    const QRect clip = clipOf(target, clipRect);
    if (clip.isEmpty())
        return;
    QImage picture = wrapConst(source.pixels());
    if (&source == &target)
        picture = picture.copy();
    if (!colorTransform.isAlphaOnly())
        picture = transformedImage(picture, colorTransform);
    QImage image = wrap(target.pixels());
    QPainter painter(&image);
    painter.setClipRect(clip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smoothing);
    painter.setCompositionMode(compositionOf(blendMode));
    if (colorTransform.isAlphaOnly())
        painter.setOpacity(std::clamp(colorTransform.alphaMultiplier, 0.0, 1.0));
    painter.setTransform(toQt(matrix));
    painter.drawImage(0, 0, picture);
}

bool Renderer::hitTestGraphics(const Graphics& graphics, double x, double y)
{
    const auto& paths = graphics.paths();
    if (paths.empty())
        return false;
    auto& cache = pathsOf(graphics);
    const QPointF point(x, y);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (paths[i].isFill) {
            if (cache.paths[i].contains(point))
                return true;
            continue;
        }
        auto& outline = cache.strokeOutlines[i];
        if (!outline) {
            const LineStyle& line = paths[i].line;
            QPainterPathStroker stroker(penOf(line, Qt::black));
            stroker.setWidth(line.isHairline() ? 1 : std::max(line.thickness, 1.0));
            outline = stroker.createStroke(cache.paths[i]);
        }
        if (outline->contains(point))
            return true;
    }
    return false;
}

}  // namespace platform::display
