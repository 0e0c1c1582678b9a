/*
 * Checks that style names, picture styles and caption keys resolve against the style sheet, skins
 * and caption bundles the fixture sets up. The style test builds components, gives some of them a
 * style name and asks each for its styles. The caption tests ask CaptionManager for keys; one
 * harvests them at run time by scanning .cpp files under CAMERA_SOURCES, so a newly written call
 * is covered without touching the test. Failures inside the loops name the style or key, and the
 * loop then goes on to the next one.
 */
#include "camera/root/RootFixture.h"

#include "camera/skins/NewProjectItemRenderer.h"
#include "camera/views/HomeScreenView.h"
#include "camera/views/ProjectItemRenderer.h"
#include "camera/views/StorageView.h"
#include "platform/ui/CheckBox.h"
#include "projects/cinefoldMobile/forms/StageWebViewForm.h"
#include "projects/cinefoldMobile/views/ThemeItemRenderer.h"
#include "foundation/kernel/captions/CaptionManager.h"

#include "platform/ui/Button.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/StyleDeclaration.h"
#include "platform/ui/StyleManager.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace roottest {
namespace {

using foundation::kernel::captions::CaptionManager;

class LookTest : public RootFixture {
protected:
    void SetUp() override
    {
        // The base step loads the bundles, registers the skins and makes the stage that start()
        // puts the root on, so the order is fixed. No density is passed, which leaves the density
        // override empty.
        RootFixture::SetUp();
        start();
    }
};

// A picture style must give a picture that the shipped sheet can draw.
void expectPicture(const platform::ui::UIComponent& component, const std::string& style, const std::string& what)
{
    // Three things can fail in turn: the style is not set, it is set but holds no class factory,
    // or the factory makes nothing. The two assertions return from this helper only, so the
    // calling loop still checks the remaining pictures.
    auto value = component.getStyle(style);
    ASSERT_TRUE(value.isSet()) << what << " " << style;
    auto factory = value.classFactory();
    ASSERT_TRUE(factory) << what << " " << style;
    EXPECT_TRUE(factory->newInstance()) << what << " " << style;
}

TEST_F(LookTest, EveryStyleNameTheScreensAskForResolvesInTheShippedSheet)
{
    struct Named {
        const char* styleName;
        std::vector<const char*> pictures;
    };
    // A row lists only the pictures that are checked for that button. Rows with "icon" alone, such
    // as addProjectButton, make no demand on iconDown.
    const Named buttons[] = {
        {"chooseMediaButton", {"icon", "iconDown"}},
        {"pictureButton", {"icon", "iconDown"}},
        {"videoButton", {"icon", "iconDown"}},
        {"addProjectButton", {"icon"}},
        {"addMediaButton", {"icon", "iconDown"}},
        {"inviteButton", {"icon", "iconDown"}},
        {"uploadProgressButton", {"icon", "iconDown"}},
        {"homeScreenButton", {"icon", "iconDown"}},
        {"ssoFacebook", {"icon"}},
        {"ssoGoogle", {"icon"}},
    };
    for (const auto& named : buttons) {
        platform::ui::Button button;
        button.setStyleName(named.styleName);
        EXPECT_TRUE(button.getStyle("skinClass").classFactory()) << named.styleName;
        for (const char* picture : named.pictures)
            expectPicture(button, picture, named.styleName);
    }

    // The export kinds of the share screen draw their icons beside their check boxes.
    for (const char* kind : {"lumacut", "youtube", "vimeo", "facebook", "twitter"}) {
        // A fresh box for each kind, so a picture can't be found through the style name of an
        // earlier round.
        platform::ui::CheckBox box;
        box.setStyleName(kind);
        expectPicture(box, "icon", kind);
    }
    projects::cinefoldMobile::forms::StageWebViewForm webPage;
    EXPECT_TRUE(webPage.getStyle("skinClass").classFactory()) << "web page form";

    camera::views::StorageView gauge;
    for (const char* picture : {"backgroundImage", "maskImage", "fullImage"})
        expectPicture(gauge, picture, "storage gauge");
    // The theme list's icons: the sandbox's groups, "No theme" and the picture of any other group.
    projects::cinefoldMobile::views::ThemeItemRenderer theme;
    // Here the icon style is text, not a picture: it is the front part of other style names. With
    // a prefix p the loop asks for pNone, pSunny and so on.
    const std::string prefix = theme.getStyle("icon").toText();
    EXPECT_FALSE(prefix.empty());
    for (const char* title : {"None", "Sunny", "Frame", "Blue", "Default"})
        expectPicture(theme, prefix + title, "theme list");
    camera::views::HomeScreenView home;
    expectPicture(home, "mottoImage", "home screen");
    camera::views::ProjectItemRenderer tile;
    EXPECT_TRUE(tile.getStyle("backgroundColor").isSet());
    camera::skins::NewProjectItemRenderer newTile;
    EXPECT_TRUE(newTile.getStyle("backgroundColor").isSet());
    // This selector is read from the style manager without a component. The assertion after it
    // guards the pointer used on the last line.
    auto icons = platform::ui::StyleManager::instance().getStyleDeclaration(".dashboardIcons");
    ASSERT_TRUE(icons);
    EXPECT_TRUE(icons->getStyle("addProject").classFactory());
}

// Caption keys written out in the code of the application and the layers it uses, with the bundle each
// call names ("" for the lookup through the application's bundles).
std::set<std::pair<std::string, std::string>> captionCalls()
{
    const std::filesystem::path source = std::filesystem::path(CAMERA_SOURCES);
    // Group 1 is the key and group 2 the optional bundle, either a quoted string or an identifier
    // ending in BUNDLE. A second argument of another form leaves group 2 empty, and the call
    // counts as a plain lookup. A key held in a variable does not match at all. The re delimiter
    // is needed because the pattern itself contains a bracket followed by a quote.
    const std::regex call(R"re(getCaption\(\s*"([^"]+)"\s*(?:,\s*("[^"]*"|[A-Z_:a-z]*BUNDLE))?)re");
    const std::regex bundleConstant(R"re(BUNDLE\s*=\s*"([^"]+)")re");
    std::set<std::pair<std::string, std::string>> calls;
    // The iterator throws when a folder does not exist, so a renamed folder ends the test instead
    // of quietly shrinking the scan.
    for (const char* folder : {"camera", "projects/cinefoldMobile", "applications/mobile", "applications/cms",
             "application/fileUploader", "gui/forms", "foundation"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(source / folder)) {
            if (entry.path().extension() != ".cpp")
                continue;
            std::ifstream file(entry.path());
            std::stringstream text;
            text << file.rdbuf();
            // The matches point into this string, so it must be a named object that outlives the
            // loop over them.
            const std::string code = text.str();
            std::smatch constant;
            // The first match in the file's own text decides what a bare BUNDLE means there;
            // without one it becomes the empty name, the plain lookup.
            std::string fileBundle =
                std::regex_search(code, constant, bundleConstant) ? constant[1].str() : std::string();
            for (std::sregex_iterator it(code.begin(), code.end(), call), end; it != end; ++it) {
                // Group 2 is turned into a bundle name. A quoted "FileUploader" arrives as 14
                // characters with its quotes, and substr(1, 12) leaves the bare name. A constant
                // not handled below keeps its spelling as the bundle name, so a new one needs its
                // own branch.
                std::string bundle = (*it)[2].str();
                if (bundle == "LOADING_MESSAGES_BUNDLE" || bundle.find("::LOADING_MESSAGES_BUNDLE") != std::string::npos)
                    bundle = "LoadingMessages";
                else if (bundle == "BUNDLE")
                    bundle = fileBundle;
                else if (bundle.size() >= 2 && bundle.front() == '"')
                    bundle = bundle.substr(1, bundle.size() - 2);
                calls.emplace((*it)[1].str(), bundle);
            }
        }
    }
    return calls;
}

TEST_F(LookTest, EveryCaptionKeyUsedResolvesInTheShippedBundles)
{
    auto calls = captionCalls();
    // Without a lower bound, a scan that matched almost nothing would let the test pass on the
    // hand-written keys alone.
    ASSERT_GT(calls.size(), 50u);
    // Keys reached through a variable.
    for (const char* key : {"Home", "SignOut", "Exit", "Loading", "ChooseMedia", "PhotoCamera", "VideoCamera",
             "LoginWindowTryAgain", "LoginWindowIOError", "SSOFaultLoginTitle", "SSOHint",
             "SessionFault_Contacting", "SessionFault_Resuming", "SessionFault_SessionExpired",
             "SessionFault_SessionStolen", "SessionFault_LoggedOut", "SessionFault_NotLoggedIn", "MyMedia",
             "MyProductions", "MyProjects", "SharedMediaFiles", "SharedProductions", "VideoLayer", "AudioLayer",
             "GraphicsLayer", "minute", "hour", "day", "week", "month", "year", "EnqueueMovieJob_success"})
        calls.emplace(key, "");
    // These keys are looked up in a named bundle, so they are added with it instead of the empty
    // name.
    for (const char* key : {"FetchingProjectInfo", "RenamingProject", "ExportingVideo", "FetchingChildrenMessage",
             "CreatingFolderMessage", "DeletingItemMessage", "MovingItemMessage", "RenamingItemMessage",
             "CreatingProjectMessage"})
        calls.emplace(key, "LoadingMessages");
    for (const auto& [key, bundle] : calls)
        EXPECT_TRUE(CaptionManager::hasCaption(key, bundle)) << key << " in " << (bundle.empty() ? "the lookup" : bundle);
}

// Captions filled with parameters show every one of them.
TEST_F(LookTest, CaptionsWithParametersShowThemAll)
{
    struct Case {
        const char* key;
        const char* bundle;
        std::vector<std::string> parameters;
    };
    const Case cases[] = {
        {"StoreErrorMessage", "", {"a.jpg, b.mp4"}},
        {"InvitationSent", "", {"ann@example.org"}},
        {"UploadText", "", {"Holiday"}},
        {"StoringFailedInfo", "FileUploader", {"2", "3"}},
        {"SessionFault_Resuming", "", {"7"}},
        {"StorageUsed", "", {"42"}},
        {"AlertBigSizeFile", "FileUploader", {"250"}},
        {"CampaignExportLimitHeader", "", {"30"}},
    };
    for (const auto& c : cases) {
        // getCaption takes Variants, while the strings stay in the case for the search below.
        const std::vector<platform::core::Variant> values(c.parameters.begin(), c.parameters.end());
        const std::string text = CaptionManager::getCaption(c.key, c.bundle, values);
        for (const auto& parameter : c.parameters)
            EXPECT_NE(text.find(parameter), std::string::npos) << c.key << ": " << text;
        // A brace left in the text means a placeholder was not filled. For StoringFailedInfo the
        // text must hold both "2" and "3" and no brace; their order is not checked.
        EXPECT_EQ(text.find('{'), std::string::npos) << c.key << ": " << text;
    }
}

}  // namespace
}  // namespace roottest
