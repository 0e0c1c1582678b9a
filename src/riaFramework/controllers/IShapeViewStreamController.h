#pragma once

namespace riaFramework::controllers {

// Plays the stream of a media shape view. Its events are the implementing dispatcher's.
class IShapeViewStreamController {
public:
    virtual ~IShapeViewStreamController() = default;

    virtual void play() = 0;
    virtual void pause() = 0;
    // Stops and rewinds to the in point; `silent`: no "mediaStop".
    virtual void stop(bool silent = false) = 0;
};

}  // namespace riaFramework::controllers
