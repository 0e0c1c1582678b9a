#include "platform/text/flow/FlowComposer.h"

#include "platform/core/Error.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/PictureDecoder.h"
#include "platform/logging/PlatformLog.h"
#include "platform/net/PictureLoader.h"
#include "platform/text/FontRegistry.h"
#include "platform/text/flow/FlowElement.h"
#include "platform/text/flow/TextFlow.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QStringView>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <unordered_map>

namespace platform::text::flow {

namespace {

constexpr double UNWRAPPED_WIDTH = 1e6;
constexpr char16_t GRAPHIC_STAND_IN = 0x00A0;

QColor rgb(uint32_t value)
{
    return QColor::fromRgb((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

// What a leaf is drawn with: its computed format, with the flow's link format under the leaf's own
// settings when it sits in a link.
TextLayoutFormat renderFormat(const FlowElement& leaf)
{
    TextLayoutFormat format = leaf.computedFormat();
    for (const FlowElement* up = leaf.parent(); up; up = up->parent()) {
        if (up->kind() != FlowKind::LINK)
            continue;
        if (const TextFlow* flow = leaf.getTextFlow()) {
            for (const auto& [name, value] : flow->linkNormalFormat().entries())
                if (!leaf.format().has(name))
                    format.set(name, value);
        }
        break;
    }
    return format;
}

double tracking(const TextLayoutFormat& format, std::string_view name, double fontSize)
{
    bool percent = false;
    const auto value = format.measure(name, &percent);
    if (!value)
        return 0;
    return percent ? *value * fontSize / 100 : *value;
}

}  // namespace

struct FlowComposer::Impl {
    struct ParaLine {
        int qtLine = 0;
        int controller = 0;
        double x = 0, y = 0, height = 0, textHeight = 0, ascent = 0, descent = 0, width = 0;
        int32_t relativeStart = 0, length = 0;
        bool rendered = false;
    };
    struct Graphic {
        int index = 0;
        double width = 0, height = 0;
        FlowElement* element = nullptr;
    };
    // What a run of the paragraph's text is drawn with, as a number: the same for the same look.
    struct RunLook {
        int start = 0, length = 0;
        uint64_t look = 0;
    };
    struct Paragraph {
        std::weak_ptr<FlowElement> element;
        uint64_t revision = 0, formatGeneration = 0;
        std::unique_ptr<QTextLayout> layout;
        std::vector<RunLook> looks;
        uint64_t optionLook = 0;  // the layout's font and text option
        std::vector<Graphic> graphics;
        bool placed = false;
        int startController = 0, endController = 0;
        double startY = 0, endY = 0;
        std::vector<std::pair<const ContainerController*, uint64_t>> controllers;  // those it was laid into
        std::vector<ParaLine> lines;
        int32_t absoluteStart = 0;
    };
    struct LineRef {
        Paragraph* paragraph;
        int line;
    };

    std::vector<std::unique_ptr<Paragraph>> paragraphs;
    std::vector<LineRef> lineRefs;
    std::vector<std::pair<int32_t, int32_t>> damaged;
    bool dirty = true;
    uint64_t composedContent = 0, composedFormats = 0;
    std::map<std::string, QFont> fonts;
    int32_t selectionStart = -1, selectionEnd = -1;
    bool caret = false;
    uint32_t highlight = 0xB4D5FE;
    uint64_t selectionStamp = 0;
    std::vector<uint64_t> drawn;  // per container: what its bitmap shows
    struct Load {
        std::weak_ptr<FlowElement> element;
        std::string url;
        std::shared_ptr<net::PictureLoader> loader;
    };
    std::map<const FlowElement*, Load> loads;
    std::map<const ContainerController*, std::vector<std::shared_ptr<display::DisplayObject>>> placed;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

    QFont font(const TextLayoutFormat& format)
    {
        const std::string family = format.text("fontFamily", "Arial");
        const bool bold = format.text("fontWeight") == "bold";
        const bool italic = format.text("fontStyle") == "italic";
        const double size = std::max(1.0, format.number("fontSize", 12));
        const std::string lookup = format.text("fontLookup", "device");
        const double spacing = tracking(format, "trackingRight", size) + tracking(format, "trackingLeft", size);
        const bool kerning = format.text("kerning", "auto") != "off";
        std::string key = family + '|' + (bold ? 'b' : '-') + (italic ? 'i' : '-') + '|' + std::to_string(size) + '|'
            + lookup + '|' + std::to_string(spacing) + (kerning ? "k" : "");
        auto found = fonts.find(key);
        if (found != fonts.end())
            return found->second;
        auto& registry = FontRegistry::instance();
        std::optional<FontRegistry::Face> face;
        if (lookup == "embeddedCFF")
            face = registry.embeddedFace(family, bold, italic, "embeddedCFF");
        if (!face)
            face = registry.deviceFace(family, bold, italic);
        QFont qfont;
        if (face) {
            qfont.setFamilies({QString::fromStdString(face->family)});
            qfont.setBold(face->bold);
            qfont.setItalic(face->italic);
        }
        qfont.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
        qfont.setHintingPreference(QFont::PreferNoHinting);
        qfont.setKerning(kerning);
        if (spacing != 0)
            qfont.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
        fonts.emplace(std::move(key), qfont);
        return qfont;
    }

    // The font's settings as a number (its key leaves the kerning out).
    static uint64_t look(const QFont& font) { return qHash(font.key()) * 2 + (font.kerning() ? 1 : 0); }

    void build(Paragraph& p, const FlowElement& paragraph)
    {
        QString text;
        QList<QTextLayout::FormatRange> ranges;
        p.graphics.clear();
        p.looks.clear();
        std::vector<const FlowElement*> stack;
        for (auto it = paragraph.children().rbegin(); it != paragraph.children().rend(); ++it)
            stack.push_back(it->get());
        while (!stack.empty()) {
            const FlowElement* e = stack.back();
            stack.pop_back();
            if (e->isGroup()) {
                for (auto it = e->children().rbegin(); it != e->children().rend(); ++it)
                    stack.push_back(it->get());
                continue;
            }
            const int start = static_cast<int>(text.size());
            std::u16string piece = e->text();
            if (e->kind() == FlowKind::INLINE_GRAPHIC)
                piece = std::u16string(1, GRAPHIC_STAND_IN);
            for (auto& c : piece)
                if (c == u'\n' || c == u'\r')
                    c = 0x2028;
            text += QString::fromUtf16(piece.data(), static_cast<qsizetype>(piece.size()));
            if (piece.empty())
                continue;
            const TextLayoutFormat format = renderFormat(*e);
            QTextCharFormat cf;
            QFont qfont = font(format);
            if (e->kind() == FlowKind::INLINE_GRAPHIC) {
                qfont.setPixelSize(1);
                const double advance = QFontMetricsF(qfont).horizontalAdvance(QChar(GRAPHIC_STAND_IN));
                qfont.setLetterSpacing(QFont::AbsoluteSpacing, std::max(0.0, e->graphicWidth()) - advance);
                p.graphics.push_back({start, std::max(0.0, e->graphicWidth()), std::max(0.0, e->graphicHeight()),
                    const_cast<FlowElement*>(e)});
            }
            const std::string decoration = format.text("textDecoration");
            qfont.setUnderline(decoration == "underline");
            qfont.setStrikeOut(format.text("lineThrough") == "true");
            cf.setFont(qfont, QTextCharFormat::FontPropertiesAll);
            const QColor color = rgb(static_cast<uint32_t>(format.number("color", 0)));
            cf.setForeground(color);
            ranges.append({start, static_cast<int>(piece.size()), cf});
            p.looks.push_back({start, static_cast<int>(piece.size()), look(qfont) * 31 + color.rgba()});
        }
        const TextLayoutFormat& pf = paragraph.computedFormat();
        p.layout = std::make_unique<QTextLayout>(text, font(pf));
        p.layout->setCacheEnabled(true);
        p.layout->setFormats(ranges);
        QTextOption option;
        const std::string align = pf.text("textAlign", "start");
        Qt::Alignment alignment = Qt::AlignLeft;
        if (align == "right" || align == "end")
            alignment = Qt::AlignRight;
        else if (align == "center")
            alignment = Qt::AlignHCenter;
        else if (align == "justify")
            alignment = Qt::AlignJustify;
        option.setAlignment(alignment);
        option.setWrapMode(pf.text("lineBreak") == "explicit" ? QTextOption::ManualWrap
                                                              : QTextOption::WrapAtWordBoundaryOrAnywhere);
        p.layout->setTextOption(option);
        p.optionLook = look(p.layout->font()) * 31 + static_cast<uint64_t>(alignment) * 7
            + static_cast<uint64_t>(option.wrapMode());
        p.placed = false;
    }
};

FlowComposer::FlowComposer() : m_impl(std::make_unique<Impl>()) {}

FlowComposer::~FlowComposer()
{
    *m_impl->alive = false;
    for (auto& [controller, objects] : m_impl->placed)
        for (auto& object : objects)
            if (object->parent())
                object->parent()->removeChild(object.get());
    for (auto& controller : m_controllers) {
        detachView(*controller);
        controller->m_composer = nullptr;
    }
}

void FlowComposer::setTextFlow(TextFlow* flow)
{
    m_flow = flow;
    m_impl->paragraphs.clear();
    m_impl->dirty = true;
}

void FlowComposer::attachView(ContainerController& controller)
{
    if (!controller.m_container->contains(controller.m_view.get()))
        controller.m_container->addChild(controller.m_view);
}

void FlowComposer::detachView(ContainerController& controller)
{
    if (controller.m_view->parent() == controller.m_container.get())
        controller.m_container->removeChild(controller.m_view.get());
    controller.clearLines();
    controller.setArea(0, 0);
    controller.m_drawnStamp = 0;
}

void FlowComposer::addController(const ContainerControllerPtr& controller)
{
    addControllerAt(controller, numControllers());
}

void FlowComposer::addControllerAt(const ContainerControllerPtr& controller, int index)
{
    if (!controller || getControllerIndex(controller.get()) >= 0)
        return;
    if (controller->m_composer)
        controller->m_composer->removeController(controller);
    index = std::clamp(index, 0, numControllers());
    m_controllers.insert(m_controllers.begin() + index, controller);
    controller->m_composer = this;
    attachView(*controller);
    m_impl->dirty = true;
}

void FlowComposer::removeController(const ContainerControllerPtr& controller)
{
    removeControllerAt(getControllerIndex(controller.get()));
}

void FlowComposer::removeControllerAt(int index)
{
    if (index < 0 || index >= numControllers())
        return;
    auto controller = m_controllers[static_cast<std::size_t>(index)];
    m_controllers.erase(m_controllers.begin() + index);
    detachView(*controller);
    if (auto placed = m_impl->placed.find(controller.get()); placed != m_impl->placed.end()) {
        for (auto& object : placed->second)
            if (object->parent() == controller->m_container.get())
                controller->m_container->removeChild(object.get());
        m_impl->placed.erase(placed);
    }
    controller->m_composer = nullptr;
    m_impl->dirty = true;
}

void FlowComposer::removeAllControllers()
{
    while (!m_controllers.empty())
        removeControllerAt(numControllers() - 1);
}

ContainerControllerPtr FlowComposer::getControllerAt(int index) const
{
    if (index < 0 || index >= numControllers())
        return nullptr;
    return m_controllers[static_cast<std::size_t>(index)];
}

int FlowComposer::getControllerIndex(const ContainerController* controller) const
{
    for (std::size_t i = 0; i < m_controllers.size(); ++i)
        if (m_controllers[i].get() == controller)
            return static_cast<int>(i);
    return -1;
}

void FlowComposer::controllerChanged(const ContainerController&)
{
    m_impl->dirty = true;
}

void FlowComposer::damage(int32_t start, int32_t length)
{
    m_impl->damaged.emplace_back(start, length);
}

bool FlowComposer::isDamaged() const
{
    return m_impl->dirty || !m_impl->damaged.empty()
        || (m_flow && (m_flow->contentGeneration() != m_impl->composedContent
                          || m_flow->formatGeneration() != m_impl->composedFormats));
}

bool FlowComposer::composeToController(int)
{
    return compose();
}

bool FlowComposer::compose()
{
    if (!m_flow || !isDamaged())
        return false;
    auto& impl = *m_impl;
    // The flow's paragraphs in order, divisions walked into.
    std::vector<std::shared_ptr<FlowElement>> paragraphs;
    {
        std::vector<const FlowElement*> stack{m_flow};
        std::vector<std::size_t> next{0};
        while (!stack.empty()) {
            const FlowElement* group = stack.back();
            std::size_t& i = next.back();
            if (i >= group->children().size()) {
                stack.pop_back();
                next.pop_back();
                continue;
            }
            const auto& child = group->children()[i++];
            if (child->isParagraph())
                paragraphs.push_back(child);
            else if (child->kind() == FlowKind::DIV) {
                stack.push_back(child.get());
                next.push_back(0);
            }
        }
    }
    std::unordered_map<const FlowElement*, std::unique_ptr<Impl::Paragraph>> old;
    for (auto& p : impl.paragraphs)
        if (auto e = p->element.lock())
            old.emplace(e.get(), std::move(p));
    impl.paragraphs.clear();
    m_lines.clear();
    impl.lineRefs.clear();

    const int count = numControllers();
    auto root = m_flow->computedFormat();
    auto pad = [&](int c, std::string_view side) {
        const auto& ctrl = *m_controllers[static_cast<std::size_t>(c)];
        return ctrl.m_format.has(side) ? ctrl.m_format.number(side, 0) : root.number(side, 0);
    };
    auto fits = [&](int c, double y, double h) {
        const double height = m_controllers[static_cast<std::size_t>(c)]->m_height;
        return std::isnan(height) || y + h <= height - pad(c, "paddingBottom") + 0.001;
    };
    auto intersectsDamage = [&](int32_t start, int32_t length) {
        for (const auto& [s, l] : impl.damaged)
            if (s < start + length && start <= s + l)
                return true;
        return false;
    };

    int c = 0;
    double y = count ? pad(0, "paddingTop") : 0;
    int32_t absolute = 0;
    for (const auto& element : paragraphs) {
        std::unique_ptr<Impl::Paragraph> p;
        if (auto found = old.find(element.get()); found != old.end())
            p = std::move(found->second);
        else
            p = std::make_unique<Impl::Paragraph>();
        p->element = element;
        const bool contentValid = p->layout && p->revision == element->revision()
            && p->formatGeneration == m_flow->formatGeneration() && !intersectsDamage(absolute, element->textLength());
        if (!contentValid) {
            impl.build(*p, *element);
            p->revision = element->revision();
            p->formatGeneration = m_flow->formatGeneration();
        }
        if (count == 0) {
            p->absoluteStart = absolute;
            absolute += element->textLength();
            impl.paragraphs.push_back(std::move(p));
            continue;
        }
        bool reused = false;
        if (p->placed && p->startController == c) {
            bool same = p->endController < count;
            for (int k = p->startController; same && k <= p->endController; ++k)
                same = p->controllers[static_cast<std::size_t>(k - p->startController)]
                    == std::make_pair<const ContainerController*, uint64_t>(m_controllers[static_cast<std::size_t>(k)].get(),
                        uint64_t(m_controllers[static_cast<std::size_t>(k)]->m_stamp));
            if (same && p->startY == y)
                reused = true;
            else if (same && p->startController == p->endController) {
                const double dy = y - p->startY;
                const bool last = c == count - 1;
                bool ok = true;
                for (const auto& line : p->lines)
                    if (fits(c, line.y + dy, line.height) != line.rendered || (!line.rendered && !last))
                        ok = false;
                if (ok) {
                    for (auto& line : p->lines) {
                        line.y += dy;
                        p->layout->lineAt(line.qtLine).setPosition(QPointF(line.x, line.y));
                    }
                    p->startY = y;
                    p->endY += dy;
                    reused = true;
                }
            }
        }
        if (reused) {
            c = p->endController;
            y = p->endY;
        } else {
            const TextLayoutFormat& pf = element->computedFormat();
            const double startIndent = pf.number("paragraphStartIndent", 0);
            const double endIndent = pf.number("paragraphEndIndent", 0);
            const double textIndent = pf.number("textIndent", 0);
            const bool unwrapped = pf.text("lineBreak") == "explicit";
            bool percent = false;
            const auto lineHeight = pf.measure("lineHeight", &percent);
            p->lines.clear();
            p->startController = c;
            y += pf.number("paragraphSpaceBefore", 0);
            p->startY = y;
            QTextLayout& layout = *p->layout;
            layout.beginLayout();
            bool first = true;
            auto available = [&](int k) {
                if (unwrapped)
                    return UNWRAPPED_WIDTH;
                const double width = m_controllers[static_cast<std::size_t>(k)]->m_width;
                const double w = (std::isnan(width) ? UNWRAPPED_WIDTH : width) - pad(k, "paddingLeft")
                    - pad(k, "paddingRight") - startIndent - endIndent - (first ? textIndent : 0);
                return std::max(1.0, w);
            };
            while (true) {
                QTextLine line = layout.createLine();
                if (!line.isValid())
                    break;
                Impl::ParaLine rec;
                auto measureLine = [&] {
                    line.setLineWidth(available(c));
                    rec.ascent = line.ascent();
                    rec.descent = line.descent();
                    for (const auto& g : p->graphics)
                        if (g.index >= line.textStart() && g.index < line.textStart() + line.textLength())
                            rec.ascent = std::max(rec.ascent, g.height);
                    rec.textHeight = rec.ascent + rec.descent;
                    rec.height = lineHeight ? (percent ? rec.textHeight * *lineHeight / 100 : *lineHeight) : rec.textHeight;
                };
                measureLine();
                while (!fits(c, y, rec.height) && c + 1 < count) {
                    ++c;
                    y = pad(c, "paddingTop");
                    measureLine();
                }
                rec.rendered = fits(c, y, rec.height);
                rec.controller = c;
                rec.x = pad(c, "paddingLeft") + startIndent + (first ? textIndent : 0);
                rec.y = y;
                line.setPosition(QPointF(rec.x, rec.y));
                rec.qtLine = line.lineNumber();
                rec.relativeStart = line.textStart();
                rec.length = line.textLength();
                rec.width = line.naturalTextWidth();
                p->lines.push_back(rec);
                y += rec.height;
                first = false;
            }
            layout.endLayout();
            if (!p->lines.empty())
                p->lines.back().length = element->textLength() - p->lines.back().relativeStart;
            y += pf.number("paragraphSpaceAfter", 0);
            p->endController = c;
            p->endY = y;
            p->placed = true;
            p->controllers.clear();
            for (int k = p->startController; k <= p->endController; ++k)
                p->controllers.emplace_back(m_controllers[static_cast<std::size_t>(k)].get(),
                    m_controllers[static_cast<std::size_t>(k)]->m_stamp);
        }
        p->absoluteStart = absolute;
        for (std::size_t i = 0; i < p->lines.size(); ++i) {
            const auto& rec = p->lines[i];
            TextFlowLine line;
            line.absoluteStart = absolute + rec.relativeStart;
            line.textLength = rec.length;
            line.x = rec.x;
            line.y = rec.y;
            line.width = rec.width;
            line.height = rec.height;
            line.textHeight = rec.textHeight;
            line.ascent = rec.ascent;
            line.descent = rec.descent;
            line.controllerIndex = rec.controller;
            line.controller = m_controllers[static_cast<std::size_t>(rec.controller)].get();
            line.paragraph = element.get();
            line.rendered = rec.rendered;
            m_lines.push_back(line);
            impl.lineRefs.push_back({p.get(), static_cast<int>(i)});
        }
        absolute += element->textLength();
        impl.paragraphs.push_back(std::move(p));
    }

    // What each container holds.
    int32_t end = 0;
    std::size_t li = 0;
    for (int k = 0; k < count; ++k) {
        auto& ctrl = *m_controllers[static_cast<std::size_t>(k)];
        ctrl.m_absoluteStart = end;
        int32_t length = 0;
        double right = 0, bottom = 0;
        bool any = false;
        for (; li < m_lines.size() && m_lines[li].controllerIndex == k; ++li) {
            const auto& line = m_lines[li];
            if (!any)
                ctrl.m_absoluteStart = line.absoluteStart;
            any = true;
            length += line.textLength;
            right = std::max(right, line.x + line.width);
            bottom = std::max(bottom, line.y + line.height);
        }
        ctrl.m_textLength = length;
        end = ctrl.m_absoluteStart + length;
        ctrl.m_contentBounds = any ? display::geom::Rectangle(0, 0, right + pad(k, "paddingRight"), bottom + pad(k, "paddingBottom"))
                                   : display::geom::Rectangle(0, 0, 0, 0);
    }
    impl.damaged.clear();
    impl.dirty = false;
    placeGraphics();
    impl.composedContent = m_flow->contentGeneration();
    impl.composedFormats = m_flow->formatGeneration();
    return true;
}

void FlowComposer::placeGraphics()
{
    auto& impl = *m_impl;
    std::map<const ContainerController*, std::vector<std::shared_ptr<display::DisplayObject>>> now;
    for (const auto& p : impl.paragraphs) {
        for (const auto& g : p->graphics) {
            FlowElement& e = *g.element;
            auto object = e.sourceObject() ? e.sourceObject() : e.loadedGraphic();
            if (!object) {
                if (!e.sourceURL().empty())
                    load(e);
                continue;
            }
            const Impl::ParaLine* line = nullptr;
            for (const auto& l : p->lines)
                if (g.index >= l.relativeStart && g.index < l.relativeStart + l.length)
                    line = &l;
            if (!line || !line->rendered || line->controller >= numControllers())
                continue;
            auto& controller = *m_controllers[static_cast<std::size_t>(line->controller)];
            const QTextLine qline = p->layout->lineAt(line->qtLine);
            if (object->parent() != controller.m_container.get())
                controller.m_container->addChild(object);
            object->setX(qline.cursorToX(g.index));
            object->setY(line->y + line->ascent - g.height);
            const auto bounds = object->getBounds(object.get());
            if (g.width > 0 && g.height > 0 && bounds.width > 0 && bounds.height > 0) {
                object->setScaleX(g.width / bounds.width);
                object->setScaleY(g.height / bounds.height);
            }
            now[&controller].push_back(object);
        }
    }
    for (auto& [controller, objects] : impl.placed)
        for (auto& object : objects) {
            const auto& kept = now[controller];
            if (std::find(kept.begin(), kept.end(), object) == kept.end() && object->parent()
                && object->parent() == controller->m_container.get())
                controller->m_container->removeChild(object.get());
        }
    impl.placed = std::move(now);
}

void FlowComposer::load(FlowElement& graphic)
{
    auto& impl = *m_impl;
    if (auto found = impl.loads.find(&graphic);
        found != impl.loads.end() && found->second.element.lock().get() == &graphic && found->second.url == graphic.sourceURL())
        return;
    Impl::Load record{graphic.weak_from_this(), graphic.sourceURL(), std::make_shared<net::PictureLoader>()};
    std::weak_ptr<bool> alive = impl.alive;
    auto loader = record.loader;
    std::weak_ptr<net::PictureLoader> weakLoader = loader;
    auto finished = [this, alive, weakLoader, element = record.element, url = record.url](core::Event& event) {
        auto a = alive.lock();
        auto l = weakLoader.lock();
        auto e = element.lock();
        if (!a || !*a || !l)
            return;
        if (event.type() != "complete") {
            logging::platformLog(4, "Inline picture not loaded: " + url);
        } else if (auto content = std::dynamic_pointer_cast<display::PictureDecoder::BitmapContent>(l->content());
                   content && e && e->sourceURL() == url) {
            e->setLoadedGraphic(std::make_shared<display::Bitmap>(content->bitmapData()));
            if (m_flow && e->getTextFlow() == m_flow) {
                m_flow->damage(e->getAbsoluteStart(), 1);
                updateAllControllers();
            }
        }
    };
    loader->addEventListener("complete", finished);
    loader->addEventListener("ioFailure", finished);
    loader->addEventListener("securityFailure", finished);
    std::erase_if(impl.loads, [](const auto& entry) { return entry.second.element.expired(); });
    impl.loads[&graphic] = record;
    try {
        loader->load(net::URLRequest(record.url));
    } catch (const Error& error) {
        logging::platformLog(4, "Inline picture not loaded: " + record.url + " (" + error.what() + ")");
    }
}

void FlowComposer::updateAllControllers()
{
    updateToController(numControllers() - 1);
}

void FlowComposer::updateToController(int index)
{
    compose();
    for (int k = 0; k <= index && k < numControllers(); ++k)
        render(k);
}

namespace {

struct Digest {
    uint64_t value = 1469598103934665603ull;
    void add(uint64_t v) { value = (value ^ v) * 1099511628211ull; }
    void add(double v) { add(static_cast<uint64_t>(std::llround(v * 64))); }
};

}  // namespace

void FlowComposer::render(int index)
{
    auto& impl = *m_impl;
    auto& ctrl = *m_controllers[static_cast<std::size_t>(index)];
    // A digest of what the container shows: its lines' layouts and places, its size and the selection.
    Digest whole;
    whole.add(ctrl.m_stamp);
    whole.add(impl.selectionStamp);
    std::vector<int> shown;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].controllerIndex != index || !m_lines[i].rendered)
            continue;
        shown.push_back(static_cast<int>(i));
        const auto& ref = impl.lineRefs[i];
        whole.add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(ref.paragraph->layout.get())));
        whole.add(ref.paragraph->revision);
        whole.add(ref.paragraph->formatGeneration);
        whole.add(static_cast<uint64_t>(ref.line));
        whole.add(m_lines[i].y);
    }
    if (whole.value == ctrl.m_drawnStamp)
        return;
    ctrl.m_drawnStamp = whole.value;
    const auto bounds = ctrl.m_contentBounds;
    const double wanted = std::isnan(ctrl.m_width) ? bounds.width : ctrl.m_width;
    const double tall = std::isnan(ctrl.m_height) ? bounds.height : ctrl.m_height;
    const int w = std::clamp(static_cast<int>(std::ceil(wanted)), 1, display::BitmapData::MAX_SIDE);
    const int h = std::clamp(static_cast<int>(std::ceil(tall)), 1, display::BitmapData::MAX_SIDE);
    if (shown.empty() || !display::BitmapData::isAllowedSize(w, h)) {
        ctrl.clearLines();
        ctrl.setArea(0, 0);
        return;
    }
    ctrl.setArea(w, h);

    // Each line in a bitmap of the container's width, from a little above its box to a little below it
    // (for the glyphs that reach out of it), within the container's area. A line keeps its bitmap while
    // its text, looks, place, width and share of the selection stay the same.
    std::unordered_multimap<uint64_t, std::size_t> before;
    for (std::size_t k = 0; k < ctrl.m_lineImages.size(); ++k)
        before.emplace(ctrl.m_lineImages[k].digest, k);
    std::vector<bool> kept(ctrl.m_lineImages.size(), false);
    std::vector<ContainerController::LineImage> now;
    now.reserve(shown.size());
    for (int i : shown) {
        const auto& line = m_lines[static_cast<std::size_t>(i)];
        const auto& ref = impl.lineRefs[static_cast<std::size_t>(i)];
        const auto& paragraph = *ref.paragraph;
        const QTextLine qline = paragraph.layout->lineAt(paragraph.lines[static_cast<std::size_t>(ref.line)].qtLine);
        const double reach = std::ceil(0.3 * line.textHeight) + 1;
        const int top = std::clamp(static_cast<int>(std::floor(line.y - reach)), 0, h);
        const int bottom = std::clamp(static_cast<int>(std::ceil(line.y + std::max(line.height, line.textHeight) + reach)), 0, h);
        const int32_t paraStart = paragraph.absoluteStart;
        const int32_t lineEnd = line.absoluteStart + line.textLength;
        const int from = qline.textStart(), to = qline.textStart() + qline.textLength();
        // The selection's part of the line and the caret on it.
        double highlightFrom = 0, highlightTo = 0;
        const bool highlighted = impl.selectionStart >= 0 && impl.selectionStart < impl.selectionEnd
            && impl.selectionStart < lineEnd && impl.selectionEnd > line.absoluteStart;
        if (highlighted) {
            const int start = std::max(impl.selectionStart, line.absoluteStart) - paraStart;
            const int end = std::min(std::min(impl.selectionEnd, lineEnd) - paraStart, to);
            const double x1 = qline.cursorToX(start), x2 = qline.cursorToX(end);
            highlightFrom = std::min(x1, x2);
            highlightTo = highlightFrom + std::max(2.0, std::abs(x2 - x1));
        }
        const bool caret = impl.caret && impl.selectionStart >= line.absoluteStart
            && (impl.selectionStart < lineEnd || (i + 1 == numLines() && impl.selectionStart == lineEnd));
        const double caretX = caret ? std::floor(qline.cursorToX(impl.selectionStart - paraStart)) : 0;

        Digest digest;
        digest.add(static_cast<uint64_t>(w));
        digest.add(static_cast<uint64_t>(top));
        digest.add(static_cast<uint64_t>(bottom));
        digest.add(line.x);
        digest.add(line.y);
        digest.add(line.textHeight);
        digest.add(qline.width());
        digest.add(paragraph.optionLook);
        const QString& text = paragraph.layout->text();
        // The line's text and a character either side (shaping may look at them).
        const int textFrom = std::max(0, from - 1), textTo = std::min(static_cast<int>(text.size()), to + 1);
        digest.add(static_cast<uint64_t>(qHash(QStringView(text).mid(textFrom, textTo - textFrom))));
        digest.add(static_cast<uint64_t>(from - textFrom));
        for (const auto& run : paragraph.looks) {
            const int start = std::max(run.start, from), end = std::min(run.start + run.length, to);
            if (start >= end)
                continue;
            digest.add(static_cast<uint64_t>(start - from));
            digest.add(static_cast<uint64_t>(end - start));
            digest.add(run.look);
        }
        digest.add(static_cast<uint64_t>(highlighted));
        if (highlighted) {
            digest.add(highlightFrom);
            digest.add(highlightTo);
            digest.add(static_cast<uint64_t>(impl.highlight));
        }
        digest.add(static_cast<uint64_t>(caret));
        digest.add(caretX);

        ContainerController::LineImage image;
        image.digest = digest.value;
        for (auto [it, end] = before.equal_range(digest.value); it != end; ++it)
            if (!kept[it->second]) {
                kept[it->second] = true;
                image.object = ctrl.m_lineImages[it->second].object;
                break;
            }
        if (!image.object && bottom > top) {
            auto drawing = display::BitmapData::create(w, bottom - top, true, 0);
            if (drawing) {
                auto& pixels = drawing->pixels();
                QImage picture(reinterpret_cast<uchar*>(pixels.pixels.data()), w, bottom - top, w * 4,
                    QImage::Format_ARGB32_Premultiplied);
                QPainter painter(&picture);
                painter.setRenderHint(QPainter::Antialiasing, true);
                painter.setRenderHint(QPainter::TextAntialiasing, true);
                painter.translate(0, -top);
                if (highlighted)
                    painter.fillRect(QRectF(highlightFrom, line.y, highlightTo - highlightFrom, line.textHeight), rgb(impl.highlight));
                qline.draw(&painter, QPointF(0, 0));
                if (caret)
                    painter.fillRect(QRectF(caretX, line.y, 1, line.textHeight), Qt::black);
                painter.end();
                image.object = std::make_shared<display::Bitmap>(std::move(drawing));
                image.object->setY(top);
            }
        }
        if (image.object)
            now.push_back(std::move(image));
    }
    // The lines' bitmaps in line order, right above the lines view and below the inline graphics.
    auto& sprite = *ctrl.m_container;
    for (std::size_t k = 0; k < ctrl.m_lineImages.size(); ++k)
        if (!kept[k] && ctrl.m_lineImages[k].object->parent() == &sprite)
            sprite.removeChild(ctrl.m_lineImages[k].object.get());
    int at = ctrl.m_view->parent() == &sprite ? sprite.getChildIndex(ctrl.m_view.get()) + 1 : sprite.numChildren();
    for (const auto& image : now) {
        const display::DisplayObject* object = image.object.get();
        if (object->parent() != &sprite)
            sprite.addChildAt(image.object, std::min(at, sprite.numChildren()));
        else if (sprite.getChildIndex(object) != at)
            sprite.setChildIndex(object, at);
        ++at;
    }
    ctrl.m_lineImages = std::move(now);
}

const TextFlowLine* FlowComposer::getLineAt(int index) const
{
    if (index < 0 || index >= numLines())
        return nullptr;
    return &m_lines[static_cast<std::size_t>(index)];
}

int FlowComposer::findLineIndexAtPosition(int32_t position) const
{
    if (m_lines.empty())
        return -1;
    auto it = std::upper_bound(m_lines.begin(), m_lines.end(), position,
        [](int32_t pos, const TextFlowLine& line) { return pos < line.absoluteStart; });
    if (it == m_lines.begin())
        return 0;
    return static_cast<int>(it - m_lines.begin()) - 1;
}

const TextFlowLine* FlowComposer::findLineAtPosition(int32_t position) const
{
    return getLineAt(findLineIndexAtPosition(position));
}

std::optional<display::geom::Rectangle> FlowComposer::getAtomBounds(int32_t position) const
{
    const int index = findLineIndexAtPosition(position);
    if (index < 0)
        return std::nullopt;
    const auto& line = m_lines[static_cast<std::size_t>(index)];
    if (position < line.absoluteStart || position >= line.absoluteStart + line.textLength)
        return std::nullopt;
    const auto& ref = m_impl->lineRefs[static_cast<std::size_t>(index)];
    const QTextLine qline = ref.paragraph->layout->lineAt(ref.paragraph->lines[static_cast<std::size_t>(ref.line)].qtLine);
    const int at = position - ref.paragraph->absoluteStart;
    const int next = std::min(at + 1, qline.textStart() + qline.textLength());
    const double x1 = qline.cursorToX(at), x2 = qline.cursorToX(next);
    return display::geom::Rectangle(std::min(x1, x2), line.y, std::abs(x2 - x1), line.textHeight);
}

int32_t FlowComposer::positionAtPoint(int controllerIndex, double x, double y) const
{
    int best = -1;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const auto& line = m_lines[i];
        if (line.controllerIndex != controllerIndex || !line.rendered)
            continue;
        best = static_cast<int>(i);
        if (y < line.y + line.height)
            break;
    }
    if (best < 0)
        return -1;
    const auto& ref = m_impl->lineRefs[static_cast<std::size_t>(best)];
    const QTextLine qline = ref.paragraph->layout->lineAt(ref.paragraph->lines[static_cast<std::size_t>(ref.line)].qtLine);
    return ref.paragraph->absoluteStart + qline.xToCursor(x);
}

int32_t FlowComposer::positionOnOtherLine(int32_t position, int delta) const
{
    const int index = findLineIndexAtPosition(position);
    if (index < 0)
        return position;
    const int target = index + delta;
    if (target < 0)
        return 0;
    if (target >= numLines())
        return m_flow ? std::max(0, m_flow->textLength() - 1) : position;
    const auto& from = m_impl->lineRefs[static_cast<std::size_t>(index)];
    const QTextLine fromLine = from.paragraph->layout->lineAt(from.paragraph->lines[static_cast<std::size_t>(from.line)].qtLine);
    const double x = fromLine.cursorToX(position - from.paragraph->absoluteStart);
    const auto& to = m_impl->lineRefs[static_cast<std::size_t>(target)];
    const QTextLine toLine = to.paragraph->layout->lineAt(to.paragraph->lines[static_cast<std::size_t>(to.line)].qtLine);
    return to.paragraph->absoluteStart + toLine.xToCursor(x);
}

void FlowComposer::setSelectionShape(int32_t start, int32_t end, bool showCaret, uint32_t highlightColor)
{
    auto& impl = *m_impl;
    if (impl.selectionStart == start && impl.selectionEnd == end && impl.caret == showCaret && impl.highlight == highlightColor)
        return;
    impl.selectionStart = start;
    impl.selectionEnd = end;
    impl.caret = showCaret;
    impl.highlight = highlightColor;
    ++impl.selectionStamp;
}

}  // namespace platform::text::flow
