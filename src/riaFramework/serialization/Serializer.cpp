/*
 * Turns one slide into the text of an SVG document by walking its shapes as a visitor. A visit
 * method typically builds its element in m_currentData, adds the common attributes, fill and
 * stroke, and passes it to addShapeXMLToCollection, which puts it into the open group m_groupData
 * or the top-level list m_objects. Gradients and animation timelines met on the way gather in
 * m_defs, so the root's children are put together after the shapes have been visited. The visit
 * methods rely on the document and the state that serialize sets up, so they belong inside one of
 * its runs.
 */
#include "riaFramework/serialization/Serializer.h"

#include "riaFramework/common/gui/controls/animation/data/Animation.h"
#include "riaFramework/common/gui/controls/animation/data/AnimationTimeline.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "kernel/content/IContentSound.h"
#include "kernel/contentModels/AbstractMediaModel.h"
#include "kernel/contentModels/ContentModelLoader.h"
#include "kernel/contentModels/SoundModel.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "platform/vector/DashDecorator.h"
#include "platform/vector/LinearGradient.h"
#include "platform/vector/SolidFill.h"
#include "platform/vector/SolidStroke.h"
#include "platform/xml/XMLWriter.h"
#include "riaFramework/Branchet/ShapeBranchet.h"
#include "riaFramework/data/IFillable.h"
#include "riaFramework/data/IInlineShape.h"
#include "riaFramework/data/ISlideData.h"
#include "riaFramework/data/IStrokeable.h"
#include "riaFramework/data/ShapeAudio.h"
#include "riaFramework/data/ShapeBackground.h"
#include "riaFramework/data/ShapeButton.h"
#include "riaFramework/data/ShapeCanvas.h"
#include "riaFramework/data/ShapeCharacter.h"
#include "riaFramework/data/ShapeCurve.h"
#include "riaFramework/data/ShapeEllipse.h"
#include "riaFramework/data/ShapeFeedbackResults.h"
#include "riaFramework/data/ShapeFreehand.h"
#include "riaFramework/data/ShapeGroup.h"
#include "riaFramework/data/ShapeImage.h"
#include "riaFramework/data/ShapeLine.h"
#include "riaFramework/data/ShapeMpcInline.h"
#include "riaFramework/data/ShapeMpcMpr.h"
#include "riaFramework/data/ShapeMultiLineText.h"
#include "riaFramework/data/ShapePolyLine.h"
#include "riaFramework/data/ShapeRTEBox.h"
#include "riaFramework/data/ShapeRandomizing.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/data/ShapeResultOption.h"
#include "riaFramework/data/ShapeSWF.h"
#include "riaFramework/data/ShapeTLFBox.h"
#include "riaFramework/data/ShapeTextBox.h"
#include "riaFramework/data/ShapeVideo.h"
#include "riaFramework/data/bubbles/ShapeScreamBubble.h"
#include "riaFramework/data/bubbles/ShapeSpeakBubble.h"
#include "riaFramework/data/bubbles/ShapeThoughtBubble.h"
#include "riaFramework/data/bubbles/tlf/ShapeScreamBubbleTLF.h"
#include "riaFramework/data/bubbles/tlf/ShapeSpeakBubbleTLF.h"
#include "riaFramework/data/bubbles/tlf/ShapeThoughtBubbleTLF.h"
#include "riaFramework/enums/PlayerMode.h"
#include "riaFramework/interaction/Action.h"
#include "riaFramework/interaction/ActionRegistry.h"
#include "riaFramework/interaction/Transaction.h"
#include "riaFramework/serialization/PlayerModeCaptions.h"
#include "riaFramework/serialization/DocumentLimits.h"
#include "riaFramework/serialization/SVGEncoding.h"
#include "riaFramework/serialization/SVGNames.h"
#include "riaFramework/serialization/SVGNamespaces.h"
#include "riaFramework/utils/Defaults.h"
#include "riaFramework/utils/TextUtils.h"
#include "riaFramework/views/ArtCanvas.h"

#include <algorithm>
#include <cmath>

namespace riaFramework::serialization {

namespace {

using N = SVGNames;
using E = SVGEncoding;
using foundation::utils::logging::CustomLogger;
using kernel::contentModels::AbstractMediaModel;
using kernel::dataModel::ObjectFactory;

// A number as the readers take it back: one that is not finite gives the field's default.
std::string finiteOr(double value, double fallback)
{
    // With a fallback of -1, a NaN or infinite value comes out as "-1", while 0.5 stays "0.5".
    return E::plainNumber(std::isfinite(value) ? value : fallback);
}

// The uid of a target of the kinds that have one: shapes, slides, timelines, animations and transactions.
std::string uidOf(const interaction::Action::Target& target)
{
    // visitAction reads the empty result as "not named by uid" and moves on to its next case.
    if (!target)
        return {};
    // The target is held through a common base, so its kind is found by trying one cast after
    // another. The first match wins.
    if (auto shape = std::dynamic_pointer_cast<data::IShape>(target))
        return shape->uid();
    if (auto slide = std::dynamic_pointer_cast<data::ISlideData>(target))
        return slide->uid();
    if (auto timeline = std::dynamic_pointer_cast<Serializer::AnimationTimeline>(target))
        return timeline->uid();
    if (auto animation = std::dynamic_pointer_cast<Serializer::Animation>(target))
        return animation->uid();
    if (auto transaction = std::dynamic_pointer_cast<interaction::Transaction>(target))
        return transaction->uid;
    // A target of another kind has no uid to give and is treated like a missing one.
    return {};
}

// Drops the unset points and keeps the order of the others, so {A, unset, B} becomes {A, B}. The
// TLF bubbles hold optional points, while the path writers take plain ones.
std::vector<platform::display::geom::Point> presentPoints(
    const std::vector<std::optional<platform::display::geom::Point>>& points)
{
    std::vector<platform::display::geom::Point> out;
    out.reserve(points.size());
    for (const auto& point : points)
        if (point)
            out.push_back(*point);
    return out;
}

}  // namespace

// serialize reads m_version when it stamps the root, so a new serializer writes the current
// version.
Serializer::Serializer() : m_version(N::VERSION) {}

Serializer::~Serializer() = default;

// Builds the whole tree afresh for one slide. An empty layerUID writes the shapes of all layers,
// any other value those of that layer. A null slide still gives a complete document: default
// sizes, empty names, the filter definitions and an empty actions element, but no shapes.
std::string Serializer::serialize(const std::shared_ptr<data::ISlideData>& slide, const std::string& layerUID)
{
    m_slideData = slide;
    // The slide is held only while it is written: a factory's writer that kept it would keep the slide's canvas,
    // which holds the factory.
    struct Release {
        std::shared_ptr<data::ISlideData>& slide;
        ~Release() { slide.reset(); }
    } release{m_slideData};
    // Depth and report flag start over for each document, so the message about flattened groups is
    // logged at most once per run.
    m_groupDepth = 0;
    m_flattenReported = false;
    CustomLogger::getInstance(this).debug("serialize index:" + std::to_string(slide ? slide->index() : 0) +
                                          ", title: " + (slide ? slide->title() : std::string()));

    // The canvas is null without a slide and also for a slide that has no view, so each canvas
    // value used below comes with its own fallback.
    const auto canvas = slide ? slide->view() : nullptr;
    const views::ArtCanvas::Shapes shapes = canvas ? canvas->shapeDataList() : views::ArtCanvas::Shapes{};

    // The new document has to exist before the first createElement, which takes its nodes from it.
    m_document = std::make_unique<platform::xml::XMLDocument>();
    // Nodes left from an earlier run belong to the former document, so the lists and current
    // elements are emptied before any shape is visited.
    m_objects.clear();
    m_currentData = {};
    m_groupData = {};
    m_isInGroup = false;
    // Made now although it joins the root only after the shapes, because visiting them already
    // adds gradients and timelines to it.
    m_defs = createElement(N::DEFS);

    // In the SVG namespace through its own declaration: the document keeps no namespace records, and the
    // writer looks none up.
    m_allData = m_document->createElement(N::SVG);
    m_allData.declareNamespace("", SVGNamespaces::NS_SVG);
    m_allData.declareNamespace(SVGNamespaces::TOVRAND_PREFIX, SVGNamespaces::NS_TOVRAND);
    m_allData.declareNamespace(SVGNamespaces::XLINK_PREFIX, SVGNamespaces::NS_XLINK);
    m_document->setRoot(m_allData);
    // The original size goes into the viewBox and the current size into width and height. A canvas
    // of 800 by 600 shown at double size gets width "1600", height "1200" and viewBox "0 0 800
    // 600", so the shapes keep their unscaled coordinates.
    const double originalWidth = canvas ? canvas->originalWidth() : utils::Defaults::CANVAS_WIDTH();
    const double originalHeight = canvas ? canvas->originalHeight() : utils::Defaults::CANVAS_HEIGHT();
    m_allData.setAttribute(N::ID, canvas ? canvas->id() : std::string());
    setTovrand(m_allData, N::PLAYER_MODE,
        PlayerModeCaptions::writtenText(canvas ? canvas->playerMode() : enums::PlayerMode::NORMAL()));
    setTovrand(m_allData, N::ASPECT_RATIO, canvas ? canvas->aspectRatio() : std::string("normal"));
    setTovrand(m_allData, N::TYPE, slide ? slide->type() : std::string());
    setTovrand(m_allData, N::SLIDE_UID, slide ? slide->uid() : std::string());
    setTovrand(m_allData, N::VERSION_ATTRIBUTE, m_version);
    m_allData.setAttribute(N::WIDTH, E::plainNumber(canvas ? canvas->width() : originalWidth));
    m_allData.setAttribute(N::HEIGHT, E::plainNumber(canvas ? canvas->height() : originalHeight));
    m_allData.setAttribute(N::VIEW_BOX, "0 0 " + E::plainNumber(originalWidth) + " " + E::plainNumber(originalHeight));

    // Only the top-level shapes of the layer; an unknown layer has none.
    std::optional<views::ArtCanvas::Shapes> layerShapes;
    // layerShapes stays unset both when no layer was asked for and when the layer is unknown. The
    // test in the loop tells the two apart by looking at layerUID first.
    if (!layerUID.empty())
        layerShapes = canvas ? canvas->getShapesForLayer(layerUID) : std::nullopt;
    for (const auto& shape : shapes) {
        if (!shape)
            continue;
        // The comparison is by pointer, so the layer's list has to hold the very same shape
        // objects as the canvas's list.
        if (!layerUID.empty() &&
            (!layerShapes || std::find(layerShapes->begin(), layerShapes->end(), shape) == layerShapes->end()))
            continue;
        // Leads back to the visit method for the shape's kind, which adds its finished element to
        // m_objects or, for example for an empty group, adds nothing.
        shape->accept(*this);
    }

    // The definitions come first in the root. m_defs goes on naming the same element after it is
    // appended, so the filters and any timeline of the slide's own actions, added below, still
    // reach the output.
    m_allData.appendChild(m_defs);
    visitDropShadowFilter(m_defs);
    visitSilhouetteFilter(m_defs);
    if (slide)
        visitActions(*slide, m_allData);
    else
        m_allData.appendChild(createTovrandElement(N::ACTIONS));
    // List order is kept because SVG paints later elements over earlier ones.
    for (const auto& element : m_objects)
        m_allData.appendChild(element);
    m_objects.clear();

    platform::xml::XMLWriteOptions options;
    options.indent = true;
    options.trimText = true;
    std::string text;
    // Takes the previous text's length as an estimate and adds an eighth plus 64 bytes: after a
    // text of 8000 bytes it reserves 9064. Slides of similar size are then written with little or
    // no regrowth.
    text.reserve(m_lastTextSize + m_lastTextSize / 8 + 64);
    platform::xml::XMLWriter::append(text, m_allData, options);
    m_lastTextSize = text.size();
    return text;
}

// ---- elements and attributes

// Names are written as they stand: the root declares the SVG namespace as the default one and binds the prefixes
// "tovrand" and "xlink", so every element and attribute below it is in its namespace without a record of its own.
Serializer::XMLNode Serializer::createElement(const std::string& name)
{
    return m_document->createElement(name);
}

// Builds the prefixed name in the member m_name, so its storage is reused from call to call. The
// content lasts only until the next of these helpers runs, and localName must not refer to m_name
// itself, since it would be overwritten before it is read.
Serializer::XMLNode Serializer::createTovrandElement(const std::string& localName)
{
    m_name.assign(SVGNamespaces::TOVRAND_PREFIX).append(1, ':').append(localName);
    return m_document->createElement(m_name);
}

// Uses the same buffer as createTovrandElement, so neither localName nor value may refer to
// m_name. Being built on setAttribute, it suits names the element may already carry, such as a
// content item id that is set from the shape and then again from its media model.
void Serializer::setTovrand(XMLNode& element, const std::string& localName, const std::string& value)
{
    m_name.assign(SVGNamespaces::TOVRAND_PREFIX).append(1, ':').append(localName);
    element.setAttribute(m_name, value);
}

// The counterpart of setTovrand built on appendAttribute. The callers here use it for names that
// the element does not carry yet; keep to that when adding a call, as XML allows an attribute name
// only once per element.
void Serializer::addTovrand(XMLNode& element, const std::string& localName, const std::string& value)
{
    m_name.assign(SVGNamespaces::TOVRAND_PREFIX).append(1, ':').append(localName);
    element.appendAttribute(m_name, value);
}

// Writes the four values in the two-decimal form, so an x of 12 becomes "12.00". The same box is
// often written twice, on the painted rect and on the text area beside it.
void Serializer::addBox(XMLNode& element, double x, double y, double width, double height)
{
    element.appendAttribute(N::X, E::twoDecimals(x));
    element.appendAttribute(N::Y, E::twoDecimals(y));
    element.appendAttribute(N::WIDTH, E::twoDecimals(width));
    element.appendAttribute(N::HEIGHT, E::twoDecimals(height));
}

// An unflipped shape gets neither attribute, so absence stands for false.
void Serializer::addFlips(const data::IShape& shape, XMLNode& element)
{
    if (shape.isHorizontalFlip())
        setTovrand(element, N::IS_HORIZONTAL_FLIP, "true");
    if (shape.isVerticalFlip())
        setTovrand(element, N::IS_VERTICAL_FLIP, "true");
}

// These three kinds of action name their media by logical name where a model can be found;
// visitAction asks here before it looks for one.
bool Serializer::isLogicalNameAction(const interaction::Action& action)
{
    using interaction::ActionRegistry;
    const int32_t type = action.actionType();
    return type == ActionRegistry::ACTION_MEDIA_PLAY || type == ActionRegistry::ACTION_MEDIA_PAUSE ||
           type == ActionRegistry::ACTION_MEDIA_STOP;
}

// Straight segments, for polylines, freehand strokes and the bubbles other than thought bubbles.
std::string Serializer::pointsToData(const std::vector<platform::display::geom::Point>& points)
{
    return E::pathData(points);
}

// After the first point the others are taken in pairs of control point and end point, so five
// points give two curves. Used for the single curve of visitCurve and for thought bubbles.
std::string Serializer::toughtpointsToData(const std::vector<platform::display::geom::Point>& points)
{
    return E::quadraticPathData(points);
}

std::string Serializer::setColorFormat(uint32_t color)
{
    return E::color(color);
}

// Hands the markup through unchanged. The callers escape the result, so the text given here is
// still unescaped.
std::string Serializer::prepareHtmlString(const std::string& text)
{
    return text;
}

// ---- the common steps

void Serializer::visitShapeBase(data::ShapeBasic& shape, XMLNode& element)
{
    // The common part of nearly all shapes, put on the shape's outer element. It needs an element
    // that has none of these attributes yet, and it appends the actions element as a child, which
    // therefore follows any children the caller added before.
    addTovrand(element, N::UID, shape.uid());
    addTovrand(element, N::SHAPE_NAME, shape.shapeName());
    addTovrand(element, N::TAB_INDEX, E::wholeNumber(shape.tabIndex()));
    addTovrand(element, N::Z, E::wholeNumber(shape.Z()));
    addTovrand(element, N::IS_IN_BACKGROUND, E::boolean(shape.isInBackground()));
    // Pairs each name with its value so that one loop can leave out those that are NaN or
    // infinite; writing them would give a reader the text "NaN" in place of a missing value.
    const std::pair<const std::string*, double> percents[] = {{&N::PERCENT_X, shape.percentX},
        {&N::PERCENT_Y, shape.percentY}, {&N::PERCENT_WIDTH_SHAPE, shape.percentWidthShape},
        {&N::PERCENT_HEIGHT_SHAPE, shape.percentHeightShape},
        {&N::INITIAL_ROTATION_ON_GROUPING, shape.initialRotationOnGrouping}};
    for (const auto& [name, value] : percents)
        if (std::isfinite(value))
            addTovrand(element, *name, E::plainNumber(value));

    // The shape's own lock flag, not the one a withdrawn edit permission reports.
    const bool permission = shape.editPermission();
    // The permission is raised just for the query, because isLocked takes it into account.
    shape.setEditPermission(true);
    const bool locked = shape.isLocked();
    // Put back at once: the shape belongs to the slide, and writing it must not change what the
    // user may edit.
    shape.setEditPermission(permission);
    // Lock and visibility are written only when they differ from the usual unlocked and visible
    // state.
    if (locked)
        addTovrand(element, N::IS_LOCKED, "true");
    if (!shape.isVisible())
        addTovrand(element, N::IS_VISIBLE, "false");

    // Full opacity and values that are not finite are left out; SVG takes a missing opacity as 1.
    const double opacity = shape.opacity();
    if (std::isfinite(opacity) && opacity != 1)
        element.appendAttribute(N::OPACITY, E::plainNumber(opacity));
    // A rotation turns the shape about the centre of its bounds. With bounds at 10,20 of size 100
    // by 40 and an angle of 30 the centre is 60,40, which gives rotate(30.00,60.00,40.00). Without
    // a rotation no bounds are needed and no transform is written.
    const double rotation = shape.rotation();
    if (std::isfinite(rotation) && rotation != 0) {
        auto bounds = shape.bounds();
        if (bounds.width == 0 && bounds.height == 0) {
            shape.preDraw();  // never drawn yet (read from a document): its outline first
            bounds = shape.bounds();
        }
        element.appendAttribute(
            N::TRANSFORM, E::rotate(rotation, bounds.x + bounds.width / 2, bounds.y + bounds.height / 2));
    }
    visitActions(shape, element);
    visitEffects(shape, element);
}

// The container is appended even when it stays empty, so an owner without actions still has the
// element. Null and hidden actions are passed over.
void Serializer::visitActions(const data::IActionable& owner, XMLNode& element)
{
    XMLNode container = createTovrandElement(N::ACTIONS);
    for (const auto& action : owner.actions())
        if (action && !action->hidden)
            container.appendChild(visitAction(*action));
    element.appendChild(container);
}

// Finds the media model behind an action's target, or null when the target has none. visitAction
// calls it for the media play, pause and stop actions and falls back to the target's uid when the
// result is null or has no logical name.
std::shared_ptr<AbstractMediaModel> Serializer::mediaModelOf(const interaction::Action& action) const
{
    const auto& target = action.target();
    if (!target)
        return nullptr;
    // A sound is known here by its logical name, so its model has to be fetched from the
    // ObjectFactory.
    if (auto sound = std::dynamic_pointer_cast<kernel::content::IContentSound>(target))
        return ObjectFactory::getObjectByLogicalNameAs<AbstractMediaModel>(sound->logicalName());
    // The target is already the model and needs no lookup.
    if (auto model = std::dynamic_pointer_cast<kernel::contentModels::SoundModel>(target))
        return model;
    // A media action on a video shape names the shape by its uid.
    if (isLogicalNameAction(action) && std::dynamic_pointer_cast<data::ShapeVideo>(target))
        return nullptr;
    // The remaining kinds differ only in where the logical name comes from. The order counts for a
    // target that fits several of them: its role as a shape asset is asked first.
    std::string logicalName;
    if (auto asset = std::dynamic_pointer_cast<data::IShapeAsset>(target))
        logicalName = asset->logicalName();
    else if (auto audio = std::dynamic_pointer_cast<data::ShapeAudio>(target))
        logicalName = audio->logicalName();
    else if (auto model = std::dynamic_pointer_cast<kernel::dataModel::BaseObject>(target))
        logicalName = model->logicalName();
    // Without a name there is nothing to look up.
    if (logicalName.empty())
        return nullptr;
    return ObjectFactory::getObjectByLogicalNameAs<AbstractMediaModel>(logicalName);
}

// Writes the settings as attributes and the target as child elements. The target is named in one
// way, the first that applies: free target text when no object is set, the logical name of a media
// model, the uid of the object, or the property and value kept from a document. A target that fits
// none of these gets no naming children. Animations are written out as well, so that the document
// holds them and not just their uid.
Serializer::XMLNode Serializer::visitAction(const interaction::Action& action)
{
    XMLNode element = createTovrandElement(N::ACTION);
    setTovrand(element, N::TRIGGER, E::wholeNumber(action.triggerType()));
    setTovrand(element, N::TYPE, E::wholeNumber(action.actionType()));
    setTovrand(element, N::TRIGGER_VALUE, E::wholeNumber(action.triggerValue));
    setTovrand(element, N::FEEDBACK, action.feedback());
    // The text is optional in the action but not in the output: a missing one becomes an empty
    // attribute.
    setTovrand(element, N::FAIL_FEEDBACK, action.failFeedback().value_or(std::string()));
    setTovrand(element, N::CHECK_CONDITION, E::boolean(action.checkCondition()));
    setTovrand(element, N::NEEDS_HIGHLIGHT_HIDE, E::boolean(action.needsHighlightHide));
    setTovrand(element, N::CLONEABLE, E::boolean(action.cloneable));
    // A radius that is NaN or infinite is written as "-1", and a spotlight alpha like that as
    // "80", so the attributes are present with a usable number.
    setTovrand(element, N::RADIUS, finiteOr(action.radius, -1));
    setTovrand(element, N::SPOTLIGHT_ALPHA, finiteOr(action.spotlightAlpha, 80));
    setTovrand(element, N::USE_ROUND_MAGNIFIER, E::boolean(action.useRoundMagnifier));
    setTovrand(element, N::USE_CANVAS_AS_TARGET, E::boolean(action.useCanvasAsTarget));

    const auto& target = action.target();
    // Children are appended in the order of the calls, which puts the property before its value
    // and the target type last.
    const auto addChild = [&](const std::string& name, const std::string& text) {
        XMLNode child = createTovrandElement(name);
        child.setText(text);
        element.appendChild(child);
    };
    // Other kinds of action skip the lookup, so a sound or an asset is named by logical name just
    // for the three media actions.
    const auto model = isLogicalNameAction(action) ? mediaModelOf(action) : nullptr;
    // The free text counts only while no object is set; a resolved target wins over it.
    if (!target && action.targetText()) {
        addChild(N::TARGET, *action.targetText());
    } else if (model && !model->logicalName().empty()) {
        setTovrand(element, N::LOGICAL_NAME, model->logicalName());
        // Ids of zero or below are left out. NaN fails the first test already, and the second one
        // keeps out infinity.
        if (model->contentItemId() > 0 && std::isfinite(model->contentItemId()))
            setTovrand(element, N::CONTENT_ITEM_ID, E::plainNumber(model->contentItemId()));
        addChild(N::TARGET_PROPERTY, N::PROPERTY_LOGICAL_NAME);
        addChild(N::TARGET_PROPERTY_VALUE, model->logicalName());
    } else if (const std::string uid = uidOf(target); !uid.empty()) {
        // Reached for shapes, slides, timelines, animations and transactions, and also for a media
        // action on a video shape, for which mediaModelOf returns null on purpose.
        addChild(N::TARGET_PROPERTY, N::PROPERTY_UID);
        addChild(N::TARGET_PROPERTY_VALUE, uid);
    } else if (!target && action.targetProperty() && action.targetPropertyValue()) {
        // A target named by a document and not resolved yet is written back as it was named.
        addChild(N::TARGET_PROPERTY, *action.targetProperty());
        addChild(N::TARGET_PROPERTY_VALUE, *action.targetPropertyValue());
    }
    // Written independently of the way the target was named, even when it could not be named at
    // all.
    if (const auto targetType = action.targetType())
        addChild(N::TARGET_TYPE, *targetType);

    // An animation is nested in its action, whereas a timeline goes to the shared definitions and
    // the action keeps only its uid.
    if (auto animation = std::dynamic_pointer_cast<Animation>(target))
        visitAnimation(*animation, element);
    else if (auto timeline = std::dynamic_pointer_cast<AnimationTimeline>(target))
        visitAnimationTimeline(*timeline, m_defs);
    return element;
}

// Adds a timeline to the shared tovrand:animations element unless one with the same uid is there.
// If two buttons start the same timeline, the first action writes it and the second finds it and
// returns.
void Serializer::visitAnimationTimeline(const AnimationTimeline& timeline, XMLNode& defs)
{
    // Found by the names as written: defs is not in the document yet.
    const std::string animationsName = N::tovrand(N::ANIMATIONS);
    XMLNode animations;
    for (const auto& child : defs.elements())
        if (child.name() == animationsName) {
            animations = child;
            break;
        }
    // Created for the first timeline, so a document without timelines has no such element in defs.
    if (!animations)
        animations = defs.appendChild(createTovrandElement(N::ANIMATIONS));
    // A timeline that several actions name is written once.
    const std::string uidName = N::tovrand(N::UID);
    for (const auto& written : animations.elements())
        if (written.attribute(uidName).value() == timeline.uid())
            return;
    XMLNode element = createTovrandElement(N::ANIMATION_TIMELINE);
    setTovrand(element, N::UID, timeline.uid());
    // Children that are not of type Animation are passed over.
    for (const auto& child : timeline.children())
        if (auto animation = std::dynamic_pointer_cast<Animation>(child))
            visitAnimation(*animation, element);
    animations.appendChild(element);
}

// Serves both an action that targets a single animation and the timelines; parent decides where
// the element lands.
void Serializer::visitAnimation(const Animation& animation, XMLNode& parent)
{
    XMLNode element = createTovrandElement(N::ANIMATION);
    setTovrand(element, N::UID, animation.uid());
    setTovrand(element, N::MODEL_TYPE, animation.model() ? animation.model()->type() : std::string());
    setTovrand(element, N::MODE, animation.mode());
    setTovrand(element, N::DURATION, E::plainNumber(animation.duration()));
    setTovrand(element, N::DELAY, E::plainNumber(animation.delay()));
    // When the target object is not set, the uid that the animation keeps for it is written, so
    // the link survives a round of reading and writing.
    setTovrand(element, N::TARGET_UID, animation.target() ? animation.target()->uid() : animation.targetUID());
    parent.appendChild(element);
}

// Takes the first effect alone, and code 0 when there is none. Code 2 gives tovrand:filters "2"
// and filter "url(#2)", which leads to the drop shadow that serialize defines under the id "2".
void Serializer::visitEffects(data::ShapeBasic& shape, XMLNode& element)
{
    const auto& effects = shape.effects();
    const int32_t code = effects.empty() ? 0 : effects.front();
    addTovrand(element, N::FILTERS, E::wholeNumber(code));
    if (code > 0)
        element.appendAttribute(N::FILTER, E::url(E::wholeNumber(code)));
}

// For a fill type without a known vector the four attributes stay away, and SVG then runs the
// gradient from left to right by default.
void Serializer::visitLinearGradient(XMLNode& gradientElement, int32_t fillType)
{
    const auto vector = E::gradientVector(fillType);
    if (!vector)
        return;
    gradientElement.setAttribute(N::X1, (*vector)[0]);
    gradientElement.setAttribute(N::Y1, (*vector)[1]);
    gradientElement.setAttribute(N::X2, (*vector)[2]);
    gradientElement.setAttribute(N::Y2, (*vector)[3]);
}

// Writes the fill on the element that is painted, which may be a rect or path inside the shape's
// outer element. Solid fills become attributes, linear gradients a definition in m_defs plus a
// reference, and everything else, including a shape that cannot be filled, becomes "none".
void Serializer::visitFill(data::ShapeBasic& shape, XMLNode& element)
{
    auto* fillable = shape.asFillable();
    const auto fill = fillable ? fillable->fill() : nullptr;
    if (auto solid = std::dynamic_pointer_cast<platform::vector::SolidFill>(fill)) {
        element.appendAttribute(N::FILL, setColorFormat(solid->color()));
        element.appendAttribute(N::FILL_OPACITY, E::twoDecimals(solid->alpha()));
    } else if (auto gradient = std::dynamic_pointer_cast<platform::vector::LinearGradient>(fill)) {
        // Each gradient fill gets a definition of its own, even if two shapes look alike. With
        // m_index at 3 the id is "SVGID_3_" and the fill "url(#SVGID_3_)". serialize does not set
        // the counter back, so the numbers run on from one document to the next.
        const std::string id = E::gradientId(m_index++);
        XMLNode definition = createElement(N::LINEAR_GRADIENT);
        definition.appendAttribute(N::ID, id);
        // fillable cannot be null in this branch, because the gradient was obtained through it.
        visitLinearGradient(definition, fillable->fillType());
        // The stops' opacity is not part of the format.
        for (const auto& stop : gradient->stops()) {
            XMLNode stopElement = createElement(N::STOP);
            stopElement.appendAttribute(N::OFFSET, E::stopOffset(stop.ratio));
            stopElement.appendAttribute(N::STOP_COLOR, setColorFormat(stop.color));
            definition.appendChild(stopElement);
        }
        m_defs.appendChild(definition);
        element.appendAttribute(N::FILL, E::url(id));
        // The fill type is kept beside the reference; the solid case has no such attribute.
        addTovrand(element, N::FILL_TYPE, E::wholeNumber(fillable->fillType()));
    } else {
        element.appendAttribute(N::FILL, "none");
    }
}

// Like visitFill, this works on the painted element. Only solid strokes are written; a missing
// stroke, another kind of stroke, or a shape that cannot have one gives "none" and ends here,
// before strokeable is used again.
void Serializer::visitStroke(data::ShapeBasic& shape, XMLNode& element)
{
    auto* strokeable = shape.asStrokeable();
    const auto stroke = std::dynamic_pointer_cast<platform::vector::SolidStroke>(
        strokeable ? strokeable->stroke() : nullptr);
    if (!stroke) {
        element.appendAttribute(N::STROKE, "none");
        return;
    }
    element.appendAttribute(N::STROKE, setColorFormat(stroke->color()));
    element.appendAttribute(N::STROKE_WIDTH, E::twoDecimals(stroke->weight()));
    element.appendAttribute(N::STROKE_OPACITY, E::twoDecimals(stroke->alpha()));
    const auto& decorators = shape.decorators();
    // Only the first decorator is looked at, so a dash has to stand in front to be written.
    const auto dash = decorators.empty() ? nullptr
                                         : std::dynamic_pointer_cast<platform::vector::DashDecorator>(decorators.front());
    if (dash) {
        // The frame of a background has its line join already.
        setTovrand(element, N::PATTERN_TYPE, E::wholeNumber(strokeable->patternType()));
        // These replace values the element may already have: on a background's frame the join
        // "miter" turns into "round" when the stroke is dashed.
        element.setAttribute(N::STROKE_DASHARRAY, dash->dashData());
        element.setAttribute(N::STROKE_LINECAP, "round");
        element.setAttribute(N::STROKE_LINEJOIN, "round");
    }
}

// Defines the shadow as a chain. The shape's alpha is moved by 4,4 into "offOut", that is blurred
// into "blurOut", and the original graphic is blended over it. The steps are linked by these
// names, so a result and the in that uses it have to change together.
void Serializer::visitDropShadowFilter(XMLNode& defs)
{
    XMLNode filter = createElement(N::FILTER);
    filter.setAttribute(N::ID, N::DROP_SHADOW_FILTER_ID);
    // The enlarged region leaves room to the right and below, where the moved and blurred shadow
    // reaches past the shape; a smaller one would cut it off.
    filter.setAttribute(N::WIDTH, "150%");
    filter.setAttribute(N::HEIGHT, "150%");
    XMLNode offset = createElement(N::FE_OFFSET);
    offset.setAttribute(N::RESULT, "offOut");
    offset.setAttribute(N::IN, "SourceAlpha");
    offset.setAttribute(N::DX, "4");
    offset.setAttribute(N::DY, "4");
    XMLNode blur = createElement(N::FE_GAUSSIAN_BLUR);
    blur.setAttribute(N::RESULT, "blurOut");
    blur.setAttribute(N::IN, "offOut");
    blur.setAttribute(N::STD_DEVIATION, "4");
    XMLNode blend = createElement(N::FE_BLEND);
    blend.setAttribute(N::IN, "SourceGraphic");
    blend.setAttribute(N::IN2, "blurOut");
    blend.setAttribute(N::MODE, "normal");
    filter.appendChild(offset);
    filter.appendChild(blur);
    filter.appendChild(blend);
    defs.appendChild(filter);
}

// Defines a filter that paints the shape black in its own outline, by a matrix that clears the
// colours and keeps alpha. Nothing moves or spreads, so the region is exactly the shape's bounding
// box.
void Serializer::visitSilhouetteFilter(XMLNode& defs)
{
    XMLNode filter = createElement(N::FILTER);
    filter.setAttribute(N::ID, N::SILHOUETTE_FILTER_ID);
    filter.setAttribute(N::FILTER_UNITS, "objectBoundingBox");
    filter.setAttribute(N::X, "0%");
    filter.setAttribute(N::Y, "0%");
    filter.setAttribute(N::WIDTH, "100%");
    filter.setAttribute(N::HEIGHT, "100%");
    XMLNode matrix = createElement(N::FE_COLOR_MATRIX);
    matrix.setAttribute(N::TYPE, "matrix");
    matrix.setAttribute(N::IN, "SourceGraphic");
    matrix.setAttribute(N::VALUES, N::SILHOUETTE_MATRIX);
    filter.appendChild(matrix);
    defs.appendChild(filter);
}

// Adds what the media model knows about a picture or video. The model is looked up by logical
// name; without a name or a loaded model the element stays as it was.
void Serializer::visitAsset(const std::string& logicalName, XMLNode& element)
{
    if (logicalName.empty())
        return;
    const auto model = ObjectFactory::getObjectByLogicalNameAs<AbstractMediaModel>(logicalName);
    if (!model)
        return;
    // The host is cut from the address, so the document does not depend on the server it was
    // written from.
    if (!model->mediaURL().empty())
        setTovrand(element, N::SRC, E::withoutHost(model->mediaURL(), kernel::contentModels::ContentModelLoader::hostName()));
    // Replaces an id the caller may have written from the shape, so the model's id stands. One
    // that is not finite becomes "-1".
    setTovrand(element, N::CONTENT_ITEM_ID, finiteOr(model->contentItemId(), -1));
    if (!model->copyRight().empty())
        setTovrand(element, N::COPYRIGHT, model->copyRight());
    // Only videos have these three. Audio shapes do not come through here and write their duration
    // in visitAudio.
    if (auto video = std::dynamic_pointer_cast<kernel::contentModels::VideoModel>(model)) {
        setTovrand(element, N::IS_LOOPABLE, E::boolean(video->isLoopable()));
        setTovrand(element, N::REAL_DURATION, E::wholeNumber(video->duration()));
        if (std::isfinite(video->sourceFileId()))
            setTovrand(element, N::SOURCE_FILE_ID, E::plainNumber(video->sourceFileId()));
    }
}

// The last step of a shape's visit, taking the element in m_currentData. Any child a visit still
// needs has to be made without overwriting m_currentData before this call.
void Serializer::addShapeXMLToCollection(data::IShape& shape)
{
    // An inline shape hidden in its text is dropped; what it put into defs stays.
    if (auto* inlineShape = dynamic_cast<data::IInlineShape*>(&shape); inlineShape && inlineShape->isHiddenByInline())
        return;
    if (m_isInGroup)
        m_groupData.appendChild(m_currentData);
    else
        m_objects.push_back(m_currentData);
}

// Closes the group in m_groupData. A nested group is appended to the one around it, which then
// becomes the open group again so that its remaining members land there. m_isInGroup must already
// be back at its value from before the group, as it tells a nested group from a top-level one.
void Serializer::addGroupXMLToCollection(data::ShapeGroup&, XMLNode& enclosingGroupElement)
{
    if (m_isInGroup) {
        enclosingGroupElement.appendChild(m_groupData);
        m_groupData = enclosingGroupElement;
    } else {
        m_objects.push_back(m_groupData);
    }
}

// The usual ending of a visit. The common attributes go on m_currentData and the paint on
// paintElement, which is either the same element or a child of it. m_currentData must be complete
// up to here apart from these parts.
void Serializer::finishShape(data::ShapeBasic& shape, XMLNode& paintElement)
{
    visitShapeBase(shape, m_currentData);
    visitFill(shape, paintElement);
    visitStroke(shape, paintElement);
    addShapeXMLToCollection(shape);
}

// ---- the kinds

void Serializer::visitRectangle(const std::shared_ptr<data::ShapeRectangle>& shape)
{
    // A rectangle is its own painted element, so it is passed to finishShape as the paint target
    // too.
    m_currentData = createElement(N::RECT);
    m_currentData.appendAttribute(N::ID, shape->id());
    addBox(m_currentData, shape->x(), shape->y(), shape->width(), shape->height());
    finishShape(*shape, m_currentData);
}

// Converts the box into centre and radii: a box at 10,20 of size 100 by 40 gives cx "60.00", cy
// "40.00", rx "50.00" and ry "20.00".
void Serializer::visitEllipse(const std::shared_ptr<data::ShapeEllipse>& shape)
{
    m_currentData = createElement(N::ELLIPSE);
    m_currentData.appendAttribute(N::ID, shape->id());
    m_currentData.appendAttribute(N::CX, E::twoDecimals(shape->x() + shape->width() / 2));
    m_currentData.appendAttribute(N::CY, E::twoDecimals(shape->y() + shape->height() / 2));
    m_currentData.appendAttribute(N::RX, E::twoDecimals(shape->width() / 2));
    m_currentData.appendAttribute(N::RY, E::twoDecimals(shape->height() / 2));
    finishShape(*shape, m_currentData);
}

// A line encloses no area, so it gets the fill "none" directly and visitFill is not called. That
// is also why it does not end in finishShape.
void Serializer::visitLine(const std::shared_ptr<data::ShapeLine>& shape)
{
    m_currentData = createElement(N::LINE);
    m_currentData.setAttribute(N::ID, shape->id());
    m_currentData.setAttribute(N::X1, E::twoDecimals(shape->x()));
    m_currentData.setAttribute(N::Y1, E::twoDecimals(shape->y()));
    m_currentData.setAttribute(N::X2, E::twoDecimals(shape->x1()));
    m_currentData.setAttribute(N::Y2, E::twoDecimals(shape->y1()));
    // The relative position of the end point is left out while it is not finite; that of the start
    // is written with the common attributes.
    if (std::isfinite(shape->percentX1()))
        setTovrand(m_currentData, N::PERCENT_X1, E::plainNumber(shape->percentX1()));
    if (std::isfinite(shape->percentY1()))
        setTovrand(m_currentData, N::PERCENT_Y1, E::plainNumber(shape->percentY1()));
    visitShapeBase(*shape, m_currentData);
    m_currentData.setAttribute(N::FILL, "none");
    visitStroke(*shape, m_currentData);
    addShapeXMLToCollection(*shape);
}

// Written as a path with one quadratic segment from x,y to x1,y1, with cx,cy as its control point.
// As for a line, the fill is fixed to "none".
void Serializer::visitCurve(const std::shared_ptr<data::ShapeCurve>& shape)
{
    m_currentData = createElement(N::PATH);
    setTovrand(m_currentData, N::CLASS_NAME, N::CLASS_CURVE);
    m_currentData.setAttribute(N::ID, shape->id());
    m_currentData.setAttribute(N::D,
        toughtpointsToData({{shape->x(), shape->y()}, {shape->cx(), shape->cy()}, {shape->x1(), shape->y1()}}));
    // Left out one by one, so a curve may have the values for its end point and not those for its
    // control point.
    const std::pair<const std::string*, double> percents[] = {{&N::PERCENT_X1, shape->percentX1()},
        {&N::PERCENT_Y1, shape->percentY1()}, {&N::PERCENT_CPX, shape->percentControlPointX()},
        {&N::PERCENT_CPY, shape->percentControlPointY()}};
    for (const auto& [name, value] : percents)
        if (std::isfinite(value))
            setTovrand(m_currentData, *name, E::plainNumber(value));
    visitShapeBase(*shape, m_currentData);
    m_currentData.setAttribute(N::FILL, "none");
    visitStroke(*shape, m_currentData);
    addShapeXMLToCollection(*shape);
}

// Straight segments through the points. Unlike a line or a curve it can have a fill, which
// finishShape writes.
void Serializer::visitPolyLine(const std::shared_ptr<data::ShapePolyLine>& shape)
{
    m_currentData = createElement(N::PATH);
    addTovrand(m_currentData, N::CLASS_NAME, N::CLASS_POLY_LINE);
    m_currentData.appendAttribute(N::ID, shape->id());
    // A shape without points has no outline to write.
    if (!shape->points().empty())
        m_currentData.appendAttribute(N::D, pointsToData(shape->points()));
    finishShape(*shape, m_currentData);
}

// Has the same path data as a polyline; the class name is what tells the two apart in the
// document.
void Serializer::visitFreehand(const std::shared_ptr<data::ShapeFreehand>& shape)
{
    m_currentData = createElement(N::PATH);
    setTovrand(m_currentData, N::CLASS_NAME, N::CLASS_FREEHAND);
    m_currentData.setAttribute(N::ID, shape->id());
    if (!shape->points().empty())
        m_currentData.setAttribute(N::D, pointsToData(shape->points()));
    finishShape(*shape, m_currentData);
}

// Starts a text shape: leaves a g with a rect and a text area in m_currentData and returns the
// rect. markup must already be in its stored form. The caller can then add attributes to
// m_currentData and has to end with writeTextBox, which paints the rect.
Serializer::XMLNode Serializer::textBoxElement(
    data::ShapeTextBox& box, const std::string& className, const std::string& markup)
{
    m_currentData = createElement(N::G);
    addTovrand(m_currentData, N::CLASS_NAME, className);
    XMLNode rect = createElement(N::RECT);
    addBox(rect, box.x(), box.y(), box.width(), box.height());
    XMLNode textArea = createElement(N::TEXT_AREA);
    textArea.appendAttribute(N::ID, box.id());
    addBox(textArea, box.x(), box.y(), box.width(), box.height());
    textArea.setText(markup);
    // The rect comes before the text area, so SVG paints the box behind its text. The handle
    // returned below still refers to the appended rect, so paint added later shows up in the tree.
    m_currentData.appendChild(rect);
    m_currentData.appendChild(textArea);
    return rect;
}

// Puts the common attributes on the g in m_currentData and fill and stroke on the rect from
// textBoxElement.
void Serializer::writeTextBox(data::ShapeTextBox& box, XMLNode& rect)
{
    finishShape(box, rect);
}

// The simplest text shape: the class name and the escaped markup, with no settings of its own.
void Serializer::visitText(const std::shared_ptr<data::ShapeTextBox>& shape)
{
    XMLNode rect = textBoxElement(*shape, N::CLASS_TEXT_BOX, E::escapeMarkup(shape->htmlText()));
    writeTextBox(*shape, rect);
}

// The settings are added to the g between the two steps, while m_currentData is still this box's
// element and has not been handed on.
void Serializer::visitTLF(const std::shared_ptr<data::ShapeTLFBox>& shape)
{
    XMLNode rect = textBoxElement(*shape, N::CLASS_TLF_BOX, E::escapeMarkup(prepareHtmlString(shape->htmlText())));
    setTovrand(m_currentData, N::TEXT_WRAP, E::boolean(shape->textWrapsAroundShapes()));
    setTovrand(m_currentData, N::USE_OVERFLOW, E::boolean(shape->useOverflow()));
    setTovrand(m_currentData, N::IS_ONE_LINE_SHAPE, E::boolean(shape->isOneLineShape));
    writeTextBox(*shape, rect);
}

// Follows visitTLF but has no one-line setting.
void Serializer::visitMultiLineText(const std::shared_ptr<data::ShapeMultiLineText>& shape)
{
    XMLNode rect =
        textBoxElement(*shape, N::CLASS_MULTI_LINE_BOX, E::escapeMarkup(prepareHtmlString(shape->htmlText())));
    setTovrand(m_currentData, N::USE_OVERFLOW, E::boolean(shape->useOverflow()));
    setTovrand(m_currentData, N::TEXT_WRAP, E::boolean(shape->textWrapsAroundShapes()));
    writeTextBox(*shape, rect);
}

// Follows the other text boxes, except that the markup is a generated flow and is passed on
// without escapeMarkup.
void Serializer::visitRTE(const std::shared_ptr<data::ShapeRTEBox>& shape)
{
    // The box's text is not part of the format: an empty flow in the drawing defaults stands for it.
    XMLNode rect = textBoxElement(*shape, N::CLASS_RTE_BOX, utils::TextUtils::createTextFlowText(""));
    setTovrand(m_currentData, N::TEXT_WRAP, E::boolean(shape->textWrapsAroundShapes()));
    writeTextBox(*shape, rect);
}

// Builds the same g, rect and text area as textBoxElement, with the id on the text area and the
// paint on the rect.
void Serializer::visitButton(const std::shared_ptr<data::ShapeButton>& shape)
{
    m_currentData = createElement(N::G);
    setTovrand(m_currentData, N::CLASS_NAME, N::CLASS_SHAPE_BUTTON);
    XMLNode rect = createElement(N::RECT);
    addBox(rect, shape->x(), shape->y(), shape->width(), shape->height());
    XMLNode textArea = createElement(N::TEXT_AREA);
    textArea.setAttribute(N::ID, shape->id());
    addBox(textArea, shape->x(), shape->y(), shape->width(), shape->height());
    textArea.setText(E::escapeMarkup(shape->htmlText()));
    m_currentData.appendChild(rect);
    m_currentData.appendChild(textArea);
    finishShape(*shape, rect);
}

// Holds a painted rect and one nested g for each option. The options are added before finishShape,
// so they stand ahead of the actions element.
void Serializer::visitBranchet(const std::shared_ptr<Branchet::ShapeBranchet>& shape)
{
    m_currentData = createElement(N::G);
    setTovrand(m_currentData, N::CLASS_NAME, N::CLASS_BRANCHET);
    setTovrand(m_currentData, N::GUID, shape->GUID());
    XMLNode rect = createElement(N::RECT);
    addBox(rect, shape->x(), shape->y(), shape->width(), shape->height());
    m_currentData.appendChild(rect);
    visitBranchetOptions(*shape, m_currentData);
    finishShape(*shape, rect);
}

// Keeps the options in their order and passes over null entries.
void Serializer::visitBranchetOptions(Branchet::ShapeBranchet& box, XMLNode& element)
{
    for (const auto& option : box.branchetOptions())
        if (option)
            visitBranchetOption(*option, element);
}

// Works on a local element, because m_currentData still holds the surrounding Branchet, which
// finishShape needs afterwards. An option gets its text and the common attributes, with its own
// actions, but no box, fill or stroke.
void Serializer::visitBranchetOption(data::ShapeButton& button, XMLNode& element)
{
    XMLNode option = createElement(N::G);
    setTovrand(option, N::CLASS_NAME, N::CLASS_SHAPE_BUTTON);
    XMLNode textArea = createElement(N::TEXT_AREA);
    textArea.setAttribute(N::ID, button.id());
    textArea.setText(E::escapeMarkup(button.htmlText()));
    option.appendChild(textArea);
    visitShapeBase(button, option);
    element.appendChild(option);
}

// Shared by all bubble kinds; className picks both the stored class and the kind of outline. The g
// carries id, control point and common attributes, the path inside it the fill and stroke, and the
// text area the box and text.
void Serializer::visitBubble(data::ShapeTextBox& bubble, const std::string& className)
{
    std::vector<platform::display::geom::Point> points;
    // The two families keep their outlines differently: one as plain points, the other as optional
    // points that have to be filtered first. A bubble of neither type is left with no points.
    if (auto* legacy = dynamic_cast<data::bubbles::ShapeSpeakBubble*>(&bubble))
        points = legacy->points();
    else if (auto* flow = dynamic_cast<data::bubbles::tlf::ShapeSpeakBubbleTLF*>(&bubble))
        points = presentPoints(flow->points());
    // Null when the bubble has no such interface; the control point is then a default one and the
    // percentages are left out.
    auto* tail = dynamic_cast<data::bubbles::IBubble*>(&bubble);

    m_currentData = createElement(N::G);
    setTovrand(m_currentData, N::CLASS_NAME, className);
    const auto controlPoint = tail ? tail->controlPoint() : platform::display::geom::Point{};
    setTovrand(m_currentData, N::CONTROL_POINT_X, E::twoDecimals(controlPoint.x));
    setTovrand(m_currentData, N::CONTROL_POINT_Y, E::twoDecimals(controlPoint.y));
    m_currentData.setAttribute(N::ID, bubble.id());
    if (tail && std::isfinite(tail->percentControlPointX()))
        setTovrand(m_currentData, N::PERCENT_CPX, E::plainNumber(tail->percentControlPointX()));
    if (tail && std::isfinite(tail->percentControlPointY()))
        setTovrand(m_currentData, N::PERCENT_CPY, E::plainNumber(tail->percentControlPointY()));
    XMLNode outline = createElement(N::PATH);
    XMLNode textArea = createElement(N::TEXT_AREA);
    addBox(textArea, bubble.x(), bubble.y(), bubble.width(), bubble.height());
    textArea.setText(E::escapeMarkup(bubble.htmlText()));
    // The outline goes in first so that it is painted behind the text.
    m_currentData.appendChild(outline);
    m_currentData.appendChild(textArea);
    visitShapeBase(bubble, m_currentData);
    visitFill(bubble, outline);
    visitStroke(bubble, outline);
    // A bubble that has no outline yet has no path data to write.
    if (!points.empty())
        outline.setAttribute(
            N::D, className == N::CLASS_THOUGHT_BUBBLE ? toughtpointsToData(points) : pointsToData(points));
    addShapeXMLToCollection(bubble);
}

// Gives the TLF bubbles the same layout as the plain ones, so the class name alone does not tell
// the two families apart.
void Serializer::visitTLFBubble(data::ShapeTextBox& bubble, const std::string& className)
{
    visitBubble(bubble, className);
}

void Serializer::visitSpeakBubble(const std::shared_ptr<data::bubbles::ShapeSpeakBubble>& shape)
{
    visitBubble(*shape, N::CLASS_SPEAK_BUBBLE);
}

void Serializer::visitScreamBubble(const std::shared_ptr<data::bubbles::ShapeScreamBubble>& shape)
{
    visitBubble(*shape, N::CLASS_SCREAM_BUBBLE);
}

void Serializer::visitThoughtBubble(const std::shared_ptr<data::bubbles::ShapeThoughtBubble>& shape)
{
    visitBubble(*shape, N::CLASS_THOUGHT_BUBBLE);
}

void Serializer::visitSpeakBubbleTLF(const std::shared_ptr<data::bubbles::tlf::ShapeSpeakBubbleTLF>& shape)
{
    visitTLFBubble(*shape, N::CLASS_SPEAK_BUBBLE);
}

void Serializer::visitScreamBubbleTLF(const std::shared_ptr<data::bubbles::tlf::ShapeScreamBubbleTLF>& shape)
{
    visitTLFBubble(*shape, N::CLASS_SCREAM_BUBBLE);
}

void Serializer::visitThoughtBubbleTLF(const std::shared_ptr<data::bubbles::tlf::ShapeThoughtBubbleTLF>& shape)
{
    visitTLFBubble(*shape, N::CLASS_THOUGHT_BUBBLE);
}

// The common ending for images and characters. The caller must have created the image element in
// m_currentData and set its class and logical name.
template <class Picture>
void Serializer::finishPicture(Picture& shape)
{
    m_currentData.setAttribute(N::ID, shape.id());
    addBox(m_currentData, shape.x(), shape.y(), shape.width(), shape.height());
    m_currentData.setAttribute(N::XLINK_HREF, shape.source());
    // Written from the shape when it is above zero. If visitAsset finds the model further down, it
    // sets the same attribute from there.
    if (shape.contentItemId() > 0 && std::isfinite(shape.contentItemId()))
        setTovrand(m_currentData, N::CONTENT_ITEM_ID, E::plainNumber(shape.contentItemId()));
    addFlips(shape, m_currentData);
    visitShapeBase(shape, m_currentData);
    visitAsset(shape.logicalName(), m_currentData);
    // A picture has no fill of its own; only the stroke is taken from the shape.
    m_currentData.setAttribute(N::FILL, "none");
    visitStroke(shape, m_currentData);
    addShapeXMLToCollection(shape);
}

// Also reached through visitSWF, so the real type of the object is tested here to choose between
// "swf" and "image".
void Serializer::visitImage(const std::shared_ptr<data::ShapeImage>& shape)
{
    const bool movie = std::dynamic_pointer_cast<data::ShapeSWF>(shape) != nullptr;
    m_currentData = createElement(N::IMAGE);
    setTovrand(m_currentData, N::CLASS_NAME, N::CLASS_IMAGE);
    setTovrand(m_currentData, N::LOGICAL_NAME, shape->logicalName());
    setTovrand(m_currentData, N::IMAGE_TYPE, movie ? N::IMAGE_TYPE_SWF : N::IMAGE_TYPE_IMAGE);
    finishPicture(*shape);
}

void Serializer::visitSWF(const std::shared_ptr<data::ShapeSWF>& shape)
{
    visitImage(shape);
}

// Differs from an image by its class and by the frame label, which is written even when empty.
void Serializer::visitCharacter(const std::shared_ptr<data::ShapeCharacter>& shape)
{
    m_currentData = createElement(N::IMAGE);
    setTovrand(m_currentData, N::CLASS_NAME, N::CLASS_CHARACTER);
    setTovrand(m_currentData, N::LOGICAL_NAME, shape->logicalName());
    setTovrand(m_currentData, N::FRAME_LABEL, shape->frameLabel());
    finishPicture(*shape);
}

// Much like finishPicture, but on an element of the framework's namespace and with playback
// settings. The content item id is not taken from the shape here; it comes from the model in
// visitAsset.
void Serializer::visitVideo(const std::shared_ptr<data::ShapeVideo>& shape)
{
    m_currentData = createTovrandElement(N::VIDEO);
    setTovrand(m_currentData, N::LOGICAL_NAME, shape->logicalName());
    setTovrand(m_currentData, N::IN_POINT, E::wholeNumber(shape->inPoint()));
    setTovrand(m_currentData, N::OUT_POINT, E::wholeNumber(shape->outPoint()));
    // Two decimals, so half volume is "0.50"; the in and out points are whole numbers.
    setTovrand(m_currentData, N::VOLUME, E::twoDecimals(shape->volume()));
    setTovrand(m_currentData, N::MUTE, E::boolean(shape->mute()));
    m_currentData.setAttribute(N::ID, shape->id());
    addBox(m_currentData, shape->x(), shape->y(), shape->width(), shape->height());
    m_currentData.setAttribute(N::XLINK_HREF, shape->source());
    addFlips(*shape, m_currentData);
    visitShapeBase(*shape, m_currentData);
    visitAsset(shape->logicalName(), m_currentData);
    m_currentData.setAttribute(N::FILL, "none");
    visitStroke(*shape, m_currentData);
    addShapeXMLToCollection(*shape);
}

// Unlike a video, an audio shape can have a fill. It reads its SoundModel itself, since visitAsset
// writes a duration only for video models.
void Serializer::visitAudio(const std::shared_ptr<data::ShapeAudio>& shape)
{
    m_currentData = createTovrandElement(N::AUDIO);
    setTovrand(m_currentData, N::LOGICAL_NAME, shape->logicalName());
    m_currentData.setAttribute(N::ID, shape->id());
    addBox(m_currentData, shape->x(), shape->y(), shape->width(), shape->height());
    if (shape->contentItemId() > 0 && std::isfinite(shape->contentItemId()))
        setTovrand(m_currentData, N::CONTENT_ITEM_ID, E::plainNumber(shape->contentItemId()));
    addFlips(*shape, m_currentData);
    visitShapeBase(*shape, m_currentData);
    visitFill(*shape, m_currentData);
    visitStroke(*shape, m_currentData);
    // An empty logical name is not looked up. Without a model the element keeps just what the
    // shape itself knows.
    if (auto model = shape->logicalName().empty()
                         ? nullptr
                         : ObjectFactory::getObjectByLogicalNameAs<kernel::contentModels::SoundModel>(shape->logicalName())) {
        setTovrand(m_currentData, N::REAL_DURATION, E::wholeNumber(model->duration()));
        if (!model->mediaURL().empty())
            setTovrand(m_currentData, N::SRC,
                E::withoutHost(model->mediaURL(), kernel::contentModels::ContentModelLoader::hostName()));
        // Sets the attribute a second time, so the model's id takes the place of the one from the
        // shape.
        setTovrand(m_currentData, N::CONTENT_ITEM_ID, finiteOr(model->contentItemId(), -1));
        if (!model->copyRight().empty())
            setTovrand(m_currentData, N::COPYRIGHT, model->copyRight());
    }
    addShapeXMLToCollection(*shape);
}

// Only the id and the box are special to this kind; everything else comes from finishShape.
void Serializer::visitMpcInline(const std::shared_ptr<data::ShapeMpcInline>& shape)
{
    m_currentData = createTovrandElement(N::MPC_INLINE);
    m_currentData.setAttribute(N::ID, shape->id());
    addBox(m_currentData, shape->x(), shape->y(), shape->width(), shape->height());
    finishShape(*shape, m_currentData);
}

void Serializer::visitMpcMpr(const std::shared_ptr<data::ShapeMpcMpr>& shape)
{
    m_currentData = createTovrandElement(N::MPC_MPR);
    m_currentData.setAttribute(N::ID, shape->id());
    addBox(m_currentData, shape->x(), shape->y(), shape->width(), shape->height());
    finishShape(*shape, m_currentData);
}

// Lists the slide uids of the rows in order. The list is appended after visitShapeBase has run, so
// it follows the actions element.
void Serializer::visitFeedbackResults(const std::shared_ptr<data::ShapeFeedbackResults>& shape)
{
    m_currentData = createTovrandElement(N::FEEDBACK_RESULTS);
    m_currentData.setAttribute(N::ID, shape->id());
    addBox(m_currentData, shape->x(), shape->y(), shape->width(), shape->height());
    visitShapeBase(*shape, m_currentData);
    visitFill(*shape, m_currentData);
    visitStroke(*shape, m_currentData);
    XMLNode items = createTovrandElement(N::FEEDBACK_RESULT_ITEMS);
    for (const auto& row : shape->dataProvider()) {
        XMLNode item = createTovrandElement(N::FEEDBACK_RESULT_ITEM);
        // A null row still gives an item, with empty text, so the number and positions of the
        // items match the rows.
        item.setText(row ? row->slideUID() : std::string());
        items.appendChild(item);
    }
    m_currentData.appendChild(items);
    addShapeXMLToCollection(*shape);
}

// Stacks three layers of the same box in a g: a filled rect, the picture, and a frame with the
// stroke. Each carries its own part of the paint, so finishShape does not fit here, and
// visitShapeBase is not called.
void Serializer::visitBackground(const std::shared_ptr<data::ShapeBackground>& shape)
{
    const double x = shape->x();
    const double y = shape->y();
    const double width = shape->width();
    const double height = shape->height();
    m_currentData = createElement(N::G);
    setTovrand(m_currentData, N::CLASS_NAME, N::CLASS_BACKGROUND);
    m_currentData.setAttribute(N::ID, shape->id());
    addBox(m_currentData, x, y, width, height);
    setTovrand(m_currentData, N::ASPECT_RATIO, shape->aspectRatio());
    if (shape->contentItemId() > 0 && std::isfinite(shape->contentItemId()))
        setTovrand(m_currentData, N::CONTENT_ITEM_ID, E::plainNumber(shape->contentItemId()));

    // The hot spot's box uses prefixed names for its position and size, unlike the plain ones that
    // addBox writes.
    if (const auto& hotSpot = shape->hotSpot()) {
        XMLNode element = createTovrandElement(N::HOT_SPOT);
        setTovrand(element, N::X, E::twoDecimals(hotSpot->x));
        setTovrand(element, N::Y, E::twoDecimals(hotSpot->y));
        setTovrand(element, N::WIDTH, E::twoDecimals(hotSpot->width));
        setTovrand(element, N::HEIGHT, E::twoDecimals(hotSpot->height));
        m_currentData.appendChild(element);
    }
    XMLNode fillRect = createElement(N::RECT);
    addBox(fillRect, x, y, width, height);
    visitFill(*shape, fillRect);
    m_currentData.appendChild(fillRect);

    XMLNode image = createElement(N::IMAGE);
    setTovrand(image, N::LOGICAL_NAME, shape->logicalName());
    // The label "0" is written as an empty text.
    setTovrand(image, N::FRAME_LABEL, shape->frameLabel() == "0" ? std::string() : shape->frameLabel());
    addBox(image, x, y, width, height);
    // The source counts only together with a logical name; without one the reference is empty,
    // though the image element is still there.
    image.setAttribute(N::XLINK_HREF, shape->logicalName().empty() ? std::string() : shape->source());
    m_currentData.appendChild(image);

    // The frame lies inside the slide: inset by half the whole stroke weight, on a wide canvas a 16:9 band.
    const auto stroke = std::dynamic_pointer_cast<platform::vector::SolidStroke>(shape->stroke());
    // The weight loses its fraction, so 2.7 insets the frame as 2 does. Without a solid stroke
    // there is no inset.
    const double s = stroke ? std::trunc(stroke->weight()) : 0;
    // The ratio is that of the slide's canvas, read through m_slideData, not the background's own
    // ratio written above.
    const auto canvas = m_slideData ? m_slideData->view() : nullptr;
    const bool wide = canvas && canvas->aspectRatio() == "wide";
    XMLNode frame = createElement(N::RECT);
    // SVG centres a stroke on its edge, so the rect moves in by half the weight and shrinks by all
    // of it. With an 800 by 600 box at 0,0 and weight 4 the frame is at 2,2 and measures 796 by
    // 596. On a wide canvas the band is 800 * 9 / 16 = 450 high, which gives y = 75 + 2 = 77 and
    // height 446.
    frame.setAttribute(N::X, E::plainNumber(x + s / 2));
    frame.setAttribute(N::Y, E::plainNumber(wide ? (height - width * 9 / 16) / 2 + s / 2 : y + s / 2));
    frame.setAttribute(N::WIDTH, E::plainNumber(width - s));
    frame.setAttribute(N::HEIGHT, E::plainNumber(wide ? width * 9 / 16 - s : height - s));
    frame.setAttribute(N::STROKE_MITERLIMIT, "2");
    frame.setAttribute(N::STROKE_LINEJOIN, "miter");
    frame.setAttribute(N::FILL, "none");
    visitStroke(*shape, frame);
    m_currentData.appendChild(frame);
    addShapeXMLToCollection(*shape);
}

// Opens a new group element, lets the members add themselves to it, and then closes it. The
// enclosing group and flag are kept in local variables, so groups can nest: while an inner group
// is open, m_groupData is the inner element, and afterwards it is the outer one again. A group
// without members writes nothing.
void Serializer::visitGroup(const std::shared_ptr<data::ShapeGroup>& shape)
{
    const auto members = shape->groupedShapes();
    if (members.empty())
        return;
    if (m_groupDepth >= DocumentLimits::MAX_NESTING_DEPTH) {
        // Deeper than the readers read: the members stand in the enclosing group in this group's place.
        if (!m_flattenReported)
            CustomLogger::getInstance(this).error(
                DocumentLimits::nestingMessage(DocumentLimits::MAX_NESTING_DEPTH) + ": the deeper groups are written as their members");
        m_flattenReported = true;
        // m_groupData and m_isInGroup are left as they are, so the members go where this group
        // would have gone. Groups among them are dissolved too, as the depth has not changed. The
        // dissolved group's own attributes and actions are not written.
        for (const auto& member : members)
            if (member)
                member->accept(*this);
        return;
    }
    ++m_groupDepth;
    // Kept before m_groupData is replaced; addGroupXMLToCollection appends the finished group to
    // it when the group is nested.
    XMLNode enclosingGroup = m_groupData;
    const bool wasInGroup = m_isInGroup;

    m_groupData = createElement(N::G);
    m_groupData.setAttribute(N::ID, shape->id());
    addBox(m_groupData, shape->x(), shape->y(), shape->width(), shape->height());
    addFlips(*shape, m_groupData);
    // Runs before the members, so the group's actions element is its first child.
    visitShapeBase(*shape, m_groupData);
    // The group itself is not painted. The members write their own fill and stroke, so they do not
    // inherit these two values.
    m_groupData.setAttribute(N::FILL, "none");
    m_groupData.setAttribute(N::STROKE, "none");

    for (const auto& member : members) {
        if (!member)
            continue;
        // Set anew for each member, because it is cleared after the one before;
        // addShapeXMLToCollection and a nested visitGroup read it during accept.
        m_isInGroup = true;
        member->accept(*this);
        m_isInGroup = false;
    }
    // Has to come before the last call, which reads the flag to decide between the enclosing group
    // and m_objects.
    m_isInGroup = wasInGroup;
    --m_groupDepth;
    addGroupXMLToCollection(*shape, enclosingGroup);
}

// Returns an empty node, which visitCanvasShape takes to mean that nothing is to be written.
Serializer::XMLNode Serializer::createCanvasShapeElement(data::ShapeCanvas&)
{
    return {};
}

// Writes a shape whose element is supplied by createCanvasShapeElement. The common attributes go
// on that element, and fill and stroke on its first rect child; without such a rect the shape has
// no paint in the document.
void Serializer::visitCanvasShape(data::ShapeCanvas& shape)
{
    XMLNode element = createCanvasShapeElement(shape);
    // Leaves before m_currentData is touched, so an earlier shape's element is not added a second
    // time.
    if (!element)
        return;
    m_currentData = element;
    XMLNode rect = element.firstElement(N::RECT);
    visitShapeBase(shape, m_currentData);
    if (rect) {
        visitFill(shape, rect);
        visitStroke(shape, rect);
    }
    addShapeXMLToCollection(shape);
}

void Serializer::visitShapeCanvas(const std::shared_ptr<data::ShapeCanvas>& shape)
{
    visitCanvasShape(*shape);
}

// Takes the same path as an ordinary ShapeCanvas; any difference has to come from the element that
// is supplied.
void Serializer::visitShapeRandomizing(const std::shared_ptr<data::ShapeRandomizing>& shape)
{
    visitCanvasShape(*shape);
}

}  // namespace riaFramework::serialization
