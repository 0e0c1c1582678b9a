#pragma once

#include <memory>
#include <vector>

namespace riaFramework::data {
class IShape;
class ISlideGroup;
}
namespace riaFramework::views {
class ArtCanvas;
}

namespace riaFramework::commands {

// The one clipboard of copied shapes: clones owned here, with the offset the next paste applies. A paste on
// the canvas last copied from or pasted on lands PASTE_INDENTATION further right and down each time.
class Clipboard {
public:
    using Shapes = std::vector<std::shared_ptr<data::IShape>>;
    static constexpr int PASTE_INDENTATION = 10;

    static Clipboard& instance();

    const Shapes& shapes() const { return m_shapes; }
    // Takes over the shapes and sets the offset back to (0, 0).
    void setShapes(Shapes value);
    const Shapes& layers() const { return m_layers; }
    void setLayers(Shapes value) { m_layers = std::move(value); }

    void setSourceArtCanvas(const std::shared_ptr<views::ArtCanvas>& value) { m_sourceArtCanvas = value; }
    void setDestinationArtCanvas(const std::shared_ptr<views::ArtCanvas>& value) { m_destinationArtCanvas = value; }

    // Read startX, then startY: each grows by PASTE_INDENTATION when source and destination are the same
    // canvas; reading startY then makes the destination the source.
    int startX();
    int startY();

    const std::shared_ptr<data::ISlideGroup>& copyedSlideGroup() const { return m_copyedSlideGroup; }
    void setCopyedSlideGroup(std::shared_ptr<data::ISlideGroup> value) { m_copyedSlideGroup = std::move(value); }
    const std::shared_ptr<data::ISlideGroup>& copyedThemeGroup() const { return m_copyedThemeGroup; }
    void setCopyedThemeGroup(std::shared_ptr<data::ISlideGroup> value) { m_copyedThemeGroup = std::move(value); }

    // Empties the clipboard and forgets both canvases.
    void clear();

private:
    Clipboard() = default;
    bool sameCanvas() const;

    int m_startX = 0;
    int m_startY = 0;
    std::weak_ptr<views::ArtCanvas> m_sourceArtCanvas;
    std::weak_ptr<views::ArtCanvas> m_destinationArtCanvas;
    Shapes m_shapes;
    Shapes m_layers;
    std::shared_ptr<data::ISlideGroup> m_copyedSlideGroup;
    std::shared_ptr<data::ISlideGroup> m_copyedThemeGroup;
};

}  // namespace riaFramework::commands
