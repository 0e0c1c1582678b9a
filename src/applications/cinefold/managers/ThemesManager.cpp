/*
 * Turns a parsed clip-art package into groups of presets, keeps one preset current, fetches its
 * overlays and music, and shows and plays them. A package load ends in onThemesClipartParsed,
 * which rebuilds the groups and looks the stored theme id up again. A theme change goes through
 * setCurrentTheme to loadTheme, which raises one loading flag for overlays and one for music;
 * onLoad reports completion when both are down. useTheme, if called too early, leaves a request
 * that onLoad carries out. Music sits in two pointers, the loaded theme's stream and the one being
 * played, which playMusic makes the same.
 */
#include "applications/cinefold/managers/ThemesManager.h"

#include "applications/cinefold/data/LayerData.h"
#include "applications/cinefold/managers/ImageManager.h"
#include "applications/cinefold/managers/SMILManagerConstants.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "applications/cinefold/events/ThemesEvent.h"
#include "foundation/utils/DrawUtils.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "kernel/assets/AssetContent.h"
#include "kernel/assets/AssetManager.h"
#include "kernel/content/IContentSound.h"
#include "kernel/content/MediaClip.h"
#include "kernel/content/NewContentImage.h"
#include "kernel/contentModels/ClipArtModel.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/contentModels/ManifestPageModel.h"
#include "kernel/contentModels/SoundModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/events/CustomMediaEvent.h"
#include "kernel/integration/StructureImportEvent.h"
#include "kernel/integration/ims/IMSImporter.h"
#include "platform/core/EventTypes.h"
#include "platform/core/Text.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Shape.h"
#include "platform/runtime/FrameSource.h"
#include "platform/runtime/Scheduler.h"
#include "riaFramework/filters/ColorCorrectionFilter.h"
#include "riaFramework/utils/Random.h"
#include "services/rpc/RPCConnection.h"
#include "services/rpc/models/FlexApplicationContext.h"

#include <cmath>
#include <cstdlib>

namespace applications::cinefold::managers {

using data::ThemeData;
using data::ThemeDataPtr;
using data::ThemeGroup;
using data::ThemeGroupPtr;
using foundation::utils::logging::CustomLogger;
using kernel::assets::AssetContent;
using kernel::assets::AssetManager;
using kernel::content::IContentSound;
using kernel::content::NewContentImage;
using kernel::contentModels::ImageModel;
using kernel::contentModels::ManifestPageModel;
using kernel::contentModels::SoundModel;
using kernel::events::CustomMediaEvent;
using kernel::integration::StructureImportEvent;

namespace {

// Blanks at either end are allowed; an empty or blank text reads as `empty`, anything else that is not a
// whole decimal number as NaN.
double readNumber(const std::string& text, double empty)
{
    // Both searches use the same set of blanks, so once the first finds a character the second
    // must find one too, and the length cannot wrap. " 12 " is cut to "12".
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return empty;
    const auto last = text.find_last_not_of(" \t\r\n");
    const std::string number = text.substr(first, last - first + 1);
    char* end = nullptr;
    // strtod stops at the first character it cannot read, so comparing end with the end of the
    // text turns away "12abc". The letter test turns away what strtod would accept beyond
    // decimals: "0x10", "inf" and "nan".
    const double value = std::strtod(number.c_str(), &end);
    if (end != number.c_str() + number.size() || number.find_first_of("xXnNiI") != std::string::npos)
        return ThemesManager::NaN;
    return value;
}

// Splits at semicolons and keeps the place of each value: "10;;5" gives 10, 0, 5, and a piece that
// is no number gives NaN at its place. An empty description gives a single 0, so the result has at
// least one value.
std::vector<double> colourValues(const std::string& description)
{
    std::vector<double> values;
    std::size_t start = 0;
    for (;;) {
        const auto end = description.find(';', start);
        values.push_back(readNumber(description.substr(start, end - start), 0));
        if (end == std::string::npos)
            break;
        // After a closing semicolon start equals the length of the text, which substr still
        // accepts; "5;" therefore ends with an extra 0.
        start = end + 1;
    }
    return values;
}

// Children of other kinds are dropped by the cast, and the rest keep their order. That order later
// decides the preset indexes and the stacking of the overlays.
std::vector<std::shared_ptr<ManifestPageModel>> childPages(const kernel::dataModel::Node& node)
{
    std::vector<std::shared_ptr<ManifestPageModel>> pages;
    for (const auto& child : node.childNodes())
        if (auto page = std::dynamic_pointer_cast<ManifestPageModel>(child))
            pages.push_back(std::move(page));
    return pages;
}

// Stored id on the left, the id to read in its place on the right; several stored ids may share
// one target. The ids are doubles, but whole numbers of this size are held exactly, so looking
// them up by equality works.
const std::pair<double, double> CORRECTED_IDS[] = {
    {22846403, 40415998},
    {22847168, 40415998},
    {22847210, 40415998},
    {22847254, 40415998},
    {22845919, 40417031},
    {22846801, 40417031},
    {22846714, 40417031},
    {22846627, 40417031},
};

}  // namespace

// ---- the singleton

std::shared_ptr<ThemesManager>& ThemesManager::installed()
{
    // Created on the first call and handed out by reference, so that getInstance can fill the same
    // slot that setInstance replaces.
    static std::shared_ptr<ThemesManager> instance;
    return instance;
}

ThemesManager& ThemesManager::getInstance()
{
    auto& manager = installed();
    if (!manager)
        manager = make<ThemesManager>();
    return *manager;
}

// The old manager is destroyed here unless someone else owns it, and references taken earlier from
// getInstance end with it. Passing null makes the next getInstance build a plain manager.
void ThemesManager::setInstance(std::shared_ptr<ThemesManager> manager)
{
    installed() = std::move(manager);
}

// Has to run after construction, since a virtual call from the base constructor would not reach a
// subclass's hooks. loadTheme uses both managers without a null test, so an override must set them
// or call this version.
void ThemesManager::initialize()
{
    for (const auto& [stored, read] : CORRECTED_IDS)
        m_correctIdMap[stored] = read;
    m_assetManager = createAssetManager();
    m_imageManager = createImageManager();
}

// The listeners hold a bare pointer to this manager, while the image manager is a shared one by
// default and can outlive it. They are therefore taken off before the members go.
ThemesManager::~ThemesManager()
{
    stopImportListening();
    stopFade();
    if (m_imageManager)
        m_imageManager->removeEventListener(ImageManager::ASSETS_LOADED, this, &ThemesManager::onAssetsLoaded);
    if (m_themeMusic)
        m_themeMusic->removeEventListener(
            CustomMediaEvent::MEDIA_PLAYING_BUFFER_FULL, this, &ThemesManager::onMusicBufferFull);
}

std::shared_ptr<AssetManager> ThemesManager::createAssetManager()
{
    return AssetManager::sharedInstance();
}

std::shared_ptr<ImageManager> ThemesManager::createImageManager()
{
    return ImageManager::sharedInstance();
}

std::shared_ptr<kernel::integration::StructureImporter> ThemesManager::createClipartImporter()
{
    return std::make_shared<kernel::integration::ims::IMSImporter>();
}

// ---- the package

void ThemesManager::stopImportListening()
{
    // There is no importer before the first load. The importer itself is kept after its listeners
    // are gone, because onThemesClipartParsed still reads the model from it.
    if (!m_themesImporter)
        return;
    m_themesImporter->removeEventListener(StructureImportEvent::IMPORT_DONE, this, &ThemesManager::onThemesClipartParsed);
    m_themesImporter->removeEventListener(StructureImportEvent::IMPORT_FAILED, this, &ThemesManager::onThemesClipartFailed);
}

// Starting a second load while one runs unhooks the first importer, so the outcome of the latest
// load alone counts. The listeners go on before loadFromUrl, so a result reported during that call
// is heard as well.
void ThemesManager::loadThemesClipart(const std::string& url)
{
    stopImportListening();
    m_themesImporter = createClipartImporter();
    m_themesImporter->addEventListener(StructureImportEvent::IMPORT_DONE, this, &ThemesManager::onThemesClipartParsed);
    m_themesImporter->addEventListener(StructureImportEvent::IMPORT_FAILED, this, &ThemesManager::onThemesClipartFailed);
    CustomLogger::getInstance(this).debug("will load themes clipart from url: " + url);
    m_themesImporter->loadFromUrl(url);
}

void ThemesManager::loadThemesClipartFromId(double contentItemId)
{
    loadThemesClipart(getURL(contentItemId));
}

// Without an application context the URL comes out empty.
std::string ThemesManager::getURL(double contentItemId) const
{
    auto context = services::rpc::RPCConnection::getInstance().applicationContext();
    return context ? context->getURLForZipForContentItem(contentItemId) : std::string();
}

void ThemesManager::onThemesClipartParsed(platform::core::Event& event)
{
    stopImportListening();
    CustomLogger::getInstance(this).debug("themes clipart loaded and parsed");
    // A model of another kind becomes null here, and parseThemes then leaves the catalogue without
    // groups.
    m_clipart = std::dynamic_pointer_cast<kernel::contentModels::ClipArtModel>(m_themesImporter->getModel());
    parseThemes();
    // The groups are rebuilt before this, so listeners already find the new catalogue. A clone is
    // sent on because the received event is still being dispatched by the importer.
    dispatchEvent(event.clone());
    // The presets have just been created anew, so the current theme is an object from the old
    // groups. Looking it up by id yields the new object, which setCurrentTheme sees as a change
    // and loads.
    if (m_currentThemeId > 0) {
        auto theme = getThemeForId(m_currentThemeId);
        setCurrentTheme(theme);
        // setCurrentTheme returns early when there was no current theme either, and then leaves
        // the stored id alone, so it is cleared here.
        if (!theme)
            m_currentThemeId = 0;
    }
}

// The groups and the current theme stay as they were before the failed load.
void ThemesManager::onThemesClipartFailed(platform::core::Event& event)
{
    stopImportListening();
    CustomLogger::getInstance(this).debug("themes clipart failed");
    dispatchEvent(event.clone());
}

// Does not touch the current theme, which may go on pointing at a preset of the discarded groups
// until its id is looked up again.
void ThemesManager::parseThemes()
{
    m_themes.clear();
    if (!m_clipart)
        return;
    for (const auto& node : childPages(*m_clipart))
        m_themes.push_back(createThemeGroup(*node));
}

ThemeGroupPtr ThemesManager::createThemeGroup(const ManifestPageModel& node)
{
    auto group = std::make_shared<ThemeGroup>(node.title());
    for (const auto& child : childPages(node)) {
        auto theme = createTheme(*child);
        // A subclass's createTheme may return null to leave a page out of the group.
        if (!theme)
            continue;
        group->addTheme(theme);
        theme->setParent(group);
    }
    return group;
}

// The page title is the theme id. A title that is blank or not a number gives NaN, which equals no
// id, so getThemeForId cannot find such a theme and it is reached through its group instead.
ThemeDataPtr ThemesManager::createTheme(const ManifestPageModel& node)
{
    const double id = readNumber(node.title(), NaN);
    std::shared_ptr<SoundModel> music;
    // Stays unset when the page has no "transition" child, and is an empty list when that child
    // offers no resources.
    std::optional<ThemeData::Resources> transitions;
    std::vector<double> colours;
    ThemeData::Overlays overlays;
    // A resource that is not a picture is passed over without notice.
    auto addOverlay = [&overlays](const ManifestPageModel& page) {
        if (auto picture = std::dynamic_pointer_cast<ImageModel>(page.resource()))
            overlays.push_back(std::move(picture));
    };
    // If "colour", "music" or "transition" occurs more than once, the last one counts, whereas
    // overlays add up in page order. A child with another title is an overlay if it has a resource
    // itself; otherwise its "client" sub-pages supply the pictures.
    for (const auto& child : childPages(node)) {
        const std::string& title = child->title();
        if (title == "colour") {
            colours = colourValues(child->description());
        } else if (title == "music") {
            music = std::dynamic_pointer_cast<SoundModel>(child->resource());
        } else if (title == "transition") {
            ThemeData::Resources resources;
            for (const auto& part : childPages(*child))
                if (auto resource = part->resource())
                    resources.push_back(std::move(resource));
            transitions = std::move(resources);
        } else if (child->resource()) {
            addOverlay(*child);
        } else {
            for (const auto& part : childPages(*child))
                if (part->title() == "client" && part->resource())
                    addOverlay(*part);
        }
    }
    return std::make_shared<ThemeData>(id, std::move(overlays), colours, std::move(music), std::move(transitions));
}

// 22846403 becomes 40415998, and an id outside the table comes back unchanged. getThemeForId does
// not apply this itself, so a stored id has to be passed through here first.
double ThemesManager::correctId(double id) const
{
    auto found = m_correctIdMap.find(id);
    return found == m_correctIdMap.end() ? id : found->second;
}

// Unlike a package load, this raises no event and does not look the stored theme id up in the new
// groups.
void ThemesManager::importThemesFrom(Groups groups)
{
    m_themes = std::move(groups);
}

// ---- presets and lookups

ThemeDataPtr ThemesManager::getNextPreset(const ThemeGroupPtr& group) const
{
    if (!group)
        return nullptr;
    const auto index = static_cast<std::size_t>(group->next());
    // The bounds test also covers an empty group, for which no index is valid.
    return index < group->themes().size() ? group->themes()[index] : nullptr;
}

ThemeDataPtr ThemesManager::getRandomPreset(const ThemeGroupPtr& group)
{
    if (!group || group->themes().empty())
        return nullptr;
    const auto count = group->themes().size();
    auto index = static_cast<std::size_t>(riaFramework::utils::Random::next(0, static_cast<double>(count)));
    // Keeps the index in range if the drawn number reaches the upper bound: 3 for three presets is
    // lowered to 2.
    if (index >= count)
        index = count - 1;
    // The title is copied for the delayed log line, which numbers the presets from 1.
    const std::string title = group->title();
    platform::runtime::Scheduler::callAfter(1, [this, title, index] {
        CustomLogger::getInstance(this).debug(
            "Theme " + title + " has selected Preset " + std::to_string(index + 1));
    });
    return group->themes()[index];
}

// The first match in group order wins when an id occurs twice. A NaN id matches nothing.
ThemeDataPtr ThemesManager::getThemeForId(double id) const
{
    for (const auto& group : m_themes)
        for (const auto& theme : group->themes())
            if (theme->contentItemId() == id)
                return theme;
    return nullptr;
}

std::shared_ptr<SoundModel> ThemesManager::getMusicForId(double id) const
{
    auto theme = getThemeForId(id);
    return theme ? theme->music() : nullptr;
}

// ---- the current theme

double ThemesManager::currentThemeId() const
{
    return m_currentTheme ? m_currentTheme->contentItemId() : m_currentThemeId;
}

// When no theme has this id yet, the previous theme stays current and currentThemeId goes on
// returning that theme's id until a package supplies the new one.
void ThemesManager::setCurrentThemeId(double id)
{
    m_currentThemeId = id;
    if (auto theme = getThemeForId(id))
        setCurrentTheme(theme);
}

void ThemesManager::setCurrentTheme(ThemeDataPtr theme)
{
    if (theme == m_currentTheme)
        return;
    // Built before the assignment because the event carries both the old and the new theme.
    auto changed = std::make_shared<events::ThemesEvent>(events::ThemesEvent::THEMES_CHANGED, m_currentTheme, theme);
    m_currentTheme = std::move(theme);
    // Drops the old overlay streams, so setCurrentPosition no longer moves them and loadTheme
    // starts from an empty map. Streams already placed in the container stay there.
    m_themeSwfMap = {};
    if (m_currentTheme) {
        m_currentThemeId = m_currentTheme->contentItemId();
        loadTheme(*m_currentTheme);
    } else {
        m_currentThemeId = 0;
    }
    // Comes after loadTheme, so listeners find the new theme in place. If that theme has nothing
    // to wait for, loadTheme has raised the completion event before this one.
    dispatchEvent(changed);
}

void ThemesManager::loadTheme(const ThemeData& theme)
{
    // The end of an earlier theme's batch no longer concerns this load.
    m_imageManager->removeEventListener(ImageManager::ASSETS_LOADED, this, &ThemesManager::onAssetsLoaded);
    std::vector<ImageManager::TargetPtr> toLoad;
    const auto& overlays = theme.layers();
    // The map was emptied by setCurrentTheme, so a name already in it belongs to an earlier
    // overlay of this same theme. Overlays with one logical name share one stream, which is loaded
    // once.
    for (auto it = overlays.rbegin(); it != overlays.rend(); ++it) {
        const std::string& name = (*it)->logicalName();
        if (m_themeSwfMap.count(name))
            continue;
        auto stream = std::make_shared<NewContentImage>(name);
        m_themeSwfMap[name] = stream;
        toLoad.push_back(stream);
    }

    m_loadingAssets = false;
    if (!toLoad.empty()) {
        // Raised, and the listener added, before the load starts: a batch that ends within the
        // call must find both in place for onAssetsLoaded to lower the flag.
        m_loadingAssets = true;
        // The box has the first overlay's own proportions (800 x 450 when its model states no size).
        const auto& first = m_themeSwfMap.at(overlays.front()->logicalName());
        m_imageManager->addEventListener(ImageManager::ASSETS_LOADED, this, &ThemesManager::onAssetsLoaded);
        m_imageManager->loadAssetsToImages(toLoad, first->orgWidth(), first->orgHeight());
    }

    // A buffer notice of the previous theme's music no longer concerns this load.
    if (m_themeMusic)
        m_themeMusic->removeEventListener(
            CustomMediaEvent::MEDIA_PLAYING_BUFFER_FULL, this, &ThemesManager::onMusicBufferFull);
    m_loadingMusic = false;
    if (auto music = theme.music()) {
        m_themeMusic = AssetContent::streamAs<IContentSound>(m_assetManager->loadAsset(music->logicalName()));
        // A length of 0 is taken as not buffered yet, and the theme waits for the buffer notice.
        // Music that already has a length, or that did not yield a sound stream, holds nothing up.
        if (m_themeMusic && m_themeMusic->length() == 0) {
            m_loadingMusic = true;
            m_themeMusic->addEventListener(
                CustomMediaEvent::MEDIA_PLAYING_BUFFER_FULL, this, &ThemesManager::onMusicBufferFull);
        }
    } else {
        // A theme without music silences what is playing. A theme with music leaves the earlier
        // stream running in m_currentMusic until playMusic changes over.
        cleanMusic();
    }
    // Needed for a theme with nothing to wait for; if a flag is up, onLoad returns at once and a
    // notice calls it again later.
    onLoad();
}

// Listens for one batch end only, as the image manager may be shared and later batches need not
// belong to this theme.
void ThemesManager::onAssetsLoaded(platform::core::Event&)
{
    m_imageManager->removeEventListener(ImageManager::ASSETS_LOADED, this, &ThemesManager::onAssetsLoaded);
    m_loadingAssets = false;
    onLoad();
}

void ThemesManager::onMusicBufferFull(platform::core::Event& event)
{
    auto* stream = event.currentTarget();
    if (stream)
        stream->removeEventListener(CustomMediaEvent::MEDIA_PLAYING_BUFFER_FULL, this, &ThemesManager::onMusicBufferFull);
    // The same object may be reached through different dispatcher bases: compare whole objects.
    if (!m_themeMusic || !stream || dynamic_cast<void*>(stream) != dynamic_cast<void*>(m_themeMusic.get()))
        return;
    // Reached for the loaded theme's stream alone. A late notice from an earlier stream is
    // unhooked above but must not end this wait.
    m_loadingMusic = false;
    onLoad();
}

void ThemesManager::onLoad()
{
    if (m_loadingAssets || m_loadingMusic)
        return;
    if (m_useThemeOnLoad) {
        // Lowered before useTheme runs, so the request is used up even when there is no container
        // or no bounds to show it in. The theme shown is the current one, which may differ from
        // the one asked for while loading.
        m_useThemeOnLoad = false;
        if (m_currentTheme && m_swfContainer && m_containerBounds)
            useTheme(m_currentTheme, *m_swfContainer, *m_containerBounds);
    }
    dispatchEvent(platform::core::EventTypes::COMPLETE);
}

// ---- showing

void ThemesManager::setSwfContainer(std::shared_ptr<platform::display::DisplayObjectContainer> container)
{
    // Overlays already shown stay in the former container, and removeTheme clears the new one from
    // then on; remove the theme before changing containers.
    m_swfContainer = std::move(container);
}

void ThemesManager::applyTheme(const ThemeDataPtr& theme)
{
    if (!theme)
        return;
    CustomLogger::getInstance(this).debug("Applying theme " + platform::core::numberToString(theme->contentItemId()));
    // Raised even if the overlays still have to wait, as removeTheme and setCurrentPosition do
    // nothing without it.
    m_themeApplied = true;
    const auto filters = theme->filter()->getFilters(0);
    for (const auto& container : m_filterContainers)
        if (container)
            container->setFilters(filters);
    if (m_swfContainer && m_containerBounds)
        useTheme(theme, *m_swfContainer, *m_containerBounds);
}

void ThemesManager::useTheme(const ThemeDataPtr& theme, platform::display::DisplayObjectContainer& container,
    const platform::display::geom::Rectangle& bounds)
{
    // The streams have no dependable size before loading ends, and fitIntoBounds works from that
    // size, so the request is left to onLoad.
    if (m_loadingAssets || m_loadingMusic) {
        m_useThemeOnLoad = true;
        return;
    }
    const auto& overlays = theme->layers();
    const double position = std::isnan(m_currentPosition) ? 0 : m_currentPosition;
    // Added from last to first, so the first overlay of the theme ends up on top.
    for (auto it = overlays.rbegin(); it != overlays.rend(); ++it) {
        auto found = m_themeSwfMap.find((*it)->logicalName());
        // The map holds the current theme's streams, so overlays of another theme are skipped here
        // unless they share a name.
        if (found == m_themeSwfMap.end())
            continue;
        auto& stream = *found->second;
        fitIntoBounds(stream, bounds);
        // The position is held at 0 or above because converting a negative double to an unsigned
        // integer is undefined.
        stream.setPosition(static_cast<uint32_t>(std::max(0.0, position)));
        container.addChild(found->second);
    }
}

// Starts from the original size, not the present one, so fitting again after a change of bounds
// does not build on the last result. The helper sees only the size of the bounds, so their corner
// is added: bounds.x 100 and fitted.x 20 place the stream at 120.
void ThemesManager::fitIntoBounds(NewContentImage& stream, const platform::display::geom::Rectangle& bounds) const
{
    const auto fitted =
        foundation::utils::DrawUtils::getRectFitSize(stream.orgWidth(), stream.orgHeight(), bounds.width, bounds.height);
    stream.setWidth(fitted.width);
    stream.setHeight(fitted.height);
    stream.setX(bounds.x + fitted.x);
    stream.setY(bounds.y + fitted.y);
}

// Works after applyTheme alone, since useTheme by itself does not raise the flag. Children are
// taken from the end, so the remaining ones keep their indexes.
void ThemesManager::removeTheme()
{
    if (!m_themeApplied)
        return;
    CustomLogger::getInstance(this).debug("Theme removed");
    for (const auto& container : m_filterContainers)
        if (container)
            container->setFilters({});
    if (m_swfContainer)
        while (m_swfContainer->numChildren() > 0)
            m_swfContainer->removeChildAt(m_swfContainer->numChildren() - 1);
    m_themeApplied = false;
}

// The position is stored even when no theme is shown, because useTheme and playMusic start from it
// later.
void ThemesManager::setCurrentPosition(double ms)
{
    m_currentPosition = ms;
    if (!m_themeApplied)
        return;
    // NaN and negative times both become 0 before the conversion, which is undefined for them.
    const auto position = static_cast<uint32_t>(std::max(0.0, std::isnan(ms) ? 0.0 : ms));
    for (const auto& [name, stream] : m_themeSwfMap)
        stream->setPosition(position);
    // Music that is playing advances by itself and is not repositioned.
    if (m_themeMusic && !m_themeMusic->playing())
        m_themeMusic->setPosition(position);
}

// ---- music

void ThemesManager::playMusic()
{
    if (!m_themeMusic)
        return;
    // A fade-out from pauseMusic may still be running and must not go on against the new fade-in.
    stopFade();
    if (m_currentMusic != m_themeMusic) {
        if (m_currentMusic)
            m_currentMusic->stop();
        m_currentMusic = m_themeMusic;
    }
    // Starts silent and climbs by 0.04 a frame to 0.75, which takes about 19 frames.
    m_currentMusic->setVolume(0);
    m_volumeStep = FADE_IN_STEP;
    startFade();
    m_currentMusic->play(m_currentPosition);
}

// The music plays on while it fades, from 0.75 by 0.05 a frame in about 15 frames, and onFrame
// stops it at silence. The stream stays in m_currentMusic.
void ThemesManager::pauseMusic()
{
    if (!m_currentMusic)
        return;
    stopFade();
    m_volumeStep = FADE_OUT_STEP;
    startFade();
}

void ThemesManager::cleanMusic()
{
    stopFade();
    if (m_currentMusic)
        m_currentMusic->stop();
    // The two pointers differ when a new theme has loaded while the old music still plays. When
    // they are the same stream, it has been stopped already.
    if (m_themeMusic && m_themeMusic != m_currentMusic)
        m_themeMusic->stop();
    if (m_themeMusic)
        m_themeMusic->removeEventListener(
            CustomMediaEvent::MEDIA_PLAYING_BUFFER_FULL, this, &ThemesManager::onMusicBufferFull);
    m_currentMusic.reset();
    m_themeMusic.reset();
}

// The shape serves merely to receive frame events and is kept for later fades. Both callers run
// stopFade first, so the handler is not added twice.
void ThemesManager::startFade()
{
    if (!m_frameTicker)
        m_frameTicker = std::make_shared<platform::display::Shape>();
    m_frameTicker->addEventListener(platform::runtime::FrameSource::FRAME, this, &ThemesManager::onFrame);
    m_fading = true;
}

void ThemesManager::stopFade()
{
    if (m_frameTicker)
        m_frameTicker->removeEventListener(platform::runtime::FrameSource::FRAME, this, &ThemesManager::onFrame);
    m_fading = false;
}

void ThemesManager::onFrame(platform::core::Event&)
{
    if (!m_currentMusic)
        return;
    // Rounding down to hundredths keeps repeated steps from piling up long fractions.
    m_currentMusic->setVolume(std::floor((m_currentMusic->volume() + m_volumeStep) * 100) / 100);
    if (m_volumeStep < 0 && m_currentMusic->volume() <= 0) {
        m_currentMusic->stop();
        stopFade();
    } else if (m_volumeStep > 0 && m_currentMusic->volume() >= MUSIC_VOLUME) {
        // The last step can overshoot, as from 0.72 to 0.76, so the volume is set back to exactly
        // 0.75.
        m_currentMusic->setVolume(MUSIC_VOLUME);
        stopFade();
    }
}

// ---- a saved movie's theme music

std::vector<std::shared_ptr<kernel::content::MediaClip>> ThemesManager::createMusicClips(
    double themeId, uint32_t length) const
{
    // The list stays empty for an unknown theme, a theme without music, music whose model is not
    // found and music of length 0.
    std::vector<std::shared_ptr<kernel::content::MediaClip>> clips;
    auto music = getMusicForId(themeId);
    if (!music)
        return clips;
    auto model = kernel::dataModel::ObjectFactory::getObjectByLogicalNameAs<SoundModel>(music->logicalName());
    if (!model)
        return clips;
    const uint32_t musicLength = model->duration();
    // Music without length cannot be laid out in repeats.
    if (musicLength == 0)
        return clips;
    // Division rounded up, with at least one clip for an empty movie. A movie of 25000 ms over
    // music of 10000 ms gives 34999 / 10000 = 3 clips, starting at 0, 10000 and 20000.
    const std::size_t count =
        std::max<std::size_t>(1, (static_cast<std::size_t>(length) + musicLength - 1) / musicLength);
    uint32_t remaining = length;
    for (std::size_t i = 0; i < count; ++i) {
        auto clip = std::make_shared<kernel::content::MediaClip>(music->logicalName());
        clip->setLayerType("AUDIO_LAYER");
        clip->setStartTime(static_cast<uint32_t>(i * musicLength));
        clips.push_back(clip);
        // Nothing remains at this point only for a movie of length 0. In the example above 25000
        // falls to 15000 and then 5000, so the third clip is cut at 5000.
        if (remaining == 0) {
            clip->setOutPoint(EMPTY_MOVIE_MUSIC_MS);
        } else if (clip->totalDuration() > remaining) {
            clip->setOutPoint(remaining);
        } else {
            remaining -= musicLength;
        }
    }
    auto& last = *clips.back();
    const uint32_t out = last.outPoint();
    // A clip shorter than a second fades over its second half, which keeps out - fade from
    // wrapping below 0. An end at 5000 fades from 4000, an end at 600 from 300.
    const uint32_t fade = out < MUSIC_FADE_OUT_MS ? out / 2 : MUSIC_FADE_OUT_MS;
    using Point = kernel::content::PropertyGraph::Point;
    auto points = last.graphPoints();
    // The clip's own first point is kept if it has one; its other points give way to the fade.
    auto start = points.empty() ? std::make_shared<Point>(0, 1) : points.front();
    last.setGraphPoints({start, std::make_shared<Point>(out - fade, 1), std::make_shared<Point>(out, 0)});
    return clips;
}

std::shared_ptr<data::LayerData> ThemesManager::createMusicLayer() const
{
    auto layer = std::make_shared<data::LayerData>(SMILManagerConstants::AUDIO_LAYER,
        foundation::kernel::captions::CaptionManager::getCaption("ThemeAudioLayer"), true, true,
        std::vector<std::string>{"content_sound", "content_sound_recording"}, 0, false, false, false);
    layer->setVolume(100);
    layer->setMute(false);
    layer->setSolo(false);
    // The layer type is the ordinary audio one, and the precise type is what marks this layer as
    // theme music.
    layer->setPreciseType(SMILManagerConstants::THEME_AUDIO_LAYER);
    return layer;
}

}  // namespace applications::cinefold::managers
