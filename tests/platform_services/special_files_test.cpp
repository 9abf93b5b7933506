// Files of the game's folders that are no regular files, or larger than
// their kind may be, are refused by every reader of the layer before a byte
// of them is read, and never waited on; the listings leave them out. Files
// the layer creates never write through a link planted under their name.
#include "tests/support/special_files.h"

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/pack.h"

#include "tests/platform_services/services_fixture.h"

namespace {

using test_support::read_host_file;
using test_support::SpecialFile;
using test_support::SpecialKind;
using test_support::write_host_file;

std::string u32(uint32_t value) {
    std::string out;
    for (int i = 0; i < 4; ++i) out.push_back(char(value >> (8 * i)));
    return out;
}

// A pack of one plain entry.
const std::string ONE_ENTRY_PACK = u32(3) + u32(3) + "abc";

// One reader of the layer: what it makes of the file "f", and the largest
// file it takes.
struct Reader {
    const char* name;
    uint64_t bound;
    std::string sound_head;  // what a file of the kind begins with
    bool (*read)();          // true when it took the file
};

bool read_text() {
    const bool opened = pf::open_file_for_reading(0, "f");
    const bool took = opened && pf::read_line(0) == "line";
    pf::close_file(0);
    return took;
}

bool read_info() {
    const bool opened = pf::open_file_for_reading(0, "f", pf::INFO_FILE_MAX_BYTES);
    const bool took = opened && pf::read_line(0) == "line";
    pf::close_file(0);
    return took;
}

bool read_whole() {
    std::vector<uint8_t> bytes;
    const bool took = pf::read_whole_file("f", bytes);
    EXPECT_EQ(took, !bytes.empty());
    return took;
}

bool read_pack() {
    const bool opened = pf::open_pack("f");
    const std::vector<uint8_t>* entry = pf::next_pack_file();
    pf::close_pack();
    EXPECT_EQ(opened, entry != nullptr);
    return opened;
}

const Reader READERS[] = {
    {"MapText", pf::MAP_FILE_MAX_BYTES, "line\r\n", read_text},
    {"InfoText", pf::INFO_FILE_MAX_BYTES, "line\r\n", read_info},
    {"WholeFile", pf::WHOLE_FILE_MAX_BYTES, "\x89PNG", read_whole},
    {"Pack", pf::PACK_FILE_MAX_BYTES, ONE_ENTRY_PACK, read_pack},
};

class SpecialFileRead : public ServicesTest,
                        public ::testing::WithParamInterface<std::tuple<SpecialKind, int>> {};

TEST_P(SpecialFileRead, IsRefusedLikeAMissingFileWithoutWaiting) {
    const auto [kind, r] = GetParam();
    const Reader& reader = READERS[r];
    SpecialFile file(host("f"), kind, reader.sound_head, reader.bound + 1);
    ASSERT_TRUE(file.made());
    EXPECT_FALSE(reader.read());
    // Not even opened: a name is looked at before it is opened.
    EXPECT_FALSE(file.opened());
}

INSTANTIATE_TEST_SUITE_P(
    EveryReader, SpecialFileRead,
    ::testing::Combine(::testing::Values(SpecialKind::Fifo, SpecialKind::LinkToZero,
                                         SpecialKind::LinkToUrandom, SpecialKind::Oversized),
                       ::testing::Range(0, int(std::size(READERS)))),
    [](const auto& info) {
        return std::string(test_support::special_kind_name(std::get<0>(info.param))) +
               READERS[std::get<1>(info.param)].name;
    });

// The bounds themselves: a file of exactly the bound is taken (sparse, so
// only its first bytes are real), a link to a regular file is followed.
TEST_F(ServicesTest, AFileOfItsKindsBoundIsReadAndALinkToAFileFollowed) {
    for (const Reader& reader : READERS) {
        SCOPED_TRACE(reader.name);
        // The whole file would be read into memory: a small one stands for it.
        const uint64_t size =
            reader.bound == pf::WHOLE_FILE_MAX_BYTES ? reader.sound_head.size() : reader.bound;
        SpecialFile file(host("real"), SpecialKind::Oversized, reader.sound_head, size);
        ASSERT_TRUE(file.made());
        ::unlink(host("f").c_str());
        ASSERT_EQ(::symlink(host("real").c_str(), host("f").c_str()), 0);
        EXPECT_TRUE(reader.read());
    }
}

// A text file is not read past its bound even when it grows after the open.
TEST_F(ServicesTest, ATextFileThatGrowsIsReadUpToItsBound) {
    ASSERT_TRUE(write_host_file(host("f"), "12"));
    ASSERT_TRUE(pf::open_file_for_reading(0, "f", 4));
    ASSERT_TRUE(write_host_file(host("f"), "123456789"));  // the same file, longer
    EXPECT_EQ(pf::read_line(0), "1234");
    EXPECT_TRUE(pf::at_end_of_file(0));
    pf::close_file(0);
}

using Listing = std::vector<std::pair<std::string, int>>;

Listing list(const std::string& folder) {
    Listing entries;
    EXPECT_TRUE(pf::examine_directory(1, folder, "*.dat"));
    while (pf::next_directory_entry(1))
        entries.emplace_back(pf::directory_entry_name(1), pf::directory_entry_type(1));
    pf::finish_directory(1);
    return entries;
}

TEST_F(ServicesTest, ListingsShowRegularFilesAndFoldersOnly) {
    ASSERT_TRUE(pf::create_folder("save"));
    ASSERT_TRUE(write_host_file(host("save/a.dat"), "x"));
    ASSERT_TRUE(pf::create_folder("save\\folder.dat"));
    SpecialFile fifo(host("save/fifo.dat"), SpecialKind::Fifo);
    SpecialFile zero(host("save/zero.dat"), SpecialKind::LinkToZero);
    SpecialFile urandom(host("save/urandom.dat"), SpecialKind::LinkToUrandom);
    ASSERT_EQ(::symlink(host("save/a.dat").c_str(), host("save/link.dat").c_str()), 0);
    ASSERT_EQ(::symlink(host("save/folder.dat").c_str(), host("save/to_folder.dat").c_str()), 0);
    ASSERT_EQ(::symlink(host("save/none").c_str(), host("save/dangling.dat").c_str()), 0);
    const Listing expected = {{"a.dat", pf::ENTRY_FILE},
                              {"folder.dat", pf::ENTRY_FOLDER},
                              {"link.dat", pf::ENTRY_FILE},
                              {"to_folder.dat", pf::ENTRY_FOLDER}};
    EXPECT_EQ(list("save"), expected);
    EXPECT_FALSE(fifo.opened());
}

// What may lie under the name of a file the layer creates.
enum class Planted { LinkToAFile, DanglingLink, HardLinkOfAFile, StaleFile };

struct CreateCase {
    const char* name;
    Planted planted;
    bool pack;  // create_pack, else create_file
};

void PrintTo(const CreateCase& c, std::ostream* out) {
    *out << c.name;
}

class PlantedName : public ServicesTest, public ::testing::WithParamInterface<CreateCase> {};

TEST_P(PlantedName, IsReplacedAndNothingIsWrittenThroughIt) {
    const CreateCase& c = GetParam();
    const std::string mine = "the user's own file";
    ASSERT_TRUE(write_host_file(host("mine.txt"), mine));
    const std::string name = host("out.new");
    switch (c.planted) {
        case Planted::LinkToAFile:
            ASSERT_EQ(::symlink(host("mine.txt").c_str(), name.c_str()), 0);
            break;
        case Planted::DanglingLink:
            ASSERT_EQ(::symlink(host("made_elsewhere").c_str(), name.c_str()), 0);
            break;
        case Planted::HardLinkOfAFile:
            ASSERT_EQ(::link(host("mine.txt").c_str(), name.c_str()), 0);
            break;
        case Planted::StaleFile:
            ASSERT_TRUE(write_host_file(name, "a longer stale file of an earlier save"));
            break;
    }
    std::string expected;
    if (c.pack) {
        ASSERT_TRUE(pf::create_pack("out.new"));
        const uint8_t data[3] = {'n', 'e', 'w'};
        ASSERT_TRUE(pf::add_pack_memory(data, sizeof data, 0));
        ASSERT_TRUE(pf::close_pack());
        expected = u32(3) + u32(3) + "new";
    } else {
        ASSERT_TRUE(pf::create_file(2, "out.new"));
        pf::write_line(2, "new");
        ASSERT_TRUE(pf::close_file(2));
        expected = "new\r\n";
    }
    EXPECT_EQ(read_host_file(host("mine.txt")), mine);
    EXPECT_FALSE(std::filesystem::exists(host("made_elsewhere")));
    EXPECT_FALSE(std::filesystem::is_symlink(name));
    EXPECT_EQ(read_host_file(name), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Creators, PlantedName,
    ::testing::Values(CreateCase{"FileOverALink", Planted::LinkToAFile, false},
                      CreateCase{"FileOverADanglingLink", Planted::DanglingLink, false},
                      CreateCase{"FileOverAHardLink", Planted::HardLinkOfAFile, false},
                      CreateCase{"FileOverAStaleFile", Planted::StaleFile, false},
                      CreateCase{"PackOverALink", Planted::LinkToAFile, true},
                      CreateCase{"PackOverADanglingLink", Planted::DanglingLink, true},
                      CreateCase{"PackOverAHardLink", Planted::HardLinkOfAFile, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
