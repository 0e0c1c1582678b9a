// Animated GIF bytes through the GIF player: every frame decoded, then played and stepped through.
#include "platform/media/GIFPlayer.h"
#include "support/main/ManualClock.h"

#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    test::ManualClock clock;
    auto player = std::make_shared<platform::media::GIFPlayer>();
    player->loadBytes(platform::codecs::Bytes(data, data + size));
    clock.runDeferred();
    clock.advance(1000);
    player->gotoAndStop(player->totalFrames());
    player->play();
    clock.advance(100);
    player->stop();
    return 0;
}
