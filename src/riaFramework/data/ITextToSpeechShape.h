#pragma once

#include <string>

namespace riaFramework::data {

// A view whose text can be read aloud.
class ITextToSpeechShape {
public:
    virtual ~ITextToSpeechShape() = default;

    virtual std::string textToSpeech() const = 0;
};

}  // namespace riaFramework::data
