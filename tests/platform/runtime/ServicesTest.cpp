#include "platform/runtime/Services.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using platform::runtime::Services;

namespace {
struct IGreeter {
    virtual ~IGreeter() = default;
    virtual std::string greet() const = 0;
};
struct Greeter : IGreeter {
    explicit Greeter(std::string w) : word(std::move(w)) {}
    std::string greet() const override { return word; }
    std::string word;
};
}  // namespace

TEST(Services, InstallsReplacesAndRestoresOneServicePerInterface)
{
    EXPECT_EQ(Services::get<IGreeter>(), nullptr);
    EXPECT_THROW(Services::require<IGreeter>(), platform::Error);

    auto real = std::make_shared<Greeter>("real");
    EXPECT_EQ(Services::set<IGreeter>(real), nullptr);
    {
        Services::Scoped<IGreeter> fake(std::make_shared<Greeter>("fake"));
        EXPECT_EQ(Services::require<IGreeter>().greet(), "fake");
    }
    EXPECT_EQ(Services::get<IGreeter>(), real);
    EXPECT_EQ(Services::set<IGreeter>(nullptr), real);
    EXPECT_EQ(Services::get<IGreeter>(), nullptr);
}
