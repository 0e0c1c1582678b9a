/*
 * Answers questions about a list of views handed in by the caller: which view shows a shape, which
 * shapes have a given property value, which views are videos. Each lookup is a linear scan that
 * keeps no state and returns the first match, or all matches in list order. Searching by property
 * turns the value into text through one table of readers and compares it with the wanted text.
 */
#include "riaFramework/views/CanvasLookups.h"

#include "platform/core/Text.h"
#include "riaFramework/data/IShape.h"
#include "riaFramework/data/IShapeAsset.h"
#include "riaFramework/data/ITextContainer.h"
#include "riaFramework/data/ShapeBasic.h"
#include "riaFramework/views/CanvasViewLists.h"
#include "riaFramework/views/shapes/ShapeViewVideo.h"

#include <map>

namespace riaFramework::views {

namespace {

// Every numeric property passes through double, so they all share one text form for comparison.
std::string numberText(double value)
{
    return platform::core::numberToString(value);
}

std::string booleanText(bool value)
{
    // These exact lowercase words are what a search has to pass: "true" finds a locked shape by
    // isLocked, while "1" or "True" does not.
    return value ? "true" : "false";
}

}  // namespace

// Returns the property as text, or nullopt if the name is unknown or the shape is not of the kind
// that has it. Callers cannot tell these two cases apart, but both differ from a property whose
// text is empty.
std::optional<std::string> CanvasLookups::propertyText(data::IShape& shape, const std::string& property)
{
    // Those of every shape, the box of a shape with geometry, the asset of an asset shape and the markup of a
    // text shape.
    using Read = std::optional<std::string> (*)(data::IShape&);
    // Built once, on the first call. The readers capture nothing, which lets them convert to plain
    // function pointers, so each can use only the shape it is given. A property becomes searchable
    // by getting an entry here.
    static const std::map<std::string, Read, std::less<>> reads = {
        {"uid", [](data::IShape& s) -> std::optional<std::string> { return s.uid(); }},
        {"shapeName", [](data::IShape& s) -> std::optional<std::string> { return s.shapeName(); }},
        {"isHorizontalFlip", [](data::IShape& s) -> std::optional<std::string> { return booleanText(s.isHorizontalFlip()); }},
        {"isVerticalFlip", [](data::IShape& s) -> std::optional<std::string> { return booleanText(s.isVerticalFlip()); }},
        {"opacity", [](data::IShape& s) -> std::optional<std::string> { return numberText(s.opacity()); }},
        {"isLocked", [](data::IShape& s) -> std::optional<std::string> { return booleanText(s.isLocked()); }},
        {"isVisible", [](data::IShape& s) -> std::optional<std::string> { return booleanText(s.isVisible()); }},
        {"tabIndex", [](data::IShape& s) -> std::optional<std::string> { return numberText(s.tabIndex()); }},
        {"rotation", [](data::IShape& s) -> std::optional<std::string> { return numberText(s.rotation()); }},
        {"Z", [](data::IShape& s) -> std::optional<std::string> { return numberText(s.Z()); }},
        {"isInBackground", [](data::IShape& s) -> std::optional<std::string> { return booleanText(s.isInBackground()); }},
        {"transformOptions", [](data::IShape& s) -> std::optional<std::string> { return numberText(s.transformOptions()); }},
        {"editPermission", [](data::IShape& s) -> std::optional<std::string> { return booleanText(s.editPermission()); }},
        {"showTransformTool", [](data::IShape& s) -> std::optional<std::string> { return booleanText(s.showTransformTool()); }},
        {"id", [](data::IShape& s) -> std::optional<std::string> {
             // The cast tests the kind of shape at run time; a shape that is not a ShapeBasic has
             // no id to give. The geometry readers below work the same way.
             if (auto* basic = dynamic_cast<data::ShapeBasic*>(&s))
                 return basic->id();
             return std::nullopt;
         }},
        {"x", [](data::IShape& s) -> std::optional<std::string> {
             if (auto* basic = dynamic_cast<data::ShapeBasic*>(&s))
                 return numberText(basic->x());
             return std::nullopt;
         }},
        {"y", [](data::IShape& s) -> std::optional<std::string> {
             if (auto* basic = dynamic_cast<data::ShapeBasic*>(&s))
                 return numberText(basic->y());
             return std::nullopt;
         }},
        {"width", [](data::IShape& s) -> std::optional<std::string> {
             if (auto* basic = dynamic_cast<data::ShapeBasic*>(&s))
                 return numberText(basic->width());
             return std::nullopt;
         }},
        {"height", [](data::IShape& s) -> std::optional<std::string> {
             if (auto* basic = dynamic_cast<data::ShapeBasic*>(&s))
                 return numberText(basic->height());
             return std::nullopt;
         }},
        {"logicalName", [](data::IShape& s) -> std::optional<std::string> {
             // Asset and text properties sit on separate interfaces, so these casts go across from
             // IShape and give null for a shape without them.
             if (auto* asset = dynamic_cast<data::IShapeAsset*>(&s))
                 return asset->logicalName();
             return std::nullopt;
         }},
        {"source", [](data::IShape& s) -> std::optional<std::string> {
             if (auto* asset = dynamic_cast<data::IShapeAsset*>(&s))
                 return asset->source();
             return std::nullopt;
         }},
        {"htmlText", [](data::IShape& s) -> std::optional<std::string> {
             if (auto* text = dynamic_cast<data::ITextContainer*>(&s))
                 return text->htmlText();
             return std::nullopt;
         }},
    };
    auto read = reads.find(property);
    return read == reads.end() ? std::nullopt : read->second(shape);
}

std::shared_ptr<data::IShape> CanvasLookups::shapeByUID(const ShapeViews& views, const std::string& uid)
{
    // The first match wins if several shapes share a uid. Views without a shape are passed over.
    for (const auto& view : views)
        if (auto shape = view->shape(); shape && shape->uid() == uid)
            return shape;
    return nullptr;
}

CanvasLookups::ViewPtr CanvasLookups::viewForShape(const ShapeViews& views, const std::shared_ptr<data::IShape>& shape)
{
    // Without this check a null shape would match the first view that has no shape.
    if (!shape)
        return nullptr;
    for (const auto& view : views)
        if (view->shape() == shape)
            return view;
    return nullptr;
}

CanvasLookups::ViewPtr CanvasLookups::viewByLogicalName(const ShapeViews& views, const std::string& name)
{
    // Views whose shape is not an asset are skipped, and with equal names the first in the list is
    // returned.
    for (const auto& view : views)
        if (auto asset = std::dynamic_pointer_cast<data::IShapeAsset>(view->shape()); asset && asset->logicalName() == name)
            return view;
    return nullptr;
}

// Backgrounds are left out of the result even when their property matches.
CanvasLookups::Shapes CanvasLookups::shapesByPropertyValue(const ShapeViews& views, const std::string& property,
    const std::string& value)
{
    Shapes shapes;
    for (const auto& view : views) {
        if (canvasViews::isBackground(view))
            continue;
        auto shape = view->shape();
        if (!shape)
            continue;
        auto found = propertyText(*shape, property);
        // A missing property never matches, not even when the wanted value is empty. The
        // comparison is of exact text, so the value must be written as propertyText writes it.
        if (found && *found == value)
            shapes.push_back(shape);
    }
    return shapes;
}

CanvasLookups::VideoViews CanvasLookups::videosOf(const ShapeViews& views)
{
    VideoViews videos;
    for (const auto& view : views)
        if (auto video = std::dynamic_pointer_cast<shapes::ShapeViewVideo>(view))
            videos.push_back(video);
    return videos;
}

// Gives one entry per view in the same order, with null for a null view or a view without a shape.
// Positions therefore match the input list, and callers must expect nulls.
CanvasLookups::Shapes CanvasLookups::shapesOf(const ShapeViews& views)
{
    Shapes shapes;
    for (const auto& view : views)
        shapes.push_back(view ? view->shape() : nullptr);
    return shapes;
}

}  // namespace riaFramework::views
