/*
 * Draws a rectangle and a text box with simulated input, types into the box, groups and flips the
 * two, and compares the canvas with a stored picture. The helpers locate the reference folder,
 * save the fresh drawing and count the pixels that differ too much. Setting EDITOR_WRITE_REFERENCE
 * to 1 replaces the reference before the comparison reads it, so such a run compares the drawing
 * with itself.
 */
#include "EditorFixture.h"

#include "support/display/ImageCompare.h"

#include "platform/display/BitmapData.h"
#include "platform/display/PictureDecoder.h"
#include "riaFramework/commands/ArrangeObjectCommand.h"
#include "riaFramework/enums/ArrangeActions.h"
#include "riaFramework/enums/DrawingModes.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using namespace editor_test;
using riaFramework::enums::DrawingModes;

// Creates the missing folders first, because opening a file for writing does not. Binary mode
// keeps the PNG bytes unchanged on platforms that translate line ends.
void writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// The canvas against its reviewed picture: every pixel near its reviewed colour, but for at most 0.5 % of them
// (edges a renderer may round another way). The drawing is written beside the build for review;
// EDITOR_WRITE_REFERENCE=1 makes it the reviewed picture.
// This test's folder in the source tree: the file name as compiled, from the working folder or one above it.
std::filesystem::path sourceFolder()
{
    // The compiler may record a relative path, which then has to be matched with a folder at run
    // time.
    const std::filesystem::path file(__FILE__);
    if (file.is_absolute())
        return file.parent_path();
    for (auto base = std::filesystem::current_path(); !base.empty(); base = base.parent_path()) {
        for (const auto& candidate : {base / file, base / "tests/riaFramework/editing/editor" / file.filename()})
            if (std::filesystem::exists(candidate))
                return candidate.parent_path().lexically_normal();
        // The root is its own parent, so without this test the loop would not end there.
        if (base == base.parent_path())
            break;
    }
    return file.parent_path();
}

testing::AssertionResult matchesReference(const platform::display::BitmapData& image, const std::string& name)
{
    const auto here = sourceFolder();
    const auto bytes = image.encodePNG();
    // Saved before any comparison, so a failing run also leaves its drawing to look at.
    writeFile(std::filesystem::current_path() / "drawn" / (name + ".png"), bytes);
    const auto referencePath = here / "reference" / (name + ".png");
    if (const char* write = std::getenv("EDITOR_WRITE_REFERENCE"); write && std::string(write) == "1")
        writeFile(referencePath, bytes);
    std::ifstream in(referencePath, std::ios::binary);
    if (!in)
        return testing::AssertionFailure() << "no reference picture " << referencePath;
    platform::codecs::Bytes stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto content = std::dynamic_pointer_cast<platform::display::PictureDecoder::BitmapContent>(
        platform::display::PictureDecoder().decode(stored));
    if (!content)
        return testing::AssertionFailure() << referencePath << " is no picture";
    const auto& reference = *content->bitmapData();
    // Sizes must agree before the loops, which read both pictures at the same coordinates.
    if (reference.width() != image.width() || reference.height() != image.height())
        return testing::AssertionFailure() << name << " is " << image.width() << "x" << image.height()
                                           << ", its reference " << reference.width() << "x" << reference.height();
    int off = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!test::channelsNear(image.getPixel32(x, y), reference.getPixel32(x, y), 48))
                ++off;
    // For 800 by 600, 480000 pixels divided by 200 allow 2400 to differ; the 2401st fails the
    // test.
    if (off > image.width() * image.height() / 200)
        return testing::AssertionFailure() << name << ": " << off << " pixels differ from the reference";
    return testing::AssertionSuccess();
}

TEST_F(EditorControllerTest, ARectangleAndATypedFlowTextBoxGroupedAndFlippedLookAsReviewed)
{
    ASSERT_TRUE(platform::text::FontRegistry::instance().loadDefaultFonts());
    foundation::kernel::captions::CaptionManager::setCmsCaptionsAsXML(platform::xml::XMLNode());
    auto& drawing = *std::dynamic_pointer_cast<riaFramework::managers::DrawingManager>(factory->drawingManager());
    // The colours and the mode apply to the next drag, so both are set before each shape is drawn.
    drawing.setFillColors({0xFF8000, 0xFF8000});

    drawing.setCurrentDrawingMode(DrawingModes::RECTANGLE);
    input.drag(80, 80, 320, 240);
    drawing.setFillColors({0xFFFFFF, 0xFFFFFF});
    drawing.setCurrentDrawingMode(DrawingModes::TLFBOX);
    input.drag(360, 120, 700, 300);
    ASSERT_EQ(selected().size(), 1u);
    auto* text = dynamic_cast<riaFramework::views::shapes::ITextView*>(selected().front().get());
    ASSERT_NE(text, nullptr);

    // Typing on the selected box starts editing it; the letters take the place of its first text.
    stage->setFocus(canvas);
    for (char c : std::string("Hello")) {
        // The key code is that of the capital letter and the character code that of the letter
        // typed: for "e" they are 69 and 101.
        input.key(static_cast<uint32_t>(std::toupper(c)), static_cast<uint32_t>(c));
        clock.advanceFrames(1);
    }
    ASSERT_TRUE(text->controller()->selectable());
    // The point lies below the text box, which ends at y 300, so the click leaves the editing and
    // the typed text can be looked for in the document.
    input.click(500, 500);
    clock.advanceFrames(2);
    EXPECT_NE(document().find("Hello"), std::string::npos);

    // Ctrl+A selects both shapes and Ctrl+G groups them, after which the canvas has one unlocked
    // view, the group, for the flip to act on.
    key(65, KeyboardEvent::CONTROL);
    key(71, KeyboardEvent::CONTROL);
    ASSERT_EQ(canvas->unlockedShapeViews().size(), 1u);
    factory->commandManager()->invokeCommand(std::make_shared<riaFramework::commands::ArrangeObjectCommand>(
        canvas->unlockedShapeViews(), riaFramework::enums::ArrangeActions::FLIP_HORIZONTAL));
    // Nothing is left selected and deferred work is done before drawing, so the picture does not
    // depend on how a selection is shown.
    controller->selection()->clearSelection();
    clock.runDeferred();

    // An opaque white bitmap gives the empty parts of the canvas a fixed colour to compare.
    auto image = platform::display::BitmapData::create(800, 600, false, 0xFFFFFFFF);
    image->draw(*canvas);
    EXPECT_TRUE(matchesReference(*image, "rectangle_text_grouped_flipped"));
}

}  // namespace
