#pragma once

#include "platform/display/geom/Rectangle.h"
#include "platform/text/flow/ContainerController.h"
#include "platform/text/flow/TextFlowLine.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform::text::flow {

class FlowElement;
class TextFlow;

// Lays a flow's paragraphs into lines and the lines into an ordered chain of containers: text that does
// not fit into one container continues in the next; lines that fit nowhere stay composed but are not
// rendered. Paragraphs that neither changed nor moved keep their lines from the last composition.
// Inline graphics show their display object, or the picture their address loads (through the picture
// loader, decoded as data), at their place in the line.
class FlowComposer {
public:
    FlowComposer();
    ~FlowComposer();
    FlowComposer(const FlowComposer&) = delete;
    FlowComposer& operator=(const FlowComposer&) = delete;

    TextFlow* textFlow() const { return m_flow; }
    // Called by the flow when it takes or lets go of this composer.
    void setTextFlow(TextFlow* flow);

    // The chain. Adding puts the container's lines view into its sprite; removing takes it out.
    void addController(const ContainerControllerPtr& controller);
    void addControllerAt(const ContainerControllerPtr& controller, int index);
    void removeController(const ContainerControllerPtr& controller);
    void removeControllerAt(int index);
    void removeAllControllers();
    int numControllers() const { return static_cast<int>(m_controllers.size()); }
    ContainerControllerPtr getControllerAt(int index) const;
    int getControllerIndex(const ContainerController* controller) const;

    // Marks a range for composing again (the flow's damage calls this).
    void damage(int32_t start, int32_t length);
    bool isDamaged() const;

    // Composes the whole flow when anything changed; true when something was composed.
    bool compose();
    bool composeToController(int index);
    // Composes and draws every container whose lines or selection changed.
    void updateAllControllers();
    void updateToController(int index);

    int numLines() const { return static_cast<int>(m_lines.size()); }
    const TextFlowLine* getLineAt(int index) const;
    // The line holding a position (the last line for the end of the flow); -1 when there is no line.
    int findLineIndexAtPosition(int32_t position) const;
    const TextFlowLine* findLineAtPosition(int32_t position) const;
    // The box of the character at a position in its container's coordinates; none off the lines.
    std::optional<display::geom::Rectangle> getAtomBounds(int32_t position) const;
    // The position on the line `delta` lines away whose x is nearest to that of `position`; the start or
    // the end of the flow past the first or the last line.
    int32_t positionOnOtherLine(int32_t position, int delta) const;
    // The position nearest to a point of a container; -1 when the container holds no line.
    int32_t positionAtPoint(int controllerIndex, double x, double y) const;

    // What the containers show of the selection: [start, end), and a caret at `start` when they are equal.
    void setSelectionShape(int32_t start, int32_t end, bool showCaret, uint32_t highlightColor);

    // Called by a container whose geometry changed.
    void controllerChanged(const ContainerController& controller);

private:
    struct Impl;
    void attachView(ContainerController& controller);
    void detachView(ContainerController& controller);
    void render(int index);
    // Puts the pictures of inline graphics into their containers, and loads those given by address.
    void placeGraphics();
    void load(FlowElement& graphic);

    TextFlow* m_flow = nullptr;
    std::vector<ContainerControllerPtr> m_controllers;
    std::vector<TextFlowLine> m_lines;
    std::unique_ptr<Impl> m_impl;
};

using FlowComposerPtr = std::shared_ptr<FlowComposer>;

}  // namespace platform::text::flow
