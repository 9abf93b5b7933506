// Places where a save cannot go, made for real: a folder the file system
// refuses to change, and a disk that fills up part way through a save; with
// a world whose save tells it apart from another, to see which one a later
// load brings back.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Makes a folder and the files in it read-only until destroyed. A user other
// than root gets the modes (0555 and 0444); root, whom modes do not stop,
// gets the file system's immutable flag. Either way a probe file is then
// tried: made() is true only when the folder really refused it, and how()
// names the way that worked.
class ReadOnlyFolder {
  public:
    explicit ReadOnlyFolder(const std::string& host_folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool made() const { return made_; }
    const std::string& how() const { return how_; }

  private:
    void undo();
    std::string folder_;
    std::vector<std::string> paths_;  // the folder first, then its files
    bool immutable_ = false;
    bool made_ = false;
    std::string how_;
};

// The first four are made anywhere. The last two need a small file system
// of their own, mounted for them by scripts/failure_paths.sh and named by
// BELMORAK_TEST_FILE_SYSTEM; without it they cannot be made.
enum class Refusal {
    ReadOnlyFolder,
    DiskFullAtOnce,
    DiskFullInTheData,
    DiskFullInThePack,
    FullFileSystem,
    ReadOnlyFileSystem
};
const char* refusal_name(Refusal refusal);
void PrintTo(Refusal refusal, std::ostream* out);
// False for the two of a file system of its own when none is at hand, so
// that a test can say so before it starts a game.
bool refusal_at_hand(Refusal refusal);
constexpr Refusal EVERY_REFUSAL[] = {Refusal::ReadOnlyFolder,    Refusal::DiskFullAtOnce,
                                     Refusal::DiskFullInTheData, Refusal::DiskFullInThePack,
                                     Refusal::FullFileSystem,    Refusal::ReadOnlyFileSystem};

// Before the game writes there: a refusal on a file system of its own puts
// the game's folder (in the host folder beside the game) on it, as a link to
// a new folder there. False when that file system is not at hand.
bool prepare_folder(const std::string& game_folder, const std::string& folder, Refusal refusal);

// The bytes of a save's two files.
struct SaveSize {
    int64_t dat = 0, pak = 0;
};
// What a save of the world in memory writes, measured on a map file written
// aside into the host folder beside the game and removed again.
SaveSize size_of_a_save(const std::string& game_folder, const std::string& folder);

// A refusal in force until lift() or the end of the scope. The disk that
// fills up is the headless seam's: the save's bytes reach the disk up to the
// limit and no further, as on a real full disk. The full file system is
// filled by a file of its own until the pack of the save no longer fits; the
// read-only one is mounted again read-only.
class Refused {
  public:
    Refused(const std::string& host_folder, Refusal refusal, SaveSize size);
    ~Refused() { lift(); }
    Refused(const Refused&) = delete;
    Refused& operator=(const Refused&) = delete;
    void lift();
    // How the refusal was made; empty when it could not be made here.
    const std::string& how() const { return how_; }

  private:
    void limit(int64_t bytes);
    std::optional<ReadOnlyFolder> read_only_;
    std::string filler_;     // the file that fills the file system
    std::string remounted_;  // the file system mounted read-only
    std::string how_;
};

// Every file below a host folder with its bytes, by path within the folder.
std::map<std::string, std::string> files_below(const std::string& host_folder);

// A world told apart by its number of ladders and its one terrain piece,
// whose four images are piece_id + 10 pixels wide, noise inside.
void make_telling_world(int ladders, int piece_id);
// Whether the world in memory is that one; says how it differs otherwise.
std::string telling_world_difference(int ladders, int piece_id);
