#pragma once

#include "TransformTool/Types/TransformToolBase.h"
#include "platform/display/BitmapData.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/CursorManager.h"
#include "platform/ui/StyleManager.h"

namespace test::transform {

using TransformTool::Types::TransformToolBase;

// Cursor pictures in the tool's style sheet while this lives, told apart by their size: cursor n is (10 + 2n)
// pixels wide and half as high.
struct CursorPictures {
    CursorPictures()
    {
        static const char* names[] = {"imgRotationIcon", "imgResizeNVorSE", "imgResizeNEorSV", "imgResizeNorS",
            "imgResizeVorE", "imgDuringTransformation", "imgDuringRotation", "imgMoveBar"};
        auto style = platform::ui::StyleManager::instance().declaration(TransformToolBase::STYLE_NAME);
        for (int n = 1; n <= 8; ++n) {
            auto picture = platform::display::BitmapData::create(10 + 2 * n, 5 + n, true, 0xFF000000);
            style->setStyle(names[n - 1], platform::ui::ClassFactory::picture(names[n - 1], picture));
        }
        TransformToolBase::initializeCursors();
    }
    ~CursorPictures()
    {
        platform::ui::StyleManager::instance().clearStyleDeclaration(TransformToolBase::STYLE_NAME);
        TransformToolBase::initializeCursors();
    }
    // The number of the cursor shown, 0 for none.
    static int shown()
    {
        auto cursor = platform::ui::CursorManager::instance().currentCursor();
        return cursor ? static_cast<int>(cursor->width() - 10) / 2 : 0;
    }
};

}  // namespace test::transform
