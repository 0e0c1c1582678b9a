#include "app/editor/EditorProgram.h"
#include "platform/runtime/HeapRelease.h"

int main(int argc, char** argv)
{
    // One heap arena: glibc's per-thread arenas (Qt's pooled threads, the media decoders) keep what they
    // free mapped, and malloc_trim does not shrink them.
    platform::runtime::limitHeapArenas(1);
    return app::editor::runMovieEditor(argc, argv);
}
