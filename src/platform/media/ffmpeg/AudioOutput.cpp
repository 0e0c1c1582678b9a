/*
 * Opens the sound device module on the first call and hands out its table of functions; the
 * outcome, a table or null, stays in a function-local static, so later calls neither open nor
 * report again.
 */
#include "platform/media/ffmpeg/AudioOutput.h"

#include "platform/runtime/SharedLibrary.h"

#include <cstdio>
#include <string>

namespace platform::media::ffmpeg {

const AudioOutput::Module* AudioOutput::module()
{
    static const Module* const loaded = [] () -> const Module* {
        using runtime::SharedLibrary;
        std::string error;
        const std::string path = SharedLibrary::modulePath(PLATFORM_AUDIO_OUTPUT_MODULE);
        void* handle = SharedLibrary::open(path, error);
        // A null handle skips the symbol lookup, so error still holds the words of the step that
        // failed.
        void* entry = handle ? SharedLibrary::symbol(handle, ENTRY_POINT, error) : nullptr;
        if (!entry) {
            std::fprintf(stderr, "media: no sound device output: %s\n", error.c_str());
            return nullptr;
        }
        return reinterpret_cast<const Module* (*)()>(entry)();
    }();
    return loaded;
}

}  // namespace platform::media::ffmpeg
