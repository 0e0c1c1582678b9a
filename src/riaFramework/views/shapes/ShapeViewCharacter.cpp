/*
 * Shows a character as a movie clip with named moods and keeps the clip sized, turned and mirrored
 * to its shape. Content handed over with the shape and content from the asset loader meet in
 * showMovie, which adds the clip, lists the moods and opens one. Each mood change ends in
 * finishMoodChange, which measures the bare artwork, settles the size, announces it on the shape
 * and then calls updatePropertiesFromShape to place the clip. That placement relies on the
 * measured offset and natural size, so measuring comes first. When a bitmap stands in for the
 * clip, the clip is put back before such work and swapped out again after it.
 */
#include "riaFramework/views/shapes/ShapeViewCharacter.h"

#include "foundation/kernel/captions/CaptionManager.h"
#include "kernel/assets/AssetContent.h"
#include "kernel/assets/AssetManager.h"
#include "platform/display/Sprite.h"
#include "platform/media/MovieClip.h"
#include "riaFramework/data/ShapeCharacter.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/utils/BitmapReplacement.h"
#include "riaFramework/utils/MatrixHelper.h"
#include "riaFramework/utils/ShapeAssetLoader.h"

#include <algorithm>

namespace riaFramework::views::shapes {

using platform::display::Sprite;
using platform::media::MovieClip;
using ShapeEvent = events::ShapeEvent;

namespace {

// Guards the divisions in updatePropertiesFromShape: artwork with no measured extent counts as 1
// unit, so the position stays finite.
double orOne(double value)
{
    return value == 0 || std::isnan(value) ? 1 : value;
}

}  // namespace

ShapeViewCharacter::ShapeViewCharacter()
{
    // The switch is read at construction, so changing it later leaves this view's pointer as it
    // is.
    if (USE_BITMAP_REPLACEMENT)
        m_bitmapReplacement = &utils::BitmapReplacement::instance();
}

ShapeViewCharacter::~ShapeViewCharacter()
{
    // The base destructor removes just the listeners that the base added. The mood and loader
    // listeners belong to this class, and the shape or the loader may outlive the view.
    if (m_shape)
        m_shape->removeEventListener(ShapeEvent::SHAPE_MOOD_CHANGED, this, &ShapeViewCharacter::onMoodChanged);
    if (m_assetLoader)
        m_assetLoader->removeEventListener(utils::ShapeAssetLoader::COMPLETE, this, &ShapeViewCharacter::onLoaderComplete);
}

std::vector<std::string> ShapeViewCharacter::moodNames(const MovieClip& movie)
{
    // A mode list supplied by the movie wins over its frame labels, even when that list is empty.
    if (movie.modes())
        return *movie.modes();
    std::vector<std::string> names;
    // Repeated labels are dropped but the order of first appearance is kept, as a name's position
    // becomes its mood index: a, b, a gives a, b.
    for (const auto& label : movie.firstSceneLabels())
        if (std::find(names.begin(), names.end(), label.name) == names.end())
            names.push_back(label.name);
    return names;
}

std::vector<ShapeViewCharacter::MoodRecord> ShapeViewCharacter::moodRecords(const std::vector<std::string>& names)
{
    std::vector<MoodRecord> records;
    // The caption is looked up under the prefixed name, while the bare name is kept as the data
    // that changeMood compares with.
    for (const auto& name : names)
        records.push_back({foundation::kernel::captions::CaptionManager::getCaption("Mood_" + name), name});
    return records;
}

int ShapeViewCharacter::moodIndex(int mood, int frameCount)
{
    // With 5 frames, 4 stays 4, while 5 and -1 both become 0.
    return mood < 0 || mood >= frameCount ? 0 : mood;
}

bool ShapeViewCharacter::opensAtFirstFrame(const std::string& frameLabel)
{
    // The word is looked for anywhere in the label, so "null_2" opens at the first frame just as
    // an empty label does.
    return frameLabel.empty() || frameLabel.find("null") != std::string::npos;
}

void ShapeViewCharacter::setShape(std::shared_ptr<data::IShape> value)
{
    if (m_shape)
        m_shape->removeEventListener(ShapeEvent::SHAPE_MOOD_CHANGED, this, &ShapeViewCharacter::onMoodChanged);
    // Must be set before the base call, which runs this class's updatePropertiesFromShape and so
    // reads m_shape. A shape of another kind leaves it null and still gets the base treatment,
    // without a movie.
    m_shape = std::dynamic_pointer_cast<data::ShapeCharacter>(value);
    ShapeViewBasic::setShape(std::move(value));
    if (!m_shape)
        return;
    m_shape->addEventListener(ShapeEvent::SHAPE_MOOD_CHANGED, this, &ShapeViewCharacter::onMoodChanged);
    if (auto handed = std::dynamic_pointer_cast<Sprite>(m_shape->tempContent())) {
        showMovie(handed);
        return;
    }
    // An earlier loader may still be running; without its listener, a late result can't replace
    // the new shape's artwork.
    if (m_assetLoader)
        m_assetLoader->removeEventListener(utils::ShapeAssetLoader::COMPLETE, this, &ShapeViewCharacter::onLoaderComplete);
    m_assetLoader = std::make_shared<utils::ShapeAssetLoader>();
    m_assetLoader->setView(std::dynamic_pointer_cast<IShapeView>(weak_from_this().lock()));
    // Listening starts before load(), so even a load that completes inside that call is heard.
    m_assetLoader->addEventListener(utils::ShapeAssetLoader::COMPLETE, this, &ShapeViewCharacter::onLoaderComplete);
    m_assetLoader->load();
}

void ShapeViewCharacter::onLoaderComplete(platform::core::Event&)
{
    // Each loader reports once. A load without content leaves the view as it was.
    m_assetLoader->removeEventListener(utils::ShapeAssetLoader::COMPLETE, this, &ShapeViewCharacter::onLoaderComplete);
    if (m_assetLoader->content())
        showMovie(m_assetLoader->content());
}

void ShapeViewCharacter::showMovie(const std::shared_ptr<Sprite>& sprite)
{
    if (!sprite || sprite->numChildren() == 0)
        return;
    // The sprite is only a wrapper: the movie is expected as its first child, and anything else
    // there shows nothing.
    auto movie = std::dynamic_pointer_cast<MovieClip>(sprite->getChildAt(0));
    if (!movie)
        return;
    m_mc = movie;
    const auto own = movie->getBounds(movie.get());
    m_contentOffset = {own.x, own.y};
    // Index 0 puts the movie beneath the decorator, which the base adds on top.
    addChildAt(movie, 0);
    // The list has to exist before a mood is opened by name, because changeMood looks the name up
    // in it.
    getMoods();
    if (!m_shape || opensAtFirstFrame(m_shape->frameLabel()))
        changeMood(0, false);
    else
        changeMood(m_shape->frameLabel(), false);
}

std::vector<ShapeViewCharacter::MoodRecord> ShapeViewCharacter::getMoods()
{
    std::vector<std::string> names;
    if (m_mc) {
        names = moodNames(*m_mc);
    } else if (m_shape) {
        // Before the movie is shown, names can come from the cached asset, held either as a
        // display object or inside a picture loader. Here just an explicit mode list counts; frame
        // labels are not read.
        auto& manager = kernel::assets::AssetManager::getInstance();
        if (auto asset = manager.getAssetFromCache(m_shape->logicalName())) {
            auto movie = kernel::assets::AssetContent::displayAs<MovieClip>(asset->content());
            if (!movie)
                if (auto loader = kernel::assets::AssetContent::pictureLoader(asset->content()))
                    movie = std::dynamic_pointer_cast<MovieClip>(loader->content());
            if (movie && movie->modes())
                names = *movie->modes();
        }
    }
    // Stored even when empty. currentMood and nextMood read this copy and give none until it has
    // been filled.
    m_availableMoods = moodRecords(names);
    return *m_availableMoods;
}

// Returns whether a bitmap was in use, so that the caller can pass this on and have it restored at
// the end.
bool ShapeViewCharacter::putBackForChange()
{
    if (!isBitmapUsed())
        return false;
    switchFromBitmap();
    return true;
}

void ShapeViewCharacter::changeMood(const std::string& mood, bool fit)
{
    if (!m_mc)
        return;
    const bool swapAgain = putBackForChange();
    // Recorded before finishMoodChange sets the label on the shape: if that raises a mood event,
    // onMoodChanged finds both labels equal and does not start a second change.
    m_currentFrameLabel = mood;
    if (m_availableMoods) {
        const auto& moods = *m_availableMoods;
        auto it = std::find_if(moods.begin(), moods.end(), [&](const MoodRecord& record) { return record.data == mood; });
        // An unknown name leaves the movie on its present frame, but the label is still recorded
        // and the measuring below still runs.
        if (it != moods.end()) {
            m_currentMoodIndex = static_cast<int>(it - moods.begin());
            m_mc->gotoAndStop(mood);
        }
    }
    finishMoodChange(fit, &mood, swapAgain);
}

void ShapeViewCharacter::changeMood(int mood, bool fit)
{
    if (!m_mc)
        return;
    const bool swapAgain = putBackForChange();
    m_currentMoodIndex = moodIndex(mood, m_mc->totalFrames());
    // Movie frames count from 1, so index 0 is raised to the first frame.
    m_mc->gotoAndStop(std::max(1, m_currentMoodIndex));
    // No name is passed, so the shape's frame label stays unchanged.
    finishMoodChange(fit, nullptr, swapAgain);
}

void ShapeViewCharacter::finishMoodChange(bool fit, const std::string* mood, bool swapAgain)
{
    if (!m_shape)
        return;
    // The movie unturned and unscaled at the shape's corner, so that its bounds are the mood's artwork.
    m_mc->setMatrix(platform::display::geom::Matrix());
    m_mc->setX(data::ShapeBasic::orZero(m_shape->x()));
    m_mc->setY(data::ShapeBasic::orZero(m_shape->y()));
    const auto inView = m_mc->getBounds(this);
    const auto own = m_mc->getBounds(m_mc.get());
    m_contentOffset = {own.x, own.y};
    m_contentOriginalWidth = own.width;
    m_contentOriginalHeight = own.height;
    m_shape->setOrgWidth(own.width);
    m_shape->setOrgHeight(own.height);
    const double width = data::ShapeBasic::orZero(m_shape->width());
    const double height = data::ShapeBasic::orZero(m_shape->height());
    // Take artwork of 200 by 100. With `fit` the shape becomes 200 by 100. Without it, a shape of
    // 0 by 50 also takes the artwork's size, because one missing side is enough, while a shape of
    // 50 by 50 keeps its size and the movie is stretched to it.
    if (fit) {
        m_shape->setWidth(inView.width);
        m_shape->setHeight(inView.height);
    } else if (width == 0 || height == 0) {
        m_shape->setWidth(m_mc->width());
        m_shape->setHeight(m_mc->height());
    } else {
        m_mc->setWidth(width);
        m_mc->setHeight(height);
    }
    if (mood)
        m_shape->setFrameLabel(*mood);
    // Sent after the sizes are written, so listeners read the new values from the shape.
    auto event = std::make_shared<ShapeEvent>(ShapeEvent::SHAPE_SIZE_CHANGED);
    event->shape = m_shape;
    m_shape->dispatchEvent(event);
    updatePropertiesFromShape();
    // Comes last, so that the swap sees the movie in its final place.
    if (swapAgain)
        switchToBitmap();
}

void ShapeViewCharacter::onMoodChanged(platform::core::Event&)
{
    if (m_mc && m_shape && m_shape->frameLabel() != m_currentFrameLabel)
        changeMood(m_shape->frameLabel(), false);
}

void ShapeViewCharacter::updatePropertiesFromShape(const events::ShapeEvent* event)
{
    const bool swapped = event && event->useBitmapReplacement;
    // The movie must be back in the view before it is placed anew.
    if (swapped)
        switchFromBitmap();
    ShapeViewBasic::updatePropertiesFromShape(event);
    if (!m_shape)
        return;
    setAlpha(m_shape->opacity());
    // The base sets the tab index just for events marked for it; here it follows on every update.
    setTabIndex(m_shape->tabIndex());
    applyEffects();
    if (!m_mc)
        return;
    const auto bounds = m_shape->bounds();
    const double naturalWidth = orOne(m_contentOriginalWidth);
    const double naturalHeight = orOne(m_contentOriginalHeight);
    // Turned back first, so that the width and height set below are those of the upright artwork.
    m_mc->setRotation(0);
    // The artwork may not start at the movie's own origin, so its scaled offset is taken off.
    // Artwork from x -20, 100 wide, shown at x 50 and 200 wide puts the movie at 50 + 40 = 90, and
    // its left edge lands on 50.
    m_mc->setX(bounds.x - m_contentOffset.x * bounds.width / naturalWidth);
    m_mc->setY(bounds.y - m_contentOffset.y * bounds.height / naturalHeight);
    m_mc->setWidth(bounds.width);
    m_mc->setHeight(bounds.height);
    auto matrix = m_mc->matrix();
    // The pivot is the artwork's centre in the movie's own coordinates: 100 wide from -20 gives
    // 30.
    m_mc->setMatrix(utils::MatrixHelper::rotateAroundInternalPoint(matrix, naturalWidth / 2 + m_contentOffset.x,
        naturalHeight / 2 + m_contentOffset.y, m_shape->rotation(), m_shape->isHorizontalFlip(),
        m_shape->isVerticalFlip()));
    // A full swap makes the bitmap anew; any other event only adjusts its matrix. A call without
    // an event, as from finishMoodChange, does neither, since that method swaps by itself.
    if (swapped)
        switchToBitmap();
    else if (event)
        updateBitmapMatrix();
}

std::optional<ShapeViewCharacter::MoodRecord> ShapeViewCharacter::currentMood() const
{
    // The index can come from the frame count rather than the list: index 7 of a 10-frame movie
    // with 3 moods has no record.
    if (!m_availableMoods || m_currentMoodIndex >= static_cast<int>(m_availableMoods->size()))
        return std::nullopt;
    return (*m_availableMoods)[static_cast<std::size_t>(m_currentMoodIndex)];
}

std::optional<ShapeViewCharacter::MoodRecord> ShapeViewCharacter::nextMood() const
{
    if (!m_availableMoods || m_availableMoods->empty())
        return std::nullopt;
    // Wraps round: after index 2 of 3 moods comes 0. The test for an empty list above also
    // prevents a division by zero.
    return (*m_availableMoods)[static_cast<std::size_t>(m_currentMoodIndex + 1) % m_availableMoods->size()];
}

void ShapeViewCharacter::switchToBitmap()
{
    if (!m_bitmapReplacement || !m_mc || !parent() || !m_shape)
        return;
    const auto bounds = m_shape->bounds();
    m_bitmapReplacement->replaceToBitmap(m_mc, *this, bounds.x, bounds.y, bounds.width, bounds.height);
}

void ShapeViewCharacter::switchFromBitmap()
{
    if (m_bitmapReplacement && m_mc)
        m_bitmapReplacement->replaceFromBitmap(m_mc);
}

void ShapeViewCharacter::updateBitmapMatrix()
{
    if (m_bitmapReplacement && m_mc && parent())
        m_bitmapReplacement->updateBitmapMatrix(m_mc, *this);
}

bool ShapeViewCharacter::isBitmapUsed() const
{
    // Asks the replacement itself instead of keeping a flag, so the answer can't drift from its
    // state.
    return m_bitmapReplacement && m_mc && m_bitmapReplacement->getBitmap(m_mc) != nullptr;
}

}  // namespace riaFramework::views::shapes
