#include "foundation/kernel/captions/CaptionManager.h"

#include "foundation/utils/logging/CustomLogger.h"
#include "platform/logging/LogEvent.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLParseResult.h"
#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

using foundation::kernel::captions::CaptionManager;
using foundation::kernel::captions::IResourceManager;
using foundation::utils::logging::CustomLogger;
using platform::core::Variant;

namespace {

// Bundles held in memory per (locale, bundle); records every question it is asked.
class MemoryResourceManager : public IResourceManager {
public:
    void add(const std::string& locale, const std::string& bundle, const std::string& key, const std::string& text)
    {
        m_entries[{locale, bundle, key}] = text;
    }

    std::optional<std::string> getString(const std::string& bundleName, const std::string& key,
        const std::vector<Variant>& parameters, const std::string& locale) override
    {
        asked.push_back(bundleName);
        std::vector<std::string> locales = locale.empty() ? chain : std::vector<std::string>{locale};
        for (const auto& l : locales) {
            auto found = m_entries.find({l, bundleName, key});
            if (found != m_entries.end())
                return platform::logging::fillPlaceholders(found->second, parameters);
        }
        return std::nullopt;
    }
    void setLocaleChain(std::vector<std::string> locales) override { chain = std::move(locales); }

    std::vector<std::string> chain;
    std::vector<std::string> asked;

private:
    std::map<std::tuple<std::string, std::string, std::string>, std::string> m_entries;
};

class RecordingTarget : public platform::logging::ILogTarget {
public:
    void logEvent(const platform::logging::LogEvent& event) override { lines.push_back(event.formattedMessage()); }
    std::vector<std::string> lines;
};

class CaptionManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        clock.setWallClock(0);
        reset();
        CustomLogger::setInstance(nullptr);
        CustomLogger::getInstance().setLogLevel(CustomLogger::DEBUG);
        CustomLogger::getInstance().addTarget(log);
        manager->add("en_US", "Kernel", "greeting", "Hello {0}, {1}");
        manager->add("en_US", "Kernel", "shared", "kernel text");
        manager->add("en_US", "FileUploader", "shared", "uploader text");
        manager->add("en_US", "FileUploader", "onlySecond", "second");
        manager->add("en_US", "FileUploader", "starred", "*starred*");
        manager->add("no_NO", "Kernel", "greeting", "Hei {0}");
    }
    void TearDown() override
    {
        reset();
        CustomLogger::setInstance(nullptr);
    }
    static void reset()
    {
        CaptionManager::setResourceManager(nullptr);
        CaptionManager::setLocale("");
        CaptionManager::setResourceBundleName("");
        CaptionManager::setResourceBundleNames({});
        CaptionManager::setCmsCaptionsAsXML({});
    }
    void install(const std::string& locale = "en_US")
    {
        CaptionManager::setResourceManager(manager);
        CaptionManager::setLocale(locale);
    }
    void installServerCaptions(const std::string& xml)
    {
        auto parsed = platform::xml::XMLDocument::parse(xml);
        ASSERT_TRUE(parsed.ok()) << parsed.error();
        m_serverDocument = std::move(parsed).document();
        CaptionManager::setCmsCaptionsAsXML(m_serverDocument.root());
    }

    test::ManualClock clock;
    std::shared_ptr<MemoryResourceManager> manager = std::make_shared<MemoryResourceManager>();
    std::shared_ptr<RecordingTarget> log = std::make_shared<RecordingTarget>();

private:
    platform::xml::XMLDocument m_serverDocument;
};

const char* SERVER_CAPTIONS =
    "<captions>"
    "<caption><logicalName>greeting</logicalName><resourceStringText>Server {0}</resourceStringText></caption>"
    "<caption><logicalName>dup</logicalName><resourceStringText>first</resourceStringText></caption>"
    "<caption><logicalName>dup</logicalName><resourceStringText>later</resourceStringText></caption>"
    "</captions>";

TEST_F(CaptionManagerTest, MissWithoutAResourceManagerGivesStarredKeyAndADebugLine)
{
    EXPECT_EQ(CaptionManager::getCaption("greeting", "Kernel"), "*greeting*");
    ASSERT_EQ(log->lines.size(), 1u);
    // Logged without a caller: time of day, " - ", then the text.
    EXPECT_EQ(log->lines[0], "00:00:00 - -----MISSING CAPTION: greeting");
    EXPECT_FALSE(CaptionManager::hasCaption("greeting", "Kernel"));
}

TEST_F(CaptionManagerTest, NamedBundleFillsPlaceholdersAndIsTheOnlyPlaceSearched)
{
    install();
    CaptionManager::setResourceBundleName("FileUploader");
    CaptionManager::setResourceBundleNames({"Kernel", "FileUploader"});

    EXPECT_EQ(CaptionManager::getCaption("greeting", "Kernel", {Variant("Ann"), Variant(3)}), "Hello Ann, 3");
    EXPECT_EQ(CaptionManager::getCaption("greeting", "Kernel", {Variant("Ann")}), "Hello Ann, {1}");

    // A key missing from the named bundle is not looked for in the default bundle or the list.
    manager->asked.clear();
    EXPECT_EQ(CaptionManager::getCaption("onlySecond", "Kernel"), "*onlySecond*");
    EXPECT_EQ(manager->asked, std::vector<std::string>{"Kernel"});
    EXPECT_TRUE(log->lines.back().find("-----MISSING CAPTION: onlySecond") != std::string::npos);
}

TEST_F(CaptionManagerTest, DefaultBundleTakesPrecedenceOverTheList)
{
    install();
    CaptionManager::setResourceBundleNames({"FileUploader"});
    CaptionManager::setResourceBundleName("Kernel");

    EXPECT_EQ(CaptionManager::getCaption("shared"), "kernel text");
    manager->asked.clear();
    EXPECT_EQ(CaptionManager::getCaption("onlySecond"), "*onlySecond*");
    EXPECT_EQ(manager->asked, std::vector<std::string>{"Kernel"});
}

TEST_F(CaptionManagerTest, BundleListIsSearchedInOrderUntilOneAnswers)
{
    install();
    CaptionManager::setResourceBundleNames({"Kernel", "FileUploader"});

    EXPECT_EQ(CaptionManager::getCaption("shared"), "kernel text");
    manager->asked.clear();
    EXPECT_EQ(CaptionManager::getCaption("onlySecond"), "second");
    EXPECT_EQ(manager->asked, (std::vector<std::string>{"Kernel", "FileUploader"}));
}

TEST_F(CaptionManagerTest, EmptyListWithoutDefaultMissesAtOnce)
{
    install();
    EXPECT_EQ(CaptionManager::getCaption("shared"), "*shared*");
    EXPECT_TRUE(manager->asked.empty());
}

TEST_F(CaptionManagerTest, LocaleChainDefaultsToNoNOAndFollowsTheLocale)
{
    CaptionManager::setResourceManager(manager);
    EXPECT_EQ(CaptionManager::locale(), "no_NO");
    EXPECT_EQ(manager->chain, std::vector<std::string>{"no_NO"});
    EXPECT_EQ(CaptionManager::getCaption("greeting", "Kernel", {Variant("Ann")}), "Hei Ann");

    CaptionManager::setLocale("en_US");
    EXPECT_EQ(manager->chain, std::vector<std::string>{"en_US"});
    EXPECT_EQ(CaptionManager::getCaption("greeting", "Kernel", {Variant("Ann"), Variant("Bo")}), "Hello Ann, Bo");

    // A given locale is searched alone.
    EXPECT_EQ(CaptionManager::getCaption("greeting", "Kernel", {Variant("Ann")}, "no_NO"), "Hei Ann");
    EXPECT_EQ(CaptionManager::getCaption("shared", "Kernel", {}, "no_NO"), "*shared*");
}

TEST_F(CaptionManagerTest, LocaleSetBeforeTheManagerIsKept)
{
    CaptionManager::setLocale("en_US");
    CaptionManager::setResourceManager(manager);
    EXPECT_EQ(CaptionManager::locale(), "en_US");
    EXPECT_EQ(manager->chain, std::vector<std::string>{"en_US"});
}

TEST_F(CaptionManagerTest, ServerCaptionsComeFirstAndAreNotFilled)
{
    install();
    installServerCaptions(SERVER_CAPTIONS);

    EXPECT_EQ(CaptionManager::getCaption("greeting", "Kernel", {Variant("Ann")}, "no_NO"), "Server {0}");
    EXPECT_EQ(CaptionManager::getCaption("dup"), "later");
    // Keys the server lacks still reach the bundles.
    EXPECT_EQ(CaptionManager::getCaption("shared", "FileUploader"), "uploader text");

    // Without a bundle name only the server captions count; with one the bundle is asked.
    EXPECT_TRUE(CaptionManager::hasCaption("greeting"));
    EXPECT_FALSE(CaptionManager::hasCaption("shared"));
    EXPECT_TRUE(CaptionManager::hasCaption("shared", "Kernel"));
    EXPECT_TRUE(log->lines.empty());

    // A new element replaces the map; a null node removes the server captions.
    installServerCaptions("<captions><c><logicalName>other</logicalName>"
                          "<resourceStringText>x</resourceStringText></c></captions>");
    EXPECT_EQ(CaptionManager::getCaption("dup"), "*dup*");
    CaptionManager::setCmsCaptionsAsXML({});
    CaptionManager::setResourceBundleName("Kernel");
    EXPECT_TRUE(CaptionManager::hasCaption("shared"));
    EXPECT_EQ(CaptionManager::getCaption("other"), "*other*");
}

TEST_F(CaptionManagerTest, HasCaptionIsFalseForAStarredTextAndLogsOnlyRealMisses)
{
    install();
    EXPECT_FALSE(CaptionManager::hasCaption("starred", "FileUploader"));
    EXPECT_TRUE(log->lines.empty());
    EXPECT_TRUE(CaptionManager::hasCaption("onlySecond", "FileUploader"));
    EXPECT_FALSE(CaptionManager::hasCaption("nothing", "FileUploader"));
    EXPECT_EQ(log->lines.size(), 1u);
}

}  // namespace
