#include "support/layout/LayoutCheck.h"

#include "platform/core/Text.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/filters/PixelBuffer.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFieldType.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

namespace test {
namespace {

using platform::display::DisplayObject;
using Rect = platform::display::geom::Rectangle;

constexpr double SLACK = 1;          // a pixel of rounding is no fault
constexpr double ICON_SIZE = 200;    // pictures up to this size are icons; larger ones are backgrounds
constexpr double MIN_CONTRAST = 3;

struct Text {
    const DisplayObject* object;
    std::string text;
    std::string owner;
    Rect box;  // the laid-out text on the stage, within its clips
    uint32_t color;
    double alpha;
    int layer;
};

struct Solid {
    const DisplayObject* object;
    std::string name;
    Rect box;
    int layer;
    bool button;
};

std::string shortName(const DisplayObject& object)
{
    std::string name(object.className());
    const auto colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

// The nearest container whose class is the system's own (not the toolkit's), for a readable name.
std::string ownerOf(const DisplayObject& object)
{
    for (const DisplayObject* at = object.parent(); at; at = at->parent()) {
        const std::string_view name = at->className();
        if (name.rfind("platform.", 0) != 0)
            return shortName(*at);
    }
    return "stage";
}

bool isAncestor(const DisplayObject* ancestor, const DisplayObject* object)
{
    for (const DisplayObject* at = object ? object->parent() : nullptr; at; at = at->parent())
        if (at == ancestor)
            return true;
    return false;
}

const DisplayObject* buttonOf(const DisplayObject* object)
{
    for (const DisplayObject* at = object; at; at = at->parent())
        if (dynamic_cast<const platform::ui::Button*>(at))
            return at;
    return nullptr;
}

Rect onStage(const DisplayObject& object, const Rect& local)
{
    const auto matrix = object.concatenatedMatrix();
    const auto a = matrix.transformPoint({local.x, local.y});
    const auto b = matrix.transformPoint({local.right(), local.bottom()});
    return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

bool within(const Rect& inner, const Rect& outer)
{
    return inner.x >= outer.x - SLACK && inner.y >= outer.y - SLACK && inner.right() <= outer.right() + SLACK
        && inner.bottom() <= outer.bottom() + SLACK;
}

bool meet(const Rect& a, const Rect& b)
{
    const Rect both = a.intersection(b);
    return both.width > SLACK && both.height > SLACK;
}

std::string describe(const Rect& r)
{
    char text[96];
    std::snprintf(text, sizeof text, "%.0fx%.0f at %.0f,%.0f", r.width, r.height, r.x, r.y);
    return text;
}

double luminance(uint32_t rgb)
{
    auto channel = [](uint32_t value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel((rgb >> 16) & 0xFF) + 0.7152 * channel((rgb >> 8) & 0xFF) + 0.0722 * channel(rgb & 0xFF);
}

double contrast(uint32_t a, uint32_t b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

uint32_t blend(uint32_t over, uint32_t under, double alpha)
{
    uint32_t out = 0;
    for (int shift : {16, 8, 0}) {
        const double c = alpha * ((over >> shift) & 0xFF) + (1 - alpha) * ((under >> shift) & 0xFF);
        out |= static_cast<uint32_t>(std::lround(c)) << shift;
    }
    return out;
}

int distance(uint32_t a, uint32_t b)
{
    int sum = 0;
    for (int shift : {16, 8, 0})
        sum += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
    return sum;
}

class Walk {
public:
    explicit Walk(platform::display::Stage& stage) : m_stage(stage), m_stageRect(0, 0, stage.stageWidth(), stage.stageHeight()) {}

    void run()
    {
        // Each popup on the popup layer is a layer of its own, over those before it.
        for (int i = 0; i < m_stage.numChildren(); ++i) {
            auto child = m_stage.getChildAt(i);
            auto popups = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(child);
            if (popups && child->name() == "popUpLayer") {
                if (!child->visible())
                    continue;
                for (int j = 0; j < popups->numChildren(); ++j)
                    layers.push_back(popups->getChildAt(j).get());
            } else {
                layers.push_back(child.get());
            }
        }
        for (std::size_t i = 0; i < layers.size(); ++i)
            visit(*layers[i], static_cast<int>(i), m_stageRect, 1);
    }

    std::vector<std::string> findings;
    std::vector<Text> texts;
    std::vector<Solid> solids;
    std::vector<DisplayObject*> layers;

private:
    void visit(const DisplayObject& object, int layer, Rect clip, double alpha)
    {
        alpha *= object.alpha();
        if (!object.visible() || alpha < 0.02 || object.maskedObject())
            return;
        if (const auto& mask = object.mask())
            clip = clip.intersection(mask->getBounds(&m_stage));
        if (clip.isEmpty())
            return;
        const Rect bounds = object.getBounds(&m_stage);
        if (auto* label = dynamic_cast<const platform::ui::Label*>(&object); label && label->isTruncated()
            && meet(bounds, clip))
            findings.push_back("cut: '" + label->text() + "' shortened in " + ownerOf(object));
        if (auto* field = dynamic_cast<const platform::text::TextField*>(&object))
            visitText(*field, layer, clip, alpha);
        const Rect shown = bounds.intersection(clip);
        if (dynamic_cast<const platform::ui::Button*>(&object) && !shown.isEmpty())
            solids.push_back({&object, shortName(object) + " in " + ownerOf(object), shown, layer, true});
        if (dynamic_cast<const platform::display::Bitmap*>(&object) && !shown.isEmpty() && bounds.width <= ICON_SIZE
            && bounds.height <= ICON_SIZE)
            solids.push_back({&object, "icon in " + ownerOf(object), shown, layer, false});
        auto* container = dynamic_cast<const platform::display::DisplayObjectContainer*>(&object);
        if (container) {
            for (int i = 0; i < container->numChildren(); ++i)
                visit(*container->getChildAt(i), layer, clip, alpha);
        } else if (!shown.isEmpty() && !within(shown, m_stageRect)) {
            findings.push_back("outside: " + shortName(object) + " in " + ownerOf(object) + " " + describe(shown));
        }
    }

    void visitText(const platform::text::TextField& field, int layer, const Rect& clip, double alpha)
    {
        const std::string text = field.text();
        if (platform::core::trim(text).empty())
            return;
        const double gutter = platform::text::TextField::GUTTER;
        const double w = field.width() / std::max(1e-9, std::abs(field.scaleX()));
        const double h = field.height() / std::max(1e-9, std::abs(field.scaleY()));
        const double tw = field.textWidth() + 2 * gutter;
        const double th = field.textHeight() + 2 * gutter;
        const std::string align = field.defaultTextFormat().align.value_or("left");
        double offset = 0;
        if (align == "center")
            offset = (w - tw) / 2;
        else if (align == "right")
            offset = w - tw;
        const Rect laidOut = onStage(field, Rect(offset, 0, tw, th));
        const Rect shown = laidOut.intersection(clip);
        if (shown.isEmpty())
            return;
        const std::string name = "'" + text + "' in " + ownerOf(field);
        const bool input = field.type() == platform::text::TextFieldType::INPUT;
        if (!input && (tw > w + SLACK || th > h + SLACK))
            findings.push_back("cut: " + name + " needs " + describe(laidOut) + " in a box of "
                + describe(onStage(field, Rect(0, 0, w, h))));
        else if (!input && !within(laidOut, clip))
            findings.push_back("cut: " + name + " " + describe(laidOut) + " runs past its container's edge, "
                + describe(clip));
        const Rect glyphs = onStage(field, Rect(offset + gutter, gutter, tw - 2 * gutter, th - 2 * gutter)).intersection(clip);
        texts.push_back({&field, text, ownerOf(field), glyphs, field.textColor(), alpha, layer});
        if (!within(shown, m_stageRect))
            findings.push_back("outside: " + name + " " + describe(shown));
    }

    platform::display::Stage& m_stage;
    Rect m_stageRect;
};

using Image = std::shared_ptr<platform::display::BitmapData>;

// The pixels of `box` that differ between two drawings, as a share of the box.
double changedShare(const Image& a, const Image& b, const Rect& box)
{
    const int x0 = std::max(0, static_cast<int>(box.x)), y0 = std::max(0, static_cast<int>(box.y));
    const int x1 = std::min(a->width(), static_cast<int>(std::ceil(box.right())));
    const int y1 = std::min(a->height(), static_cast<int>(std::ceil(box.bottom())));
    int changed = 0, all = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            ++all;
            changed += distance(a->pixels().at(x, y) & 0xFFFFFF, b->pixels().at(x, y) & 0xFFFFFF) > 24;
        }
    return all ? static_cast<double>(changed) / all : 0;
}

// The colour that most of the box shows apart from the text's own, or the text's colour when the box
// shows nothing else.
uint32_t backgroundOf(const Image& image, const Rect& box, uint32_t textColor)
{
    const int x0 = std::max(0, static_cast<int>(box.x)), y0 = std::max(0, static_cast<int>(box.y));
    const int x1 = std::min(image->width(), static_cast<int>(std::ceil(box.right())));
    const int y1 = std::min(image->height(), static_cast<int>(std::ceil(box.bottom())));
    std::map<uint32_t, std::pair<int, uint64_t>> buckets;  // quantised colour: count, one sample
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint32_t rgb = image->pixels().at(x, y) & 0xFFFFFF;
            if (distance(rgb, textColor) < 48)
                continue;
            auto& bucket = buckets[(rgb >> 4) & 0x0F0F0F];
            if (bucket.first++ == 0)
                bucket.second = rgb;
        }
    uint32_t best = textColor;
    int count = 0;
    for (const auto& [key, bucket] : buckets)
        if (bucket.first > count) {
            count = bucket.first;
            best = static_cast<uint32_t>(bucket.second);
        }
    return best;
}

}  // namespace

std::vector<std::string> LayoutCheck::run(
    platform::display::Stage& stage, const std::map<std::string, std::string>& exceptions)
{
    Walk walk(stage);
    walk.run();

    // The layers above layer k alone, over black and over white: where both agree they are opaque.
    const auto& layers = walk.layers;
    std::vector<bool> shown;
    for (auto* layer : layers)
        shown.push_back(layer->visible());
    const uint32_t stageColor = stage.color();
    auto draw = [&](std::size_t above, uint32_t color) {
        for (std::size_t i = 0; i < layers.size(); ++i)
            layers[i]->setVisible(shown[i] && i > above);
        stage.setColor(color);
        auto frame = stage.render();  // the stage reuses its frame: each render is kept as a copy
        return frame ? frame->clone() : nullptr;
    };
    std::vector<std::pair<Image, Image>> over;
    for (std::size_t k = 0; k + 1 < layers.size(); ++k)
        over.emplace_back(draw(k, 0x000000), draw(k, 0xFFFFFF));
    for (std::size_t i = 0; i < layers.size(); ++i)
        layers[i]->setVisible(shown[i]);
    stage.setColor(stageColor);
    const Image full = stage.render()->clone();

    auto covered = [&](int layer, const Rect& box) {
        const auto k = static_cast<std::size_t>(layer);
        return k < over.size() && 1 - changedShare(over[k].first, over[k].second, box) > 0.5;
    };
    std::vector<const Text*> visible;
    for (const auto& text : walk.texts)
        if (!covered(text.layer, text.box))
            visible.push_back(&text);

    auto findings = std::move(walk.findings);
    for (const Text* text : visible) {
        const uint32_t background = backgroundOf(full, text->box, text->color);
        const uint32_t drawn = blend(text->color, background, std::min(1.0, text->alpha));
        const double ratio = contrast(drawn, background);
        if (ratio < MIN_CONTRAST) {
            char detail[96];
            std::snprintf(detail, sizeof detail, " %.2f:1 (#%06X on #%06X)", ratio, drawn, background);
            findings.push_back("contrast: '" + text->text + "' in " + text->owner + detail);
        }
    }
    // Texts of two layers meet only where the upper one leaves the lower one showing.
    auto collide = [&](const Text& a, const Text& b) {
        if (!meet(a.box, b.box))
            return false;
        return a.layer == b.layer || !covered(std::min(a.layer, b.layer), a.box.intersection(b.box));
    };
    for (std::size_t i = 0; i < visible.size(); ++i)
        for (std::size_t j = i + 1; j < visible.size(); ++j)
            if (collide(*visible[i], *visible[j]))
                findings.push_back("overlap: '" + visible[i]->text + "' in " + visible[i]->owner + " and '"
                    + visible[j]->text + "' in " + visible[j]->owner);
    for (const Text* text : visible)
        for (const auto& solid : walk.solids) {
            if (solid.layer != text->layer || !meet(text->box, solid.box) || isAncestor(solid.object, text->object))
                continue;
            if (!solid.button && buttonOf(solid.object) && buttonOf(solid.object) == buttonOf(text->object))
                continue;  // a button's icon beside its own label
            if (covered(solid.layer, solid.box))
                continue;
            findings.push_back("overlap: '" + text->text + "' in " + text->owner + " and " + solid.name);
        }

    // A key matches a finding that holds its parts (split at "*") in order.
    auto matches = [](const std::string& finding, const std::string& key) {
        std::size_t at = 0;
        for (std::size_t start = 0; start <= key.size();) {
            const auto star = std::min(key.find('*', start), key.size());
            at = finding.find(key.substr(start, star - start), at);
            if (at == std::string::npos)
                return false;
            start = star + 1;
        }
        return true;
    };
    std::vector<std::string> kept;
    for (auto& finding : findings) {
        const bool excepted = std::any_of(exceptions.begin(), exceptions.end(),
            [&](const auto& exception) { return matches(finding, exception.first); });
        if (!excepted && std::find(kept.begin(), kept.end(), finding) == kept.end())
            kept.push_back(std::move(finding));
    }
    return kept;
}

}  // namespace test
