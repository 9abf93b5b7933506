/*
 * Checks the numbered file slots of pf: reading lines, writing lines with close_file reporting the
 * result, whole-file helpers, folders, Windows-1250 names and a simulated full disk. Test files
 * are prepared and read back on the host through write_host_file and read_host_file at host(...)
 * paths. pf calls take game paths that use backslashes and Windows-1250 bytes. Because writes are
 * buffered, a failed write shows up as a false return from close_file. The slot tests show that
 * ids -1, FILE_ID_COUNT and 1 << 30 are refused by every call.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/pack.h"

#include "core/texts.h"

#include "tests/platform_services/services_fixture.h"

namespace {

using test_support::read_host_file;
using test_support::write_host_file;

// Reads until at_end_of_file; the million-line cap ends the loop if the end is never reported.
std::vector<std::string> read_all_lines(int id) {
    std::vector<std::string> lines;
    while (!pf::at_end_of_file(id) && lines.size() < 1000000) lines.push_back(pf::read_line(id));
    return lines;
}

struct LineCase {
    std::string bytes;
    std::vector<std::string> lines;
};

TEST_F(ServicesTest, ReadLineEndsAtEveryLineEnd) {
    using L = std::vector<std::string>;
    // CR, LF, CR LF and a zero byte each end a line. A line end at the very end adds no empty
    // line, while CR CR LF and LF CR each count as two ends, so they hold an empty line between
    // them.
    const LineCase cases[] = {
        {"a\rb", L{"a", "b"}},
        {"a\nb", L{"a", "b"}},
        {"a\r\nb", L{"a", "b"}},
        {std::string("a\0b", 3), L{"a", "b"}},
        {"a\r\nb\r\n", L{"a", "b"}},
        {"last", L{"last"}},
        {"", L{}},
        {"\r\n", L{""}},
        {"\n\n", L{"", ""}},
        {"a\r\r\nb", L{"a", "", "b"}},
        {"a\n\rb", L{"a", "", "b"}},
        {std::string("\0\0", 2), L{"", ""}},
        {"  spaced \t", L{"  spaced \t"}},
        {"\xBF\xF3\xB3w\r\n", L{"\xBF\xF3\xB3w"}},
    };
    for (const LineCase& c : cases) {
        ASSERT_TRUE(write_host_file(host("lines.txt"), c.bytes));
        ASSERT_TRUE(pf::open_file_for_reading(3, "lines.txt"));
        EXPECT_EQ(read_all_lines(3), c.lines) << "bytes " << testing::PrintToString(c.bytes);
        // Reading past the end gives an empty string.
        EXPECT_EQ(pf::read_line(3), "");  // past the end
        EXPECT_TRUE(pf::close_file(3));
    }
}

TEST_F(ServicesTest, LineEndsSplitAcrossReadBlocksStayOneLineEnd) {
    // A CR LF straddling any power-of-two block boundary up to 1 MiB.
    for (size_t length : {4095u, 65535u, 262143u, 1048575u}) {
        std::string bytes(length, 'x');
        bytes += "\r\ny";
        ASSERT_TRUE(write_host_file(host("long.txt"), bytes));
        ASSERT_TRUE(pf::open_file_for_reading(0, "long.txt"));
        std::vector<std::string> lines = read_all_lines(0);
        ASSERT_EQ(lines.size(), 2u) << "line length " << length;
        EXPECT_EQ(lines[0].size(), length);
        EXPECT_EQ(lines[1], "y");
        pf::close_file(0);
    }
}

TEST_F(ServicesTest, ManyLinesReadBackInOrder) {
    std::string bytes;
    for (int i = 0; i < 100000; ++i)
        bytes += std::to_string(i) + (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n" : "\r");
    ASSERT_TRUE(write_host_file(host("map.dat"), bytes));
    ASSERT_TRUE(pf::open_file_for_reading(15, "map.dat"));
    int expected = 0;
    bool in_order = true;
    while (!pf::at_end_of_file(15))
        in_order = in_order && pf::read_line(15) == std::to_string(expected++);
    EXPECT_TRUE(in_order);
    // All 100000 lines come back, none merged or split.
    EXPECT_EQ(expected, 100000);
}

TEST_F(ServicesTest, WriteLineEndsEachLineWithCrLf) {
    ASSERT_TRUE(pf::create_file(2, "out.dat"));
    pf::write_line(2, "desant");
    pf::write_line(2, "");
    // The length 3 keeps the zero byte and the x after it in the line.
    pf::write_line(2, std::string("\xBF\0x", 3));
    EXPECT_TRUE(pf::close_file(2));
    // 8 bytes for "desant\r\n", 2 for the empty line and 5 for the third line make 15.
    EXPECT_EQ(read_host_file(host("out.dat")), std::string("desant\r\n\r\n\xBF\0x\r\n", 15));
}

TEST_F(ServicesTest, CreateFileTruncates) {
    ASSERT_TRUE(write_host_file(host("old.dat"), "a long old content"));
    ASSERT_TRUE(pf::create_file(0, "old.dat"));
    pf::write_line(0, "new");
    EXPECT_TRUE(pf::close_file(0));
    EXPECT_EQ(read_host_file(host("old.dat")), "new\r\n");
}

TEST_F(ServicesTest, CloseFileReportsAFailedSave) {
    // The folder does not exist, so creating fails; writing to the failed slot is dropped and
    // closing reports false.
    EXPECT_FALSE(pf::create_file(1, "missing\\x.dat"));
    pf::write_line(1, "lost");
    EXPECT_FALSE(pf::close_file(1));
    EXPECT_FALSE(pf::close_file(1));  // nothing open any more

    // The disk is full: the buffered lines fail when they reach it.
    ASSERT_TRUE(pf::create_file(4, "/dev/full"));
    for (int i = 0; i < 10; ++i) pf::write_line(4, "a line the disk has no room for");
    EXPECT_FALSE(pf::close_file(4));
}

// The headless seam's full disk: what fits reaches the file, the rest and
// every later write fail, in text files and packs alike.
TEST_F(ServicesTest, AFullDiskTakesTheBytesThatFitAndFailsTheRest) {
    // With 10 bytes of room, the 9 bytes of "0123456\r\n" fit and just "7" of the next line does.
    pf::limit_disk_space(10);
    ASSERT_TRUE(pf::create_file(2, "full.dat"));
    pf::write_line(2, "0123456");
    pf::write_line(2, "789");
    EXPECT_FALSE(pf::close_file(2));
    EXPECT_EQ(read_host_file(host("full.dat")), "0123456\r\n7");

    // The pack ends up empty, and both adding data and closing report failure.
    ASSERT_TRUE(pf::create_pack("full.pak"));
    const uint8_t data[4] = {1, 2, 3, 4};
    EXPECT_FALSE(pf::add_pack_memory(data, sizeof(data), 0));
    EXPECT_FALSE(pf::close_pack());
    EXPECT_EQ(read_host_file(host("full.pak")), "");

    // A limit of -1 lifts the limit, and saving works again.
    pf::limit_disk_space(-1);
    ASSERT_TRUE(pf::create_file(2, "full.dat"));
    pf::write_line(2, "room again");
    EXPECT_TRUE(pf::close_file(2));
}

TEST_F(ServicesTest, FileIdsOutsideTheRangeAreRefused) {
    ASSERT_TRUE(write_host_file(host("f.txt"), "x\n"));
    // One below the range, one past its end, and a large id.
    for (int id : {-1, pf::FILE_ID_COUNT, 1 << 30}) {
        EXPECT_FALSE(pf::create_file(id, "g.txt")) << "file id " << id;
        EXPECT_FALSE(pf::open_file_for_reading(id, "f.txt")) << "file id " << id;
        pf::write_line(id, "x");
        EXPECT_EQ(pf::read_line(id), "");
        EXPECT_TRUE(pf::at_end_of_file(id));
        EXPECT_FALSE(pf::close_file(id));
    }
    // The refused create left no file behind.
    EXPECT_FALSE(pf::file_exists("g.txt"));
}

TEST_F(ServicesTest, ReadingWhatCannotBeRead) {
    EXPECT_FALSE(pf::open_file_for_reading(0, "nothing.dat"));
    EXPECT_TRUE(pf::at_end_of_file(0));
    EXPECT_EQ(pf::read_line(0), "");
    ASSERT_TRUE(pf::create_folder("mapy"));
    // A folder cannot be opened as a file.
    EXPECT_FALSE(pf::open_file_for_reading(0, "mapy"));  // a folder is no file
    // A file open for writing gives no lines.
    ASSERT_TRUE(pf::create_file(5, "w.dat"));
    // A slot open for writing reads as empty and as being at its end.
    EXPECT_EQ(pf::read_line(5), "");
    EXPECT_TRUE(pf::at_end_of_file(5));
    EXPECT_TRUE(pf::close_file(5));
}

TEST_F(ServicesTest, PolishFileNameLandsAsUtf8OnDisk) {
    ASSERT_TRUE(pf::create_folder("save"));
    // The _pl literal gives one byte per letter, so the 13 bytes are 5 for "save\", 4 for the name
    // and 4 for ".dat". On the host the backslash becomes a folder separator and the name becomes
    // UTF-8.
    const std::string name(std::string_view("save\\żółw.dat"_pl));
    ASSERT_EQ(name.size(), 13u);  // one byte per letter
    ASSERT_TRUE(pf::create_file(0, name));
    pf::write_line(0, "x");
    ASSERT_TRUE(pf::close_file(0));
    EXPECT_EQ(read_host_file(host("save/żółw.dat")), "x\r\n");
    EXPECT_TRUE(pf::file_exists(name));
    ASSERT_TRUE(pf::open_file_for_reading(1, name));
    EXPECT_EQ(pf::read_line(1), "x");
}

TEST_F(ServicesTest, SingleFileOperations) {
    ASSERT_TRUE(write_host_file(host("a.png"), "AAA"));
    ASSERT_TRUE(write_host_file(host("b.png"), "B"));
    EXPECT_TRUE(pf::file_exists("a.png"));
    EXPECT_FALSE(pf::file_exists("c.png"));

    // Renaming onto an existing file replaces it.
    EXPECT_TRUE(pf::rename_file("a.png", "b.png"));  // replaces the target
    EXPECT_FALSE(pf::file_exists("a.png"));
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(pf::read_whole_file("b.png", bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "AAA");

    EXPECT_TRUE(pf::delete_file("b.png"));
    // The second delete fails because the file is gone.
    EXPECT_FALSE(pf::delete_file("b.png"));
    EXPECT_FALSE(pf::read_whole_file("b.png", bytes));
    // A failed read leaves the vector empty.
    EXPECT_TRUE(bytes.empty());

    EXPECT_TRUE(pf::create_folder("save"));
    // Creating a folder that already exists succeeds, and file_exists is false for a folder.
    EXPECT_TRUE(pf::create_folder("save"));  // already there
    EXPECT_FALSE(pf::file_exists("save"));
    // Missing parent folders are not created.
    EXPECT_FALSE(pf::create_folder("no\\such\\deep"));
    ASSERT_TRUE(write_host_file(host("save/e.dat"), ""));
    ASSERT_TRUE(pf::read_whole_file("save\\e.dat", bytes));
    EXPECT_TRUE(bytes.empty());
    // A file already at the path blocks the folder.
    EXPECT_FALSE(pf::create_folder("save\\e.dat"));  // a file is in the way
}

TEST_F(ServicesTest, OpenFilesAreClosedByShutdown) {
    ASSERT_TRUE(pf::create_file(0, "kept.dat"));
    pf::write_line(0, "flushed");
    // Shutdown writes out the buffered line and closes the file; the next start has every slot
    // closed.
    pf::shutdown_and_exit();
    EXPECT_EQ(read_host_file(host("kept.dat")), "flushed\r\n");
    start(config());
    EXPECT_FALSE(pf::close_file(0));  // the new run starts with nothing open
}

}  // namespace
