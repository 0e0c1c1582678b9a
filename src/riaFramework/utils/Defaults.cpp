/*
 * Holds the defaults that can change at run time in one struct shared by the whole process. The
 * getters read it on each call, so an update shows at once, also through the string references
 * they return.
 */
#include "riaFramework/utils/Defaults.h"

#include "riaFramework/views/shapes/ShapeViewAudio.h"

namespace riaFramework::utils {

namespace {

struct RuntimeDefaults {
    int32_t fontSize = 17;
    std::string font = "Arial";
    std::string fontLookup = "embeddedCFF";
    double canvasWidth = 800;
    double canvasHeight = 600;
};

// Built on the first call, so the getters also work during the static initialisation of other
// files.
RuntimeDefaults& values()
{
    static RuntimeDefaults defaults;
    return defaults;
}

}  // namespace

int32_t Defaults::FONT_SIZE()
{
    return values().fontSize;
}

void Defaults::setFONT_SIZE(int32_t size)
{
    values().fontSize = size;
}

const std::string& Defaults::FONT()
{
    return values().font;
}

const std::string& Defaults::FONT_LOOKUP()
{
    return values().fontLookup;
}

double Defaults::CANVAS_WIDTH()
{
    return values().canvasWidth;
}

double Defaults::CANVAS_HEIGHT()
{
    return values().canvasHeight;
}

void Defaults::updateDefaultCanvasSize(double width, double height)
{
    values().canvasWidth = width;
    values().canvasHeight = height;
}

void Defaults::updateDefaultFontSize(int32_t size)
{
    setFONT_SIZE(size);
}

// Both tests are case-sensitive substring searches on the name passed in: "Verdana Bold" is stored
// as "Default_Verdana" with "embeddedCFF", while "Arial Black" keeps its name and gets "device".
void Defaults::updateDefaultFontFamily(const std::string& family)
{
    auto& v = values();
    v.font = family.find("Verdana") != std::string::npos ? CONTENT_VERDANA_FONT_NAME : family;
    v.fontLookup = family.find("Arial") != std::string::npos ? "device" : "embeddedCFF";
}

void Defaults::setSkinsType(bool useAcoSkin)
{
    USE_ACO_SKIN = useAcoSkin;
    views::shapes::ShapeViewAudio::setStyleDeclaration(useAcoSkin ? ".newMediaPlayerInShape" : ".mediaPlayerInShape");
}

}  // namespace riaFramework::utils
