// Generated slides written, read and written again give the same bytes. Seeded and reproducible: a failure
// prints its seed; GENERATED_SLIDES_SEED replays one slide, GENERATED_SLIDES_COUNT sets how many the long
// case writes.
#include "ReadBack.h"
#include "ReaderTestSupport.h"

#include "kernel/dataModel/ObjectFactory.h"
#include "riaFramework/data/ShapeBackground.h"
#include "riaFramework/enums/SlideLayerTypes.h"
#include "riaFramework/serialization/DocumentLimits.h"
#include "riaFramework/serialization/RiaFrameworkParser20.h"
#include "riaFramework/serialization/RiaFrameworkParser30.h"
#include "riaFramework/serialization/Serializer.h"
#include "riaFramework/serialization/writer/DrawingSlides.h"
#include "support/riaFramework/CanvasDouble.h"
#include "support/riaFramework/ShippedCaptions.h"

#include <cstdlib>
#include <functional>
#include <limits>
#include <random>

namespace {

using namespace writertest;
using riaFramework::serialization::DocumentEntries;
using riaFramework::serialization::DocumentLimits;
using riaFramework::serialization::RiaFrameworkParser20;
using riaFramework::serialization::RiaFrameworkParser30;
using riaFramework::serialization::Serializer;

using test::readers::slideOf;
using test::readers::withoutBubbleOutlines;

// Empty when the texts are equal; else the first line where they differ, in both.
std::string firstDifference(const std::string& expected, const std::string& actual)
{
    // Callers compare the result with an empty text, so a failing assertion prints one readable
    // line of each document instead of two whole documents.
    if (expected == actual)
        return "";
    // Stops at the first unequal byte, or at the end of the shorter text when that text is a
    // prefix of the other.
    std::size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at])
        ++at;
    // The search for the line's start begins one before the difference, so a newline at the
    // difference itself is not taken for the start. For "ab\ncd" against "ab\ncX" the difference
    // is at 4, the newline is found at 2 and the lines shown are "cd" and "cX". On a last line
    // without a newline, the 600 characters are the bound, as the distance to npos is huge.
    auto lineAround = [at](const std::string& text) {
        std::size_t begin = text.rfind('\n', at == 0 ? 0 : at - 1);
        begin = begin == std::string::npos ? 0 : begin + 1;
        return text.substr(begin, std::min<std::size_t>(text.find('\n', at) - begin, 600));
    };
    return "expected: " + lineAround(expected) + "\n  actual: " + lineAround(actual);
}

// One slide of random shapes, every value one that a document holds exactly.
class SlideGenerator {
public:
    // The engine's sequence for a seed is fixed by the standard, but how the distributions use it
    // is left to the library. A seed therefore replays a slide with the same build. Adding,
    // removing or reordering a draw anywhere below changes what a seed stands for.
    explicit SlideGenerator(uint32_t seed) : m_random(seed) {}

    // The background goes in first, then 1 to 12 top-level shapes. Tab indexes are drawn
    // independently, so two shapes of a slide can share one.
    Slide slide()
    {
        auto s = makeSlide("canvas-" + key(), "slide-" + key());
        addBackground(s);
        const int count = between(1, 12);
        for (int i = 0; i < count; ++i) {
            auto shape = anyShape(0);
            top(*shape);
            // A turned group's centre comes from its members' outlines, which a document holds to two decimals;
            // a top-level shape of another kind turns about the centre of its own box.
            if (!std::dynamic_pointer_cast<ShapeGroup>(shape) && chance(25))
                shape->setRotation(between(-179, 180));
            s.add(shape);
        }
        // The list owns its shapes, so it is emptied here to leave their lifetime to the slide.
        // The release functions stay, because releaseActions() is called only after the slide has
        // been written.
        m_shapes.clear();
        return s;
    }

    // Groups inside each other around a rectangle.
    std::shared_ptr<ShapeGroup> chain(int depth)
    {
        // A depth of 2 gives a group holding a group holding the rectangle. The depth has to be at
        // least 1: with 0 the result is still the rectangle and the cast gives null.
        std::shared_ptr<IShape> inner = rectangle(key(), 10, 10, 20, 20);
        for (int i = 0; i < depth; ++i)
            inner = group({inner});
        return std::dynamic_pointer_cast<ShapeGroup>(inner);
    }

private:
    // Both ends are included, and low must not exceed high. The other draws are built on this one.
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    bool chance(int percent) { return between(1, 100) <= percent; }
    // Multiples of 0.25 are exact in binary and complete in two decimals, so writing and reading
    // them loses nothing. quarter(1, 12) draws 4 to 48, and a draw of 7 gives 1.75.
    double quarter(int low, int high) { return between(low * 4, high * 4) / 4.0; }
    // One of 101 values from 0.00 to 1.00, each of which two decimals write in full.
    double hundredth() { return between(0, 100) / 100.0; }
    uint32_t color() { return static_cast<uint32_t>(between(0, 0xFFFFFF)); }
    // Counts up for the generator's lifetime, so names, uids and file names made from it never
    // repeat within a slide.
    std::string key() { return "k" + std::to_string(++m_keys); }

    // Gives a shape its name and the attributes common to the kinds. The shape joins m_shapes only
    // at the end, after its own actions are drawn, so they can aim at shapes made earlier but not
    // at itself. A group can aim at its members, and a menu's option at its menu, since those are
    // identified first.
    template <class T>
    std::shared_ptr<T> identify(std::shared_ptr<T> shape)
    {
        named(shape, key());
        shape->setZ(between(0, 50));
        // Several setters run only for some shapes, so that slides also cover attributes left at
        // their defaults.
        if (chance(20))
            shape->setIsLocked(true);
        if (chance(15))
            shape->setIsVisible(false);
        shape->setIsInBackground(chance(50));
        if (chance(30))
            shape->setOpacity(hundredth());
        if (chance(30))
            shape->setEffects({between(0, 5)});
        if (chance(40)) {
            shape->setActions(actions());
            // Holds the shape weakly, so the list of release functions keeps no shape alive, and
            // one that is already gone is skipped.
            m_actionHolders.push_back([weak = std::weak_ptr<T>(shape)] {
                if (auto held = weak.lock())
                    held->setActions({});
            });
        }
        m_shapes.push_back(shape);
        return shape;
    }

    // Used for the slide's own shapes and for menu options, not for group members. The range
    // starts at 1 because a tab index of 0 is what the 2.0 reader fills by renumbering.
    void top(IShape& shape) { shape.setTabIndex(between(1, 40)); }

    template <class T>
    void paints(T& shape)
    {
        // No fill and no stroke read as the kind's own, as made: the generated shapes have both.
        const int fill = between(1, 9);
        // Draws 1 to 8 set that fill type and a fill of two colours built for the same number, so
        // the two agree. Draw 9 leaves the fill type untouched and gives a one-colour fill with a
        // random opacity.
        if (fill <= 8) {
            shape.setFillType(fill);
            shape.setFill(FormattingUtils::createFill(fill, {color(), color()}, 1));
        } else {
            shape.setFill(FormattingUtils::createFill(0, {color()}, hundredth()));
        }
        strokes(shape);
    }

    // Called by paints() and directly by the kinds that get no generated fill, such as lines,
    // curves and pictures.
    template <class T>
    void strokes(T& shape)
    {
        // The stroke has to be set before the pattern below, whose decorator is built from
        // shape.stroke().
        shape.setStroke(FormattingUtils::createStroke(color(), hundredth(), quarter(1, 12)));
        if (chance(30)) {
            // One number serves both the pattern type and the decorator, so the two always
            // describe the same dashes.
            const int pattern = between(2, 7);
            shape.setPatternType(pattern);
            shape.setDecorators({FormattingUtils::createStrokePattern(shape.stroke(), pattern)});
        }
    }

    template <class T>
    void flips(T& shape)
    {
        shape.setIsHorizontalFlip(chance(30));
        shape.setIsVerticalFlip(chance(30));
    }

    std::string markup()
    {
        // The texts hold entities, quotes, a percent sign, a tab, double spaces and UTF-8
        // sequences of two, three and four bytes. The literal is split before the "e" because a
        // hex escape takes in as many hex digits as follow, and "e" is one of them.
        static const char* const TEXTS[] = {"<P ALIGN=\"LEFT\"><FONT FACE=\"Arial\" SIZE=\"17\">Hello</FONT></P>",
            "<P><B>bold</B> &amp; <I>italic</I> 100% \"quoted\"</P>", "<P>Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC \xF0\x9F\x98\x80</P>",
            "<P><FONT COLOR=\"#FF0000\">a<BR>b</FONT></P>", "<P>a\tb  c</P>"};
        // The upper bound is the last index of TEXTS and must move with the number of texts.
        return TEXTS[between(0, 4)];
    }

    std::string flowMarkup()
    {
        static const char* const TEXTS[] = {
            "<TextFlow xmlns=\"urn:text-flow:markup\"><p textAlign=\"left\"><span fontFamily=\"Roboto\" fontSize=\"24\">By the sea</span></p></TextFlow>",
            "<TextFlow xmlns=\"urn:text-flow:markup\"><p><span fontWeight=\"bold\">A &amp; B</span><span> \xC3\xA9t\xC3\xA9</span></p><p><span>2</span></p></TextFlow>"};
        return TEXTS[between(0, 1)];
    }

    std::vector<std::shared_ptr<Action>> actions()
    {
        // One to three actions in three forms: an address, a target shape or an animation. The
        // second form needs a shape made earlier; for the first shape of a slide it falls through
        // to the animation.
        std::vector<std::shared_ptr<Action>> list;
        const int count = between(1, 3);
        for (int i = 0; i < count; ++i) {
            const int form = between(0, 2);
            if (form == 0) {
                auto action = std::make_shared<Action>(between(1, 6), 8);
                // The ampersand here and the "<" in the feedback are characters that XML must
                // escape, so the round trip covers both escaping and decoding.
                action->setTargetText("https://example.com/" + key() + "?a=1&b=2");
                action->triggerValue = between(0, 9);
                action->setFeedback(chance(50) ? "Well done <3" : "");
                list.push_back(action);
            } else if (form == 1 && !m_shapes.empty()) {
                // The check for an empty list above protects this draw, which would otherwise ask
                // for a range from 0 to -1.
                auto action = std::make_shared<Action>(6, chance(50) ? 6 : 7, m_shapes[between(0, static_cast<int>(m_shapes.size()) - 1)]);
                action->setCheckCondition(chance(50));
                action->cloneable = chance(70);
                // The range takes in -1, the value that the writer also puts for a radius that is
                // no finite number.
                action->radius = between(-1, 80);
                action->spotlightAlpha = between(0, 100);
                list.push_back(action);
            } else {
                static const char* const MODELS[] = {"flyInFromLeft", "ZoomOutIn"};
                auto made = animation(key(), MODELS[between(0, 1)], nullptr, between(0, 3000), "u-" + key());
                made->setDuration(between(0, 5000));
                made->setMode(chance(50) ? "with-previous" : "after-previous");
                list.push_back(std::make_shared<Action>(between(1, 6), 13, made));
            }
        }
        return list;
    }

    std::shared_ptr<ShapeGroup> group(std::vector<std::shared_ptr<IShape>> members)
    {
        // The members already exist when the group is identified, which is how the group's actions
        // can target them.
        auto made = identify(std::make_shared<ShapeGroup>());
        flips(*made);
        made->setGroupedShapes(std::move(members));
        return made;
    }

    std::shared_ptr<IShape> anyShape(int depth)
    {
        // The box is drawn before the kind is known, even for kinds that ignore it, such as
        // freehand lines and groups. Sizes start at 1, so no box is empty.
        const double x = quarter(0, 700), y = quarter(0, 500), w = quarter(1, 200), h = quarter(1, 200);
        // The value 21 reaches the default case, the group. At depth 3 the range ends at 20, so
        // random groups nest at most three deep and the recursion ends.
        switch (between(0, depth < 3 ? 21 : 20)) {
        case 0: {
            auto shape = identify(std::make_shared<ShapeRectangle>(x, y, w, h));
            paints(*shape);
            return shape;
        }
        case 1: {
            auto shape = identify(std::make_shared<ShapeEllipse>(x, y, w, h));
            paints(*shape);
            return shape;
        }
        case 2: {
            auto shape = identify(std::make_shared<ShapeLine>(x, y, x + w, y + h));
            strokes(*shape);
            return shape;
        }
        case 3: {
            auto shape = identify(std::make_shared<ShapeCurve>(x, y, x + w, y, x + w / 2, y + h));
            strokes(*shape);
            return shape;
        }
        case 4:
        case 5: {
            std::vector<Point> points;
            // From 2 to 8 points, so there is at least one segment.
            for (int i = between(2, 8); i > 0; --i)
                points.push_back({quarter(0, 800), quarter(0, 600)});
            std::shared_ptr<ShapeBasic> shape;
            if (chance(50)) {
                auto poly = identify(std::make_shared<ShapePolyLine>());
                poly->setPoints(points);
                paints(*poly);
                shape = poly;
            } else {
                auto free = identify(std::make_shared<ShapeFreehand>());
                free->setPoints(points);
                paints(*free);
                shape = free;
            }
            return shape;
        }
        case 6: {
            auto shape = identify(std::make_shared<ShapeTextBox>(x, y, w, h));
            shape->setHtmlText(markup());
            paints(*shape);
            return shape;
        }
        case 7: {
            auto shape = identify(std::make_shared<ShapeTLFBox>(x, y, w, h));
            shape->setHtmlText(flowMarkup());
            shape->setTextWrapsAroundShapes(chance(50));
            shape->setUseOverflow(chance(50));
            shape->isOneLineShape = chance(50);
            paints(*shape);
            return shape;
        }
        case 8: {
            auto shape = identify(std::make_shared<ShapeMultiLineText>(x, y, w, h));
            shape->setHtmlText(flowMarkup());
            shape->setUseOverflow(chance(50));
            shape->setTextWrapsAroundShapes(chance(50));
            paints(*shape);
            return shape;
        }
        case 9: {
            auto shape = identify(std::make_shared<ShapeRTEBox>(x, y, w, h));
            paints(*shape);
            return shape;
        }
        case 10: {
            auto shape = identify(std::make_shared<ShapeButton>(x, y, w, h));
            shape->setHtmlText(markup());
            paints(*shape);
            return shape;
        }
        case 11: {
            // The menu is identified before its options. An option's action can therefore point
            // back at the menu that owns it, the ring that releaseActions() opens.
            auto menu = identify(std::make_shared<riaFramework::Branchet::ShapeBranchet>(x, y, w, h));
            menu->setGUID("guid-" + key());
            paints(*menu);
            for (int i = between(1, 3); i > 0; --i) {
                auto option = identify(std::make_shared<ShapeButton>());
                option->setHtmlText(markup());
                top(*option);
                menu->branchetOptions().push_back(option);
            }
            return menu;
        }
        case 12:
        case 13: {
            std::shared_ptr<bubbles::ShapeSpeakBubble> bubble;
            const int kind = between(0, 2);
            std::vector<Point> points{{x, y}, {x + w / 2, y + h / 2}, {x + w, y}};
            std::shared_ptr<ShapeBasic> made;
            // A generic lambda, because the three bubble kinds reach it as different pointer
            // types. Points, control point, text and paints are set before initialize(), which
            // comes last so that it finds them in place.
            auto finish = [&](auto shape) {
                shape->setPoints(points);
                // The control point lies at the lower right corner of the box or up to 50 beyond
                // it on each axis.
                shape->setControlPoint({x + w + quarter(0, 50), y + h + quarter(0, 50)});
                shape->setHtmlText(markup());
                paints(*shape);
                shape->initialize();
                made = shape;
            };
            if (kind == 0)
                finish(identify(std::make_shared<bubbles::ShapeSpeakBubble>(x, y, w, h)));
            else if (kind == 1)
                finish(identify(std::make_shared<bubbles::ShapeScreamBubble>(x, y, w, h)));
            else
                finish(identify(std::make_shared<bubbles::ShapeThoughtBubble>(x, y, w, h)));
            return made;
        }
        case 14: {
            auto shape = identify(std::make_shared<ShapeImage>(x, y, w, h));
            shape->setLogicalName("pic-" + key());
            shape->setSource("pictures/" + key() + ".png");
            if (chance(50))
                shape->setContentItemId(between(1, 9999));
            flips(*shape);
            strokes(*shape);
            return shape;
        }
        case 15: {
            auto shape = identify(std::make_shared<ShapeCharacter>(x, y, w, h));
            shape->setLogicalName("char-" + key());
            shape->setFrameLabel(chance(50) ? "happy" : "sad");
            shape->setSource("chars/" + key() + ".swf");
            flips(*shape);
            strokes(*shape);
            return shape;
        }
        case 16: {
            auto shape = identify(std::make_shared<ShapeVideo>());
            shape->setX(x);
            shape->setY(y);
            shape->setWidth(w);
            shape->setHeight(h);
            shape->setLogicalName("vid-" + key());
            shape->setSource("videos/" + key() + ".mp4");
            // The two ranges meet at 4000, so the out point is never before the in point but can
            // equal it.
            shape->setInPoint(between(0, 4000));
            shape->setOutPoint(between(4000, 9000));
            shape->setVolume(hundredth());
            shape->setMute(chance(50));
            flips(*shape);
            strokes(*shape);
            return shape;
        }
        case 17: {
            auto shape = identify(std::make_shared<ShapeAudio>(x, y, w, h));
            shape->setLogicalName("snd-" + key());
            flips(*shape);
            paints(*shape);
            return shape;
        }
        case 18: {
            auto shape = identify(std::make_shared<ShapeMpcInline>(x, y, w, h));
            paints(*shape);
            return shape;
        }
        case 19: {
            auto shape = identify(std::make_shared<ShapeMpcMpr>(x, y, w, h));
            paints(*shape);
            return shape;
        }
        case 20: {
            auto shape = identify(std::make_shared<ShapeRectangle>(x, y, w, h));
            paints(*shape);
            return shape;
        }
        default: {
            // The members are made first, one level deeper, and then handed over to group().
            std::vector<std::shared_ptr<IShape>> members;
            for (int i = between(1, 4); i > 0; --i)
                members.push_back(anyShape(depth + 1));
            return group(std::move(members));
        }
        }
    }

    std::mt19937 m_random;
    int m_keys = 0;
    // Shapes made so far, as candidates for the targets of later actions. These are owning
    // pointers, which slide() drops when it is done.
    std::vector<std::shared_ptr<IShape>> m_shapes;
    // An option's action may aim at its own menu, which holds the option: the test lets go of such rings.
    std::vector<std::function<void()>> m_actionHolders;

public:
    // Call this only after the slide has been written, since it empties the actions of the shapes
    // still alive. Shapes that hold each other through an action would otherwise never be freed.
    void releaseActions()
    {
        for (const auto& release : m_actionHolders)
            release();
    }
};

// Each test runs with the en_US captions, an emptied object factory and the plain bubble kinds.
// These are settings shared by the whole process, so TearDown() has to put them back for the tests
// that follow.
class GeneratedSlides : public testing::Test {
protected:
    static void SetUpTestSuite() { test::ShippedCaptions::load(); }
    void SetUp() override
    {
        test::ShippedCaptions::use("en_US");
        kernel::dataModel::ObjectFactory::clearAllObjects();
        // Read bubbles are of the kinds written.
        RiaFrameworkParser20::USE_TLF_BUBBLE = false;
    }
    void TearDown() override
    {
        // Reader20Test expects the TLF bubble kinds, which the reader makes when this static
        // switch is true.
        RiaFrameworkParser20::USE_TLF_BUBBLE = true;
        kernel::dataModel::ObjectFactory::clearAllObjects();
        test::ShippedCaptions::reset();
    }

    // Written by a new writer each time, so that gradient ids count from 0 in both.
    static std::string written(const std::shared_ptr<SlideData>& slide) { return Serializer().serialize(slide); }

    // Writes a generated slide, reads the text into new shapes and writes those. The texts are
    // compared without bubble outlines, because reading builds these anew.
    void expectWrittenAgain(uint32_t seed)
    {
        SCOPED_TRACE("GENERATED_SLIDES_SEED=" + std::to_string(seed));
        SlideGenerator generator(seed);
        // The temporary slide ends with this statement, so the shapes that releaseActions() still
        // finds are those that something else keeps alive, such as a ring.
        const std::string first = written(generator.slide().slide);
        generator.releaseActions();
        RiaFrameworkParser30 reader;
        const std::string second = written(slideOf(reader.loadShapes(first)));
        ASSERT_EQ(firstDifference(withoutBubbleOutlines(first), withoutBubbleOutlines(second)), "");
    }

    void run(int count)
    {
        // A given seed takes precedence over the count: just that slide is tested, whichever of
        // the two tests runs.
        if (const char* seed = std::getenv("GENERATED_SLIDES_SEED")) {
            expectWrittenAgain(static_cast<uint32_t>(std::strtoul(seed, nullptr, 10)));
            return;
        }
        // A fatal assertion in the helper leaves only the helper, so the loop asks for it and
        // stops at the first failing slide. Seeds run upward from a fixed start, so the short run
        // covers the first 300 slides of the long one.
        for (int i = 0; i < count && !HasFatalFailure(); ++i)
            expectWrittenAgain(static_cast<uint32_t>(20260000 + i));
    }
};

TEST_F(GeneratedSlides, WrittenReadAndWrittenAgainGiveTheSameBytes)
{
    run(300);
}

// Under the `long` label.
TEST_F(GeneratedSlides, ManyWrittenReadAndWrittenAgainGiveTheSameBytes)
{
    const char* count = std::getenv("GENERATED_SLIDES_COUNT");
    run(count ? std::atoi(count) : 5000);
}

// Groups nested as deep as the writer writes them read back and write the same bytes; a slide that nests
// them deeper is written to that depth, its deepest members in place of the groups beyond, and reads.
TEST_F(GeneratedSlides, GroupsNestedToTheWritersLimitReadBack)
{
    constexpr int LIMIT = DocumentLimits::MAX_NESTING_DEPTH;
    // The reader must accept as many levels as the writer writes, or the deepest chains below
    // could not be read back.
    ASSERT_EQ(RiaFrameworkParser20::DEFAULT_MAX_DEPTH, LIMIT);
    // Follows the first member of each group down. That measures the whole depth, as chain() puts
    // exactly one member in each group. An empty group would break the call of front().
    auto depthOf = [](std::shared_ptr<IShape> shape) {
        int depth = 0;
        while (auto group = std::dynamic_pointer_cast<ShapeGroup>(shape)) {
            ++depth;
            shape = group->groupedShapes().front();
        }
        return depth;
    };
    // The last depth lies 10 beyond the limit, so it covers the cut that the writer makes.
    for (int depth : {65, 200, LIMIT, LIMIT + 10}) {
        SCOPED_TRACE(depth);
        SlideGenerator generator(static_cast<uint32_t>(depth));
        auto s = makeSlide();
        addBackground(s);
        auto chain = generator.chain(depth);
        chain->setTabIndex(1);
        s.add(chain);
        const std::string first = written(s.slide);
        RiaFrameworkParser30 reader;
        const auto entries = reader.loadShapes(first);
        // Entry 0 is the background, so the chain is entry 1.
        EXPECT_EQ(depthOf(entries.at(1).shape), std::min(depth, LIMIT));
        EXPECT_EQ(firstDifference(first, written(slideOf(entries))), "");
    }
}

// Values that are set but no finite number are written as unset where the document has that form, so that
// no reader meets an infinity the writer made.
TEST_F(GeneratedSlides, NonFiniteValuesAreWrittenAsUnset)
{
    const double INF = std::numeric_limits<double>::infinity();
    auto s = makeSlide();
    addBackground(s);
    auto member = rectangle("member", 10, 10, 20, 20);
    auto group = named(std::make_shared<ShapeGroup>(), "group");
    group->setGroupedShapes({member});
    // Set after the grouping, so these infinities are the last values the members get before the
    // slide is written.
    member->percentX = INF;
    member->percentHeightShape = -INF;
    member->initialRotationOnGrouping = INF;
    group->setTabIndex(1);
    s.add(group);
    auto turned = s.add(rectangle("turned", 100, 100, 20, 20));
    turned->setTabIndex(2);
    turned->setRotation(INF);
    auto action = std::make_shared<Action>(6, 8);
    action->setTargetText("https://example.com/");
    action->radius = INF;
    action->spotlightAlpha = -INF;
    turned->setActions({action});
    auto picture = s.add(named(std::make_shared<ShapeImage>(200, 200, 20, 20), "picture"));
    picture->setTabIndex(3);
    picture->setLogicalName("pic");
    picture->setContentItemId(INF);
    const std::string text = written(s.slide);
    // The only rotation set on this slide is the infinite one, so no "rotate(" may appear at all.
    // The radius and the spotlight have no absent form here and are written as -1 and 80.
    EXPECT_EQ(text.find("Infinity"), std::string::npos);
    EXPECT_EQ(text.find("rotate("), std::string::npos);
    EXPECT_NE(text.find("tovrand:radius=\"-1\" tovrand:spotlightAlpha=\"80\""), std::string::npos);
    RiaFrameworkParser30 reader;
    EXPECT_EQ(firstDifference(text, written(slideOf(reader.loadShapes(text)))), "");
}

}  // namespace
