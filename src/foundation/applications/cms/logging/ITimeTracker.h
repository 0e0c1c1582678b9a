#pragma once

namespace foundation::applications::cms::logging {

// Flags that keep the user counted as active while media uploads or plays.
class ITimeTracker {
public:
    virtual ~ITimeTracker() = default;

    virtual bool uploading() const = 0;
    virtual void setUploading(bool value) = 0;
    virtual bool playback() const = 0;
    virtual void setPlayback(bool value) = 0;
};

}  // namespace foundation::applications::cms::logging
