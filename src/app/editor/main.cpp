#include "app/editor/EditorProgram.h"

int main(int argc, char** argv)
{
    return app::editor::runMovieEditor(argc, argv);
}
