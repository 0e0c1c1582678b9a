#include "app/CameraApplication.h"

int main(int argc, char** argv)
{
    return app::runCameraApplication(argc, argv);
}
