/*
 * Checks the SMIL text that Serializer writes for a timeline: whole, against golden files or
 * literal text, or in parts, with regular expressions and by parsing it back. A test registers
 * content models with ObjectFactory, puts layers into LayerManager, places clips on those layers
 * and then serializes the sequence that the base fixture supplies. A clip and its model meet
 * through the logical name, so the two names in a test have to match. Layers, models and the host
 * name live outside the test object, which is why the tests set what they rely on before they
 * serialize.
 */
#include "SMILFixture.h"

#include "applications/cinefold/controls/comiqoImporter/ComiqoImports.h"
#include "applications/cinefold/data/MediaClipCollection.h"
#include "applications/cinefold/serialization/Serializer.h"
#include "kernel/contentModels/ContentModelLoader.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/contentModels/SoundModel.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "platform/core/Text.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLParseResult.h"
#include "riaFramework/filters/ColorCorrectionFilter.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>

#include <regex>

using applications::cinefold::data::MediaClipCollection;
using applications::cinefold::managers::LayerManager;
using applications::cinefold::serialization::Serializer;
using kernel::content::MediaClip;
using kernel::content::MediaClipPtr;
using kernel::dataModel::ObjectFactory;

namespace {

// Gathers the clips of one test and hands them to the sequence together. The order is clip() for
// the clips, then useClips(), then serialize().
class SMILWriter : public smiltest::SMILFixture {
protected:
    void TearDown() override
    {
        // The host name is static state of the loader. Clearing it here rather than at the end of
        // a test also covers a test that a failed ASSERT leaves early.
        kernel::contentModels::ContentModelLoader::setHostName("");
        smiltest::SMILFixture::TearDown();
    }

    // Times are in milliseconds: start is the place on the timeline, in and out mark the part of
    // the source that plays. In 1500 and out 4000 give 2500 ms, so a clip started at 0 is followed
    // without a gap by one started at 2500. The returned pointer is the object kept in clips, so a
    // test can go on setting volume, filters or content type through it before serializing.
    MediaClipPtr clip(const std::string& name, const std::string& uid, uint32_t start, uint32_t in, uint32_t out,
        const std::shared_ptr<LayerData>& layer)
    {
        auto made = std::make_shared<MediaClip>(name, uid);
        made->setStartTime(start);
        made->setInPoint(in);
        made->setOutPoint(out);
        made->setLayerId(layer->id());
        made->setLayerType(layer->type());
        clips.push_back(made);
        return made;
    }
    // Runs after the last clip() of a test, since it builds the collection from what clips holds
    // at this moment.
    void useClips() { sequence->setDataProvider(std::make_shared<MediaClipCollection>(clips)); }

    std::vector<MediaClipPtr> clips;
};

}  // namespace

TEST_F(SMILWriter, EscapesTitlesAndWritesColoursVolumesEffectsAndModelFacts)
{
    using namespace kernel::contentModels;
    ContentModelLoader::setHostName("http://cdn.test");
    auto picture = ObjectFactory::create<ImageModel>("", "pic_a", "A", "", "content_image");
    picture->setContentItemId(11);
    auto video = ObjectFactory::create<VideoModel>("", "vid_b", "B", "", "content_video_h264");
    // The host name stands twice in this address, at the front and again in the query, so the
    // golden text fixes what happens to both places.
    video->setMediaURL("http://cdn.test/media/vid_b.mp4?v=http://cdn.test");
    video->setContentItemId(12);
    video->setCopyRight("\xC2\xA9 Ann & Co");
    video->setIsLoopable(true);
    video->setDuration(120000);
    video->setSourceFileId(9);
    auto sound = ObjectFactory::create<SoundModel>("", "snd_c", "C", "", "content_sound");
    sound->setDuration(8000);

    // The top byte of 0x00FF2A is zero, so the golden text also settles how leading zeros of a
    // layer colour are written.
    auto graphics = std::make_shared<LayerData>("SVG_LAYER", "Graphics & text", true, false,
        std::vector<std::string>{}, 0x00FF2A, true);
    // A hex escape takes in as many hex digits as follow it. Here it ends because "s" is not one;
    // a title going on with a letter from a to f would need the literal split in two.
    auto sequenceLayer = std::make_shared<LayerData>("VIDEO_LAYER", "\xC3\x85se", false, true,
        std::vector<std::string>{}, 0x2A4F20, false);
    sequenceLayer->setVolume(80);
    sequenceLayer->setMute(true);
    sequenceLayer->setAltered(true);
    auto sounds = std::make_shared<LayerData>("AUDIO_LAYER", "\xCE\xA9mega", true, true,
        std::vector<std::string>{}, 0x20596E, false);
    LayerManager::getInstance().setLayers({graphics, sequenceLayer, sounds});

    // A positive, a negative and a fractional setting take the number text through its different
    // shapes.
    auto colour = std::make_shared<riaFramework::filters::ColorCorrectionFilter>(10, -20, 0.75, 30);
    colour->setPosition(0);
    colour->setDuration(2500);
    colour->setStartValue(0);
    colour->setEndValue(1);
    auto a = clip("pic_a", "uid-a", 0, 1500, 4000, sequenceLayer);
    a->setVolume(0.5);
    a->setFilters({colour});
    // 59999 ms is the last millisecond below one minute, the upper end of times written without a
    // minute carried over.
    auto b = clip("vid_b", "uid-b", 2500, 0, 59999, sequenceLayer);
    b->setVolume(0.333);
    auto c = clip("snd_c", "uid-c", 3000, 0, 1000, sounds);
    // A clone keeps the two clips from sharing one filter object, so a change to the filter of one
    // clip could not show up in the other.
    c->setFilters({colour->clone()});
    // Added after the clip at 3000 ms although it starts at 0, so the golden text fixes the order
    // in which clips of one layer come out.
    auto d = clip("snd_c", "uid-d", 0, 250, 1250, sounds);
    d->setMute(true);
    clip("txt_e", "uid-e", 0, 0, 1000, sounds)->setContentType("content_text");
    useClips();

    const std::string text = Serializer().serialize();
    EXPECT_EQ(text, smiltest::golden("titles_and_values.smil"));

    // The same text as the exact XML writer prints the parsed document, which writes "©" as it stands.
    auto parsed = platform::xml::XMLDocument::parse(text);
    ASSERT_TRUE(parsed);
    // Parsing turns the reference &#xA9; into the character itself, so the same replacement is
    // made in the serialized text before comparing. No other reference needs it: the layer titles
    // with letters outside ASCII are percent-escaped, which leaves them alike on both sides.
    EXPECT_EQ(parsed.document().toString({Serializer::DECLARATION, true, false}),
        std::regex_replace(text, std::regex("&#xA9;"), "\xC2\xA9"));
}

// The document declares ISO-8859-1: text outside ASCII is written as character references, so that a
// reader honouring the declaration reads what the project's reader reads.
TEST_F(SMILWriter, WritesTextOutsideASCIIAsReferencesThatEveryReaderReadsAlike)
{
    // The bytes C3 A9 decode to U+00E9 and CE A9 to U+03A9, which are the references &#xE9; and
    // &#x3A9; looked for below.
    const std::string name = "caf\xC3\xA9_\xCE\xA9";  // "café_Ω"
    // "©", a character beyond 16 bits (U+1F3AC), a byte that is no UTF-8 and U+FFFF.
    const std::string copyright = "\xC2\xA9 Ann \xF0\x9F\x8E\xAC \xFF \xEF\xBF\xBF!";
    auto video = ObjectFactory::create<kernel::contentModels::VideoModel>("", name, "", "", "content_video_h264");
    video->setCopyRight(copyright);
    auto sequenceLayer = std::make_shared<LayerData>("VIDEO_LAYER", "V\xC3\xA9", false, true, std::vector<std::string>{}, 0, false);
    LayerManager::getInstance().setLayers({sequenceLayer});
    clip(name, "uid-\xC3\xA9", 0, 0, 1000, sequenceLayer);
    useClips();

    const std::string text = Serializer().serialize();
    // The cast matters where char is signed: a byte such as 0xC3 would then be negative and pass
    // as smaller than 0x80.
    EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
    EXPECT_NE(text.find("tovrand:logicalName=\"caf&#xE9;_&#x3A9;\""), std::string::npos) << text;
    // F0 9F 8E AC is one character, U+1F3AC, and must give one reference, not a pair of
    // surrogates. The lone byte FF and U+FFFF each become U+FFFD, because XML 1.0 does not admit
    // U+FFFF even as a reference.
    EXPECT_NE(text.find("tovrand:copyright=\"&#xA9; Ann &#x1F3AC; &#xFFFD; &#xFFFD;!\""), std::string::npos) << text;
    // Titles are escaped by character and not by UTF-8 byte: U+00E9 gives %E9, where the bytes
    // would give %C3%A9.
    EXPECT_NE(text.find("tovrand:layerTitle=\"V%E9\""), std::string::npos);  // percent-escaped as before

    pugi::xml_document bare;
    // With encoding_auto pugixml goes by the encoding in the declaration. Raw UTF-8 in the text
    // would be read as ISO-8859-1 and turn one accented letter into two characters, so the
    // comparisons below would fail.
    ASSERT_TRUE(bare.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_auto));
    // A missing step in this path yields an empty node whose attributes read as empty strings, so
    // a wrong structure ends in a failed comparison and not in a crash.
    const auto element = bare.child("smil").child("body").child("par").child("seq").child("video");
    EXPECT_EQ(std::string(element.attribute("tovrand:logicalName").value()), name);
    EXPECT_EQ(std::string(element.attribute("tovrand:uid").value()), "uid-\xC3\xA9");
    EXPECT_EQ(std::string(element.attribute("tovrand:copyright").value()),
        "\xC2\xA9 Ann \xF0\x9F\x8E\xAC \xEF\xBF\xBD \xEF\xBF\xBD!");

    // The layers are emptied first, so the label checked at the end can come only from the text
    // just read.
    LayerManager::getInstance().setLayers({});
    Serializer().deSerialize(text);
    const auto read = sequence->dataProvider()->source();
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0]->logicalName(), name);
    EXPECT_EQ(read[0]->uid(), "uid-\xC3\xA9");
    EXPECT_EQ(LayerManager::getInstance().layers()[0]->label(), "V\xC3\xA9");
}

TEST_F(SMILWriter, EscapesEachMarkedCharacterWhereverItStandsInValuesOfAnyLength)
{
    auto video = ObjectFactory::create<kernel::contentModels::VideoModel>("", "vid", "", "", "content_video_h264");
    auto sequenceLayer = std::make_shared<LayerData>("VIDEO_LAYER", "Video", false, true, std::vector<std::string>{}, 0, false);
    LayerManager::getInstance().setLayers({sequenceLayer});
    clip("vid", "uid-v", 0, 0, 1000, sequenceLayer);
    useClips();

    // Each length around the widths the writer scans at once, with the character first, inside and last.
    for (std::size_t length = 1; length <= 40; ++length) {
        // The letter x needs no escaping and is the control. Tab, line feed and carriage return
        // are in the list because an XML parser turns them into spaces in an attribute value
        // unless they are written as references.
        for (const char marked : {'&', '<', '"', '\t', '\n', '\r', 'x'}) {
            // Length 40 gives the places 0, 20 and 39. For length 1 the three fall together on 0,
            // which merely repeats the check.
            for (const std::size_t at : {std::size_t{0}, length / 2, length - 1}) {
                std::string value(length, 'a');
                value[at] = marked;
                video->setCopyRight(value);
                const std::string text = Serializer().serialize();
                auto parsed = platform::xml::XMLDocument::parse(text);
                ASSERT_TRUE(parsed) << "length " << length << " at " << at;
                // Printing the parsed document must give back the very same text, so an escape
                // that is missing, doubled or spelled differently shows up. The character is
                // reported as a number because a tab or line break would be unreadable in the
                // message.
                EXPECT_EQ(parsed.document().toString({Serializer::DECLARATION, true, false}), text)
                    << "length " << length << " character " << int(marked) << " at " << at;
            }
        }
    }
}

TEST_F(SMILWriter, WritesTimesFromOneHourOnWithTheirHours)
{
    auto video = ObjectFactory::create<kernel::contentModels::VideoModel>("", "long_take", "", "", "content_video_h264");
    // 8000000 ms is 2:13:20. The take below ends at 3723456 + 3660000 = 7383456 ms, or
    // 2:03:03.456, and so stays inside the source.
    video->setDuration(8000000);
    auto music = ObjectFactory::create<kernel::contentModels::SoundModel>("", "long_song", "", "", "content_sound");
    music->setDuration(8000000);
    auto sequenceLayer = std::make_shared<LayerData>("VIDEO_LAYER", "Video", false, true, std::vector<std::string>{}, 0, false);
    auto sounds = std::make_shared<LayerData>("AUDIO_LAYER", "Audio", true, true, std::vector<std::string>{}, 0, false);
    LayerManager::getInstance().setLayers({sequenceLayer, sounds});
    // 61 minutes of the take from 1:02:03.456 on; the song starts at the hour.
    clip("long_take", "uid-long", 0, 3723456, 3723456 + 3660000, sequenceLayer);
    // 3600000 ms is exactly 1:00:00, the first time that has an hour to write, while the length of
    // 61000 ms stays at 1:01.
    clip("long_song", "uid-song", 3600000, 0, 61000, sounds);
    useClips();

    EXPECT_EQ(Serializer().serialize(), smiltest::golden("long_clip.smil"));
}

TEST_F(SMILWriter, WritesEveryEnvelopeNumberAsTheNumberText)
{
    auto sounds = std::make_shared<LayerData>("AUDIO_LAYER", "Audio", true, true, std::vector<std::string>{}, 0, false);
    LayerManager::getInstance().setLayers({sounds});
    // The source lasts 10000 ms, yet the envelope times below go far beyond it and below zero. The
    // test expects them written as given, neither clipped nor dropped.
    ObjectFactory::create<kernel::contentModels::SoundModel>("", "song", "", "", "content_sound")->setDuration(10000);
    // Digit counts on both sides of each power of ten, the ends of the 32-bit and exact ranges, signs,
    // fractions and the exponent forms.
    const double numbers[] = {0, 9, 10, 99, 100, 999, 1000, 12345, 99999999, 100000000, 999999999, 1000000000,
        4294967295.0, 4294967296.0, 9007199254740991.0, 9007199254740992.0, -1, -0.0, -4294967296.0, 0.5, 0.75,
        1e21, 1.25e-7, 123456.789};
    kernel::content::PropertyGraph::Points points;
    // Pairing each number with its negative checks both signs in one point. Zero is thereby tried
    // as a time and, negated, as a value, and -0.0 the other way round.
    for (double number : numbers)
        points.push_back(std::make_shared<kernel::content::PropertyGraph::Point>(number, -number));
    clip("song", "uid-song", 0, 0, 10000, sounds)->propertyGraph()->setGraphPoints(points);
    useClips();

    const std::string text = Serializer().serialize();
    // Matches only when the two attributes stand side by side in this order, so changing the order
    // or the spacing in the writer means changing this pattern.
    const std::regex point("tovrand:time=\"([^\"]*)\" tovrand:value=\"([^\"]*)\"");
    std::size_t index = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), point); it != std::sregex_iterator(); ++it, ++index) {
        // Stops the test before a surplus point would read past the end of numbers.
        ASSERT_LT(index, std::size(numbers));
        EXPECT_EQ((*it)[1].str(), platform::core::numberToString(numbers[index])) << index;
        EXPECT_EQ((*it)[2].str(), platform::core::numberToString(-numbers[index])) << index;
    }
    // Without this count a text with no point at all would pass, since the loop body would never
    // run.
    EXPECT_EQ(index, std::size(numbers));
}

TEST_F(SMILWriter, WritesAnEnvelopeFarLongerThanTheRoomMadeForAClip)
{
    auto sounds = std::make_shared<LayerData>("AUDIO_LAYER", "Audio", true, true, std::vector<std::string>{}, 0, false);
    LayerManager::getInstance().setLayers({sounds});
    ObjectFactory::create<kernel::contentModels::SoundModel>("", "song", "", "", "content_sound")->setDuration(600000);
    // About 140 kB of envelope in one clip, then a clip after it.
    constexpr int COUNT = 2500;
    kernel::content::PropertyGraph::Points points;
    // The points are 240 ms apart, so the last one lies at 2499 * 240 = 599760 ms, just inside the
    // 600000 ms of the song. The values alternate between 0 and 1, which makes a lost or repeated
    // point visible.
    for (int i = 0; i < COUNT; ++i)
        points.push_back(std::make_shared<kernel::content::PropertyGraph::Point>(i * 240, i % 2));
    clip("song", "uid-long", 0, 0, 600000, sounds)->propertyGraph()->setGraphPoints(points);
    clip("song", "uid-after", 0, 0, 1000, sounds);
    useClips();

    const std::string text = Serializer().serialize();
    const std::regex point("<tovrand:GraphPoint tovrand:time=\"([0-9]+)\" tovrand:value=\"([01])\"/>");
    int index = 0;
    // Matches beyond COUNT are counted but not compared, so envelope points belonging to the
    // second clip do not fail the test.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), point); it != std::sregex_iterator(); ++it, ++index)
        if (index < COUNT) {
            ASSERT_EQ((*it)[1].str(), std::to_string(index * 240)) << index;
            ASSERT_EQ((*it)[2].str(), std::to_string(index % 2)) << index;
        }
    EXPECT_GE(index, COUNT);
    EXPECT_NE(text.find("tovrand:uid=\"uid-after\""), std::string::npos);
    // The closing tags show that the text after the long envelope is complete.
    EXPECT_TRUE(text.ends_with("\n    </par>\n  </body>\n</smil>"));
    // A std::string can hold zero bytes, so room that was set aside but never filled would be
    // found here.
    EXPECT_EQ(text.find('\0'), std::string::npos);
}

TEST_F(SMILWriter, WritesOnlyTheLayerContainerWithoutLayers)
{
    LayerManager::getInstance().setLayers({});
    // The theme id is shared state that is written on the root element, so it is set here to make
    // the whole text predictable.
    applications::cinefold::managers::ThemesManager::getInstance().setCurrentThemeId(77);
    Settings::CREATOR = "";
    EXPECT_EQ(Serializer().serialize(),
        "<?xml version='1.0' encoding='ISO-8859-1'?><smil xmlns=\"http://www.w3.org/2005/SMIL21/Language\" "
        "xmlns:tovrand=\"" + Serializer::NS_TOVRAND + "\" tovrand:type=\"video\" tovrand:creator=\"\" "
        "tovrand:themeContentItemId=\"77\">\n  <head/>\n  <body>\n    <par/>\n  </body>\n</smil>");
}

TEST_F(SMILWriter, KeepsTheFileResourcesOfImportedPicturesAndDrawingsFromOneWriteToTheNext)
{
    using applications::cinefold::controls::comiqoImporter::ComiqoImports;
    // The import is registered under the logical name that a clip below uses; that match is what
    // gives the clip a file resource. The clip "plain_picture" has no such import and is written
    // by its name alone.
    ComiqoImports::addImage("comic_1",
        std::make_shared<platform::display::Bitmap>(platform::display::BitmapData::create(40, 30, false, 0xFF102030)));
    auto graphics = std::make_shared<LayerData>("SVG_LAYER", "Graphics", true, false, std::vector<std::string>{}, 0, false);
    auto pictures = std::make_shared<LayerData>("VIDEO_LAYER", "Video", false, true, std::vector<std::string>{}, 0, false);
    LayerManager::getInstance().setLayers({graphics, pictures});
    auto drawing = clip("sketch", "draw-1", 0, 0, 3000, graphics);
    drawing->setContentType("content_drawing");
    drawing->setFilters({std::make_shared<riaFramework::filters::ColorCorrectionFilter>(1, 2, 3, 4)});
    clip("comic_1", "pic-1", 0, 0, 2000, pictures)->setContentType("content_image");
    clip("plain_picture", "pic-2", 0, 0, 2000, pictures)->setContentType("content_image");
    useClips();

    // One serializer is used for both writes because it holds the file resources that the second
    // write has to find again.
    Serializer serializer;
    const std::string first = serializer.serialize();
    // This is a copy, so it still shows the state after the first write when the later calls
    // change the serializer.
    const auto resources = serializer.fileResources();
    ASSERT_EQ(resources.size(), 2u);
    auto comic = resources.at("comic_1");
    EXPECT_EQ(comic->contentType(), "content_image");
    EXPECT_EQ(comic->extension(), "png");
    // A PNG file starts with the byte 0x89 followed by the letters PNG, so index 1 holds the P.
    // The size check before it keeps the access in range.
    const auto& png = comic->data().asBytes();
    ASSERT_GE(png.size(), 4u);
    EXPECT_EQ(png[1], 'P');
    std::string drawingName;
    // The name of the drawing is made up during the write, so it is found as the entry that is not
    // the comic picture.
    for (const auto& [name, model] : resources)
        if (name != "comic_1")
            drawingName = name;
    // The date and the identifier differ from run to run, so only their form is checked. The 36
    // characters are 32 hex digits and 4 hyphens.
    EXPECT_TRUE(std::regex_match(drawingName, std::regex("content_item_\\d{4}-\\d{1,2}-\\d{1,2}_[0-9A-F-]{36}")))
        << drawingName;
    EXPECT_NE(first.find("<ref tovrand:objectType=\"content_drawing\" tovrand:logicalName=\"" + drawingName + "\""),
        std::string::npos);
    // The search covers the whole text, which works because the drawing is the one clip here that
    // was given a filter.
    EXPECT_EQ(first.find("effects"), std::string::npos);  // a drawing carries none
    EXPECT_NE(first.find("tovrand:logicalName=\"plain_picture\""), std::string::npos);

    // The drawing keeps its name and its model; the resources leave the registry with clean().
    EXPECT_EQ(serializer.serialize(), first);
    EXPECT_EQ(serializer.fileResources().at(drawingName), resources.at(drawingName));
    serializer.clean();
    EXPECT_TRUE(serializer.fileResources().empty());
    EXPECT_FALSE(ObjectFactory::getObjectByLogicalName(drawingName));
    ComiqoImports::removeImage("comic_1");
}
