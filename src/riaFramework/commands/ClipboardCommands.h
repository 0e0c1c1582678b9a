#pragma once

#include "riaFramework/commands/CommandBaseVisual.h"

#include <memory>
#include <vector>

namespace riaFramework::data {
class IShape;
}

namespace riaFramework::commands {

class DeleteCommand;

// Puts clones of the views' shapes on the clipboard. Table-of-contents canvases and text editors placed in
// another text are not copied. Its undo does nothing; it is invoked without history.
class CopyCommand : public CommandBaseMultiple {
    PLATFORM_CLASS_NAME("riaFramework.commands::CopyCommand", CommandBaseMultiple)
public:
    explicit CopyCommand(const Views& views);

    bool execute() override;

private:
    std::vector<std::shared_ptr<data::IShape>> m_oldShapeList;
};

// A copy followed by a delete, both invoked through the command manager at every execute; undo puts the
// views back and leaves the clipboard as it is.
class CutCommand : public CommandBaseMultiple {
    PLATFORM_CLASS_NAME("riaFramework.commands::CutCommand", CommandBaseMultiple)
public:
    explicit CutCommand(const Views& views);

    bool execute() override;
    bool unExecute() override;

private:
    std::shared_ptr<DeleteCommand> m_deleteCommand;
};

// Puts new clones of the clipboard's shapes on the canvas, moved by the clipboard's offset. The views are made
// once at initialize; redo shows the same views again. Every execute selects them. Uids already on the canvas
// are replaced by fresh ones.
class PasteCommand : public CommandBaseMultiple {
    PLATFORM_CLASS_NAME("riaFramework.commands::PasteCommand", CommandBaseMultiple)
public:
    explicit PasteCommand(bool indentShapes = true, bool execute = true);

    bool initialize() override;
    bool execute() override;
    bool unExecute() override;

    double x() const { return m_x; }
    double y() const { return m_y; }

private:
    void registerActions(const std::shared_ptr<data::IShape>& clone);
    void freshUids(const std::shared_ptr<data::IShape>& clone);
    // The pasted views become the selection of the editor they were pasted in.
    void selectPasted() const;

    double m_x = 0;
    double m_y = 0;
    Views m_shapes;
    bool m_indentShapes;
    bool m_execute;
};

}  // namespace riaFramework::commands
