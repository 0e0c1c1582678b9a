/*
 * Builds one clip-art package in memory, has the fixture serve and import it, and then reads the
 * result through the ThemesManager singleton as groups, presets, colour filters and asset records.
 * The tests that use groups import first and assert the "importDone" result, because a failed
 * import would leave them indexing into an empty list. The manager is shared, so a second import
 * within a test acts on the state the first one left behind. Id correction needs no package and is
 * tested without one.
 */
#include "applications/cinefold/managers/ThemesFixture.h"

#include "kernel/assets/AssetManager.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/contentModels/SoundModel.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "platform/logging/ILogTarget.h"
#include "platform/logging/LogEvent.h"
#include "riaFramework/filters/ColorCorrectionFilter.h"

#include <cmath>

using applications::cinefold::data::ThemeDataPtr;
using themestest::ThemesPackage;
using themestest::ThemesManager;

namespace {

class ThemesPackageTest : public themestest::ThemesFixture {
protected:
    // Group "Warm": three presets with every kind of part; group "Cool": a theme whose title is no number;
    // group "Empty": no themes.
    ThemesPackage package()
    {
        // The first argument is the key by which the parts below point at a resource; the second
        // is the logical name that the tests look up after the import. "RA", for example, is used
        // by the part "top" and comes back as "ovl_a".
        ThemesPackage p;
        p.picture("RA", "ovl_a", imageBucket("/ovl/a.png"), 1600, 900);
        p.picture("RB", "ovl_b", imageBucket("/ovl/b.png"), 800, 450);
        p.picture("RC", "ovl_c", imageBucket("/ovl/c.png"), 320, 200);
        p.picture("RT", "trans_1", imageBucket("/ovl/t.png"), 10, 10);
        p.sound("RM", "music_1", audioBucket("/m/1.mp3"), 10150);
        p.sound("RN", "music_2", audioBucket("/m/2.mp3"), 20150);
        using P = ThemesPackage;
        // "RC" stands in the first preset twice, as "other" inside "frame" and as "bottom". The
        // expected overlays hold "ovl_c" once, after "ovl_b", which shows that it came from
        // "bottom" and that "other" was passed over.
        p.setGroups({
            P::node("Warm",
                {
                    P::node("22846714",
                        {P::colour("20;10;-30"), P::part("music", "RM"), P::part("top", "RA"),
                            P::node("frame", {P::part("other", "RC"), P::part("client", "RB")}),
                            P::node("transition", {P::part("t", "RT"), P::node("none")}), P::part("bottom", "RC")}),
                    P::node("101", {P::colour("15"), P::part("music", "RM"), P::part("music", "RN")}),
                    P::node("102", {P::colour(" 1 ; 2 "), P::colour("7;;3;9")}),
                    P::node("103", {P::colour(" 4 ;5 ")}),
                }),
            P::node("Cool", {P::node("abc", {P::colour("")})}),
            P::node("Empty"),
        });
        return p;
    }
};

TEST_F(ThemesPackageTest, TheServedPackageBecomesGroupsOfPresets)
{
    // The reference is taken before the import and read after it, so the import has to fill this
    // same instance.
    auto& themes = ThemesManager::getInstance();
    ASSERT_EQ(importPackage(package()), "importDone");

    const auto& groups = themes.themes();
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0]->toString(), "Warm");
    EXPECT_EQ(groups[1]->title(), "Cool");
    EXPECT_TRUE(groups[2]->themes().empty());
    ASSERT_EQ(groups[0]->themes().size(), 4u);

    // Overlays in package order; of a part without a resource only its "client" child counts.
    const auto& first = groups[0]->themes()[0];
    EXPECT_EQ(first->contentItemId(), 22846714);
    EXPECT_EQ(first->parent(), groups[0]);
    std::vector<std::string> overlays;
    for (const auto& overlay : first->layers())
        overlays.push_back(overlay->logicalName());
    EXPECT_EQ(overlays, (std::vector<std::string>{"ovl_a", "ovl_b", "ovl_c"}));
    // Asserted rather than expected, because the next line dereferences the result; the same goes
    // for the transitions below.
    ASSERT_TRUE(first->music());
    EXPECT_EQ(first->music()->logicalName(), "music_1");
    ASSERT_TRUE(first->transitions());
    ASSERT_EQ(first->transitions()->size(), 1u);
    EXPECT_EQ(first->transitions()->front()->logicalName(), "trans_1");
    // Preset "101" has no "transition" node, and it then has no transition list at all, rather
    // than an empty one.
    EXPECT_FALSE(groups[0]->themes()[1]->transitions());

    // The second "music" counts.
    EXPECT_EQ(groups[0]->themes()[1]->music()->logicalName(), "music_2");
    EXPECT_EQ(themes.getMusicForId(101)->logicalName(), "music_2");
    EXPECT_EQ(themes.getMusicForId(102), nullptr);

    // A title that is no number gives an id that no lookup matches.
    EXPECT_TRUE(std::isnan(groups[1]->themes()[0]->contentItemId()));
}

TEST_F(ThemesPackageTest, ColourTextsGiveBrightnessContrastAndSaturation)
{
    ASSERT_EQ(importPackage(package()), "importDone");
    const auto& groups = ThemesManager::getInstance().themes();
    struct Case {
        ThemeDataPtr theme;
        double brightness, contrast, saturation;
    };
    // NaN stands for a value that the colour text did not supply, which differs from 0: "15"
    // leaves the contrast NaN, while the empty second field of "7;;3;9" gives a contrast of 0.
    const double unset = NAN;
    const Case cases[] = {
        {groups[0]->themes()[0], 20, 10, -30},
        {groups[0]->themes()[1], 15, unset, unset},  // one value sets the brightness alone
        {groups[0]->themes()[2], 7, 0, 3},           // the last "colour" counts; a fourth value is ignored
        {groups[0]->themes()[3], 4, 5, unset},       // blanks around numbers
        {groups[1]->themes()[0], 0, unset, unset},   // an empty text reads as 0
    };
    for (const auto& c : cases) {
        const auto& filter = *c.theme->filter();
        // NaN is unequal to itself, so a plain == would fail for the unset values; two NaNs have
        // to be matched explicitly.
        auto same = [](double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; };
        EXPECT_TRUE(same(filter.brightness(), c.brightness)) << filter.brightness();
        EXPECT_TRUE(same(filter.contrast(), c.contrast)) << filter.contrast();
        EXPECT_TRUE(same(filter.saturation(), c.saturation)) << filter.saturation();
        // A colour text has no place for the hue, so it stays unset even when four values are
        // given.
        EXPECT_TRUE(std::isnan(filter.hue()));
    }
}

TEST_F(ThemesPackageTest, OverlaysAndMusicHaveAssetRecordsOnTheDeliveryNetwork)
{
    ASSERT_EQ(importPackage(package()), "importDone");
    auto& assets = kernel::assets::AssetManager::getInstance();
    // The bucket paths of the package come out as addresses on the test server, with pictures
    // below /cdn/images and sounds below /cdn/audio: "/ovl/a.png" becomes "/cdn/images/ovl/a.png".
    for (const auto& [name, url] : std::vector<std::pair<std::string, std::string>>{
             {"ovl_a", server().url("/cdn/images/ovl/a.png")}, {"ovl_b", server().url("/cdn/images/ovl/b.png")},
             {"ovl_c", server().url("/cdn/images/ovl/c.png")}, {"music_1", server().url("/cdn/audio/m/1.mp3")},
             {"music_2", server().url("/cdn/audio/m/2.mp3")}}) {
        auto asset = assets.getAssetFromCache(name);
        ASSERT_TRUE(asset) << name;
        EXPECT_EQ(asset->href(), url);
    }
    // The import also registers typed model objects under the logical names, carrying over the
    // size from the package.
    auto picture = kernel::dataModel::ObjectFactory::getObjectByLogicalNameAs<kernel::contentModels::ImageModel>("ovl_a");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->orgWidth(), 1600);
    auto music = kernel::dataModel::ObjectFactory::getObjectByLogicalNameAs<kernel::contentModels::SoundModel>("music_1");
    ASSERT_TRUE(music);
    // The package gives this sound a length of 10150, yet the model reports 10000; the length is
    // not passed through unchanged.
    EXPECT_EQ(music->duration(), 10000u);
}

TEST_F(ThemesPackageTest, GroupsHandOutTheirPresetsInTurn)
{
    ASSERT_EQ(importPackage(package()), "importDone");
    auto& themes = ThemesManager::getInstance();
    // A copy rather than a reference, so that the old groups are still at hand for the comparison
    // after the second import has replaced the manager's list.
    const auto groups = themes.themes();
    std::vector<double> ids;
    // Six calls on four presets run past the end once: indexes 0, 1, 2, 3 and then 0 and 1 again.
    for (int i = 0; i < 6; ++i)
        ids.push_back(themes.getNextPreset(groups[0])->contentItemId());
    EXPECT_EQ(ids, (std::vector<double>{22846714, 101, 102, 103, 22846714, 101}));
    // A group without themes gives index 0 and no preset every time.
    EXPECT_EQ(groups[2]->next(), 0);
    EXPECT_EQ(groups[2]->next(), 0);
    EXPECT_EQ(themes.getNextPreset(groups[2]), nullptr);
    EXPECT_EQ(themes.getNextPreset(nullptr), nullptr);

    // A new package brings new groups whose cycling starts again.
    ASSERT_EQ(importPackage(package()), "importDone");
    EXPECT_NE(themes.themes()[0], groups[0]);
    // The old group would have gone on with 102 after its six calls, so getting the first preset
    // shows that the position belongs to the group object and is not carried over by name.
    EXPECT_EQ(themes.getNextPreset(themes.themes()[0])->contentItemId(), 22846714);
}

TEST_F(ThemesPackageTest, ARandomPresetLeavesTheCyclingAloneAndIsLoggedAMillisecondLater)
{
    struct Lines : platform::logging::ILogTarget {
        std::vector<std::string> lines;
        void logEvent(const platform::logging::LogEvent& event) override { lines.push_back(event.formattedMessage()); }
    };
    using foundation::utils::logging::CustomLogger;
    auto lines = std::make_shared<Lines>();
    // Dropping the instance gives the test a logger of its own, to which the level and the target
    // are then applied.
    CustomLogger::setInstance(nullptr);
    CustomLogger::getInstance().setLogLevel(CustomLogger::DEBUG);
    CustomLogger::getInstance().addTarget(lines);

    ASSERT_EQ(importPackage(package()), "importDone");
    auto& themes = ThemesManager::getInstance();
    const auto group = themes.themes()[0];
    // Removes whatever the import has logged, so that the checks below count just the message
    // about the random choice.
    lines->lines.clear();
    auto preset = themes.getRandomPreset(group);
    const auto& presets = group->themes();
    // The choice is random, so the expected number is worked out from the position of the preset
    // that came back. The message counts from 1: a preset at index 2 is logged as "Preset 3".
    const auto at = std::find(presets.begin(), presets.end(), preset);
    ASSERT_NE(at, presets.end());
    EXPECT_TRUE(lines->lines.empty());
    // The message is deferred by a timer, and it appears once the test's clock has moved on by one
    // millisecond.
    clock.advance(1);
    ASSERT_EQ(lines->lines.size(), 1u);
    const std::string expected = "Theme Warm has selected Preset " + std::to_string(at - presets.begin() + 1);
    EXPECT_NE(lines->lines[0].find(expected), std::string::npos) << lines->lines[0];
    // The random choice has not moved the cycling position, so the first preset is still next,
    // whichever one was drawn.
    EXPECT_EQ(themes.getNextPreset(group), presets[0]);
    EXPECT_EQ(themes.getRandomPreset(themes.themes()[2]), nullptr);  // no themes
    // Drops the logger with its DEBUG level and capturing target, so that later tests do not write
    // into this list.
    CustomLogger::setInstance(nullptr);
}

TEST_F(ThemesPackageTest, StoredIdsAreCorrected)
{
    auto& themes = ThemesManager::getInstance();
    for (double id : {22846403.0, 22847168.0, 22847210.0, 22847254.0})
        EXPECT_EQ(themes.correctId(id), 40415998) << id;
    // 22846714 is also the title of the first preset in package(), which keeps that id on import.
    // Correction is therefore a separate step that callers apply to ids they have stored.
    for (double id : {22845919.0, 22846801.0, 22846714.0, 22846627.0})
        EXPECT_EQ(themes.correctId(id), 40417031) << id;
    // A corrected id maps to itself, so correcting twice does no harm, and an unknown id passes
    // through unchanged.
    EXPECT_EQ(themes.correctId(40415998), 40415998);
    EXPECT_EQ(themes.correctId(5), 5);
}

TEST_F(ThemesPackageTest, APackageThatIsNoClipartHasNoGroups)
{
    // The valid package goes in first, so that the empty list at the end shows that groups were
    // cleared and not merely that none were ever loaded. The second import still ends with
    // "importDone": a different root type does not count as a failure.
    ASSERT_EQ(importPackage(package()), "importDone");
    auto other = package();
    other.setRootType("content_activity_root_wordcardcollection");
    ASSERT_EQ(importPackage(other), "importDone");
    EXPECT_TRUE(ThemesManager::getInstance().themes().empty());
}

TEST_F(ThemesPackageTest, AFailedLoadKeepsTheGroups)
{
    ASSERT_EQ(importPackage(package()), "importDone");
    // The request itself succeeds with status 200; the failure arises because the body cannot be
    // read as an archive.
    server().answer("GET", "/themes.zip", test::Response::text(200, "not a zip", "application/zip"));
    std::string result;
    auto& themes = ThemesManager::getInstance();
    auto failed = themes.addEventListener(
        kernel::integration::StructureImportEvent::IMPORT_FAILED, [&result](platform::core::Event& e) { result = e.type(); });
    themes.loadThemesClipart(server().url("/themes.zip"));
    runUntil([&result] { return !result.empty(); });
    // The listener holds a reference to the local result, while the manager outlives this test, so
    // it has to be taken off before the function returns.
    themes.removeEventListener(kernel::integration::StructureImportEvent::IMPORT_FAILED, failed);
    EXPECT_EQ(themes.themes().size(), 3u);
}

}  // namespace
