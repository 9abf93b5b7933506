#include "platform/pack.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <new>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>
#include <zlib.h>

#include "platform/files.h"
#include "platform/picture_loads.h"
#include "platform/png_check.h"

#include "tests/platform_services/services_fixture.h"
#include "tests/support/claimed_png.h"

#include "tools/worldgen/hostile_files.h"

// The largest single allocation since the last reset: shows whether a corrupt
// size made the reader reserve memory the file cannot fill.
static std::atomic<size_t> largest_allocation{0};

static void* tracked_allocation(size_t size) {
    size_t seen = largest_allocation.load();
    while (size > seen && !largest_allocation.compare_exchange_weak(seen, size)) {
    }
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (memory == nullptr) std::abort();
    return memory;
}

void* operator new(size_t size) {
    return tracked_allocation(size);
}
void* operator new[](size_t size) {
    return tracked_allocation(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, size_t) noexcept {
    std::free(memory);
}

namespace {

using test_support::read_host_file;
using test_support::write_host_file;

std::string u32(uint32_t value) {
    std::string out;
    for (int i = 0; i < 4; ++i) out.push_back(char(value >> (8 * i)));
    return out;
}

std::string entry(uint32_t unpacked, uint32_t stored, const std::string& bytes) {
    return u32(unpacked) + u32(stored) + bytes;
}

std::string as_text(const std::vector<uint8_t>* block) {
    return block ? std::string(block->begin(), block->end()) : std::string("<none>");
}

// Every entry the reader gives, until it gives none twice in a row.
std::vector<std::string> read_pack(const std::string& name) {
    std::vector<std::string> entries;
    if (!pf::open_pack(name)) return entries;
    int misses = 0;
    while (misses < 2 && entries.size() < 100) {
        const std::vector<uint8_t>* block = pf::next_pack_file();
        misses = block ? 0 : misses + 1;
        entries.push_back(as_text(block));
    }
    pf::close_pack();
    return entries;
}

std::string noise(size_t size) {
    std::string bytes(size, '\0');
    uint32_t state = 2463534242u;
    for (char& c : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        c = char(state);
    }
    return bytes;
}

TEST_F(ServicesTest, PackLayoutHasAPlainAndACompressedEntry) {
    ASSERT_TRUE(pf::create_pack("t.pak"));
    const std::string small = "abcd";  // compressing it would only grow it
    const std::string zeros(1000, '\0');
    ASSERT_TRUE(
        pf::add_pack_memory(reinterpret_cast<const uint8_t*>(small.data()), small.size(), 9));
    ASSERT_TRUE(
        pf::add_pack_memory(reinterpret_cast<const uint8_t*>(zeros.data()), zeros.size(), 9));
    ASSERT_TRUE(pf::close_pack());

    const std::string bytes = read_host_file(host("t.pak"));
    ASSERT_GE(bytes.size(), 12u + 8u);
    EXPECT_EQ(bytes.substr(0, 12), entry(4, 4, "abcd"));
    EXPECT_EQ(bytes.substr(12, 4), u32(1000));
    uint32_t stored = uint8_t(bytes[16]) | uint8_t(bytes[17]) << 8 | uint8_t(bytes[18]) << 16 |
                      uint32_t(uint8_t(bytes[19])) << 24;
    EXPECT_LT(stored, 1000u);
    ASSERT_EQ(bytes.size(), 20u + stored);  // nothing else: no header, no index

    std::vector<uint8_t> unpacked(1000, 0xFF);
    uLongf unpacked_size = 1000;
    ASSERT_EQ(uncompress(unpacked.data(), &unpacked_size,
                         reinterpret_cast<const Bytef*>(bytes.data() + 20), stored),
              Z_OK);
    EXPECT_EQ(std::string(unpacked.begin(), unpacked.end()), zeros);

    EXPECT_EQ(read_pack("t.pak"), (std::vector<std::string>{small, zeros, "<none>", "<none>"}));
}

TEST_F(ServicesTest, PackFilesRoundTripAndUnreadableFilesAddNothing) {
    const std::string image = noise(3000);  // does not compress: stored plain
    const std::string text(5000, 'k');
    ASSERT_TRUE(write_host_file(host("1003.png"), image));
    ASSERT_TRUE(write_host_file(host("2003.png"), text));
    ASSERT_TRUE(write_host_file(host("empty.png"), ""));
    ::mkdir(host("folder").c_str(), 0777);

    ASSERT_TRUE(pf::create_pack("demo.pak"));
    EXPECT_TRUE(pf::add_pack_file("1003.png", 9));
    EXPECT_FALSE(pf::add_pack_file("missing.png", 9));
    EXPECT_FALSE(pf::add_pack_file("empty.png", 9));
    EXPECT_FALSE(pf::add_pack_file("folder", 9));
    EXPECT_TRUE(pf::add_pack_file("2003.png", 0));  // level 0 stores; still not smaller
    EXPECT_TRUE(pf::add_pack_file("2003.png", 9));
    EXPECT_TRUE(pf::add_pack_file("2003.png", 99));  // out-of-range level is held to 9
    ASSERT_TRUE(pf::close_pack());

    const std::string bytes = read_host_file(host("demo.pak"));
    EXPECT_EQ(bytes.substr(0, 8), u32(3000) + u32(3000));
    EXPECT_EQ(bytes.substr(3008, 4), u32(5000));
    EXPECT_EQ(read_pack("demo.pak"),
              (std::vector<std::string>{image, text, text, text, "<none>", "<none>"}));
}

TEST_F(ServicesTest, EntriesCutShortAreMissingAndEndThePack) {
    struct Case {
        std::string bytes;
        std::vector<std::string> entries;
    };
    const std::string none = "<none>";
    const Case cases[] = {
        {"", {none, none}},
        {"\x05\x00\x00", {none, none}},
        {u32(10) + "\x0A", {none, none}},
        {entry(10, 10, "abc"), {none, none}},
        {entry(2, 2, "hi") + entry(3, 3, "ab"), {"hi", none, none}},
        {entry(2, 2, "hi") + entry(2, 2, "yo"), {"hi", "yo", none, none}},
        {entry(0, 0, ""), {"", none, none}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(write_host_file(host("cut.pak"), c.bytes));
        EXPECT_EQ(read_pack("cut.pak"), c.entries) << "bytes " << testing::PrintToString(c.bytes);
    }
}

TEST_F(ServicesTest, CorruptSizesGiveNoEntryAndNoHugeAllocation) {
    std::string zeros(1000, '\0');
    std::vector<uint8_t> packed(compressBound(1000));
    uLongf packed_size = uLongf(packed.size());
    ASSERT_EQ(compress2(packed.data(), &packed_size, reinterpret_cast<const Bytef*>(zeros.data()),
                        1000, 9),
              Z_OK);
    const std::string deflated(packed.begin(), packed.begin() + long(packed_size));
    const std::string junk = noise(40);
    const std::string none = "<none>";
    struct Case {
        std::string bytes;
        std::vector<std::string> entries;
    };
    const Case cases[] = {
        // Sizes the stored bytes could never unpack to; the next entry still reads.
        {entry(0xFFFFFFFFu, 40, junk) + entry(2, 2, "ok"), {none, "ok", none, none}},
        {entry(600u << 20, 40, junk), {none, none}},
        {entry(100000, 40, junk), {none, none}},
        {entry(500, 40, junk) + entry(2, 2, "ok"), {none, "ok", none, none}},
        // A stored size beyond the end of the file.
        {entry(0xFFFFFFF0u, 0xFFFFFFF0u, junk), {none, none}},
        {entry(1000, 0xFFFFFFF0u, junk), {none, none}},
        // Good data that does not unpack to exactly the stated size.
        {entry(999, uint32_t(deflated.size()), deflated), {none, none}},
        {entry(1001, uint32_t(deflated.size()), deflated), {none, none}},
        {entry(1000, uint32_t(deflated.size()), deflated), {zeros, none, none}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(write_host_file(host("bad.pak"), c.bytes));
        largest_allocation = 0;
        std::vector<std::string> entries = read_pack("bad.pak");
        EXPECT_LT(largest_allocation.load(), size_t(1) << 20)
            << "bytes " << testing::PrintToString(c.bytes);
        EXPECT_EQ(entries, c.entries) << "bytes " << testing::PrintToString(c.bytes);
    }
}

TEST_F(ServicesTest, PackWritesThatFailAreReported) {
    EXPECT_FALSE(pf::create_pack("no_folder\\x.pak"));
    const std::string data = noise(100000);
    const auto* bytes = reinterpret_cast<const uint8_t*>(data.data());
    EXPECT_FALSE(pf::add_pack_memory(bytes, data.size(), 9));
    EXPECT_FALSE(pf::close_pack());

    ASSERT_TRUE(pf::create_pack("/dev/full"));
    pf::add_pack_memory(bytes, data.size(), 9);
    EXPECT_FALSE(pf::close_pack());
}

// A save's pack of many megabytes goes to the disk in steps while it is
// written: every byte still arrives once and in order, and a full disk in the
// middle is still reported, with the bytes that fitted on the disk.
TEST_F(ServicesTest, LargePacksArriveWholeAndAFullDiskStillFails) {
    const std::string image = noise(1500000);  // plain: noise does not compress
    const auto* bytes = reinterpret_cast<const uint8_t*>(image.data());
    constexpr int ENTRIES = 7;
    const std::string one = entry(uint32_t(image.size()), uint32_t(image.size()), image);

    ASSERT_TRUE(pf::create_pack("big.pak"));
    for (int i = 0; i < ENTRIES; ++i) ASSERT_TRUE(pf::add_pack_memory(bytes, image.size(), 0));
    ASSERT_TRUE(pf::close_pack());
    std::string whole;
    for (int i = 0; i < ENTRIES; ++i) whole += one;
    EXPECT_TRUE(read_host_file(host("big.pak")) == whole);

    const int64_t room = int64_t(one.size()) * 4 + 1000;
    pf::limit_disk_space(room);
    ASSERT_TRUE(pf::create_pack("full.pak"));
    int added = 0;
    for (int i = 0; i < ENTRIES; ++i) added += pf::add_pack_memory(bytes, image.size(), 0);
    EXPECT_FALSE(pf::close_pack());
    pf::limit_disk_space(-1);
    EXPECT_EQ(added, 4);
    EXPECT_TRUE(read_host_file(host("full.pak")) == whole.substr(0, size_t(room)));
}

TEST_F(ServicesTest, OnePackAtATime) {
    EXPECT_EQ(pf::next_pack_file(), nullptr);  // none open
    ASSERT_TRUE(pf::create_pack("a.pak"));
    const uint8_t data[] = {1, 2, 3};
    ASSERT_TRUE(pf::add_pack_memory(data, sizeof(data), 9));
    EXPECT_EQ(pf::next_pack_file(), nullptr);  // a pack being written gives nothing
    EXPECT_FALSE(pf::add_pack_memory(nullptr, 10, 9));
    EXPECT_FALSE(pf::add_pack_memory(data, 0, 9));
    // Opening for reading closes the written pack first, so it is complete.
    ASSERT_TRUE(pf::open_pack("a.pak"));
    const std::vector<uint8_t>* block = pf::next_pack_file();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(*block, std::vector<uint8_t>(data, data + 3));
    EXPECT_FALSE(pf::add_pack_memory(data, sizeof(data), 9));  // read-only
    EXPECT_FALSE(pf::open_pack("missing.pak"));
    EXPECT_EQ(pf::next_pack_file(), nullptr);
    EXPECT_FALSE(pf::close_pack());
}

}  // namespace

namespace {

TEST_F(ServicesTest, DamagedPacksNeverReadOutsideTheirBytes) {
    ASSERT_TRUE(pf::create_pack("good.pak"));
    const std::string plain = noise(300);
    const std::string packable(2000, 'w');
    for (const std::string* data : {&plain, &packable, &plain})
        pf::add_pack_memory(reinterpret_cast<const uint8_t*>(data->data()), data->size(), 9);
    ASSERT_TRUE(pf::close_pack());
    const std::string good = test_support::read_host_file(host("good.pak"));
    ASSERT_FALSE(good.empty());

    uint32_t state = 12345;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    for (int round = 0; round < 400; ++round) {
        std::string damaged = good.substr(0, next() % (good.size() + 1));
        for (int flips = int(next() % 4); flips >= 0 && !damaged.empty(); --flips)
            damaged[next() % damaged.size()] = char(next());
        ASSERT_TRUE(test_support::write_host_file(host("damaged.pak"), damaged));
        largest_allocation = 0;
        std::vector<std::string> entries = read_pack("damaged.pak");
        // Every entry uses up at least its 8 header bytes.
        EXPECT_LE(entries.size(), damaged.size() / 8 + 2) << "round " << round;
        EXPECT_LT(largest_allocation.load(), size_t(4) << 20) << "round " << round;
    }
}

}  // namespace

// [pictures]

namespace {

using test_support::plain_png;
using worldgen::padded_one_bit_png;

// A compressed entry of the bytes (the packer's way for bytes that shrink).
std::string compressed_entry(const std::string& bytes, uint32_t unpacked) {
    std::vector<Bytef> packed(compressBound(uLong(bytes.size())));
    uLongf size = uLongf(packed.size());
    compress2(packed.data(), &size, reinterpret_cast<const Bytef*>(bytes.data()),
              uLong(bytes.size()), 9);
    return entry(unpacked, uint32_t(size),
                 std::string(packed.begin(), packed.begin() + long(size)));
}
std::string compressed_entry(const std::string& bytes) {
    return compressed_entry(bytes, uint32_t(bytes.size()));
}
std::string plain_entry(const std::string& bytes) {
    return entry(uint32_t(bytes.size()), uint32_t(bytes.size()), bytes);
}

// The signature and IHDR of a PNG stating w x h, 8-bit RGB, then zeros up
// to `size` bytes: what a deflate bomb inflates to.
std::string png_header_then_zeros(uint32_t width, uint32_t height, size_t size) {
    std::string png = test_support::png_claiming(width, height).substr(0, 33);
    png.resize(size, '\0');
    return png;
}

// A PNG stating w x h whose image data begins as a stored block of `stored`
// bytes and then turns to zeros, which are no deflate block: what a deflate
// bomb with a sound beginning inflates to, `size` bytes in all.
std::string png_whose_data_stops(uint32_t width, uint32_t height, uint16_t stored, size_t size) {
    std::string png = test_support::png_claiming(width, height).substr(0, 33);
    const uint32_t chunk = uint32_t(size - png.size() - 12);
    png +=
        {char(chunk >> 24), char(chunk >> 16 & 0xFF), char(chunk >> 8 & 0xFF), char(chunk & 0xFF)};
    png += "IDAT\x78\x01";
    png += '\0';  // not the last block, stored
    png +=
        {char(stored & 0xFF), char(stored >> 8), char(~stored & 0xFF), char(~stored >> 8 & 0xFF)};
    png.resize(size, '\0');
    return png;
}

struct PackPictureCase {
    const char* name;
    std::string entry;  // as it lies in the pack
    pf::PictureRefusal why;
};

void PrintTo(const PackPictureCase& c, std::ostream* out) {
    *out << c.name;
}

class RefusedPackPicture : public ServicesTest,
                           public ::testing::WithParamInterface<PackPictureCase> {};

// Refused from its header before it is read whole or inflated, or, when it is
// inflated, from its first bytes of image data: it costs nothing near what it
// claims, it is recorded under the pack's name and place, and the entry after
// it is read as it lies.
TEST_P(RefusedPackPicture, IsSkippedBeforeItCostsWhatItClaims) {
    const std::string good = plain_png(3, 2, 0x123456);
    ASSERT_TRUE(write_host_file(host("bad.pak"), GetParam().entry + plain_entry(good)));
    pf::open_picture_load(int64_t(1) << 40);
    ASSERT_TRUE(pf::open_pack("bad.pak"));
    largest_allocation = 0;
    EXPECT_EQ(pf::next_pack_picture(), nullptr);
    EXPECT_LT(largest_allocation.load(), size_t(256) << 10);
    EXPECT_EQ(as_text(pf::next_pack_picture()), good);
    EXPECT_EQ(pf::next_pack_picture(), nullptr);
    pf::close_pack();
    const pf::PictureLoadReport report = pf::close_picture_load();
    EXPECT_EQ(report.refused, 1);
    EXPECT_EQ(report.first_name, "bad.pak");
    EXPECT_EQ(report.first_entry, 1);
    EXPECT_EQ(report.first_reason, GetParam().why);
}

// The most bytes a PNG of 1024 x 1024 at 8-bit RGB may have.
const size_t BOUND_1024 = size_t(pf::png_file_size_bound(pf::PngHeader{1024, 1024, 8, 2, 0}));

INSTANTIATE_TEST_SUITE_P(
    PackPictures, RefusedPackPicture,
    ::testing::Values(
        PackPictureCase{"DeflateBombAfterASmallHeader",
                        compressed_entry(png_header_then_zeros(16, 16, 4 << 20)),
                        pf::PictureRefusal::Damaged},
        PackPictureCase{"DeflateBombAsLargeAsItsHeaderAllows",
                        compressed_entry(png_header_then_zeros(1024, 1024, BOUND_1024)),
                        pf::PictureRefusal::Damaged},
        PackPictureCase{"DeflateBombWhoseImageDataStopsAfterItsStart",
                        compressed_entry(png_whose_data_stops(1024, 1024, 60000, BOUND_1024)),
                        pf::PictureRefusal::Damaged},
        PackPictureCase{"OneBitPngPaddedPastTheByteCount",
                        compressed_entry(padded_one_bit_png(8192, 4096)),
                        pf::PictureRefusal::Damaged},
        PackPictureCase{"SoundPngWithMoreAfterItThanAnyPngNeeds",
                        compressed_entry(plain_png(4, 4) + std::string(4 << 20, '\0')),
                        pf::PictureRefusal::Damaged},
        PackPictureCase{"BmpClaiming30000x30000", plain_entry(worldgen::bmp_claiming(30000, 30000)),
                        pf::PictureRefusal::NotPng},
        PackPictureCase{"GifClaiming65535x65535",
                        compressed_entry(worldgen::gif_claiming(65535, 65535)),
                        pf::PictureRefusal::NotPng},
        PackPictureCase{"PngClaiming60000x60000",
                        compressed_entry(test_support::png_claiming(60000, 60000)),
                        pf::PictureRefusal::TooLarge},
        PackPictureCase{"ShorterThanAPngHeader", plain_entry(plain_png(1, 1).substr(0, 12)),
                        pf::PictureRefusal::Damaged}),
    [](const ::testing::TestParamInfo<PackPictureCase>& info) {
        return std::string(info.param.name);
    });

// Each picture takes its stated size from the load's budget before it is
// read; the first that does not fit is refused, and so is every one after it,
// however small, while a pack read outside a load takes them all.
TEST_F(ServicesTest, PackPicturesPastTheLoadsBudgetAreRefused) {
    const std::string four = plain_png(4, 4), one = plain_png(1, 1);
    std::string pack;
    for (const std::string& png : {four, four, four, one}) pack += plain_entry(png);
    ASSERT_TRUE(write_host_file(host("t.pak"), pack));

    pf::open_picture_load(40);
    ASSERT_TRUE(pf::open_pack("t.pak"));
    std::vector<std::string> read;
    for (int i = 0; i < 4; ++i) read.push_back(as_text(pf::next_pack_picture()));
    pf::close_pack();
    EXPECT_EQ(read, (std::vector<std::string>{four, four, "<none>", "<none>"}));
    const pf::PictureLoadReport report = pf::close_picture_load();
    EXPECT_EQ(report.refused, 2);
    EXPECT_EQ(report.first_entry, 3);
    EXPECT_EQ(report.first_reason, pf::PictureRefusal::OverBudget);

    ASSERT_TRUE(pf::open_pack("t.pak"));
    read.clear();
    for (int i = 0; i < 4; ++i) read.push_back(as_text(pf::next_pack_picture()));
    pf::close_pack();
    EXPECT_EQ(read, (std::vector<std::string>{four, four, four, one}));
}

}  // namespace
