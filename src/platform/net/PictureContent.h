#pragma once

namespace platform::net {

// A decoded picture as a picture loader holds it; the display module says what it is.
class PictureContent {
public:
    virtual ~PictureContent() = default;
    virtual double width() const = 0;
    virtual double height() const = 0;
};

}  // namespace platform::net
