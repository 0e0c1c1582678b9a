/*
 * Turns a model's drawing text into shapes stored on that model, then shows those shapes, or
 * copies of them, as views on a slide's canvas. A LoadData record carries one load through its
 * stages: waiting for fonts, then loadAssets, then populateSlideWithShapes, then populateFinished.
 * The asset map, the pending loads and the queue of deferred finishes are shared by all loads
 * running at once, and the asset map and pending loads are keyed by object address. Announcements
 * can arrive while views are still being built, so finishes are held back until the outermost
 * population ends. A model has to be deserialized before it is populated; loadFullSVG does so
 * itself when the model has no canvas properties.
 */
#include "riaFramework/loaders/ContentDrawingLoader.h"

#include "foundation/kernel/captions/CaptionManager.h"
#include "foundation/utils/BasicEvent.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "gui/controls/PreloaderBase.h"
#include "kernel/contentModels/SVGModel.h"
#include "platform/core/Text.h"
#include "platform/runtime/Scheduler.h"
#include "riaFramework/Branchet/ShapeBranchet.h"
#include "riaFramework/data/IShapeAsset.h"
#include "riaFramework/data/ITextContainer.h"
#include "riaFramework/data/LayerObject.h"
#include "riaFramework/data/ShapeBackground.h"
#include "riaFramework/data/ShapeCanvas.h"
#include "riaFramework/data/ShapeGroup.h"
#include "riaFramework/data/ShapeTLFBox.h"
#include "riaFramework/data/ShapeTextBox.h"
#include "riaFramework/data/ShapeVideo.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/data/bubbles/IBubble.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/events/TextFormatEvent.h"
#include "riaFramework/factories/FrameworkFactory.h"
#include "riaFramework/factories/Visitor.h"
#include "riaFramework/managers/FontManager.h"
#include "riaFramework/managers/IActionManager.h"
#include "riaFramework/managers/IDrawingManager.h"
#include "riaFramework/managers/SlideManager.h"
#include "riaFramework/serialization/CanvasProperties.h"
#include "riaFramework/serialization/Deserializer.h"
#include "riaFramework/serialization/DocumentReadError.h"
#include "riaFramework/views/FeedbackUtils.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/shapes/IShapeView.h"
#include "riaFramework/views/shapes/IShapeViewBackground.h"
#include "riaFramework/views/shapes/ShapeViewTLFEditor.h"
#include "riaFramework/Branchet/views/IShapeViewBranchet.h"
#include "platform/display/InteractiveObject.h"

#include <algorithm>
#include <set>

namespace riaFramework::loaders {

using foundation::kernel::captions::CaptionManager;
using foundation::utils::logging::CustomLogger;
using kernel::contentModels::SVGModel;
using platform::core::Event;
using platform::core::Variant;
using serialization::CanvasProperties;

// While false, populateSlideWithShapes takes the rotation option away from menus and from text
// boxes that are not ShapeTLFBox; other shapes keep the factory's options as they are.
bool ContentDrawingLoader::ALLOW_SHAPE_ROTATION = false;

namespace {

// A single bit of the transform options, cleared with a mask: options 15 become 15 & ~8 = 7, and
// options 7 stay 7.
constexpr int32_t SHOW_ROTATION = 8;
// On a slide of this type the layer name a caller asks for is not used to place shapes; the
// shape's isInBackground() picks the layer instead.
const std::string THEME_SLIDE = "ThemeSlide";

// Serves the log messages. A shape that is no asset is listed by its uid, and a null entry as
// "none", so a list with gaps can still be printed.
std::string namesOf(const ContentDrawingLoader::Shapes& shapes)
{
    std::string list;
    for (const auto& shape : shapes) {
        if (!list.empty())
            list += ", ";
        auto* asset = dynamic_cast<data::IShapeAsset*>(shape.get());
        list += asset ? asset->logicalName() : (shape ? shape->uid() : std::string("none"));
    }
    return list;
}

// Entries without a shape, such as the one that carries the canvas properties, are dropped, so the
// result can be shorter than the input and positions need not match.
ContentDrawingLoader::Shapes shapesOf(const serialization::DocumentEntries& entries)
{
    ContentDrawingLoader::Shapes shapes;
    shapes.reserve(entries.size());
    for (const auto& entry : entries) {
        if (entry.shape)
            shapes.push_back(entry.shape);
    }
    return shapes;
}

// The reverse of shapesOf, needed because getShapesToLoad takes document entries. The properties
// half of each entry stays null.
serialization::DocumentEntries entriesOf(const ContentDrawingLoader::Shapes& shapes)
{
    serialization::DocumentEntries entries;
    entries.reserve(shapes.size());
    for (const auto& shape : shapes)
        entries.push_back({shape, nullptr});
    return entries;
}

// modelShapes and modelShapesToLoad ask the Variant for exactly this type, so a change of the
// stored type has to be made in all three places.
Variant nativeShapes(ContentDrawingLoader::Shapes shapes)
{
    return Variant::native(std::make_shared<ContentDrawingLoader::Shapes>(std::move(shapes)));
}

// Whether the document's root element is an svg element (an error page read as a document is not).
bool isDrawingDocument(const std::string& text)
{
    std::size_t at = 0;
    while ((at = text.find('<', at)) != std::string::npos) {
        // Comments are skipped as a whole, so that a '<' inside one is not mistaken for the root
        // element.
        if (text.compare(at, 4, "<!--") == 0) {
            at = text.find("-->", at);
        } else if (at + 1 < text.size() && (text[at + 1] == '?' || text[at + 1] == '!')) {
            at = text.find('>', at);
        } else {
            // The name ends at white space, '/' or '>'. For "<svg:svg width=..." it is "svg:svg",
            // which passes through its ":svg" ending; "<html>" gives "html" and fails.
            const auto end = text.find_first_of(" \t\r\n/>", at + 1);
            const std::string name = text.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
            // The length test demands at least one character of prefix before the colon, so a bare
            // ":svg" is refused. The first real element decides; nothing after it is looked at.
            return name == "svg" || (name.size() > 4 && name.compare(name.size() - 4, 4, ":svg") == 0);
        }
        // A comment or declaration that is not closed leaves no root element to test.
        if (at == std::string::npos)
            return false;
    }
    return false;
}

// A view that is null or no InteractiveObject is passed over without a message.
void setViewTabIndex(const std::shared_ptr<views::shapes::IShapeView>& view, int32_t tabIndex)
{
    if (auto* interactive = dynamic_cast<platform::display::InteractiveObject*>(view.get()))
        interactive->setTabIndex(tabIndex);
}

}  // namespace

// The factory is held by reference and is used throughout the loading methods, so it has to live
// as long as loads are being run.
ContentDrawingLoader::ContentDrawingLoader(factories::FrameworkFactory& factory) : m_factory(factory) {}

// Font listeners, shape listeners and scheduled time-outs all refer to this object by raw pointer.
// Each kind is undone here, since a shape or the scheduler may outlive the loader and would
// otherwise call into a destroyed object.
ContentDrawingLoader::~ContentDrawingLoader()
{
    if (m_listeningForFonts) {
        if (auto fonts = managers::FontManager::sharedInstance())
            fonts->removeEventListener(events::TextFormatEvent::ALL_FONTS_LOADED, this,
                &ContentDrawingLoader::onAllFontsLoaded);
    }
    for (auto& [key, awaited] : m_assetsMap)
        awaited.shape->removeEventListener(events::ShapeEvent::SHAPE_ASSET_ADDED, this, &ContentDrawingLoader::onShapeAssetAdded);
    for (auto& [key, pending] : m_pendingLoads)
        pending.timeout.cancel();
}

// Gives a copy of the list, but the shapes in it are shared with the model: changing a shape
// changes the model's shape, while adding to the list does not reach the model. A model without
// stored shapes gives an empty list.
ContentDrawingLoader::Shapes ContentDrawingLoader::modelShapes(const SVGModel& model)
{
    auto shapes = model.shapes().asNative<Shapes>();
    return shapes ? *shapes : Shapes{};
}

ContentDrawingLoader::Shapes ContentDrawingLoader::modelShapesToLoad(const SVGModel& model)
{
    auto shapes = model.shapesToLoad().asNative<Shapes>();
    return shapes ? *shapes : Shapes{};
}

// Null when no canvas properties are stored. loadFullSVG takes that as the sign that the document
// still has to be read.
std::shared_ptr<CanvasProperties> ContentDrawingLoader::modelCanvasProperties(const SVGModel& model)
{
    return model.canvasProperties().asNative<CanvasProperties>();
}

// Looks through the flattened list of shapes, members of groups included, and then through the
// options of each menu. A menu that is itself a text container is added as well as its options.
ContentDrawingLoader::TextContainers ContentDrawingLoader::collectFonts(const Shapes& shapes)
{
    TextContainers fonts;
    for (const auto& shape : views::FeedbackUtils::allShapesFromSlideShapes(shapes)) {
        if (auto container = std::dynamic_pointer_cast<data::ITextContainer>(shape))
            fonts.push_back(container);
        if (auto menu = std::dynamic_pointer_cast<Branchet::ShapeBranchet>(shape)) {
            for (const auto& option : menu->branchetOptions()) {
                if (auto container = std::dynamic_pointer_cast<data::ITextContainer>(option))
                    fonts.push_back(container);
            }
        }
    }
    return fonts;
}

void ContentDrawingLoader::deserializeSVGModel(const std::shared_ptr<SVGModel>& model, double videoLengthLimit)
{
    if (!model)
        return;
    auto deserializer = m_factory.deserializer();
    std::optional<serialization::DocumentEntries> read;
    const Variant data = model->data();
    // Stays empty when the data is neither bytes nor a string, which sets a missing document apart
    // from one that is present but blank.
    std::optional<std::string> text;
    if (data.isBytes())
        text.emplace(data.asBytes().begin(), data.asBytes().end());
    else if (data.isString())
        text = data.asString();
    auto& log = CustomLogger::getInstance(this);
    if (!text) {
        log.error("Drawing document missing: " + model->logicalName());
    } else if (!deserializer) {
        log.error("No drawing document reader for " + model->logicalName());
    } else {
        try {
            // Two kinds of failure come back from the reader: an empty result for a version it
            // does not know, and an exception for a document it refuses. Both are logged and end
            // in an empty list of entries.
            read = deserializer->deserialize(*text);
            if (!read)
                log.error("Drawing document of an unknown version: " + model->logicalName());
            else if (!isDrawingDocument(*text))
                throw serialization::DocumentReadError("its root is no svg element");
        } catch (const serialization::DocumentReadError& error) {
            // The root check throws after the reader has already delivered its entries, so they
            // must be dropped here; otherwise the shapes of a refused document would still reach
            // the model.
            read.reset();
            log.error("Drawing document refused: " + model->logicalName() + ": " + error.what());
        }
    }
    // A failed read carries on with no entries instead of returning, so that the setters below
    // replace whatever shapes, fonts and properties the model held before.
    const serialization::DocumentEntries entries = read.value_or(serialization::DocumentEntries{});

    serialization::DocumentEntries kept;
    std::shared_ptr<CanvasProperties> properties;
    bool backgroundSeen = false;
    for (const auto& entry : entries) {
        // An entry with properties and no shape describes the canvas itself. If there are several,
        // the last one counts.
        if (entry.properties && !entry.shape) {
            properties = entry.properties;
            continue;
        }
        if (!entry.shape)
            continue;
        // Where one background is allowed, the first in document order is kept and later ones are
        // dropped before the model sees them.
        if (std::dynamic_pointer_cast<data::ShapeBackground>(entry.shape)) {
            if (backgroundSeen && onlyOneBackground())
                continue;
            backgroundSeen = true;
        }
        if (videoLengthLimit != 0) {
            if (auto video = std::dynamic_pointer_cast<data::ShapeVideo>(entry.shape)) {
                // With an in point of 100 and a limit of 60 the end is 160: an out point of 200 is
                // pulled back to 160, one of 150 stays. The sum is made in double so that it
                // cannot wrap around as an integer would.
                const double end = static_cast<double>(video->inPoint()) + videoLengthLimit;
                if (end < video->outPoint())
                    video->setOutPoint(static_cast<uint32_t>(end));
            }
        }
        kept.push_back(entry);
    }

    // Fonts, shapes to load and shapes are all derived from the kept entries, so a dropped
    // background takes no part in any of them.
    const Shapes shapes = shapesOf(kept);
    const TextContainers fonts = collectFonts(shapes);
    model->setShapesToLoad(
        nativeShapes(deserializer ? shapesOf(deserializer->getShapesToLoad(kept)) : Shapes{}));
    model->setShapes(nativeShapes(shapes));
    // The model keeps the uids of its text containers; the containers themselves are found again among its shapes.
    std::vector<std::string> fontNames;
    for (const auto& container : fonts) {
        if (auto shape = std::dynamic_pointer_cast<data::IShape>(container))
            fontNames.push_back(shape->uid());
    }
    model->setFonts(std::move(fontNames));
    // Without text there is no font announcement to wait for, and the flag lets
    // continuePopulateSlide go straight on. With text the flag is left for onAllFontsLoaded to
    // set.
    if (fonts.empty())
        model->setFontsLoaded(true);
    model->setCanvasProperties(properties ? Variant::native(properties) : Variant());
}

// Needs a model that is not null and has been deserialized. Returns null when the factory creates
// no slide; the model's shapes and data are then left as they were.
std::shared_ptr<data::SlideData> ContentDrawingLoader::createSlide(const std::shared_ptr<SVGModel>& model,
    const std::string& title, const std::string& description, bool takeUID)
{
    auto properties = modelCanvasProperties(*model);
    if (!properties)
        properties = std::make_shared<CanvasProperties>();
    // Works on a copy, so that take() can remove each value it hands out without touching the
    // model's properties. What remains at the end is passed to the canvas as its further
    // properties.
    auto values = properties->values();
    auto take = [&values](const std::string& key) {
        auto found = values.find(key);
        if (found == values.end())
            return std::optional<std::string>();
        std::string value = found->second;
        values.erase(found);
        return std::optional<std::string>(value);
    };
    Shapes shapes = modelShapes(*model);
    // The factory gets the ratio before it creates the slide, so the value is in place while the
    // slide is being built.
    m_factory.setAspectRatio(take("aspectRatio").value_or("normal"));
    auto slide = m_factory.createSlideData(title, description, properties->get("type"));
    if (!slide)
        return nullptr;
    // The uid is taken out of the values even when takeUID is false, so it does not turn up among
    // the further canvas properties in either case.
    if (auto uid = take("slideUID"); takeUID && uid)
        slide->setUid(*uid);
    if (properties->actions())
        slide->setActions(*properties->actions());
    updateCanvasProperties(model);
    if (auto canvas = slide->view()) {
        if (auto id = take("id"))
            canvas->setCanvasId(*id);
        // A missing position counts as 0, while a missing width or height leaves the canvas with
        // the size it already has.
        canvas->setX(platform::core::parseNumber(take("x").value_or("0")));
        canvas->setY(platform::core::parseNumber(take("y").value_or("0")));
        if (auto width = take("width"))
            canvas->setWidth(platform::core::parseNumber(*width));
        if (auto height = take("height"))
            canvas->setHeight(platform::core::parseNumber(*height));
        if (auto mode = take("playerMode"))
            canvas->setPlayerMode(*mode);
        // Backgrounds are stretched to the canvas, so this has to follow the width and height
        // above. The shapes are shared with the model, whose backgrounds are therefore resized
        // too.
        for (const auto& shape : shapes) {
            if (auto background = std::dynamic_pointer_cast<data::ShapeBackground>(shape)) {
                background->setWidth(canvas->width());
                background->setHeight(canvas->height());
            }
        }
        // Keys that were consumed above, such as "x" or "aspectRatio", are gone by now. "type" was
        // read with get() and not taken, so it is still included.
        canvas->setCanvasProperties(values);
    }
    model->setShapes(nativeShapes(std::move(shapes)));
    // The source document is released here. From now on the shapes on the model stand for the
    // drawing, and reading the model again would find no document.
    model->setData(Variant());
    return slide;
}

void ContentDrawingLoader::loadFullSVG(
    const std::shared_ptr<SVGModel>& model, std::shared_ptr<data::SlideData> slide, bool showPreloader)
{
    if (!model)
        return;
    // Noted before the pointer is moved away. Without a given slide a temporary one is created and
    // filled, and the load is asked to store a thumbnail of it on the model.
    const bool slideGiven = slide != nullptr;
    auto target = slideGiven ? std::move(slide) : m_factory.createSlideData({}, {}, {});
    if (!modelCanvasProperties(*model))
        deserializeSVGModel(model);
    // A model that already has its thumbnail ends here, after its document was read but before any
    // view is built.
    if (model->thumbnailBitmapData())
        return;
    populateSlide(target, model, !slideGiven, true, "ContentLayer", showPreloader);
    if (auto properties = modelCanvasProperties(*model); properties && target->view())
        target->view()->setAspectRatio(properties->has("aspectRatio") ? properties->get("aspectRatio") : "normal");
}

// May return before the slide is complete: fonts or assets can still be awaited. Listen for
// POPULATE_FINISHED on the slide before calling, because a load with nothing to wait for finishes
// inside this call.
void ContentDrawingLoader::populateSlide(const std::shared_ptr<data::SlideData>& slide,
    const std::shared_ptr<SVGModel>& model, bool updateThumb, bool cloneShapes, const std::string& layerName,
    bool showPreloader)
{
    auto record = std::make_shared<LoadData>(slide, model, 0, updateThumb, cloneShapes, layerName, showPreloader);
    continuePopulateSlide(record);
    // Theme slides do not count as the first slide. The flag says that a population was started,
    // not that its fonts and assets have arrived.
    if (!slide || !slide->isTheme())
        managers::FontManager::FIRST_SLIDE_IS_LOADED = true;
}

void ContentDrawingLoader::continuePopulateSlide(const LoadDataPtr& record)
{
    const auto& model = record->svgModel();
    // A record without a model also takes this way; loadAssets then returns at its first check,
    // without raising a finish.
    if (!model || model->fontsLoaded()) {
        loadAssets(record);
        return;
    }
    // The record is queued and the listener added before loadFonts is called, so an announcement
    // raised during that call still finds the record. One listener serves the whole queue.
    m_fontQueue.push_back(record);
    auto fonts = managers::FontManager::sharedInstance();
    if (!m_listeningForFonts) {
        fonts->addEventListener(events::TextFormatEvent::ALL_FONTS_LOADED, this, &ContentDrawingLoader::onAllFontsLoaded);
        m_listeningForFonts = true;
    }
    fonts->loadFonts(collectFonts(modelShapes(*model)));
}

void ContentDrawingLoader::onAllFontsLoaded(Event&)
{
    managers::FontManager::sharedInstance()->removeEventListener(
        events::TextFormatEvent::ALL_FONTS_LOADED, this, &ContentDrawingLoader::onAllFontsLoaded);
    m_listeningForFonts = false;
    // The queue is moved out before it is walked, since loadAssets can finish a load at once and a
    // handler of that finish may queue another record.
    auto queue = std::move(m_fontQueue);
    m_fontQueue.clear();
    for (const auto& record : queue) {
        // The flag is kept on the model, so later loads of the same model skip the wait for fonts.
        record->svgModel()->setFontsLoaded(true);
        loadAssets(record);
    }
}

void ContentDrawingLoader::loadAssets(const LoadDataPtr& record)
{
    auto& log = CustomLogger::getInstance(this);
    log.debug("Start loading assets? " + record->toString());
    // A record that is being loaded or is already loaded is left alone, so a second call neither
    // places its shapes twice nor adds listeners again.
    if (record->isLoading() || record->loaded() || !record->svgModel())
        return;
    log.debug("Assets need loading");
    record->setIsLoading(true);
    const auto& slide = record->slide();
    const Shapes own = modelShapes(*record->svgModel());
    // With cloning, the slide shows copies and the model keeps its own shapes untouched. Without
    // it, the slide shows the model's own objects, and changes to them reach the model.
    const Shapes shapes = record->cloneShapes() ? placedCopies(own, slide ? slide->type() : std::string()) : own;

    auto deserializer = m_factory.deserializer();
    // Worked out anew from the shapes that will be shown. The list stored on the model names the
    // original shapes, and listeners on those would miss what the copies announce.
    const Shapes toLoad = deserializer ? shapesOf(deserializer->getShapesToLoad(entriesOf(shapes))) : Shapes{};
    // Count and listeners are set up before any view is built, because a shape may announce its
    // asset during the population below.
    record->setLoadCount(countAssetsToLoad(toLoad));
    log.debug("Shapes to load " + std::to_string(toLoad.size()));

    if (!toLoad.empty()) {
        for (const auto& shape : toLoad) {
            // A shape listed twice (one object reached twice) still announces once.
            if (m_assetsMap.count(shape.get()))
                continue;
            shape->addEventListener(
                events::ShapeEvent::SHAPE_ASSET_ADDED, this, &ContentDrawingLoader::onShapeAssetAdded);
            m_assetsMap[shape.get()] = {shape, record};
        }
        // The time-out refers to the record weakly; the strong reference is the one in
        // m_pendingLoads, which goes away when the load finishes or times out.
        std::weak_ptr<LoadData> weak = record;
        m_pendingLoads[record.get()].record = record;
        m_pendingLoads[record.get()].timeout = platform::runtime::Scheduler::callAfter(ASSET_TIMEOUT_MS, [this, weak] {
            if (auto pending = weak.lock())
                onAssetTimeout(pending);
        });
        if (record->showPreloader())
            updatePreloader(record);
    }

    if (slide)
        populateSlideWithShapes(slide, shapes, record->layerName());
    // Follows the population, since it reads the list of shapes from the canvas and descends into
    // embedded slides that were created there.
    if (slide && slide->view() && m_factory.actionManager())
        registerActions(slide->view()->shapeDataList());

    // The count can be 0 even if there were shapes to load, when all of them announced during the
    // population. If the deferred finish has already run by then, populateFinished sees the loaded
    // mark and returns.
    if (record->loadCount() <= 0)
        populateFinished(record);
    else if (slide && !record->loaded())
        slide->setIsLoading(true);
    log.debug("Shapes loaded");
}

// Has to agree with the listeners loadAssets adds. For the list A, B, A the count is 2, like the
// two entries in the asset map; a higher count would hold the load until its time-out, a lower one
// would finish it early.
int32_t ContentDrawingLoader::countAssetsToLoad(const Shapes& shapes)
{
    // Every listed shape announces once, repeated names and zero widths included, so each one is counted.
    std::set<data::IShape*> distinct;
    for (const auto& shape : shapes)
        distinct.insert(shape.get());
    return static_cast<int32_t>(distinct.size());
}

// The message is passed to block() and later to unblockAll(), so replacing the preloader while
// loads are under way changes the message under which they are released.
void ContentDrawingLoader::setPreloader(std::shared_ptr<gui::controls::PreloaderBase> value)
{
    m_preloader = std::move(value);
    m_preloaderShapesMessage = CaptionManager::getCaption("Shape");
}

void ContentDrawingLoader::updatePreloader(const LoadDataPtr& record)
{
    if (!m_preloader)
        addPreloader();
    m_preloader->block(m_preloaderShapesMessage, record->loadCount());
}

void ContentDrawingLoader::addPreloader()
{
    m_preloader = createPreloader();
    m_preloader->setLoadingTitle(CaptionManager::getCaption("LoadingTitle"));
    m_preloaderShapesMessage = CaptionManager::getCaption("LoadingShape");
}

std::shared_ptr<gui::controls::PreloaderBase> ContentDrawingLoader::createPreloader()
{
    return std::make_shared<gui::controls::PreloaderBase>();
}

// An override can supply another visitor and with it other views. populateSlideWithShapes reads
// view() straight after accept(), so the visitor has to hold the result of the latest shape.
std::shared_ptr<factories::Visitor> ContentDrawingLoader::getVisitorInstance()
{
    return factories::Visitor::instance();
}

// Runs before the view is built, so a video already knows whether to use its thumbnail. Other
// shapes pass through unchanged.
void ContentDrawingLoader::updateShape(const std::shared_ptr<data::IShape>& shape, bool useThumbnails)
{
    if (auto video = std::dynamic_pointer_cast<data::ShapeVideo>(shape))
        video->setUseThumbnail(useThumbnails);
}

// Empty hook for subclasses, called once a shape's view has been created and handled by the
// canvas.
void ContentDrawingLoader::updateShapeView(const std::shared_ptr<views::shapes::IShapeView>&) {}

// Descends into the slides of embedded canvases first and then registers the shape's own actions.
// Without an action manager nothing happens.
void ContentDrawingLoader::registerActions(const Shapes& shapes)
{
    auto actionManager = m_factory.actionManager();
    if (!actionManager)
        return;
    for (const auto& shape : shapes) {
        if (!shape)
            continue;
        if (auto canvas = std::dynamic_pointer_cast<data::ShapeCanvas>(shape); canvas && canvas->slideData()) {
            if (auto view = canvas->slideData()->view())
                registerActions(view->shapeDataList());
        }
        if (!shape->actions().empty())
            actionManager->registerActions(shape, shape, shape->actions());
    }
}

void ContentDrawingLoader::updateCanvasProperties(const std::shared_ptr<SVGModel>&) {}

namespace {

// A copy that stands for a shape read from a drawing keeps what the document gave the shape and the copy
// does not take over: its identity, its place in the tab and drawing order, its effects, its layout in its
// group and its content item; members of groups and options of menus alike.
void keepStoredValues(data::IShape& source, data::IShape& copy)
{
    // The copy shares its uid with the source, so a uid alone does not tell the two apart. The
    // asset map avoids the question by using addresses as keys.
    copy.setUid(source.uid());
    copy.setShapeName(source.shapeName());
    copy.setTabIndex(source.tabIndex());
    copy.setZ(source.Z());
    copy.setEffects(source.effects());
    const auto* from = dynamic_cast<const data::ShapeBasic*>(&source);
    auto* to = dynamic_cast<data::ShapeBasic*>(&copy);
    if (from && to) {
        to->setId(from->id());
        to->percentX = from->percentX;
        to->percentY = from->percentY;
        to->percentWidthShape = from->percentWidthShape;
        to->percentHeightShape = from->percentHeightShape;
        to->initialRotationOnGrouping = from->initialRotationOnGrouping;
    }
    const auto* asset = dynamic_cast<const data::IShapeAsset*>(&source);
    if (auto* copied = dynamic_cast<data::IShapeAsset*>(&copy); asset && copied)
        copied->setContentItemId(asset->contentItemId());
    // Members and options: each copy stands where its source stands.
    auto each = [](const auto& sources, const auto& copies) {
        // Pairs by position and stops at the end of the shorter list: three sources and two copies
        // give two pairs. The call goes back into keepStoredValues, so groups within groups are
        // covered.
        for (std::size_t i = 0; i < sources.size() && i < copies.size(); ++i)
            if (sources[i] && copies[i])
                keepStoredValues(*sources[i], *copies[i]);
    };
    auto* group = dynamic_cast<data::ShapeGroup*>(&source);
    if (auto* copiedGroup = dynamic_cast<data::ShapeGroup*>(&copy); group && copiedGroup)
        each(group->groupedShapes(), copiedGroup->groupedShapes());
    const auto* menu = dynamic_cast<const Branchet::ShapeBranchet*>(&source);
    if (auto* copiedMenu = dynamic_cast<Branchet::ShapeBranchet*>(&copy); menu && copiedMenu)
        each(menu->branchetOptions(), copiedMenu->branchetOptions());
}

}  // namespace

ContentDrawingLoader::Shapes ContentDrawingLoader::placedCopies(const Shapes& shapes, const std::string& slideType)
{
    Shapes copies = cloneShapes(shapes, slideType);
    // Counts copies, not sources, because cloneShapes leaves out null entries. For A, null, B the
    // copies are A', B', and B has to be paired with index 1, not 2.
    std::size_t at = 0;
    for (const auto& shape : shapes) {
        if (!shape)
            continue;
        if (at < copies.size() && copies[at])
            keepStoredValues(*shape, *copies[at]);
        ++at;
    }
    return copies;
}

ContentDrawingLoader::Shapes ContentDrawingLoader::cloneShapes(const Shapes& shapes, const std::string& slideType)
{
    Shapes clones;
    clones.reserve(shapes.size());
    for (const auto& shape : shapes) {
        if (!shape)
            continue;
        // A canvas without a slide gets one before it is cloned. It is set on the source shape,
        // which therefore keeps it after this call.
        if (auto canvas = std::dynamic_pointer_cast<data::ShapeCanvas>(shape); canvas && !canvas->slideData())
            canvas->setSlideData(m_factory.createSlideData({}, {}, slideType));
        clones.push_back(shape->clone());
    }
    return clones;
}

// Builds the content of a canvas shape on a fresh slide. It calls populateSlideWithShapes, which
// calls back here for canvases inside that one, so nesting is handled by recursion.
void ContentDrawingLoader::prepareEmbeddedCanvas(const std::shared_ptr<data::IShape>& shape, const std::string& slideType)
{
    auto canvas = std::dynamic_pointer_cast<data::ShapeCanvas>(shape);
    if (!canvas)
        return;
    auto slide = m_factory.createSlideData({}, {}, slideType);
    if (!slide)
        return;
    if (slide->view())
        slide->view()->setAspectRatio("normal");
    canvas->setSlideData(slide);
    populateSlideWithShapes(slide, canvas->shapes().value_or(Shapes{}), "ContentLayer");
    // No load record exists for an embedded slide and no finish is raised for it, so its state is
    // set directly.
    slide->setPopulated(true);
    slide->setInitialized(true);
}

void ContentDrawingLoader::populateSlideWithShapes(
    const std::shared_ptr<data::SlideData>& slide, const Shapes& shapes, const std::string& layerName)
{
    auto& log = CustomLogger::getInstance(this);
    log.debug("Populating slide with shapes " + namesOf(shapes));
    auto visitor = getVisitorInstance();
    auto canvas = slide ? slide->view() : nullptr;
    // Nothing is placed without a canvas, and a theme slide that is already initialized is not
    // filled a second time.
    if (!canvas || (slide->isTheme() && slide->initialized()))
        return;

    // Starts from what the canvas already shows, so that filling a slide again does not add a
    // second background view.
    bool backgroundShown = canvas->backgroundShapeView() != nullptr;
    bool useThumbnails = false;
    const auto layers = canvas->layers();
    if (auto layer = layers.find(layerName); layer != layers.end() && layer->second)
        useThumbnails = layer->second->useThumbnails();

    // The canvas registers no actions while views are being added; this is switched back on after
    // the loop.
    canvas->setRegisterActions(false);
    slide->setIsVisited(true);
    // Above 0, populateFinished queues its record instead of finishing. The decrement after the
    // loop must be reached on every way out, so a return added in between has to lower the depth
    // itself.
    ++m_populationDepth;

    const bool themeSlide = slide->type() == THEME_SLIDE;
    const int32_t options = m_factory.transformOptions();
    std::shared_ptr<data::IShape> readBefore;
    for (const auto& shape : shapes) {
        if (!shape)
            continue;
        updateShape(shape, useThumbnails);
        const std::string layer =
            themeSlide ? (shape->isInBackground() ? "BackgroundLayer" : "ForegroundLayer") : layerName;
        std::shared_ptr<views::shapes::IShapeView> view;
        auto background = std::dynamic_pointer_cast<data::ShapeBackground>(shape);
        if (!background) {
            // Embedded canvases, also those inside groups, are filled before the shape's view is
            // built. That nested work can use the same visitor, which is why accept() and view()
            // below have to stay next to each other and after this loop.
            for (const auto& member : views::FeedbackUtils::allShapesFromSlideShapes({shape})) {
                if (member != shape || std::dynamic_pointer_cast<data::ShapeCanvas>(shape))
                    prepareEmbeddedCanvas(member, slide->type());
            }
            shape->accept(*visitor);
            view = visitor->view();
            const bool legacyText = std::dynamic_pointer_cast<data::ShapeTextBox>(shape)
                                    && !std::dynamic_pointer_cast<data::ShapeTLFBox>(shape);
            const bool menu = std::dynamic_pointer_cast<Branchet::ShapeBranchet>(shape) != nullptr;
            // With options 15 a menu gets 7, while a ShapeTLFBox keeps 15. Once
            // ALLOW_SHAPE_ROTATION is true, all shapes keep 15.
            shape->setTransformOptions(
                !ALLOW_SHAPE_ROTATION && (legacyText || menu) ? (options & ~SHOW_ROTATION) : options);
            if (view) {
                setViewTabIndex(view, shape->tabIndex());
                canvas->addShapeToLayer(layer, view, -1, true);
            } else {
                // A shape for which the visitor gives no view is still handed to the canvas,
                // together with the shape that came before it in the list.
                canvas->keepShapeWithoutView(layer, shape, readBefore);
            }
            if (auto bubble = std::dynamic_pointer_cast<data::bubbles::IBubble>(shape))
                bubble->initialize();
            if (auto embedded = std::dynamic_pointer_cast<data::ShapeCanvas>(shape))
                embedded->dispatchUpdatePropertiesEvent();
            if (view && std::dynamic_pointer_cast<data::ShapeGroup>(shape))
                canvas->registerActionsInsideGroup(view);
        } else {
            // When a background is already shown and one is allowed, no further view is created;
            // the existing view is given the new shape below.
            if (!(backgroundShown && onlyOneBackground())) {
                shape->accept(*visitor);
                view = visitor->view();
                if (view)
                    canvas->addShapeToLayer(layer, view, defaultBackgroundIndex(), true);
                backgroundShown = true;
            }
            if (background->aspectRatio().empty())
                background->setAspectRatio(canvas->aspectRatio());
            if (auto backgroundView = std::dynamic_pointer_cast<views::shapes::IShapeViewBackground>(canvas->backgroundView())) {
                // With two backgrounds in the list, the single view ends up with the later one.
                // The shape is set before the zoom, which uses that shape's hot spot.
                if (onlyOneBackground())
                    backgroundView->setShape(background);
                backgroundView->zoomBackground(background->hotSpot());
                setViewTabIndex(backgroundView, shape->tabIndex());
            }
        }
        if (view)
            updateShapeView(view);
        if (view && m_factory.drawingManager() && m_factory.drawingManager()->currentDrawingMode() == "navigationMode") {
            if (auto menuView = std::dynamic_pointer_cast<Branchet::views::IShapeViewBranchet>(view))
                menuView->setEditButtonVisibility(false);
        }
        // Holds the last shape that was not null, whether or not it had a view.
        readBefore = shape;
        auto updated = std::make_shared<events::ShapeEvent>(events::ShapeEvent::SHAPE_UPDATED);
        updated->shape = shape;
        updated->quickDraw = true;
        updated->updateShapeCanvasContent = std::dynamic_pointer_cast<data::ShapeCanvas>(shape) != nullptr;
        shape->dispatchEvent(updated);
    }

    canvas->setRegisterActions(true);
    canvas->correctsTabIndexes();
    --m_populationDepth;

    // Runs at the outermost population: an embedded canvas brings the depth from 2 back to 1 and
    // leaves the queue alone. Records are popped one at a time because a finish handler may start
    // another population and change the queue.
    if (m_populationDepth == 0 && !m_hackFor1LayerVisibleAtATime) {
        while (!m_pendingFinishes.empty()) {
            auto record = m_pendingFinishes.front();
            m_pendingFinishes.pop_front();
            populateFinished(record);
        }
    }
    log.debug("Done populating slide");
}

void ContentDrawingLoader::onShapeAssetAdded(Event& event)
{
    auto* source = dynamic_cast<data::IShape*>(event.currentTarget());
    auto found = source ? m_assetsMap.find(source) : m_assetsMap.end();
    if (found == m_assetsMap.end())
        return;
    // Shape and record are copied out before the map entry is erased. The entry may hold the last
    // reference to either, and both are used further down.
    const auto shape = found->second.shape;
    const LoadDataPtr record = found->second.record;
    m_assetsMap.erase(found);
    shape->removeEventListener(events::ShapeEvent::SHAPE_ASSET_ADDED, this, &ContentDrawingLoader::onShapeAssetAdded);

    const auto& slide = record->slide();
    auto slideManager = m_factory.slideManager();
    if (record->showPreloader() && m_preloader && slide && slideManager && slideManager->currentSlide() == slide
        && !slide->initialized())
        m_preloader->block(m_preloaderShapesMessage);
    record->setLoadCount(record->loadCount() - 1);
    // With three awaited shapes the count runs 3, 2, 1, 0 and the last announcement finishes the
    // load. If a population is under way, the finish is queued and delivered when that ends.
    if (record->loadCount() == 0)
        populateFinished(record);
    unblockAllMessages(record);
}

void ContentDrawingLoader::onAssetTimeout(const LoadDataPtr& record)
{
    // The names are gathered for the log before forgetAssets removes the entries they come from.
    Shapes missing;
    for (const auto& [key, awaited] : m_assetsMap) {
        if (awaited.record == record)
            missing.push_back(awaited.shape);
    }
    // Removed first, so that forgetAssets finds no entry and does not cancel the very call that is
    // running. The scheduled function holds its own reference, which keeps the record alive.
    m_pendingLoads.erase(record.get());
    if (record->loaded())
        return;
    CustomLogger::getInstance(this).warn("Shapes never announced their asset: " + namesOf(missing));
    forgetAssets(record);
    // Set to 0 so that unblockAllMessages releases the preloader. A late announcement changes
    // nothing, since its listener and map entry are gone.
    record->setLoadCount(0);
    populateFinished(record);
    unblockAllMessages(record);
}

void ContentDrawingLoader::forgetAssets(const LoadDataPtr& record)
{
    for (auto entry = m_assetsMap.begin(); entry != m_assetsMap.end();) {
        if (entry->second.record == record) {
            entry->second.shape->removeEventListener(
                events::ShapeEvent::SHAPE_ASSET_ADDED, this, &ContentDrawingLoader::onShapeAssetAdded);
            entry = m_assetsMap.erase(entry);
        } else {
            ++entry;
        }
    }
    if (auto pending = m_pendingLoads.find(record.get()); pending != m_pendingLoads.end()) {
        pending->second.timeout.cancel();
        m_pendingLoads.erase(pending);
    }
}

void ContentDrawingLoader::populateFinished(const LoadDataPtr& record)
{
    // Finishing in the middle of a population would report a slide that still lacks views. A
    // record that is already queued is not queued again.
    if (m_populationDepth > 0) {
        if (std::find(m_pendingFinishes.begin(), m_pendingFinishes.end(), record) == m_pendingFinishes.end())
            m_pendingFinishes.push_back(record);
        return;
    }
    // Finished now: a deferred finish of it would pin its slide, and through it the canvas and the factory.
    m_pendingFinishes.erase(std::remove(m_pendingFinishes.begin(), m_pendingFinishes.end(), record), m_pendingFinishes.end());
    // Several paths can lead here for one record, such as the last announcement and the end of
    // loadAssets; this check lets a single finish event through.
    if (record->loaded())
        return;
    forgetAssets(record);
    const auto& slide = record->slide();
    record->setIsLoading(false);
    record->setLoaded(true);
    if (slide) {
        slide->setIsLoading(false);
        slide->setPopulated(true);
    }
    auto canvas = slide ? slide->view() : nullptr;
    if (canvas) {
        // Text is floated before the thumbnail is drawn, so the picture shows the text in its
        // final flow.
        for (const auto& view : canvas->shapeViewList()) {
            if (auto flow = std::dynamic_pointer_cast<views::shapes::ShapeViewTLFEditor>(view))
                flow->floatText();
        }
        if (record->updateThumb() && record->svgModel())
            record->svgModel()->setThumbnailBitmapData(canvas->getThumb(THUMBNAIL_SCALE));
    }
    // The flags and the thumbnail are set before the event, so handlers find the slide populated.
    // The initial visibility is applied after the handlers have run.
    if (slide) {
        slide->dispatchEvent(
            std::make_shared<foundation::utils::BasicEvent>(POPULATE_FINISHED, Variant::native(record)));
        slide->setInitialVisibilityValues();
    }
}

// A load that still waits for shapes keeps the preloader blocked. A count of 0 releases it even if
// the finish itself was deferred.
void ContentDrawingLoader::unblockAllMessages(const LoadDataPtr& record)
{
    if (record->showPreloader() && m_preloader && record->loadCount() <= 0)
        m_preloader->unblockAll(m_preloaderShapesMessage);
}

}  // namespace riaFramework::loaders
