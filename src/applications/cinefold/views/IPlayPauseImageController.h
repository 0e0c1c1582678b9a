#pragma once

#include <memory>

namespace applications::cinefold::views {

// The play/pause overlay laid over a player's media surface.
class IPlayPauseImageController {
public:
    virtual ~IPlayPauseImageController() = default;

    // Takes the overlay down when it is up; the use flag stays as it was.
    virtual void clean() = 0;
    virtual bool preloading() const = 0;
    virtual void setPreloading(bool value) = 0;
    virtual bool showImage() const = 0;
    virtual void setShowImage(bool value) = 0;
    // Puts the overlay up (true) or takes it down (false).
    virtual void setUsePlayPauseImage(bool value) = 0;
};

using IPlayPauseImageControllerPtr = std::shared_ptr<IPlayPauseImageController>;

}  // namespace applications::cinefold::views
