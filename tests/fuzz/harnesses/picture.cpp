// Picture bytes (PNG, JPEG, GIF) into bitmap data.
#include "platform/display/PictureDecoder.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    platform::display::PictureDecoder decoder;
    (void)decoder.decode(platform::codecs::Bytes(data, data + size));
    return 0;
}
