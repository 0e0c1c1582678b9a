// What the editor reads from disk and from a stored project, and how it writes a save.
#include "app/editor/ProjectFiles.h"

#include "platform/xml/XMLDocument.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using app::editor::ProjectFiles;

// A file that cannot be opened reads as an empty string, so a comparison with non-empty text fails
// by itself and needs no check that the file exists.
std::string readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The stream is a temporary, closed at the end of the statement, so the bytes are in the file
// before the next call reads it. The folder must exist already; a file of that name is emptied
// first.
void writeAll(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// A project document whose graphics layer shows the named drawings.
std::string project(const std::vector<std::string>& drawings)
{
    // The names go into the attributes as they are, so a caller escapes them itself: "a&amp;b"
    // here names the drawing "a&b".
    std::string text = "<?xml version='1.0' encoding='ISO-8859-1'?><smil xmlns=\"http://www.w3.org/2005/SMIL21/Language\" "
                       "xmlns:tovrand=\"http://www.tovrand.com/smil\"><head/><body><par><par tovrand:layerType=\"SVG_LAYER\">";
    for (const auto& name : drawings)
        text += "<ref tovrand:objectType=\"content_drawing\" tovrand:logicalName=\"" + name + "\" dur=\"00:01.000\"/>";
    return text + "</par></par></body></smil>";
}

// The id is the only part that varies, which lets a test tell by the text which file, or which
// save of it, a drawing came from.
std::string drawing(const std::string& id)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" id=\"" + id + "\"><rect width=\"1\" height=\"1\"/></svg>";
}

// The read, or a failure when it has not ended after 5 s (the FIFOs' writer ends are then opened to let it go).
ProjectFiles::Project readWithin5s(const fs::path& file, const ProjectFiles::Limits& limits, const std::vector<fs::path>& fifos)
{
    // The read runs on its own thread so that one stuck on a FIFO can be noticed. The lambda
    // refers to the parameters, which stay alive because get() below waits for the thread.
    auto reading = std::async(std::launch::async, [&] { return ProjectFiles::readFile(file, limits); });
    if (reading.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        ADD_FAILURE() << "reading " << file << " has not ended after 5 s";
        // Opening the write end without blocking succeeds only if a reader holds or awaits the
        // FIFO; closing it again then gives that reader the end of the file. A path that does not
        // exist, or a FIFO without a reader, gives -1 and is passed over.
        for (const auto& fifo : fifos)
            if (const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK); writer >= 0)
                ::close(writer);
    }
    return reading.get();
}

// What a folder reads as: the document and the drawings, or the problems.
struct Reading {
    // The name and the inputs of the project are left out, so two readings are equal exactly when
    // document, drawings and problems all are. A mix of two saves therefore equals neither of
    // them.
    std::string document;
    std::map<std::string, std::string> drawings;
    std::vector<std::string> problems;
    bool operator==(const Reading&) const = default;
};

Reading readingOf(const fs::path& file)
{
    auto read = ProjectFiles::readFile(file);
    return {read.document, read.drawings, read.problems};
}

// Stops every save at its step `stopAt` (counted from 0) and counts the steps taken.
class StopAtStep {
public:
    // The hook belongs to ProjectFiles as a whole, not to one save, so one StopAtStep can be in
    // force at a time. With stopAt 2 the first two calls return 0 and the third returns STOP,
    // leaving m_taken at 3.
    explicit StopAtStep(int stopAt) : m_stopAt(stopAt)
    {
        ProjectFiles::setSaveHook([this](ProjectFiles::SaveStep, const fs::path&) {
            return m_taken++ == m_stopAt ? ProjectFiles::STOP : 0;
        });
    }
    // The hook holds a pointer to this object, so it is taken out before the object goes; a later
    // save would otherwise call into a dead one.
    ~StopAtStep() { ProjectFiles::setSaveHook(nullptr); }
    // False means that the save ended in stopAt steps or fewer and was never interrupted. The
    // loops that try one step after another use this to know when they are done.
    bool stopped() const { return m_taken > m_stopAt; }

private:
    int m_stopAt;
    int m_taken = 0;
};

// Each test works in a folder named by process and test, so test processes running side by side do
// not share files. The folder is emptied before the test as well as after it, as an aborted run
// may have left one under the same process id.
class ProjectFilesTest : public testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("editor-files-" + std::to_string(::getpid()) + "-" +
                                              testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder / "in");
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
};

TEST_F(ProjectFilesTest, AFileAndTheDrawingsBesideItAreRead)
{
    // "title" is named twice but is one drawing and one file: two drawings are expected below, and
    // three inputs, the document and the two SVG files.
    writeAll(folder / "in/movie.smil", project({"title", "title", "sticker"}));
    writeAll(folder / "in/title.svg", drawing("t"));
    writeAll(folder / "in/sticker.svg", drawing("s"));

    const auto read = ProjectFiles::readFile(folder / "in/movie.smil");
    EXPECT_TRUE(read.problems.empty());
    EXPECT_EQ(read.name, "movie");
    EXPECT_EQ(read.document, project({"title", "title", "sticker"}));
    ASSERT_EQ(read.drawings.size(), 2u);
    EXPECT_EQ(read.drawings.at("title"), drawing("t"));
    EXPECT_EQ(read.inputs.size(), 3u);
}

// The drawings and transitions named anywhere in the document, at any depth and under any prefix, each once in
// document order; the tree is kept for the reader without the blanks between elements.
TEST_F(ProjectFilesTest, TheNamedClipsAreFoundAtAnyDepthInDocumentOrder)
{
    // The expected drawings are "deep" and "top". "deep" is named twice, once nested under a
    // second par, and counts at its first place; "top" comes from the attribute without a prefix,
    // which wins over the "second" beside it.
    const std::string text =
        "<smil xmlns=\"http://www.w3.org/2005/SMIL21/Language\" xmlns:t=\"http://www.tovrand.com/smil\">\n"
        "  <body><par><seq>\n"
        "    <img t:objectType=\"content_image_transition\" t:logicalName=\"fade\" t:contentItemId=\"42\"/>\n"
        "    <par><ref t:objectType=\"content_drawing\" t:logicalName=\"deep\"><x/></ref></par>\n"
        "    <img t:objectType=\"content_image_transition\" t:logicalName=\"wipe\" t:contentItemId=\"4x\"/>\n"
        "  </seq></par>\n"
        "  <ref objectType=\"content_drawing\" logicalName=\"top\" t:logicalName=\"second\"/>\n"
        "  <ref t:objectType=\"content_drawing\" t:logicalName=\"deep\"/></body>\n"
        "</smil>";
    writeAll(folder / "in/movie.smil", text);
    writeAll(folder / "in/deep.svg", drawing("d"));
    writeAll(folder / "in/top.svg", drawing("t"));

    const auto read = ProjectFiles::readFile(folder / "in/movie.smil");
    // The vector's front is touched only when the check fails, since gtest evaluates the streamed
    // message on failure alone. On an empty list it is never reached.
    EXPECT_TRUE(read.problems.empty()) << read.problems.front();
    EXPECT_EQ(ProjectFiles::drawingNames(text), (std::vector<std::string>{"deep", "top"}));
    EXPECT_EQ(read.drawings.size(), 2u);
    ASSERT_TRUE(read.transitions);
    ASSERT_EQ(read.transitions->size(), 2u);
    EXPECT_EQ(read.transitions->at(0).logicalName, "fade");
    EXPECT_EQ(read.transitions->at(0).contentItemId, 42);
    EXPECT_EQ(read.transitions->at(1).logicalName, "wipe");
    // "4x" begins with a digit but is not a number as a whole, so the id becomes -1 and not 4; the
    // transition itself is kept.
    EXPECT_EQ(read.transitions->at(1).contentItemId, -1);
    ASSERT_TRUE(read.parsed);
    // With the line break after the opening smil tag kept as a text node, the first child would
    // not be body.
    EXPECT_EQ(read.parsed->root().firstChild().localName(), "body");

    // A type spelt with character references counts as one written out; a document naming none has none.
    writeAll(folder / "in/spelt.smil",
        "<smil xmlns:t=\"http://www.tovrand.com/smil\"><body>"
        "<img t:objectType=\"content&#95;image&#x5F;transition\" t:logicalName=\"fade\"/></body></smil>");
    // Both references stand for the underscore, one in decimal and one in hexadecimal, so a search
    // of the raw text for the type name would not find this transition.
    const auto spelt = ProjectFiles::readFile(folder / "in/spelt.smil");
    ASSERT_TRUE(spelt.transitions);
    ASSERT_EQ(spelt.transitions->size(), 1u);
    EXPECT_EQ(spelt.transitions->at(0).logicalName, "fade");
    writeAll(folder / "in/plain.smil",
        "<smil xmlns:t=\"http://www.tovrand.com/smil\"><body>"
        "<img t:objectType=\"content_image\" t:logicalName=\"fade\"/></body></smil>");
    const auto plain = ProjectFiles::readFile(folder / "in/plain.smil");
    // The list has to be there and be empty, which says that the document was looked through and
    // names no transition.
    ASSERT_TRUE(plain.transitions);
    EXPECT_TRUE(plain.transitions->empty());
    EXPECT_TRUE(plain.drawings.empty());
}

// Each case: one line for what cannot be read, and the rest read.
TEST_F(ProjectFilesTest, WhatCannotBeReadGivesOneLineAndTheRestIsRead)
{
    const std::string whole = project({"a"});
    struct Case {
        const char* what;
        std::string document;
        std::string drawingFile;  // the text of a.svg; none when empty
        bool documentRead;
        std::size_t drawingsRead;
        const char* telling;
    };
    // In the first three cases a.svg lies ready on disk, yet no drawing is read, because the
    // document that would name it cannot be parsed. In the last two the document is sound, so the
    // project still opens, with one problem for the drawing.
    const std::vector<Case> cases{
        {"not well-formed", "<smil><par></smil>", drawing("a"), false, 0, "not well-formed"},
        {"cut short", whole.substr(0, whole.size() / 2), drawing("a"), false, 0, "not well-formed"},
        {"empty", "", drawing("a"), false, 0, "not well-formed"},
        {"missing drawing", whole, "", true, 0, "\"a\" is missing"},
        {"broken drawing", whole, "<svg><rect", true, 0, "\"a\" in "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before may have left its a.svg, which would hide the missing drawing; removing
        // a file that is not there is no error.
        fs::remove(folder / "in/a.svg");
        writeAll(folder / "in/movie.smil", c.document);
        if (!c.drawingFile.empty())
            writeAll(folder / "in/a.svg", c.drawingFile);
        const auto read = ProjectFiles::readFile(folder / "in/movie.smil");
        ASSERT_EQ(read.problems.size(), 1u);
        EXPECT_NE(read.problems.front().find(c.telling), std::string::npos) << read.problems.front();
        EXPECT_EQ(!read.document.empty(), c.documentRead);
        // A project counts as opened by its document alone, whatever became of its drawings.
        EXPECT_EQ(read.opened(), c.documentRead);
        EXPECT_EQ(read.drawings.size(), c.drawingsRead);
    }
    const auto missing = ProjectFiles::readFile(folder / "in/none.smil");
    ASSERT_EQ(missing.problems.size(), 1u);
    EXPECT_EQ(missing.problems.front(), "Cannot read the project file " + (folder / "in/none.smil").string() +
                                            ": No such file or directory");
    EXPECT_FALSE(missing.opened());
}

// A logical name is only ever escaped into one file name of the project's folder: "/" and ".." never reach
// another folder, and "&" and "#" are kept.
TEST_F(ProjectFilesTest, NamesWithSeparatorsDotsAndMarksStayInTheFolder)
{
    // This file lies where "../secret" would lead from in/ if the name were used as a path. Its
    // text differs from that of the escaped file, so the lookup below shows which of the two was
    // read.
    writeAll(folder / "secret.svg", drawing("outside"));
    writeAll(folder / "in/movie.smil", project({"a&amp;b", "c#d", "../secret", "..", "e/f"}));
    writeAll(folder / "in/a&b.svg", drawing("amp"));
    writeAll(folder / "in/c#d.svg", drawing("hash"));
    // A slash becomes %2F, and the dots before it stay, as "..%2Fsecret" is an ordinary file name.
    // A name that is nothing but ".." has its dots escaped too, giving %2E%2E.
    writeAll(folder / "in/..%2Fsecret.svg", drawing("escaped"));
    writeAll(folder / "in/%2E%2E.svg", drawing("dots"));
    writeAll(folder / "in/e%2Ff.svg", drawing("slash"));

    const auto read = ProjectFiles::readFile(folder / "in/movie.smil");
    EXPECT_TRUE(read.problems.empty()) << read.problems.front();
    ASSERT_EQ(read.drawings.size(), 5u);
    EXPECT_EQ(read.drawings.at("a&b"), drawing("amp"));
    EXPECT_EQ(read.drawings.at("c#d"), drawing("hash"));
    EXPECT_EQ(read.drawings.at("../secret"), drawing("escaped"));
    EXPECT_EQ(read.drawings.at(".."), drawing("dots"));
    EXPECT_EQ(read.drawings.at("e/f"), drawing("slash"));

    // Written back, the same names give the same files, and nothing lands outside the folder.
    const auto out = folder / "out";
    // The project's own name is escaped in the same way: "a/../b" becomes the single file
    // a%2F..%2Fb.smil.
    ASSERT_EQ(ProjectFiles::write(out, "a/../b", read.document, read.drawings, read.inputs), "");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(out))
        names.push_back(entry.path().filename().string());
    // A directory is listed in no fixed order, so the names are sorted before the comparison. Six
    // are expected: five drawings and the document.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"%2E%2E.svg", "..%2Fsecret.svg", "a%2F..%2Fb.smil", "a&b.svg", "c#d.svg",
                         "e%2Ff.svg"}));
    // Seen from out/, "../secret" leads to this file as well, so its old text shows that the write
    // did not follow the name upwards.
    EXPECT_EQ(readAll(folder / "secret.svg"), drawing("outside"));
}

TEST_F(ProjectFilesTest, AStoredProjectGivesItsDocumentAndTheDrawingsOfItsSystemNode)
{
    const std::string smil = project({"seaside_drawing", "gone"});
    // The document is embedded from its smil tag on, since an XML declaration may stand only at
    // the very start of a document. The drawing sits in a different branch from the document,
    // under the element marked as a system node.
    const std::string structure =
        "<content><structureElement id=\"-1\"><title>Seaside</title><children><structureElement id=\"p\">"
        "<resource contentType=\"content_xml_smil\" logicalName=\"generated_seaside_smil\">" + smil.substr(smil.find("<smil")) +
        "</resource></structureElement><structureElement id=\"s\" isSystemNode=\"true\"><children><structureElement id=\"i\">"
        "<resource contentType=\"content_drawing\" logicalName=\"seaside_drawing\">" + drawing("d") +
        "</resource></structureElement></children></structureElement></children></structureElement></content>";
    const auto read = ProjectFiles::readStructure(structure, "project 7");
    // The name is the logical name of the document's resource, not the title "Seaside" of the
    // element around it.
    EXPECT_EQ(read.name, "generated_seaside_smil");
    EXPECT_EQ(ProjectFiles::drawingNames(read.document), (std::vector<std::string>{"seaside_drawing", "gone"}));
    ASSERT_EQ(read.drawings.count("seaside_drawing"), 1u);
    // Only the id is looked for, so the test does not depend on how the drawing's element is
    // written out again from the parsed structure.
    EXPECT_NE(read.drawings.at("seaside_drawing").find("id=\"d\""), std::string::npos);
    ASSERT_EQ(read.problems.size(), 1u);
    EXPECT_NE(read.problems.front().find("\"gone\" is missing"), std::string::npos);

    EXPECT_TRUE(read.opened());

    const std::vector<std::pair<std::string, std::string>> broken{
        {"<content><structureElement>", "The stored project 8 is not well-formed: "},
        {"<content/>", "The stored project 8 holds no project document"},
        {"<content><resource contentType=\"content_xml_smil\"/></content>", "The stored project 8 holds an empty project document"},
    };
    for (const auto& [bad, telling] : broken) {
        SCOPED_TRACE(bad);
        const auto read = ProjectFiles::readStructure(bad, "project 8");
        EXPECT_TRUE(read.document.empty());
        EXPECT_FALSE(read.opened());
        ASSERT_EQ(read.problems.size(), 1u);
        // Only the beginning is compared, because the line for text that is not well-formed goes
        // on with a detail after the colon.
        EXPECT_EQ(read.problems.front().substr(0, telling.size()), telling);
    }
}

TEST_F(ProjectFilesTest, ASaveGoesUnderTemporaryNamesAndIsRenamedWhole)
{
    const auto out = folder / "out";
    ASSERT_EQ(ProjectFiles::write(out, "movie", "<smil/>", {{"title", drawing("1")}}, {}), "");
    EXPECT_EQ(readAll(out / "movie.smil"), "<smil/>");
    EXPECT_EQ(readAll(out / "title.svg"), drawing("1"));
    // A second save replaces both, and no temporary file stays behind.
    ASSERT_EQ(ProjectFiles::write(out, "movie", "<smil>2</smil>", {{"title", drawing("2")}}, {}), "");
    EXPECT_EQ(readAll(out / "movie.smil"), "<smil>2</smil>");
    EXPECT_EQ(readAll(out / "title.svg"), drawing("2"));
    // Two entries, movie.smil and title.svg; a temporary file left by either save would make a
    // third.
    EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator()), 2);
}

// What an earlier save left under a temporary name is replaced: a link there is not followed out of the folder,
// and a FIFO does not hold the save up.
TEST_F(ProjectFilesTest, WhatLiesUnderATemporaryNameIsReplaced)
{
    const auto out = folder / "out";
    fs::create_directories(out);
    writeAll(folder / "outside", "kept");
    // The link's target is relative to out/, so it names the file "outside" one folder up. A save
    // that wrote through the link would replace the text "kept".
    fs::create_symlink("../outside", out / "title.svg%part");
    // Opening a FIFO for writing blocks until someone reads it, so a save that opened it as it
    // stands would wait forever. That is why the save runs on its own thread with a time limit.
    ASSERT_EQ(::mkfifo((out / "movie.smil%part").c_str(), 0600), 0);
    auto saving = std::async(std::launch::async, [&] {
        return ProjectFiles::write(out, "movie", project({"title"}), {{"title", drawing("1")}}, {});
    });
    if (saving.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        ADD_FAILURE() << "the save has not ended after 5 s";
        // Opening the read end lets a save blocked on the FIFO go on, so that get() below can
        // return after the failure has been recorded.
        if (const int reader = ::open((out / "movie.smil%part").c_str(), O_RDONLY | O_NONBLOCK); reader >= 0)
            ::close(reader);
    }
    EXPECT_EQ(saving.get(), "");
    EXPECT_EQ(readAll(folder / "outside"), "kept");
    EXPECT_EQ(readingOf(out / "movie.smil"), (Reading{project({"title"}), {{"title", drawing("1")}}, {}}));
}

TEST_F(ProjectFilesTest, AFailedSaveLeavesTheEarlierSaveWhole)
{
    const auto out = folder / "out";
    ASSERT_EQ(ProjectFiles::write(out, "movie", "<smil>1</smil>", {{"a", drawing("1")}, {"b", drawing("1")}}, {}), "");
    // The temporary name of one drawing is taken by a folder: that file cannot be written.
    fs::create_directories(out / "b.svg%part");
    // Both drawings and the document are new in this save, but only b is blocked. The checks that
    // follow want all three old texts: a file already replaced when b failed would show as a mix
    // of the two saves.
    const auto reason =
        ProjectFiles::write(out, "movie", "<smil>2</smil>", {{"a", drawing("2")}, {"b", drawing("2")}}, {});
    EXPECT_NE(reason.find("cannot write"), std::string::npos) << reason;
    EXPECT_EQ(readAll(out / "movie.smil"), "<smil>1</smil>");
    EXPECT_EQ(readAll(out / "a.svg"), drawing("1"));
    EXPECT_EQ(readAll(out / "b.svg"), drawing("1"));
    // What the failed save had written under temporary names is cleared away too, for the drawing
    // that could be written as well as for the document.
    EXPECT_FALSE(fs::exists(out / "a.svg%part"));
    EXPECT_FALSE(fs::exists(out / "movie.smil%part"));

    // An out folder that cannot be made.
    writeAll(folder / "file", "x");
    // The parent of this folder is a regular file, so no folder can be created below it, and the
    // save reports that with a reason.
    EXPECT_NE(ProjectFiles::write(folder / "file/out", "movie", "<smil/>", {}, {}), "");
}

TEST_F(ProjectFilesTest, ASaveNeverWritesOverTheOpenedFiles)
{
    writeAll(folder / "in/movie.smil", project({"title"}));
    writeAll(folder / "in/title.svg", drawing("t"));
    const auto read = ProjectFiles::readFile(folder / "in/movie.smil");
    ASSERT_TRUE(read.problems.empty());
    // Into the folder it came from, by its own name or through another spelling of the folder.
    for (const auto& out : {folder / "in", folder / "in/../in"}) {
        // The opened files are passed as the inputs, and a target is refused when it is one of
        // them. The second folder differs only in spelling, so comparing the paths as plain text
        // would let it through.
        const auto reason = ProjectFiles::write(out, read.name, "<smil>changed</smil>", read.drawings, read.inputs);
        EXPECT_NE(reason.find("write over"), std::string::npos) << reason;
    }
    // A drawing alone would be written over too.
    EXPECT_NE(ProjectFiles::write(folder / "in", "other", "<smil/>", read.drawings, read.inputs), "");
    EXPECT_EQ(readAll(folder / "in/movie.smil"), project({"title"}));
    EXPECT_EQ(readAll(folder / "in/title.svg"), drawing("t"));
    EXPECT_FALSE(fs::exists(folder / "in/other.smil"));
    // Another folder is fine.
    EXPECT_EQ(ProjectFiles::write(folder / "saved", read.name, "<smil>changed</smil>", read.drawings, read.inputs), "");
}

// Each case: a project file or a drawing that is not a regular file within its limit, or that lies outside the
// project's folder, gives one line at once; a link to a regular file inside the folder is read.
TEST_F(ProjectFilesTest, OnlyRegularFilesWithinTheLimitsAndTheFolderAreRead)
{
    const auto in = folder / "in";
    writeAll(folder / "outside.svg", drawing("outside"));
    writeAll(in / "movie.smil", project({"a"}));
    fs::create_directories(in / "sub");
    writeAll(in / "sub/inner.svg", drawing("inner"));
    ASSERT_EQ(::mkfifo((in / "fifo.smil").c_str(), 0600), 0);
    // This device never comes to an end, so a reader that simply read until the end of the file
    // would never return.
    fs::create_symlink("/dev/zero", in / "zero.smil");
    fs::create_symlink("movie.smil", in / "linked.smil");
    fs::create_directories(in / "folder.smil");
    // Both paths at which a case can put a FIFO; readWithin5s uses them to release a read that got
    // stuck.
    const std::vector<fs::path> fifos{in / "fifo.smil", in / "a.svg"};

    struct Case {
        const char* what;
        std::string file;
        std::function<void()> drawingFile;  // makes in/a.svg
        // The first number limits the project file and the second a drawing, in bytes: {16, 1 <<
        // 20} turns down the document, {1 << 20, 8} only the drawing.
        ProjectFiles::Limits limits;
        bool documentRead;
        std::string telling;  // the one problem; none when empty
    };
    const ProjectFiles::Limits limits;
    const auto aSvg = (in / "a.svg").string();
    // The target is copied into the returned function because the parameter is gone by the time
    // that function runs. A relative target is resolved from in/, where the link lies, so
    // "../outside.svg" leads to the file beside in/.
    auto linkTo = [&](const char* target) { return [&, target] { fs::create_symlink(target, in / "a.svg"); }; };
    auto aDrawing = [&] { writeAll(in / "a.svg", drawing("a")); };
    const std::string cannotReadA = "The drawing \"a\" cannot be read from " + aSvg + ": ";
    const std::vector<Case> cases{
        {"a link to a device", "zero.smil", [] {}, limits, false,
            "Cannot read the project file " + (in / "zero.smil").string() + ": it is a device"},
        {"a FIFO", "fifo.smil", [] {}, limits, false, ": it is a FIFO"},
        {"a folder", "folder.smil", [] {}, limits, false, ": it is a folder"},
        {"a project over its limit", "movie.smil", [] {}, {16, 1 << 20}, false,
            ": it holds " + std::to_string(project({"a"}).size()) + " bytes, more than the limit of 16 bytes"},
        {"a link to the project", "linked.smil", aDrawing, limits, true, ""},
        {"a drawing linked inside the folder", "movie.smil", linkTo("sub/inner.svg"), limits, true, ""},
        {"a drawing linked out of the folder", "movie.smil", linkTo("../outside.svg"), limits, true,
            cannotReadA + "it leads out of the project's folder, to " + fs::canonical(folder / "outside.svg").string()},
        {"a drawing linked to a device", "movie.smil", linkTo("/dev/zero"), limits, true,
            cannotReadA + "it leads out of the project's folder, to /dev/zero"},
        {"a drawing that is a FIFO", "movie.smil", [&] { ASSERT_EQ(::mkfifo(aSvg.c_str(), 0600), 0); }, limits, true,
            cannotReadA + "it is a FIFO"},
        {"a drawing over its limit", "movie.smil", aDrawing, {1 << 20, 8}, true,
            cannotReadA + "it holds " + std::to_string(drawing("a").size()) + " bytes, more than the limit of 8 bytes"},
        {"a dangling link", "movie.smil", linkTo("gone.svg"), limits, true, "The drawing \"a\" is missing: no file " + aSvg},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // This removes the link itself and not what it points to, so sub/inner.svg and the file
        // outside remain for the cases that follow.
        fs::remove(in / "a.svg");
        c.drawingFile();
        const auto read = readWithin5s(in / c.file, c.limits, fifos);
        EXPECT_EQ(read.opened(), c.documentRead);
        if (c.telling.empty()) {
            // A case without a telling line must read in full: no problem, and the one drawing
            // "a".
            EXPECT_TRUE(read.problems.empty()) << read.problems.front();
            EXPECT_EQ(read.drawings.size(), 1u);
            continue;
        }
        ASSERT_EQ(read.problems.size(), 1u);
        EXPECT_NE(read.problems.front().find(c.telling), std::string::npos) << read.problems.front();
        EXPECT_TRUE(read.drawings.empty());
    }
}

// A save stopped at any step, as by a kill, leaves a folder that reads as the save before or as the new one,
// whole; so does a later save stopped while it completes the stopped one, and a whole save after it is read.
TEST_F(ProjectFilesTest, ASaveStoppedAtAnyStepReadsAsTheSaveBeforeOrTheNewOne)
{
    const auto out = folder / "out";
    const auto file = out / "movie.smil";
    // Neighbouring saves share one drawing name, but with different text: b is b1 in the first
    // save and b2 in the second. A folder holding the first document with the second save's b
    // therefore matches neither reading and fails the test.
    const std::vector<std::pair<std::string, std::map<std::string, std::string>>> saves{
        {project({"a", "b"}), {{"a", drawing("a1")}, {"b", drawing("b1")}}},
        {project({"b", "c"}), {{"b", drawing("b2")}, {"c", drawing("c2")}}},
        {project({"a", "c"}), {{"a", drawing("a3")}, {"c", drawing("c3")}}},
    };
    auto readingAfter = [&](std::size_t save) { return Reading{saves[save].first, saves[save].second, {}}; };
    auto save = [&](std::size_t which) { return ProjectFiles::write(out, "movie", saves[which].first, saves[which].second, {}); };

    bool sawBefore = false;
    bool sawAfter = false;
    // The number of steps in a save is not written down here. The loop tries step 0, 1, 2 and so
    // on, and ends after the first round in which the second save ran to its end without being
    // stopped.
    for (int first = 0;; ++first) {
        SCOPED_TRACE("the second save stopped at step " + std::to_string(first));
        fs::remove_all(out);
        ASSERT_EQ(save(0), "");
        bool stopped = false;
        {
            // The inner block ends the hook's life before the folder is read or saved to again, so
            // the stop touches this one save only.
            StopAtStep stop(first);
            const auto reason = save(1);
            stopped = stop.stopped();
            if (!stopped) {
                EXPECT_EQ(reason, "");
            }
        }
        const auto reading = readingOf(file);
        const bool before = reading == readingAfter(0);
        EXPECT_TRUE(before || reading == readingAfter(1)) << reading.document;
        // Once the new save reads as such, every later stop reads so too.
        EXPECT_FALSE(before && sawAfter);
        (before ? sawBefore : sawAfter) = true;

        // For each state the second save can leave, the third save is stopped at each of its steps
        // in turn, ending with one whole run.
        for (int second = 0;; ++second) {
            SCOPED_TRACE("the third save stopped at step " + std::to_string(second));
            // The folder as the second save left it, from its files.
            fs::remove_all(folder / "copy");
            // Links are copied as links, so the copy holds the same kinds of entries as the folder
            // the second save left.
            fs::copy(out, folder / "copy", fs::copy_options::recursive | fs::copy_options::copy_symlinks);
            bool thirdStopped = false;
            {
                StopAtStep stop(second);
                save(2);
                thirdStopped = stop.stopped();
            }
            const auto third = readingOf(file);
            // The third save may leave what could be read before it, whichever save that was, or
            // its own result. It must not bring back a state older than the reading it started
            // from.
            EXPECT_TRUE(third == reading || third == readingAfter(2)) << third.document;
            // The folder is put back before the loop can end, so the next round, and the code
            // after the loop, start from what the second save left.
            fs::remove_all(out);
            fs::rename(folder / "copy", out);
            if (!thirdStopped)
                break;
        }
        if (!stopped)
            break;
    }
    // Without these two checks the loop could pass while each stop fell on the same side of the
    // change. Both outcomes must have occurred at least once.
    EXPECT_TRUE(sawBefore);
    EXPECT_TRUE(sawAfter);

    // Whole saves after any of that leave no temporary file or record.
    ASSERT_EQ(save(2), "");
    EXPECT_EQ(readingOf(file), readingAfter(2));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(out))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    // b.svg is still there although the last save names only a and c: a save leaves alone the
    // drawings that its document no longer names.
    EXPECT_EQ(names, (std::vector<std::string>{"a.svg", "b.svg", "c.svg", "movie.smil"}));
}

// A file system that is full or read-only: the save fails with the system's words and the earlier save stays.
// A tiny tmpfs stands in where this process may mount one; else the write is failed on cue.
TEST_F(ProjectFilesTest, ASaveThatFailsGivesTheSystemsReason)
{
    struct Case {
        const char* what;
        int error;
        const char* options;
        std::string drawingOfNewSave;
    };
    // For the full file system the new drawing has 256 * 1024 = 262144 bytes against a tmpfs of 64
    // KiB, so writing it runs out of room. The read-only one has room enough and fails for its
    // mount flag alone.
    const std::vector<Case> cases{
        {"full", ENOSPC, "size=64k", std::string(256 * 1024, 'x')},
        {"read-only", EROFS, "size=1m", drawing("2")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto out = folder / c.what;
        fs::create_directories(out);
        struct Mount {
            fs::path at;
            bool made;
            // Unmounts when the round ends, also when an ASSERT leaves the test early. Detaching
            // takes the mount out of the tree at once, so that TearDown can remove the folder.
            ~Mount()
            {
                if (made)
                    ::umount2(at.c_str(), MNT_DETACH);
            }
        } mount{out, ::mount("tmpfs", out.c_str(), "tmpfs", 0, c.options) == 0};
        ASSERT_EQ(ProjectFiles::write(out, "movie", project({"a"}), {{"a", drawing("1")}}, {}), "");
        if (mount.made && c.error == EROFS) {
            // The remount comes after the first save, which needs a writable folder to leave
            // something that can be kept.
            ASSERT_EQ(::mount(nullptr, out.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0) << std::strerror(errno);
        }
        if (!mount.made) {
            // Where no tmpfs could be mounted, the hook returns the error number at each WRITE
            // step, and the save is expected to report it as it would a real one. It is set after
            // the first save so that this one goes through.
            ProjectFiles::setSaveHook([&](ProjectFiles::SaveStep step, const fs::path&) {
                return step == ProjectFiles::SaveStep::WRITE ? c.error : 0;
            });
        }
        const auto reason = ProjectFiles::write(out, "movie", project({"a", "b"}), {{"a", c.drawingOfNewSave}, {"b", drawing("2")}}, {});
        // Cleared before the checks, because the hook refers to this round's case and would also
        // fail the first save of the next round.
        ProjectFiles::setSaveHook(nullptr);
        EXPECT_NE(reason.find(std::string(": ") + std::strerror(c.error)), std::string::npos) << reason;
        // A search backwards that starts at position 0 can match only there, so this tests that
        // the reason begins with these words.
        EXPECT_EQ(reason.rfind("cannot write ", 0), 0u) << reason;
        EXPECT_EQ(readingOf(out / "movie.smil"), (Reading{project({"a"}), {{"a", drawing("1")}}, {}}));
        // movie.smil and a.svg from the first save are all there is: neither the new b.svg nor a
        // temporary file remains.
        EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator()), 2);
    }
}

}  // namespace
