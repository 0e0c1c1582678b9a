#include "foundation/utils/StyleHelper.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using foundation::utils::StyleHelper;

namespace {

struct Declaration {
    std::string name;
};

// A style registry by exact selector text; records the names asked for.
struct Registry {
    std::map<std::string, std::shared_ptr<Declaration>> entries;
    std::vector<std::string> asked;

    void add(const std::string& name) { entries[name] = std::make_shared<Declaration>(Declaration{name}); }
    std::shared_ptr<Declaration> getStyleDeclaration(const std::string& name)
    {
        asked.push_back(name);
        auto found = entries.find(name);
        return found == entries.end() ? nullptr : found->second;
    }
};

class MediaControl {
    PLATFORM_CLASS_NAME("gui.controls::MediaControl")
public:
    virtual ~MediaControl() = default;
};

class InShapePlayer : public MediaControl {
    PLATFORM_CLASS_NAME("riaFramework.views.media::InShapePlayer", MediaControl)
};

TEST(StyleHelper, TriesSelectorThenClassThenBaseClass)
{
    InShapePlayer player;
    Registry empty;
    EXPECT_EQ(StyleHelper::getStyleDeclaration(empty, player, ".mediaPlayerInShape"), nullptr);
    EXPECT_EQ(empty.asked, (std::vector<std::string>{".mediaPlayerInShape", "riaFramework.views.media.InShapePlayer",
                               "InShapePlayer", "gui.controls.MediaControl", "MediaControl"}));

    struct Case {
        std::vector<std::string> registered;
        const char* selector;
        const char* expected;
    };
    const Case cases[] = {
        {{".mediaPlayerInShape", "InShapePlayer"}, ".mediaPlayerInShape", ".mediaPlayerInShape"},
        {{"riaFramework.views.media.InShapePlayer", "InShapePlayer"}, "", "riaFramework.views.media.InShapePlayer"},
        {{"InShapePlayer", "MediaControl"}, ".unregistered", "InShapePlayer"},
        {{"gui.controls.MediaControl", "MediaControl"}, "", "gui.controls.MediaControl"},
        {{"MediaControl"}, "", "MediaControl"},
    };
    for (const auto& c : cases) {
        Registry registry;
        for (const auto& name : c.registered)
            registry.add(name);
        auto found = StyleHelper::getStyleDeclaration(registry, player, c.selector);
        ASSERT_NE(found, nullptr) << c.expected;
        EXPECT_EQ(found->name, c.expected);
    }
}

TEST(StyleHelper, ARootClassHasNoBaseNames)
{
    MediaControl control;
    Registry registry;
    registry.add("InShapePlayer");
    EXPECT_EQ(StyleHelper::getStyleDeclaration(registry, control), nullptr);
    EXPECT_EQ(registry.asked, (std::vector<std::string>{"gui.controls.MediaControl", "MediaControl"}));
}

}  // namespace
