#pragma once

#include "riaFramework/data/ShapeEllipse.h"
#include "riaFramework/data/ShapeLine.h"
#include "riaFramework/factories/ViewFactory.h"
#include "riaFramework/factories/Visitor.h"
#include "riaFramework/views/shapes/ShapeViewBasic.h"

#include <memory>

namespace test {

// The base view factory that also shows lines and ellipses, drawn by a basic view as rectangles are.
class GeometryViewFactory : public riaFramework::factories::ViewFactory {
public:
    ShapeView createLineView(const std::shared_ptr<riaFramework::data::ShapeLine>& shape) override
    {
        return basicView(shape);
    }
    ShapeView createEllipseView(const std::shared_ptr<riaFramework::data::ShapeEllipse>& shape) override
    {
        return basicView(shape);
    }

    // Installs a fresh one on the shared visitor for the life of the guard.
    class Installed {
    public:
        Installed()
        {
            m_previous = riaFramework::factories::Visitor::instance()->factory();
            riaFramework::factories::Visitor::instance()->setFactory(std::make_shared<GeometryViewFactory>());
        }
        ~Installed() { riaFramework::factories::Visitor::instance()->setFactory(m_previous); }
        Installed(const Installed&) = delete;
        Installed& operator=(const Installed&) = delete;

    private:
        std::shared_ptr<riaFramework::factories::ViewFactory> m_previous;
    };

private:
    ShapeView basicView(const std::shared_ptr<riaFramework::data::IShape>& shape)
    {
        auto view = std::make_shared<riaFramework::views::shapes::ShapeViewBasic>();
        view->setX(0);
        view->setY(0);
        addShape(view, shape);
        return view;
    }
};

}  // namespace test
