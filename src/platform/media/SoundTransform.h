#pragma once

namespace platform::media {

// Output volume and stereo balance of a sound channel or a network stream. Values are kept as set;
// the output clamps the volume to 0..1 and the pan to -1 (left) .. 1 (right).
struct SoundTransform {
    double volume = 1;
    double pan = 0;

    SoundTransform() = default;
    SoundTransform(double volume, double pan = 0) : volume(volume), pan(pan) {}

    // The gains applied to the left and right output, each 0..1: the volume, with the side away from
    // the pan attenuated linearly.
    double leftGain() const;
    double rightGain() const;

    friend bool operator==(const SoundTransform&, const SoundTransform&) = default;
};

}  // namespace platform::media
