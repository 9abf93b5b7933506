// make_fuzz_corpus <game folder> <map corpus folder> <pack corpus folder>:
// cuts the demo map (mapy/demo.dat and mapy/demo.pak of the game folder) into
// small seeds: the whole map, the header with the records of one kind, each
// terrain piece with its four entries; for the pack target the whole pack,
// each piece's four entries and each entry alone, plain and compressed. Both
// targets also get the packs of strangers that claim far more than they hold
// (tools/worldgen/hostile_files.h), the map target behind ten pieces.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/headless.h"
#include "platform/pack.h"
#include "platform/system.h"

#include "core/records.h"

#include "mapfiles/record_fields.h"

#include "tools/fuzz/fuzz_support.h"
#include "tools/worldgen/hostile_files.h"

namespace {

using Lines = std::vector<std::string>;

// A missing or unreadable file gives an empty string; main treats an empty .dat as no demo map and
// an empty .pak as no entries.
std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Counts every write_seed call for the closing message.
int seed_count = 0;

void write_seed(const std::string& folder, const std::string& name, const std::string& bytes) {
    // The temporary stream writes its bytes and closes at the end of this statement.
    std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
    ++seed_count;
}

// Splits only at CRLF, so a lone LF stays inside a line; "a\r\nb\r\n" gives {"a", "b"}: start goes
// 0, 3, 6, and the loop stops at the size without adding an empty last line.
Lines split_lines(const std::string& bytes) {
    Lines lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) end = bytes.size();
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Ends every line with CRLF, so joined(split_lines(x)) gives x back for any x that ends in CRLF.
std::string joined(const Lines& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\r\n";
    return out;
}

// A visitor that counts each field it is handed, whatever its type.
struct FieldCount {
    int n = 0;
    template <class T>
    void operator()(T&) {
        ++n;
    }
};
template <class Record>
int fields_of() {
    Record r;
    FieldCount c;
    visit_fields(c, r);
    return c.n;
}

// The value lines of each keyword, as the writer writes them.
const std::map<std::string, int>& value_lines() {
    // Built once, on the first call; records written field by field get their count from the
    // record type, the rest have fixed counts.
    static const std::map<std::string, int> table = {
        {"kolo", fields_of<SoldierRecord>()},
        {"duch", fields_of<DormantSoldierRecord>()},
        {"nabuj", fields_of<BulletRecord>()},
        {"wybuch", fields_of<ExplosionRecord>()},
        {"trup", fields_of<CorpseRecord>()},
        {"pocisk", fields_of<RocketRecord>()},
        {"apteczka", fields_of<PickupRecord>()},
        {"dym", fields_of<SmokeRecord>()},
        {"krew", fields_of<BloodDropRecord>()},
        {"karabin", fields_of<MountedGunRecord>()},
        {"helikopter", fields_of<HelicopterRecord>()},
        {"teren", fields_of<TerrainPieceRecord>()},
        {"trujkat", fields_of<TriangleRecord>()},
        {"drabina", fields_of<LadderRecord>()},
        {"naprowadzka", fields_of<GuidedMissileRecord>()},
        {"Checkpoint", 3},
        {"Poloczenie", 2},
        {"Aozdoba", 5},
        {"Bozdoba", 5},
        {"Drogakolo", 3},
        {"Drogaduch", 3}};
    return table;
}

// One pack entry: the unpacked size and the stored size, each as 4 little-endian bytes, then the
// stored bytes; unpacked 300 with 5 stored bytes gives 2C 01 00 00 05 00 00 00 and then the 5
// bytes.
struct Entry {
    uint32_t unpacked = 0;
    std::string stored;
    std::string bytes() const {
        std::string out;
        for (uint32_t v : {unpacked, uint32_t(stored.size())})
            for (int i = 0; i < 4; ++i) out.push_back(char(uint8_t(v >> (8 * i))));
        return out + stored;
    }
};

std::vector<Entry> parse_pack(const std::string& bytes) {
    std::vector<Entry> entries;
    size_t at = 0;
    auto u32 = [&](size_t o) {
        uint32_t v = 0;
        // Reads the byte at o+3 first and shifts it up, which makes the value little-endian.
        for (int i = 3; i >= 0; --i) v = v << 8 | uint8_t(bytes[o + size_t(i)]);
        return v;
    };
    // Reading stops when fewer than 8 bytes remain or an entry claims more bytes than are left;
    // those trailing bytes are dropped.
    while (at + 8 <= bytes.size()) {
        Entry e;
        e.unpacked = u32(at);
        const uint32_t stored = u32(at + 4);
        // The loop condition keeps this subtraction from going below zero, and comparing the
        // remainder avoids overflow in at + 8 + stored.
        if (bytes.size() - at - 8 < stored) break;
        e.stored = bytes.substr(at + 8, stored);
        entries.push_back(e);
        at += 8 + stored;
    }
    return entries;
}

// The entries packed again at level 9 by the game's own packer: PNG entries
// of the demo map may be plain, and the fuzzer should also start from
// compressed ones.
std::string compressed_pack(const std::vector<Entry>& entries, size_t first, size_t count) {
    // repacked.pak goes into the base folder that main set to the pack corpus folder and is read
    // back from there; entries whose stored size differs from their unpacked size are left out, so
    // the pack can hold fewer than count entries, or none.
    pf::create_pack("repacked.pak");
    for (size_t i = first; i < first + count && i < entries.size(); ++i) {
        const std::string& s = entries[i].stored;
        if (s.size() != entries[i].unpacked) continue;  // already compressed
        pf::add_pack_memory(reinterpret_cast<const uint8_t*>(s.data()), s.size(), 9);
    }
    pf::close_pack();
    return read_file(pf::host_path("repacked.pak"));
}

// A range that starts past the end gives an empty string.
std::string pack_bytes(const std::vector<Entry>& entries, size_t first, size_t count) {
    std::string out;
    for (size_t i = first; i < first + count && i < entries.size(); ++i) out += entries[i].bytes();
    return out;
}

std::string repeated(const std::string& bytes, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += bytes;
    return out;
}

std::string map_input(const Lines& dat, const std::string& pak) {
    // The marker is written even when pak is empty, so the target gets a pack with no entries
    // rather than a .dat alone.
    return joined(dat) + std::string(fuzz::PACK_MARKER) + pak;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_fuzz_corpus <game folder> <map corpus> <pack corpus>\n");
        return 2;
    }
    const std::string game = argv[1], map_out = argv[2], pack_out = argv[3];
    const std::string dat = read_file(game + "/mapy/demo.dat");
    const std::string pak = read_file(game + "/mapy/demo.pak");
    if (dat.empty()) {
        std::fprintf(stderr, "make_fuzz_corpus: no demo map in %s\n", game.c_str());
        return 1;
    }
    // pf::create_pack and pf::host_path in compressed_pack work inside this base folder.
    pf::HeadlessConfig config;
    config.base_folder = pack_out + "/";
    pf::enable_headless(config);
    pf::platform_set_up();

    const Lines lines = split_lines(dat);
    const std::vector<Entry> entries = parse_pack(pak);
    // The header is the first nine lines, or all of them when the file is shorter.
    const Lines header(lines.begin(), lines.begin() + std::min<size_t>(9, lines.size()));

    // Records grouped by keyword, each with its line range; pieces remember
    // their place among the pieces.
    std::map<std::string, std::vector<Lines>> records;
    for (size_t at = 9; at < lines.size();) {
        const auto found = value_lines().find(lines[at]);
        if (found == value_lines().end()) {
            ++at;
            continue;
        }
        const size_t end = std::min(lines.size(), at + 1 + size_t(found->second));
        records[found->first].push_back(Lines(lines.begin() + long(at), lines.begin() + long(end)));
        at = end;
    }

    write_seed(map_out, "demo", map_input(lines, pak));
    write_seed(map_out, "header", joined(header));
    write_seed(map_out, "header-empty-pack", map_input(header, ""));
    // Each "teren" record has four pack entries, so the seed that starts at record first takes
    // entries 4*first onward; first = 24 takes entries 96 to 191.
    constexpr size_t PER_SEED = 24;
    for (const auto& [keyword, list] : records) {
        for (size_t first = 0; first < list.size(); first += PER_SEED) {
            Lines seed = header;
            for (size_t i = first; i < first + PER_SEED && i < list.size(); ++i)
                seed.insert(seed.end(), list[i].begin(), list[i].end());
            std::string pack;
            // Only "teren" seeds carry a pack; the others are a .dat alone, with no marker.
            if (keyword == "teren") pack = pack_bytes(entries, 4 * first, 4 * PER_SEED);
            write_seed(map_out, keyword + "-" + std::to_string(first),
                       keyword == "teren" ? map_input(seed, pack) : joined(seed));
        }
    }
    // operator[] adds an empty list when there is no "teren" record, and the loop below then
    // writes nothing.
    const std::vector<Lines>& pieces = records["teren"];
    for (size_t i = 0; i < pieces.size(); ++i) {
        Lines seed = header;
        seed.insert(seed.end(), pieces[i].begin(), pieces[i].end());
        write_seed(map_out, "piece-" + std::to_string(i),
                   map_input(seed, pack_bytes(entries, 4 * i, 4)));
        // The same piece with its plain entries packed again; entries that were already compressed
        // are left out.
        write_seed(map_out, "piece-packed-" + std::to_string(i),
                   map_input(seed, compressed_pack(entries, 4 * i, 4)));
    }

    // The files of strangers that claim far more than they hold, behind ten
    // pieces, so that forty entries all have a place.
    Lines ten_pieces = header;
    // Ten pieces with ids 1 to 10 take four entries each, forty in all, which matches the longest
    // stranger pack below.
    for (int id = 1; id <= 10; ++id)
        for (const std::string& l : {std::string("teren"), std::string("0"), std::string("0"),
                                     std::to_string(id), std::string("100"), std::string("100")})
            ten_pieces.push_back(l);
    const std::string one_bit = worldgen::pack_entry(worldgen::padded_one_bit_png(8192, 4096));
    const std::string hostile[][2] = {
        {"one-bit-4", repeated(one_bit, 4)},
        {"one-bit-40", repeated(one_bit, 40)},
        {"bomb-4", repeated(worldgen::deflate_bomb_entry(), 4)},
        {"bmp", worldgen::pack_entry(worldgen::bmp_claiming(30000, 30000)) +
                    worldgen::pack_entry(worldgen::bmp_claiming(60000, 60000, 32))},
        {"gif", worldgen::pack_entry(worldgen::gif_claiming(65535, 65535))}};
    // Each stranger pack goes to both corpora: behind ten_pieces for the map target and on its own
    // for the pack target.
    for (const auto& [name, pack] : hostile) {
        write_seed(map_out, "hostile-" + name, map_input(ten_pieces, pack));
        write_seed(pack_out, "hostile-" + name, pack);
    }

    write_seed(pack_out, "demo", pak);
    // piece-k holds entries 4k to 4k+3, or fewer at the end; compressed_pack of one entry that is
    // already compressed gives a pack with no entries.
    for (size_t i = 0; i < entries.size(); ++i) {
        write_seed(pack_out, "entry-" + std::to_string(i), entries[i].bytes());
        write_seed(pack_out, "entry-packed-" + std::to_string(i), compressed_pack(entries, i, 1));
        if (i % 4 == 0)
            write_seed(pack_out, "piece-" + std::to_string(i / 4), pack_bytes(entries, i, 4));
    }
    // The scratch pack was written into the pack corpus folder and must not stay there as a seed.
    std::remove((pack_out + "/repacked.pak").c_str());
    pf::shutdown_and_exit();
    std::printf("make_fuzz_corpus: %d seeds\n", seed_count);
    return 0;
}
