#pragma once

#include <memory>

namespace riaFramework::views::shapes {
class IShapeView;
}

namespace riaFramework::managers {

// The read-aloud mode of the players.
class TextToSpeechManager {
public:
    static TextToSpeechManager& instance();

    // On: the shared cursor manager drops the player's hover, hover-action and dragging modes and shows the
    // read-aloud cursor. Off: the read-aloud mode leaves the cursor.
    void activatesTTS();
    void deactivatesTTS();
    void toggleTTS();

    bool isTTSMode() const { return m_isTTSMode; }
    // The flag alone; the cursor stays as it is.
    void setIsTTSMode(bool value) { m_isTTSMode = value; }
    // False when the view's shape has an action that starts read-aloud or goes to another slide (a given one, the
    // first, last, next or previous), true otherwise.
    bool isCompatibleWithTTS(const std::shared_ptr<views::shapes::IShapeView>& view) const;

private:
    TextToSpeechManager() = default;

    bool m_isTTSMode = false;
};

}  // namespace riaFramework::managers
