// Editor pictures: images loaded from files and copied opaque onto the back
// buffer (inside the image buttons). A handle names one loaded picture; a
// reload under the same number gives a new handle and the old one draws nothing.
#include <utility>

#include "platform/drawing.h"
#include "platform/graphics_parts.h"
#include "platform/image_io.h"
#include "platform/numbered_store.h"
#include "platform/screen.h"

namespace pf {

namespace {

// One loaded picture and the handle given to that load; a reload under the same number gets a new
// handle.
struct EditorPicture {
    Picture picture;
    int handle = 0;
};

NumberedStore<EditorPicture> pictures;
// Maps each live handle back to the number it was loaded under; a reload erases the old handle's
// entry.
NumberedStore<int> numbers_by_handle;
int last_handle = 0;

EditorPicture* by_handle(int handle) {
    if (!screen::active() || handle <= 0) return nullptr;
    const int* n = numbers_by_handle.find(handle);
    if (!n) return nullptr;
    EditorPicture* picture = pictures.find(*n);
    // The handle check turns down a handle whose number now holds a later load.
    return picture && picture->handle == handle ? picture : nullptr;
}

}  // namespace

bool load_image(int n, const std::string& file) {
    if (!screen::active()) return false;
    Picture loaded;
    // The file is read into a local picture first, so a failed read leaves the old picture and its
    // handle as they were.
    if (!load_picture_file(file, loaded)) return false;
    if (EditorPicture* old = pictures.find(n)) {
        numbers_by_handle.erase(old->handle);
        // The old handle no longer finds a number, and its GPU copies are destroyed before the
        // entry is filled again.
        drop_textures(old->picture);
    }
    EditorPicture& entry = pictures.make(n);
    entry.picture.width = loaded.width;
    entry.picture.height = loaded.height;
    entry.picture.pixels = std::move(loaded.pixels);
    // At INT32_MAX the count wraps to 0, so the next handle is 1: handles stay positive, which
    // by_handle requires.
    if (last_handle == INT32_MAX) last_handle = 0;
    entry.handle = ++last_handle;
    numbers_by_handle.make(entry.handle) = n;
    return true;
}

int image_handle(int n) {
    if (!screen::active()) return 0;
    const EditorPicture* entry = pictures.find(n);
    return entry ? entry->handle : 0;
}

int image_width(int handle) {
    const EditorPicture* entry = by_handle(handle);
    return entry ? entry->picture.width : 0;
}

int image_height(int handle) {
    const EditorPicture* entry = by_handle(handle);
    return entry ? entry->picture.height : 0;
}

void draw_image(int handle, int x, int y) {
    EditorPicture* entry = by_handle(handle);
    if (!entry || !screen::renderer()) return;
    const Picture& p = entry->picture;
    // A picture wholly off the screen is not drawn; int64_t keeps x + width from overflowing. With
    // x = −100 and width 100 the sum is 0, so nothing is drawn.
    if (x >= screen::width() || y >= screen::height() || int64_t(x) + p.width <= 0 ||
        int64_t(y) + p.height <= 0)
        return;
    SDL_Renderer* renderer = screen::renderer_for_drawing();
    if (SDL_Texture* texture = opaque_texture(entry->picture, renderer)) {
        SDL_Rect target{x, y, p.width, p.height};
        SDL_RenderCopy(renderer, texture, nullptr, &target);
    }
}

void drop_picture_textures() {
    pictures.for_each([](EditorPicture& entry) { drop_textures(entry.picture); });
}

void release_pictures() {
    drop_picture_textures();
    pictures.clear();
    numbers_by_handle.clear();
    // With the count reset, handles start again from 1.
    last_handle = 0;
}

}  // namespace pf
