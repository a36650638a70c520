// The data folder in the browser: /data, which the page (web/page/storage.js) mounts on the
// browser's IndexedDB and fills from it before the game starts. Files there live in memory;
// Persist copies them back after every write, as a desktop write reaches the disk.
#include "engine/core/DataFolder.h"

#include <emscripten.h>

namespace engine {

std::string DataFolder::DefaultPath() {
    return "/data";
}

void DataFolder::Persist() {
    EM_ASM({
        if (Module.persistData) {
            Module.persistData();
        }
    });
}

}  // namespace engine
