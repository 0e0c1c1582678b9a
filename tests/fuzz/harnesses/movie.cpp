// Frame-based movie files (a zip with a movie.json manifest and frame pictures).
#include "platform/media/MovieClip.h"
#include "platform/media/MovieDecoder.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto movie = platform::media::MovieDecoder::decodeMovie(platform::codecs::Bytes(data, data + size));
    if (!movie)
        return 0;
    movie->gotoAndStop(movie->totalFrames());
    for (const auto& label : movie->firstSceneLabels())
        movie->gotoAndStop(label.name);
    return 0;
}
