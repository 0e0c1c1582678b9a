#pragma once

#include "riaFramework/data/ShapeMpcMpr.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace riaFramework::interaction {
class Action;
}

namespace riaFramework::data {

class ShapeResultOption;

// The results list of a quiz presentation's results page: one row per slide group.
class ShapeFeedbackResults : public ShapeMpcMpr {
    PLATFORM_CLASS_NAME("riaFramework.data::ShapeFeedbackResults", ShapeMpcMpr)
public:
    using Rows = std::vector<std::shared_ptr<ShapeResultOption>>;
    using ActionsToRegister = std::map<std::shared_ptr<IActionable>, std::shared_ptr<interaction::Action>>;

    using ShapeMpcMpr::ShapeMpcMpr;

    void accept(IShapeVisitor& visitor) override;
    // The placeholder's copy, with a copy of every row (standing for the same group, with the same levels and
    // style) and the slide uids; the actions to register stay behind.
    std::shared_ptr<IShape> clone(const std::shared_ptr<ShapeBasic>& target = nullptr) override;

    // Refreshes every row in order, then sends "shapeUpdated".
    void refresh();

    const Rows& dataProvider() const { return m_dataProvider; }
    void setDataProvider(Rows value) { m_dataProvider = std::move(value); }
    const std::vector<std::string>& uidDataProvider() const { return m_uidDataProvider; }
    void setUidDataProvider(std::vector<std::string> value) { m_uidDataProvider = std::move(value); }
    // Null until the slide loader sets some.
    const std::shared_ptr<ActionsToRegister>& actionsToRegister() const { return m_actionsToRegister; }
    void setActionsToRegister(std::shared_ptr<ActionsToRegister> value) { m_actionsToRegister = std::move(value); }

private:
    Rows m_dataProvider;
    std::vector<std::string> m_uidDataProvider;
    std::shared_ptr<ActionsToRegister> m_actionsToRegister;
};

}  // namespace riaFramework::data
