// The project document beside bare pugixml on the same text in one run: a write and a read of a
// 1,000-clip movie project against a pugixml parse of the document the write gives. Prints one ratio line.

#include "PeerRounds.h"

#include "applications/cinefold/managers/SMILManagerBase.h"

#include "applications/cinefold/data/LayerData.h"
#include "applications/cinefold/data/MediaClipCollection.h"
#include "applications/cinefold/managers/LayerManager.h"
#include "applications/cinefold/managers/SMILManagerRegistry.h"
#include "applications/cinefold/serialization/Serializer.h"
#include "kernel/content/MediaClip.h"
#include "kernel/contentModels/SoundModel.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "platform/runtime/Driver.h"
#include "platform/runtime/ManualDriver.h"
#include "platform/runtime/Services.h"

#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLParseResult.h"

#include <pugixml.hpp>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using applications::cinefold::data::LayerData;
using kernel::dataModel::ObjectFactory;

// Volatile, so storing a size or status here keeps the timed work from being optimized away.
volatile std::size_t g_sink;

// Four layers; 600 videos one after another and 400 sounds at their own times, each over one of 20 media.
void buildProject(applications::cinefold::managers::SMILManagerBase& sequence)
{
    // A static switch, so it holds for every clip in the process; it is set before the first clip
    // gets its points.
    kernel::content::MediaClip::CORRECT_POSITION = false;
    auto graphics = std::make_shared<LayerData>("SVG_LAYER", "Graphics", true, false, std::vector<std::string>{}, 11702063, false);
    auto videos = std::make_shared<LayerData>("VIDEO_LAYER", "Video", false, true, std::vector<std::string>{}, 2772768, false);
    auto sounds = std::make_shared<LayerData>("AUDIO_LAYER", "Audio & voice", true, true, std::vector<std::string>{}, 2120046, false);
    auto music = std::make_shared<LayerData>("AUDIO_LAYER", "Theme music", true, true, std::vector<std::string>{}, 0, false);
    // Both sound layers are created with the same type; this sets the music layer apart.
    music->setPreciseType("THEME_AUDIO_LAYER");
    applications::cinefold::managers::LayerManager::getInstance().setLayers({graphics, videos, sounds, music});
    // The clips below use these names. Item ids run from 1000 to 1019 for videos and from 2000 to
    // 2019 for sounds, so the two sets do not meet.
    for (int i = 0; i < 20; ++i) {
        auto video = ObjectFactory::create<kernel::contentModels::VideoModel>(
            "", "video_" + std::to_string(i), "", "", "content_video_h264");
        video->setDuration(600000);
        video->setContentItemId(1000 + i);
        video->setMediaURL("media/video_" + std::to_string(i) + ".mp4");
        video->setProxy(false);
        auto sound = ObjectFactory::create<kernel::contentModels::SoundModel>("", "sound_" + std::to_string(i), "", "", "content_sound");
        sound->setDuration(600000);
        sound->setContentItemId(2000 + i);
        sound->setProxy(false);
    }
    std::vector<kernel::content::MediaClipPtr> clips;
    uint32_t start = 0;
    // Everything derives from i, with no random source, so each run builds the same project. Clips
    // 0 to 599 are videos and 600 to 999 sounds; clip 605 uses sound_5.
    for (int i = 0; i < 1000; ++i) {
        const bool isVideo = i < 600;
        auto clip = std::make_shared<kernel::content::MediaClip>((isVideo ? "video_" : "sound_") + std::to_string(i % 20));
        // For i = 100 the in point is 123,700 % 50,000 = 23,700, the length 1000 + 73,300 % 9000 =
        // 2300 and the out point 26,000. In points stay below 50,000 and lengths below 10,000, so
        // every cut lies well inside its medium of 600,000.
        const uint32_t in = (i * 1237) % 50000;
        const uint32_t length = 1000 + (i * 733) % 9000;
        clip->setInPoint(in);
        clip->setOutPoint(in + length);
        // Videos abut, as `start` grows by each length. Sounds start 3001 apart, from 1,800,600 to
        // 2,997,999.
        clip->setStartTime(isVideo ? start : (i * 3001) % 3600000);
        clip->setVolume(0.25 + (i % 4) * 0.25);
        // Odd sound clips go to the voice layer and even ones to the music layer, 200 each.
        const auto& layer = isVideo ? videos : (i % 2 ? sounds : music);
        clip->setLayerId(layer->id());
        clip->setLayerType(layer->type());
        if (isVideo)
            start += length;
        clips.push_back(clip);
    }
    sequence.setDataProvider(std::make_shared<applications::cinefold::data::MediaClipCollection>(clips));
}

}  // namespace

int main()
{
    // Registered before the sequence and the serializers are built, so that a driver is in place
    // for whatever asks Services for one.
    auto driver = platform::runtime::ManualDriver::create();
    platform::runtime::Services::set<platform::runtime::Driver>(driver);
    auto sequence = std::make_shared<applications::cinefold::managers::SMILManagerBase>();
    // The serializers are handed no project of their own, so the sequence is registered before the
    // first write.
    applications::cinefold::managers::SMILManagerRegistry::instance().setSmil(sequence);
    buildProject(*sequence);

    applications::cinefold::serialization::Serializer writer;
    applications::cinefold::serialization::Serializer reader;
    // Written once and kept: the peer parses this same text in every round.
    const std::string text = writer.serialize();
    std::printf("1,000-clip project: %zu bytes\n", text.size());

    using namespace peer_rounds;
    // For an instruction profile (valgrind --tool=callgrind): ten writes, ten reads and ten parses of the
    // peer, untimed.
    if (std::getenv("SMIL_BENCH_PROFILE")) {
        for (int i = 0; i < 10; ++i)
            g_sink = writer.serialize().size();
        for (int i = 0; i < 10; ++i)
            reader.deSerialize(text);
        for (int i = 0; i < 10; ++i) {
            // A new document for each pass, so the cost of freeing the tree is counted with that
            // of building it.
            pugi::xml_document doc;
            g_sink = doc.load_buffer(text.data(), text.size()).status;
        }
        return 0;
    }
    // For a time profile (perf record): 400 writes, each read back.
    if (std::getenv("SMIL_BENCH_CYCLES")) {
        // From the second pass on, the project written is the one the previous pass read back.
        for (int i = 0; i < 400; ++i)
            reader.deSerialize(writer.serialize());
        return 0;
    }
    // Each phase against the peer in the same round: the write, the parse alone, the read, dropping the
    // project's clips, and a read with no clips to drop.
    if (std::getenv("SMIL_BENCH_PHASES")) {
        // The same option serves every round's parse. That parse time is taken from the read's to
        // give the build figure.
        platform::xml::XMLParseOptions dropping;
        dropping.dropWhitespaceText = true;
        for (int r = 0; r < 12; ++r) {
            // The yardstick of the round: every other phase is divided by this time, so a slow
            // spell of the machine weighs on both sides of a ratio.
            const double peer = secondsOf([&] { pugi::xml_document doc; g_sink = doc.load_buffer(text.data(), text.size()).status; }, 10);
            const double write = secondsOf([&] { g_sink = writer.serialize().size(); }, 10);
            const double parse = secondsOf([&] { g_sink = platform::xml::XMLDocument::parse(text, dropping).ok(); }, 10);
            const double read = secondsOf([&] { reader.deSerialize(text); }, 10);
            // Dropping and fresh reading have to alternate, because each read fills the project
            // again. They are timed one run at a time and summed, which is why the printout
            // divides them by 10.
            double drop = 0, fresh = 0;
            for (int i = 0; i < 10; ++i) {
                drop += secondsOf([&] { sequence->setDataProvider(std::make_shared<applications::cinefold::data::MediaClipCollection>()); }, 1);
                fresh += secondsOf([&] { reader.deSerialize(text); }, 1);
            }
            // With the peer at 2 ms, a write of 2, a parse of 3 and a read of 4, this prints build
            // 0.50x and total 3.00x.
            std::printf("pugixml %.3f ms  write %.2fx  parse %.2fx  read %.2fx (build %.2fx)  total %.2fx  drop %.2fx fresh read %.2fx\n", peer * 1e3,
                write / peer, parse / peer, read / peer, (read - parse) / peer, (write + read) / peer, drop / 10 / peer, fresh / 10 / peer);
        }
        return 0;
    }
    // Unlike the modes above, this one does not return: the comparison below still runs and sets
    // the exit code.
    if (std::getenv("SMIL_BENCH_SPLIT")) {
        std::printf("write %.3f ms\n", 1e3 * secondsOf([&] { g_sink = writer.serialize().size(); }, 20));
        std::printf("parse %.3f ms\n", 1e3 * secondsOf([&] { g_sink = platform::xml::XMLDocument::parse(text).ok(); }, 20));
        platform::xml::XMLParseOptions dropping;
        dropping.dropWhitespaceText = true;
        // Set against the parse two lines up, this shows what dropping whitespace text changes.
        std::printf("parse dropping blanks %.3f ms\n", 1e3 * secondsOf([&] { g_sink = platform::xml::XMLDocument::parse(text, dropping).ok(); }, 20));
        std::printf("pugixml %.3f ms\n", 1e3 * secondsOf([&] { pugi::xml_document doc; g_sink = doc.load_buffer(text.data(), text.size()).status; }, 20));
        std::printf("read %.3f ms\n", 1e3 * secondsOf([&] { reader.deSerialize(text); }, 20));
    }
    // Eleven rounds of five runs a side. A write and a read together may take up to three times
    // one pugixml parse.
    const bool held = report("SMIL: write + read, 1,000 clips", "pugixml parse",
        compare(
            [&] {
                // Reads back what it has just written, so the next run starts from a project of
                // the same making. Adding the clip count to the sink uses the read's result as
                // well.
                const std::string written = writer.serialize();
                reader.deSerialize(written);
                g_sink = written.size() + sequence->dataProvider()->source().size();
            },
            [&] {
                pugi::xml_document doc;
                doc.load_buffer(text.data(), text.size());
                // The root element tests false when the parse gave no tree.
                g_sink = doc.document_element() ? 1 : 0;
            },
            11, 5),
        3.0);
    return held ? 0 : 1;
}
