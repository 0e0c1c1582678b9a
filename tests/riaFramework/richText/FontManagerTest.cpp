/*
 * Puts a font manager through markup scanning, family replacement, queued loading and bad input,
 * and checks four things: the markup left in the containers, the paths logged as fetched, the
 * recorded announcements and the font registry. A test sets the resource folder, family list and
 * font files first, then calls loadFonts or loadFont and pumps the clock, because loads finish on
 * later passes. The manager's flags, the registry and the shared instance are static state that
 * the fixture resets around each test. The wait for a batch's end looks at the newest recorded
 * event, so a test that compares the events of a repeated batch clears them before starting it.
 */
#include "FontFixture.h"

#include "riaFramework/data/ShapeTLFBox.h"
#include "riaFramework/data/ShapeTextBox.h"
#include "riaFramework/enums/FontVersion.h"

#include <gmock/gmock.h>

#include <random>

using namespace fonttest;
using riaFramework::data::ITextContainer;
using riaFramework::data::ShapeTextBox;
using riaFramework::data::ShapeTLFBox;
using riaFramework::managers::FontFamilyEntry;
using riaFramework::managers::FontManager;
using riaFramework::managers::FontUse;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Gives the classic kind of container: fonts requested for its markup come from the fonts folder
// itself, where a ShapeTLFBox asks in "cff/".
std::shared_ptr<ShapeTextBox> legacyBox(const std::string& markup)
{
    // Position and size play no part in these tests; the markup is what the manager reads and
    // rewrites.
    auto box = std::make_shared<ShapeTextBox>(0, 0, 100, 50);
    box->setHtmlText(markup);
    return box;
}

// The inner text goes in unescaped, so it can carry tags such as <B>. Tests build both the input
// and the expected result with this helper, so a comparison shows exactly which face name changed.
std::string legacy(const std::string& face, const std::string& inner = "Hi")
{
    return "<P ALIGN=\"left\"><FONT FACE=\"" + face + "\" SIZE=\"17\" COLOR=\"#000000\">" + inner + "</FONT></P>";
}

// A plain container: markup in, markup out, as written.
class PlainContainer : public ITextContainer {
public:
    // Not a ShapeTLFBox, so its fonts are requested in the classic version even when the markup
    // holds flow spans.
    explicit PlainContainer(std::string markup) : m_markup(std::move(markup)) {}
    // Hands back exactly the stored string, so a difference seen after a load was made by the
    // manager and not by the container.
    std::string htmlText() const override { return m_markup; }
    void setHtmlText(const std::string& value) override { m_markup = value; }

private:
    std::string m_markup;
};

// The extra attributes follow the closing quote of the family directly, so they must bring their
// own leading space: span("Arial", " fontWeight=\"bold\"").
std::string span(const std::string& family, const std::string& extra = "")
{
    return "<p><span fontFamily=\"" + family + "\"" + extra + ">x</span></p>";
}

// Style mask for a family entry, used where a missing style must not be the reason for a
// replacement.
const int ALL_STYLES = 15;

}  // namespace

// Calls parseFonts directly, so nothing is loaded and no container is rewritten. Family names come
// back in the form used for file names: "Times New Roman" loses its spaces and "Verdana Pro"
// becomes "Default_Verdana". That case also shows that legacy uses do not follow the markup's
// order, since Times stands first in the markup and second in the result.
TEST_F(FontManagerTest, ScansLegacyAndFlowMarkup)
{
    struct Case {
        std::string markup;
        // Compared as a whole vector, so both the order and the repeats count. The third field of
        // a use stays unset after a scan.
        std::vector<FontUse> uses;
    };
    const std::vector<Case> cases = {
        {legacy("Georgia"), {{"Georgia", "regular", {}}}},
        {legacy("Georgia", "<B><I>Hi</I></B>"), {{"Georgia", "boldItalic", {}}}},
        // One use per legacy family: the element nearest the end of the markup decides the style.
        {legacy("Georgia", "<B>a</B>") + legacy("Georgia", "<I>b</I>"), {{"Georgia", "italic", {}}}},
        // A nested FONT moves the element's end on by one closing tag.
        {"<P><FONT FACE=\"Georgia\"><FONT SIZE=\"3\">a</FONT><B>b</B></FONT></P>", {{"Georgia", "bold", {}}}},
        {legacy("Times New Roman") + legacy("Verdana Pro"),
            {{"Default_Verdana", "regular", {}}, {"TimesNewRoman", "regular", {}}}},
        // Flow spans keep their order and their repeats; weight and style in either quote, any case.
        {span("Georgia", " fontWeight='BOLD'") + span("Georgia", " fontWeight=\"bold\"")
                + span("Courier", " fontStyle=\"italic\""),
            {{"Georgia", "bold", {}}, {"Georgia", "bold", {}}, {"Courier", "italic", {}}}},
        {"<p><span fontFamily='Georgia' fontWeight=\"bold\" fontStyle='italic'>x</span></p>",
            {{"Georgia", "boldItalic", {}}}},
        // Legacy uses come first.
        {span("Courier") + legacy("Georgia"), {{"Georgia", "regular", {}}, {"Courier", "regular", {}}}},
        // Markup that breaks off ends the scan; what was found stands.
        {span("Georgia") + "<span fontFamily=\"Courier\">x", {{"Georgia", "regular", {}}}},
        {"<P><FONT FACE=\"Georgia\">no closing tag", {}},
        {"fontFamily=\"Georgia\"></span>", {}},
        {"<span fontFamily=\"Georgia></span>", {}},
    };
    // The cases carry no names, so the markup itself identifies a failing one.
    for (const auto& c : cases)
        EXPECT_EQ(manager->parseFonts(c.markup), c.uses) << c.markup;
}

// Uses are dropped at two points: parseFonts leaves out ignored families while scanning, and
// filterFonts removes ignored families and repeats from a finished list.
TEST_F(FontManagerTest, IgnoreListAndFilter)
{
    class Ignoring : public FontManager {
    protected:
        // Matches on part of a name: "Wingding" is neither "Wingdings" nor "Wingdings2", yet both
        // are ignored.
        std::vector<std::string> createFontsToIgnore() override { return {"Wingding"}; }
    };
    auto ignoring = FontManager::create<Ignoring>();
    // Creating this manager displaced the fixture's one as the shared instance.
    EXPECT_EQ(&FontManager::instance(), ignoring.get());
    EXPECT_TRUE(ignoring->parseFonts(legacy("Wingdings") + span("Wingdings2")).empty());

    // Of the six uses three remain. Wingdings is ignored, the third repeats the first and the
    // sixth repeats the fifth.
    const std::vector<FontUse> uses = {{"Georgia", "bold", true}, {"Wingdings", "regular", false},
        {"Georgia", "bold", true}, {"Georgia", "bold", false}, {"Georgia", "bold", {}}, {"Georgia", "bold", {}}};
    // Two uses are the same only if all three fields agree, so true, false and unset each keep
    // their own Georgia bold. The first occurrence sets the order.
    EXPECT_EQ(ignoring->filterFonts(uses),
        (std::vector<FontUse>{{"Georgia", "bold", true}, {"Georgia", "bold", false}, {"Georgia", "bold", {}}}));
}

// The shared instance is whichever manager was created last; after a reset, the next call to
// instance() makes a new one.
TEST_F(FontManagerTest, LastConstructedIsTheInstance)
{
    EXPECT_EQ(FontManager::sharedInstance(), manager);
    auto second = FontManager::create();
    EXPECT_EQ(FontManager::sharedInstance(), second);
    FontManager::resetInstance();
    auto& made = FontManager::instance();
    // The test still holds both earlier managers, so their addresses cannot be reused and unequal
    // addresses do prove a new object.
    EXPECT_NE(&made, second.get());
    EXPECT_NE(&made, manager.get());
}

// Follows one font through the whole path: scan, replacement, fetch, registration and
// announcement. No family list is set, and Georgia is neither shipped nor in the resource folder,
// so it falls back to Arial while the bold from the markup is kept.
TEST_F(FontManagerTest, UnlistedFamilyIsRewrittenToArialAndFetchedInTheClassicVersion)
{
    // File names are family plus style with nothing between, so Arial in bold is looked for as
    // Arialbold.ttf.
    addFont("Arialbold");
    auto box = legacyBox(legacy("Georgia", "<B>Hi</B>"));
    manager->loadFonts({box});
    runToEnd();

    EXPECT_EQ(box->htmlText(), legacy("Arial", "<B>Hi</B>"));
    // One path directly under "fonts/": a legacy box asks for the classic version and not for the
    // one in "cff/".
    EXPECT_THAT(log->fetched(), ElementsAre((root / "fonts/Arialbold.ttf").string()));
    EXPECT_THAT(events, ElementsAre("fontLoaded Arialbold/embedded", "allFontsLoaded"));
    EXPECT_TRUE(platform::text::FontRegistry::instance().hasFont("Arial", "bold", "embedded"));
    // The manager keeps its own record of loaded fonts beside the registry, and the two must
    // agree.
    EXPECT_THAT(manager->fontFamilyLoadedArray(), ElementsAre(platform::text::Font{"Arial", "bold", "embedded"}));
    EXPECT_TRUE(log->errors().empty());
}

// No font files are put in place, so each of these loads fails. That does not matter here: the
// path is logged before the outcome is known, and a failed load still announces and ends its
// batch.
TEST_F(FontManagerTest, ReplacementTableAndFamilyListDecideFamilyStyleAndVersion)
{
    class Replacing : public FontManager {
    protected:
        std::map<std::string, std::string> createFontReplacementMap() override
        {
            return {{"Georgia", "Tahoma"}, {"Garamond", "Tahoma"}};
        }
    };
    // A second manager shares neither the resource folder nor the listeners of the fixture's one,
    // so both are set again.
    auto replacing = FontManager::create<Replacing>();
    replacing->setResourceFolder(root.string() + "/");
    listen(*replacing);
    using V = riaFramework::enums::FontVersion;
    // Georgia is listed and also in the table, which shows that the list wins. Tahoma lacks bold,
    // which the last case needs.
    replacing->setFontFamilyList({{"Georgia", ALL_STYLES, true}, {"Tahoma", V::REGULAR | V::ITALIC, true}});

    const std::string italic = " fontStyle=\"italic\"";
    const std::string bold = " fontWeight=\"bold\"";
    // Carries the same span as the "classic" case below, so the kind of container alone makes the
    // difference between "cff/Tahomaitalic" and "Tahomaitalic".
    auto flowBox = std::make_shared<ShapeTLFBox>(0, 0, 100, 50);
    flowBox->setHtmlText("<TextFlow>" + span("Tahoma", italic) + "</TextFlow>");
    struct Case {
        std::string name;
        std::shared_ptr<ITextContainer> container;
        std::string markupAfter;  // empty: unchanged
        std::string fetched;
    };
    const std::vector<Case> cases = {
        // In the table and not listed: rewritten to its entry; listed with the style: kept as it is.
        {"table", std::make_shared<PlainContainer>(span("Garamond", italic)), span("Tahoma", italic), "Tahomaitalic"},
        {"listed and in the table", std::make_shared<PlainContainer>(span("Georgia", italic)), "", "Georgiaitalic"},
        // Listed with the style: a flow box asks for the compact version, a classic box the classic one.
        {"flow", flowBox, "", "cff/Tahomaitalic"},
        {"classic", std::make_shared<PlainContainer>(span("Tahoma", italic)), "", "Tahomaitalic"},
        // Listed without bold, no entry in the table: bold stays and is asked for.
        {"listed without bold", std::make_shared<PlainContainer>(span("Tahoma", bold)), "", "Tahomabold"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Read before the load, because the manager rewrites the container in place.
        const std::string before = c.container->htmlText();
        // Log and events are cleared for each case: the check expects exactly one path, and an old
        // end announcement would stop the wait too early.
        log->lines.clear();
        events.clear();
        replacing->loadFonts({c.container});
        runToEnd();
        EXPECT_THAT(log->fetched(), ElementsAre((root / "fonts" / (c.fetched + ".ttf")).string()));
        EXPECT_EQ(c.container->htmlText(), c.markupAfter.empty() ? before : c.markupAfter);
    }
}

// Without a family list from the host, the families the installation can show are those of the platform's
// shipped fonts and of the font files in its resource folder: their texts keep their font as read, open after
// open, even where the replacement table names them; a family it cannot show goes to its replacement.
TEST_F(FontManagerTest, WithoutFamilyListShippedFamiliesKeepTheirFont)
{
    // The table names Arial on purpose. If it were consulted before the installed families, the
    // Arial box would come back as Roboto on the first open.
    class Replacing : public FontManager {
    protected:
        std::map<std::string, std::string> createFontReplacementMap() override { return {{"Arial", "Roboto"}}; }
    };
    // Roboto becomes a family the installation can show merely through these two file names; the
    // bytes are copies of a Liberation font.
    addFont("Robotoregular", true);
    addFont("Robotobold");
    // A static setting that outlives this test, so the old value is kept and put back as soon as
    // the manager has been created.
    const std::string before = FontManager::RESOURCE_FOLDER;
    // The program's resources, set once by the host: a manager made later reads its fonts there.
    FontManager::RESOURCE_FOLDER = root.string();
    // Takes the folder over while being created, which is why the static can be restored on the
    // next line. It was given without a closing slash, and the paths below still come out whole.
    auto replacing = FontManager::create<Replacing>();
    FontManager::RESOURCE_FOLDER = before;
    listen(*replacing);

    auto arial = std::make_shared<ShapeTLFBox>(0, 0, 100, 50);
    arial->setHtmlText("<TextFlow>" + span("Arial") + "</TextFlow>");
    auto roboto = std::make_shared<ShapeTLFBox>(0, 0, 100, 50);
    roboto->setHtmlText("<TextFlow>" + span("Roboto", " fontWeight=\"bold\"") + "</TextFlow>");
    auto georgia = legacyBox(legacy("Georgia"));
    // The second round reads the boxes as the first one left them, so a rewrite that only shows on
    // reopening is caught too. Georgia is already Arial by then and must stay so.
    for (int open = 0; open < 2; ++open) {
        log->lines.clear();
        replacing->loadFonts({arial, roboto, georgia});
        runToEnd();
        EXPECT_EQ(arial->htmlText(), "<TextFlow>" + span("Arial") + "</TextFlow>");
        EXPECT_EQ(roboto->htmlText(), "<TextFlow>" + span("Roboto", " fontWeight=\"bold\"") + "</TextFlow>");
        EXPECT_EQ(georgia->htmlText(), legacy("Arial"));
    }
    // Only the classic Robotobold.ttf exists, yet the flow box asks for the compact one: the file
    // makes the family known, while the container chooses the version.
    EXPECT_THAT(log->fetched(), testing::Contains((root / "fonts/cff/Robotobold.ttf").string()));
    EXPECT_THAT(log->fetched(), testing::Contains((root / "fonts/cff/Arialregular.ttf").string()));
    // A family list from the host decides alone.
    replacing->setFontFamilyList({{"Roboto", ALL_STYLES, true}});
    // Arial is not on the new list, so the table's entry, passed over in both rounds above, now
    // applies to the same box.
    replacing->loadFonts({arial});
    runToEnd();
    EXPECT_EQ(arial->htmlText(), "<TextFlow>" + span("Roboto") + "</TextFlow>");
}

// Georgia in bold italic goes to Arial, which is listed with regular only. As the replacement
// cannot show the style, the markup is changed to ask for regular.
TEST_F(FontManagerTest, UnlistedFamilyWhoseReplacementLacksTheStyleTurnsWeightsNormal)
{
    using V = riaFramework::enums::FontVersion;
    manager->setFontFamilyList({{"Arial", V::REGULAR, true}});
    // The second span tests the matching of weights: the attribute name and the word "Bold" are
    // recognised in any case, and the name keeps its spelling when the value is changed.
    auto box = std::make_shared<PlainContainer>(span("Georgia", " fontWeight=\"bold\" fontStyle=\"italic\"")
        + span("Courier", " FONTWEIGHT=\"Bold\" fontWeight=\"700\""));
    manager->loadFonts({box});
    runToEnd();
    // Bold italic turned off: weights normal, italic styles gone, over the whole markup; "700" is no word.
    EXPECT_EQ(box->htmlText(),
        span("Arial", " fontWeight=\"normal\"") + span("Arial", " FONTWEIGHT=\"normal\" fontWeight=\"700\""));
    // Both spans end as Arial regular, so the repeat is dropped and one file is asked for.
    EXPECT_THAT(log->fetched(), ElementsAre((root / "fonts/Arialregular.ttf").string()));
}

// A's request goes out at once because nothing else is running. B and C wait, and the later one is
// taken first, which gives A, C, B.
TEST_F(FontManagerTest, QueueServesLastInFirstOutAndEndsTheBatchOnce)
{
    manager->setFontFamilyList({{"A", ALL_STYLES, true}, {"B", ALL_STYLES, true}, {"C", ALL_STYLES, true}});
    addFont("Aregular");
    addFont("Bregular", false, "LiberationSerif-Regular.ttf");
    addFont("Cregular", false, "LiberationMono-Regular.ttf");
    manager->loadFonts({legacyBox(legacy("A")), legacyBox(legacy("B")), legacyBox(legacy("C"))});
    // Nothing has been announced inside the call, because even local files complete on a later
    // pass.
    EXPECT_THAT(events, ElementsAre());
    runToEnd();
    EXPECT_THAT(events,
        ElementsAre("fontLoaded Aregular/embedded", "fontLoaded Cregular/embedded", "fontLoaded Bregular/embedded",
            "allFontsLoaded"));

    // Registered and the first slide loaded: nothing is fetched, and the batch ends inside the call.
    FontManager::FIRST_SLIDE_IS_LOADED = true;
    events.clear();
    log->lines.clear();
    manager->loadFonts({legacyBox(legacy("A")), legacyBox(legacy("B"))});
    // Both conditions are needed for this shortcut: the font is registered and the first slide is
    // loaded. No pumping happens before the check.
    EXPECT_THAT(events, ElementsAre("fontLoaded cached", "fontLoaded cached", "allFontsLoaded"));
    EXPECT_TRUE(log->fetched().empty());

    // Before the first slide, a registered font is fetched again.
    FontManager::FIRST_SLIDE_IS_LOADED = false;
    events.clear();
    manager->loadFonts({legacyBox(legacy("A"))});
    runToEnd();
    // The entry has no font name because the fixture adds one only when the number of registered
    // fonts has changed, and loading A again leaves it at three.
    EXPECT_THAT(events, ElementsAre("fontLoaded", "allFontsLoaded"));
    EXPECT_EQ(log->fetched().size(), 1u);
}

// The end of a batch must be announced even if no font was requested, otherwise a caller waiting
// for it would hang.
TEST_F(FontManagerTest, NothingToLoadAnnouncesAtOnceAndOutsideRequestsKeepTheBatchOpen)
{
    manager->loadFonts({});
    manager->loadFonts({legacyBox("plain text"), std::make_shared<PlainContainer>("")});
    // One announcement per call, made before the call returns, as the clock has not been pumped.
    EXPECT_THAT(events, ElementsAre("allFontsLoaded", "allFontsLoaded"));

    // A request outside a batch raises the counter: its emptying announces nothing.
    events.clear();
    addFont("Arialregular");
    manager->loadFont("Arial", "regular");
    // Waiting for an end announcement would time out here, since a request outside a batch
    // produces none.
    settle();
    EXPECT_THAT(events, ElementsAre("fontLoaded Arialregular/embedded"));

    // While the default fonts load, every emptying announces so.
    FontManager::DEFAULT_FONTS_ARE_LOADING = true;
    events.clear();
    // Arial is registered by now but the first slide is not loaded, so it is fetched again and the
    // entry carries no name.
    manager->loadFont("Arial", "regular");
    runToEnd();
    EXPECT_THAT(events, ElementsAre("fontLoaded", "allDefaultFontsAreLoaded"));
}

// Each style is requested twice, from "cff/" and from the fonts folder, and the two files are
// registered as separate fonts.
TEST_F(FontManagerTest, PreloadRequestsCompactThenClassicPerStyle)
{
    for (const auto* style : {"regular", "italic"}) {
        addFont(std::string("X") + style, true);
        addFont(std::string("X") + style, false);
    }
    // Set before the preload, so that the emptied queue announces the default fonts, which is what
    // the wait below ends on.
    FontManager::DEFAULT_FONTS_ARE_LOADING = true;
    manager->preloadDefaultFonts("X", riaFramework::enums::FontVersion::REGULAR | riaFramework::enums::FontVersion::ITALIC);
    runToEnd();
    // After the first request regular, italic/cff and italic are waiting; taken from the end they
    // run as italic, italic/cff, regular.
    const std::string fonts = (root / "fonts").string() + "/";
    // Queued regular/cff, regular, italic/cff, italic; the first goes at once, the rest last in, first out.
    EXPECT_THAT(log->fetched(), ElementsAre(fonts + "cff/Xregular.ttf", fonts + "Xitalic.ttf",
                                    fonts + "cff/Xitalic.ttf", fonts + "Xregular.ttf"));
    // The registry lists fonts in the order they arrived. Files from "cff/" are registered as
    // "embeddedCFF", the others as "embedded".
    EXPECT_THAT(platform::text::FontRegistry::instance().enumerateFonts(),
        ElementsAre(platform::text::Font{"X", "regular", "embeddedCFF"}, platform::text::Font{"X", "italic", "embedded"},
            platform::text::Font{"X", "italic", "embeddedCFF"}, platform::text::Font{"X", "regular", "embedded"}));
}

// Whatever is wrong with a file, the outcome must be the same: one error line, one "fontLoaded",
// the end of the batch, an untouched text and an empty registry.
TEST_F(FontManagerTest, BadFontFilesStillAnnounceAndEndTheBatch)
{
    manager->setFontFamilyList({{"Bad", ALL_STYLES, true}});
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(7);
    // 50 MiB, so the noise case also covers a large file that has to be read and rejected.
    std::string noise(50 * 1024 * 1024, '\0');
    for (auto& c : noise)
        c = static_cast<char>(random());
    const std::string font = readFile(liberation("LiberationSans-Regular.ttf"));

    struct Case {
        std::string name;
        // Called with a path at which nothing exists; doing nothing is itself the "missing" case.
        std::function<void(const fs::path&)> make;
    };
    const std::vector<Case> cases = {
        {"missing", [](const fs::path&) {}},
        {"unreadable", [](const fs::path& p) { fs::create_directory(p); }},
        {"not a font", [this](const fs::path& p) { writeFile(p, "<html>404 Not Found</html>"); }},
        {"empty", [this](const fs::path& p) { writeFile(p, ""); }},
        {"truncated", [this, &font](const fs::path& p) { writeFile(p, font.substr(0, 2000)); }},
        {"noise", [this, &noise](const fs::path& p) { writeFile(p, noise); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = fontPath("Badregular");
        // The previous case may have left a file or, in "unreadable", a directory. A directory
        // would keep the next case from writing its file, and remove_all handles both.
        fs::remove_all(path);
        c.make(path);
        auto box = legacyBox(legacy("Bad"));
        log->lines.clear();
        events.clear();
        manager->loadFonts({box});
        // Allows twice the usual time because of the large noise file.
        runToEnd(20000);
        // The entry stays without a name because no font was registered.
        EXPECT_THAT(events, ElementsAre("fontLoaded", "allFontsLoaded"));
        const auto errors = log->errors();
        // Stops this test on a wrong count, since errors[0] is read next.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0], HasSubstr("{FONT_LOAD_ERROR} Could not load font: "));
        EXPECT_THAT(errors[0], HasSubstr(path.string()));
        EXPECT_EQ(box->htmlText(), legacy("Bad"));
        EXPECT_TRUE(platform::text::FontRegistry::instance().enumerateFonts().empty());
    }
}

// Family and style become parts of a file name, so separators, dots that lead upward and control
// characters must be refused before a path is fetched.
TEST_F(FontManagerTest, NamesThatCouldLeaveTheFontsFolderLoadNothing)
{
    // A real font just outside the fonts folder, where "../x" would lead.
    fs::copy_file(liberation("LiberationSans-Regular.ttf"), root / "xregular.ttf");
    // Gives "a/b" a real target: family and style would join to fonts/a/bregular.ttf, so taking
    // the slash literally would register a font and fail the test.
    fs::create_directories(root / "fonts" / "a");
    fs::copy_file(liberation("LiberationSans-Regular.ttf"), root / "fonts" / "a" / "bregular.ttf");
    // The explicit length keeps the zero byte inside the name; without it the string would end
    // after "x".
    const std::vector<std::string> families = {"../x", "..", "a/b", "a\\b", std::string("x\0y", 3), "x\ny", "x\x7f"};
    for (const auto& family : families) {
        SCOPED_TRACE(family);
        manager->setFontFamilyList({{family, ALL_STYLES, true}});
        log->lines.clear();
        events.clear();
        // Listed, so the markup keeps the family and the request names it as written.
        auto box = std::make_shared<PlainContainer>("<p><span fontFamily=\"" + family + "\">x</span></p>");
        manager->loadFonts({box});
        // Waits out a fixed time instead of stopping at the end announcement, so that a late load
        // or a second announcement would still be seen.
        settle(50);
        EXPECT_THAT(events, ElementsAre("fontLoaded", "allFontsLoaded"));
        // No path was logged, so the request was turned down before any fetch, while the
        // announcements still came and the batch ended.
        EXPECT_TRUE(log->fetched().empty());
        EXPECT_EQ(log->errors().size(), 1u);
        EXPECT_TRUE(platform::text::FontRegistry::instance().enumerateFonts().empty());
    }
    // A style that is not one of the four is refused the same way.
    events.clear();
    // Joined to the family this style would give x/../../regular.ttf. The refusal is announced
    // inside the call, with no pumping.
    manager->loadFont("x", "/../../regular");
    EXPECT_THAT(events, ElementsAre("fontLoaded"));

    // Escapes written into a URL stay part of the file's name.
    manager->setResourceFolder("file://" + root.string() + "/");
    manager->setFontFamilyList({{"%2E%2E%2Fx", ALL_STYLES, true}});
    events.clear();
    log->lines.clear();
    manager->loadFonts({std::make_shared<PlainContainer>(span("%2E%2E%2Fx"))});
    runToEnd();
    // Each "%" is written as "%25", so decoding once gives the literal name back. Left as it was,
    // "%2E%2E%2Fx" would decode to "../x" and reach the xregular.ttf placed outside the fonts
    // folder.
    EXPECT_THAT(log->fetched(), ElementsAre("file://" + root.string() + "/fonts/%252E%252E%252Fxregular.ttf"));
    EXPECT_TRUE(platform::text::FontRegistry::instance().enumerateFonts().empty());
}

// Announcements follow the queue and not the network. By delay alone the order would be B, C, A;
// expected is the usual A, C, B.
TEST_F(FontManagerTest, FilesServedOverHTTPAnnounceInQueueOrderWhateverTheirTiming)
{
    manager->setResourceFolder(server().url("/res/"));
    manager->setFontFamilyList({{"A", ALL_STYLES, true}, {"B", ALL_STYLES, true}, {"C", ALL_STYLES, true}});
    const std::string sans = readFile(liberation("LiberationSans-Regular.ttf"));
    const std::string serif = readFile(liberation("LiberationSerif-Bold.ttf"));
    // The delay makes the server hold back its answer, which gives each file its own timing.
    auto fontAnswer = [](const std::string& body, int delayMs) {
        test::Response r = test::Response::text(200, body, "font/ttf");
        r.delayMs = delayMs;
        return r;
    };
    // The first asked answers last, the last asked first.
    server().answer("GET", "/res/fonts/Aregular.ttf", fontAnswer(sans, 400));
    server().answer("GET", "/res/fonts/Bbold.ttf", fontAnswer(serif, 0));
    server().answer("GET", "/res/fonts/Cregular.ttf", fontAnswer(sans, 150));
    manager->loadFonts({legacyBox(legacy("A")), legacyBox(legacy("B", "<B>b</B>")), legacyBox(legacy("C"))});
    runToEnd();
    EXPECT_THAT(events, ElementsAre("fontLoaded Aregular/embedded", "fontLoaded Cregular/embedded",
                            "fontLoaded Bbold/embedded", "allFontsLoaded"));
    // Checked first because the three recorded requests are read by index below.
    ASSERT_EQ(server().requestCount(), 3u);
    EXPECT_EQ(server().request(0).path, "/res/fonts/Aregular.ttf");
    EXPECT_EQ(server().request(1).path, "/res/fonts/Cregular.ttf");
    EXPECT_EQ(server().request(2).path, "/res/fonts/Bbold.ttf");

    // A refused or non-font answer is one error line naming the address; the batch still ends.
    for (const auto& answer : {test::Response::notFound(), test::Response::text(200, "<html>error</html>", "text/html")}) {
        // Replaces the answer for the same address on each pass. Italic A was not loaded earlier,
        // and the flow box makes it a "cff/" request.
        server().answer("GET", "/res/fonts/cff/Aitalic.ttf", answer);
        events.clear();
        log->lines.clear();
        auto flow = std::make_shared<ShapeTLFBox>(0, 0, 10, 10);
        flow->setHtmlText("<TextFlow>" + span("A", " fontStyle=\"italic\"") + "</TextFlow>");
        manager->loadFonts({flow});
        runToEnd();
        EXPECT_THAT(events, ElementsAre("fontLoaded", "allFontsLoaded"));
        // One line per failure, whether the server refused or sent a page with status 200 that is
        // no font.
        ASSERT_EQ(log->errors().size(), 1u);
        EXPECT_THAT(log->errors()[0], HasSubstr(server().url("/res/fonts/cff/Aitalic.ttf")));
    }
}

// The style answers come from the family list and the chosen family, not from loaded files: no
// font is registered until the last part of the test.
TEST_F(FontManagerTest, FamilyListDrivesTheCurrentFamilyAndItsStyleAnswers)
{
    using V = riaFramework::enums::FontVersion;
    // Without a list there is no current family, so no style is offered.
    EXPECT_FALSE(manager->supportsRegular() || manager->supportsBold() || manager->supportsItalic()
        || manager->supportsBoldItalic());
    int changes = 0;
    auto handle = manager->addEventListener("propertyChange", [&](platform::core::Event&) { ++changes; });
    // Only entries whose third field is true become available: "Hidden" leaves it unset and "Off"
    // has false, so Plain and Fancy remain.
    manager->setFontFamilyList({{"Hidden", ALL_STYLES, std::nullopt}, {"Plain", V::REGULAR | V::BOLD, true},
        {"Fancy", V::BOLDITALIC, true}, {"Off", ALL_STYLES, false}});
    EXPECT_EQ(changes, 2);  // the family list and the available fonts
    ASSERT_EQ(manager->availableFonts().size(), 2u);
    EXPECT_EQ(manager->availableFonts()[0].fontName, "Plain");
    // The first available family becomes the current one, although "Hidden" stands before it in
    // the list.
    ASSERT_TRUE(manager->currentFamilyEntry());
    EXPECT_EQ(manager->currentFamilyEntry()->fontName, "Plain");
    EXPECT_TRUE(manager->supportsRegular());
    EXPECT_TRUE(manager->supportsBold());
    EXPECT_FALSE(manager->supportsItalic());

    manager->setCurrentFont("Fancy");
    // Bold italic is a style of its own. A family offering just that does not count as offering
    // bold.
    EXPECT_TRUE(manager->supportsBoldItalic());
    EXPECT_FALSE(manager->supportsBold());
    manager->setCurrentFont("Unknown");
    // An unknown name leaves the current family as it was.
    EXPECT_EQ(manager->currentFamilyEntry()->fontName, "Fancy");

    // Answered from the listed styles, as nothing has been loaded yet. An unknown style such as
    // "heavy" gives false.
    EXPECT_TRUE(manager->isRegistered("Plain", "bold"));
    EXPECT_FALSE(manager->isRegistered("Plain", "italic"));
    EXPECT_FALSE(manager->isRegistered("Plain", "heavy"));
    EXPECT_FALSE(manager->isRegistered("Unknown", "regular"));

    // The registry's record follows the family once the font is registered.
    addFont("Plainbold");
    // A request outside a batch has no end announcement to wait for, hence the fixed settling
    // time.
    manager->loadFont("Plain", "bold");
    settle();
    // Chosen again after the load, so that the manager looks up the registry's record, which here
    // is the bold font just registered.
    manager->setCurrentFont("Plain");
    ASSERT_TRUE(manager->currentFont());
    EXPECT_EQ(*manager->currentFont(), (platform::text::Font{"Plain", "bold", "embedded"}));
}
