// What the editor reads from disk and from a stored project, and how it writes a save.
#include "app/editor/ProjectFiles.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using app::editor::ProjectFiles;

std::string readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeAll(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// A project document whose graphics layer shows the named drawings.
std::string project(const std::vector<std::string>& drawings)
{
    std::string text = "<?xml version='1.0' encoding='ISO-8859-1'?><smil xmlns=\"http://www.w3.org/2005/SMIL21/Language\" "
                       "xmlns:tovrand=\"http://www.tovrand.com/smil\"><head/><body><par><par tovrand:layerType=\"SVG_LAYER\">";
    for (const auto& name : drawings)
        text += "<ref tovrand:objectType=\"content_drawing\" tovrand:logicalName=\"" + name + "\" dur=\"00:01.000\"/>";
    return text + "</par></par></body></smil>";
}

std::string drawing(const std::string& id)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" id=\"" + id + "\"><rect width=\"1\" height=\"1\"/></svg>";
}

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
    const std::vector<Case> cases{
        {"not well-formed", "<smil><par></smil>", drawing("a"), false, 0, "not well-formed"},
        {"cut short", whole.substr(0, whole.size() / 2), drawing("a"), false, 0, "not well-formed"},
        {"empty", "", drawing("a"), false, 0, "not well-formed"},
        {"missing drawing", whole, "", true, 0, "\"a\" is missing"},
        {"broken drawing", whole, "<svg><rect", true, 0, "\"a\" in "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(folder / "in/a.svg");
        writeAll(folder / "in/movie.smil", c.document);
        if (!c.drawingFile.empty())
            writeAll(folder / "in/a.svg", c.drawingFile);
        const auto read = ProjectFiles::readFile(folder / "in/movie.smil");
        ASSERT_EQ(read.problems.size(), 1u);
        EXPECT_NE(read.problems.front().find(c.telling), std::string::npos) << read.problems.front();
        EXPECT_EQ(!read.document.empty(), c.documentRead);
        EXPECT_EQ(read.drawings.size(), c.drawingsRead);
    }
    const auto missing = ProjectFiles::readFile(folder / "in/none.smil");
    ASSERT_EQ(missing.problems.size(), 1u);
    EXPECT_NE(missing.problems.front().find("Cannot read"), std::string::npos);
}

// A logical name is only ever escaped into one file name of the project's folder: "/" and ".." never reach
// another folder, and "&" and "#" are kept.
TEST_F(ProjectFilesTest, NamesWithSeparatorsDotsAndMarksStayInTheFolder)
{
    writeAll(folder / "secret.svg", drawing("outside"));
    writeAll(folder / "in/movie.smil", project({"a&amp;b", "c#d", "../secret", "..", "e/f"}));
    writeAll(folder / "in/a&b.svg", drawing("amp"));
    writeAll(folder / "in/c#d.svg", drawing("hash"));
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
    ASSERT_EQ(ProjectFiles::write(out, "a/../b", read.document, read.drawings, read.inputs), "");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(out))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"%2E%2E.svg", "..%2Fsecret.svg", "a%2F..%2Fb.smil", "a&b.svg", "c#d.svg",
                         "e%2Ff.svg"}));
    EXPECT_EQ(readAll(folder / "secret.svg"), drawing("outside"));
}

TEST_F(ProjectFilesTest, AStoredProjectGivesItsDocumentAndTheDrawingsOfItsSystemNode)
{
    const std::string smil = project({"seaside_drawing", "gone"});
    const std::string structure =
        "<content><structureElement id=\"-1\"><title>Seaside</title><children><structureElement id=\"p\">"
        "<resource contentType=\"content_xml_smil\" logicalName=\"generated_seaside_smil\">" + smil.substr(smil.find("<smil")) +
        "</resource></structureElement><structureElement id=\"s\" isSystemNode=\"true\"><children><structureElement id=\"i\">"
        "<resource contentType=\"content_drawing\" logicalName=\"seaside_drawing\">" + drawing("d") +
        "</resource></structureElement></children></structureElement></children></structureElement></content>";
    const auto read = ProjectFiles::readStructure(structure, "project 7");
    EXPECT_EQ(read.name, "generated_seaside_smil");
    EXPECT_EQ(ProjectFiles::drawingNames(read.document), (std::vector<std::string>{"seaside_drawing", "gone"}));
    ASSERT_EQ(read.drawings.count("seaside_drawing"), 1u);
    EXPECT_NE(read.drawings.at("seaside_drawing").find("id=\"d\""), std::string::npos);
    ASSERT_EQ(read.problems.size(), 1u);
    EXPECT_NE(read.problems.front().find("\"gone\" is missing"), std::string::npos);

    for (const std::string bad : {std::string("<content><structureElement>"), std::string("<content/>")}) {
        const auto broken = ProjectFiles::readStructure(bad, "project 8");
        EXPECT_TRUE(broken.document.empty());
        EXPECT_EQ(broken.problems.size(), 1u);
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
    EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator()), 2);
}

TEST_F(ProjectFilesTest, AFailedSaveLeavesTheEarlierSaveWhole)
{
    const auto out = folder / "out";
    ASSERT_EQ(ProjectFiles::write(out, "movie", "<smil>1</smil>", {{"a", drawing("1")}, {"b", drawing("1")}}, {}), "");
    // The temporary name of one drawing is taken by a folder: that file cannot be written.
    fs::create_directories(out / "b.svg%part");
    const auto reason =
        ProjectFiles::write(out, "movie", "<smil>2</smil>", {{"a", drawing("2")}, {"b", drawing("2")}}, {});
    EXPECT_NE(reason.find("cannot write"), std::string::npos) << reason;
    EXPECT_EQ(readAll(out / "movie.smil"), "<smil>1</smil>");
    EXPECT_EQ(readAll(out / "a.svg"), drawing("1"));
    EXPECT_EQ(readAll(out / "b.svg"), drawing("1"));
    EXPECT_FALSE(fs::exists(out / "a.svg%part"));
    EXPECT_FALSE(fs::exists(out / "movie.smil%part"));

    // An out folder that cannot be made.
    writeAll(folder / "file", "x");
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

}  // namespace
