#pragma once

#include "applications/cinefold/data/ThemeData.h"
#include "applications/cinefold/data/ThemeGroup.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/geom/Rectangle.h"

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::display {
class DisplayObject;
class DisplayObjectContainer;
class Shape;
}  // namespace platform::display

namespace kernel::assets {
class AssetManager;
}
namespace kernel::content {
class IContentSound;
class MediaClip;
class NewContentImage;
}  // namespace kernel::content
namespace kernel::contentModels {
class ClipArtModel;
class ManifestPageModel;
class SoundModel;
}  // namespace kernel::contentModels
namespace kernel::integration {
class StructureImporter;
}

namespace applications::cinefold::data {
class LayerData;
}

namespace applications::cinefold::managers {

class ImageManager;

// The theme catalogue: reads the themes package into groups of presets, keeps one current theme, loads
// its overlays and music, shows it (a colour filter on the filter containers, the overlays fitted into
// the overlay container's bounds), plays its music with per-frame fades, and builds the theme-music clips
// and layer of a saved movie. Replaceable process-wide; built in two steps so that a subclass's creation
// hooks decide its asset and image managers (use make<T>()).
class ThemesManager : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("applications.cinefold.managers::ThemesManager", platform::core::EventDispatcher)
public:
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    static constexpr double FADE_IN_STEP = 0.04;
    static constexpr double FADE_OUT_STEP = -0.05;
    static constexpr double MUSIC_VOLUME = 0.75;
    // The fade to silence at the end of a saved project's theme music.
    static constexpr uint32_t MUSIC_FADE_OUT_MS = 1000;
    // The music clip of a movie of length 0.
    static constexpr uint32_t EMPTY_MOVIE_MUSIC_MS = 5000;

    using Groups = std::vector<data::ThemeGroupPtr>;
    using ImageStreams = std::map<std::string, std::shared_ptr<kernel::content::NewContentImage>>;
    using DisplayList = std::vector<std::shared_ptr<platform::display::DisplayObject>>;

    // A catalogue of type T, constructed and then initialised.
    template <class T = ThemesManager, class... A>
    static std::shared_ptr<T> make(A&&... arguments)
    {
        auto manager = std::shared_ptr<T>(new T(std::forward<A>(arguments)...));
        manager->initialize();
        return manager;
    }

    // The installed catalogue; a plain one is made on first use.
    static ThemesManager& getInstance();
    static void setInstance(std::shared_ptr<ThemesManager> manager);

    ~ThemesManager() override;

    // Loads and reads the package at the URL; "importDone" or "importFailed" is passed on.
    virtual void loadThemesClipart(const std::string& url);
    // Loads the package of a content item through its zip URL.
    void loadThemesClipartFromId(double contentItemId);

    // Empties the groups and reads one from every child node of the package root (none: no groups).
    void parseThemes();
    // The id as read for a stored theme id.
    double correctId(double id) const;
    // Replaces the groups; nothing is read.
    void importThemesFrom(Groups groups);
    const Groups& themes() const { return m_themes; }

    data::ThemeDataPtr getNextPreset(const data::ThemeGroupPtr& group) const;
    data::ThemeDataPtr getRandomPreset(const data::ThemeGroupPtr& group);
    std::shared_ptr<kernel::contentModels::SoundModel> getMusicForId(double id) const;

    const data::ThemeDataPtr& currentTheme() const { return m_currentTheme; }
    // A change raises "themesChanged" and loads the new theme; the completion event follows once its
    // overlays and music are ready. Setting the current theme again does nothing.
    void setCurrentTheme(data::ThemeDataPtr theme);
    // The current theme's id, or the stored id when no theme is current; 0: none.
    double currentThemeId() const;
    // Makes the first theme of that id current; an id without a theme waits for the next package.
    void setCurrentThemeId(double id);

    // Overlays are loading.
    bool isLoading() const { return m_loadingAssets; }
    void setFilterContainers(DisplayList containers) { m_filterContainers = std::move(containers); }
    void setSwfContainer(std::shared_ptr<platform::display::DisplayObjectContainer> container);
    const std::optional<platform::display::geom::Rectangle>& containerBounds() const { return m_containerBounds; }
    void setContainerBounds(std::optional<platform::display::geom::Rectangle> bounds) { m_containerBounds = bounds; }
    // Milliseconds; given to the overlays and to music that is not playing while a theme is shown.
    void setCurrentPosition(double ms);

    // Shows the current theme: its colour filter on every filter container, its overlays in the container.
    void applyTheme(const data::ThemeDataPtr& theme);
    // Clears the filters and every child of the overlay container.
    void removeTheme();

    void playMusic();
    void pauseMusic();
    void cleanMusic();

    // The theme-music clips of a saved movie of `length` ms: the music repeated to cover it (5000 ms of it
    // for a movie of length 0), the last clip fading to silence.
    std::vector<std::shared_ptr<kernel::content::MediaClip>> createMusicClips(double themeId, uint32_t length) const;
    // The theme-music layer of a saved movie.
    std::shared_ptr<data::LayerData> createMusicLayer() const;

    const std::shared_ptr<ImageManager>& imageManager() const { return m_imageManager; }

protected:
    ThemesManager() = default;
    // Fills the correction table and takes the asset and image managers from the creation hooks.
    virtual void initialize();

    virtual std::shared_ptr<kernel::assets::AssetManager> createAssetManager();
    virtual std::shared_ptr<ImageManager> createImageManager();
    virtual std::shared_ptr<kernel::integration::StructureImporter> createClipartImporter();

    virtual data::ThemeGroupPtr createThemeGroup(const kernel::contentModels::ManifestPageModel& node);
    virtual data::ThemeDataPtr createTheme(const kernel::contentModels::ManifestPageModel& node);
    virtual std::string getURL(double contentItemId) const;
    virtual void onThemesClipartParsed(platform::core::Event& event);
    virtual void onThemesClipartFailed(platform::core::Event& event);
    data::ThemeDataPtr getThemeForId(double id) const;
    virtual void useTheme(const data::ThemeDataPtr& theme, platform::display::DisplayObjectContainer& container,
        const platform::display::geom::Rectangle& bounds);
    // Ends a theme load: places a waiting show and raises the completion event once nothing loads.
    virtual void onLoad();

    const std::shared_ptr<kernel::assets::AssetManager>& assetManager() const { return m_assetManager; }
    void setAssetManager(std::shared_ptr<kernel::assets::AssetManager> manager) { m_assetManager = std::move(manager); }
    const ImageStreams& themeSwfMap() const { return m_themeSwfMap; }

private:
    void stopImportListening();
    void loadTheme(const data::ThemeData& theme);
    void onAssetsLoaded(platform::core::Event& event);
    void onMusicBufferFull(platform::core::Event& event);
    void startFade();
    void stopFade();
    void onFrame(platform::core::Event& event);
    void fitIntoBounds(kernel::content::NewContentImage& stream, const platform::display::geom::Rectangle& bounds) const;

    static std::shared_ptr<ThemesManager>& installed();

    std::shared_ptr<kernel::integration::StructureImporter> m_themesImporter;
    std::shared_ptr<kernel::contentModels::ClipArtModel> m_clipart;
    data::ThemeDataPtr m_currentTheme;
    ImageStreams m_themeSwfMap;
    DisplayList m_filterContainers;
    std::shared_ptr<platform::display::DisplayObjectContainer> m_swfContainer;
    std::optional<platform::display::geom::Rectangle> m_containerBounds;
    bool m_useThemeOnLoad = false;
    bool m_loadingAssets = false;
    double m_currentPosition = NaN;
    bool m_themeApplied = false;
    double m_currentThemeId = 0;
    std::map<double, double> m_correctIdMap;
    std::shared_ptr<kernel::content::IContentSound> m_themeMusic;
    bool m_loadingMusic = false;
    std::shared_ptr<kernel::content::IContentSound> m_currentMusic;
    std::shared_ptr<kernel::assets::AssetManager> m_assetManager;
    std::shared_ptr<ImageManager> m_imageManager;
    double m_volumeStep = 0;
    Groups m_themes;
    // Receives the per-frame event while a fade runs.
    std::shared_ptr<platform::display::Shape> m_frameTicker;
    bool m_fading = false;
};

}  // namespace applications::cinefold::managers
