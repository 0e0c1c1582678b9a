#pragma once

#include "platform/text/TextField.h"
#include "platform/text/TextFormat.h"

#include <string>

namespace texttest {

inline platform::text::TextFormat format(const std::string& font, double size)
{
    platform::text::TextFormat f;
    f.font = font;
    f.size = size;
    return f;
}

// A field whose default format is `font` at `size`, holding `text`.
inline std::shared_ptr<platform::text::TextField> field(const std::string& text, const std::string& font = "Arial",
    double size = 20)
{
    auto f = platform::text::TextField::create();
    f->setDefaultTextFormat(format(font, size));
    f->setText(text);
    return f;
}

}  // namespace texttest
