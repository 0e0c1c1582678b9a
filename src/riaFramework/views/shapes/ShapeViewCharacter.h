#pragma once

#include "riaFramework/views/shapes/IShapeViewCharacter.h"
#include "riaFramework/views/shapes/ShapeViewBasic.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::display {
class Sprite;
}
namespace platform::media {
class MovieClip;
}
namespace riaFramework::data {
class ShapeCharacter;
}
namespace riaFramework::utils {
class BitmapReplacement;
class ShapeAssetLoader;
}  // namespace riaFramework::utils

namespace riaFramework::views::shapes {

// The view of a clip-art character: its movie stopped at the mood the shape's frame label names, movie
// and shape fitted to each other, the moods listed as menu records.
class ShapeViewCharacter : public ShapeViewBasic, public virtual IShapeViewCharacter {
    PLATFORM_CLASS_NAME("riaFramework.views.shapes::ShapeViewCharacter", ShapeViewBasic)
public:
    // A record of a radio-button menu: the caption of "Mood_" + the name, the name, "radio", "one".
    struct MoodRecord {
        std::string label;
        std::string data;
        std::string type = "radio";
        std::string groupName = "one";
        friend bool operator==(const MoodRecord&, const MoodRecord&) = default;
    };

    static inline bool USE_BITMAP_REPLACEMENT = false;

    ShapeViewCharacter();
    ~ShapeViewCharacter() override;

    void setShape(std::shared_ptr<data::IShape> value) override;

    std::vector<MoodRecord> getMoods();
    // By name: the first record of that name; none matching leaves index and frame.
    void changeMood(const std::string& mood, bool fit = true);
    // By position: one outside the frames selects 0.
    void changeMood(int mood, bool fit = true);
    int currentMoodIndex() const { return m_currentMoodIndex; }
    std::optional<MoodRecord> currentMood() const;
    std::optional<MoodRecord> nextMood() const;
    const std::shared_ptr<platform::media::MovieClip>& movie() const { return m_mc; }

    void switchToBitmap() override;
    void switchFromBitmap() override;
    void updateBitmapMatrix();
    bool isBitmapUsed() const override;

    // The names a movie offers as moods or modes: its "modes" list, else the distinct labels of its
    // first scene in frame order.
    static std::vector<std::string> moodNames(const platform::media::MovieClip& movie);
    static std::vector<MoodRecord> moodRecords(const std::vector<std::string>& names);
    // The stored position of a whole-number mood: n, or 0 outside [0, frame count).
    static int moodIndex(int mood, int frameCount);
    // A frame label that opens the movie at its first frame.
    static bool opensAtFirstFrame(const std::string& frameLabel);

protected:
    void updatePropertiesFromShape(const events::ShapeEvent* event = nullptr) override;

private:
    void showMovie(const std::shared_ptr<platform::display::Sprite>& sprite);
    void onLoaderComplete(platform::core::Event& event);
    void onMoodChanged(platform::core::Event& event);
    // Fits movie and shape, writes the mood's name, announces the size and places the movie.
    void finishMoodChange(bool fit, const std::string* mood, bool swapAgain);
    bool putBackForChange();

    std::shared_ptr<data::ShapeCharacter> m_shape;
    std::shared_ptr<platform::media::MovieClip> m_mc;
    std::optional<std::vector<MoodRecord>> m_availableMoods;
    int m_currentMoodIndex = 0;
    std::string m_currentFrameLabel;
    double m_contentOriginalWidth = 0;
    double m_contentOriginalHeight = 0;
    platform::display::geom::Point m_contentOffset;
    std::shared_ptr<utils::ShapeAssetLoader> m_assetLoader;
    utils::BitmapReplacement* m_bitmapReplacement = nullptr;
};

}  // namespace riaFramework::views::shapes
