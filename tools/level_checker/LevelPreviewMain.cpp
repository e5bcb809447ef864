/*
 * Reads the options, draws the map into a PNG and lists the tile images it had no sprite for. The
 * options are settled before the map is loaded, so a bad cell size fails early. A missing sprite
 * does not stop the drawing: the picture is written first, and the exit code still tells a script
 * that it is incomplete.
 */
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "engine/tilemap/TiledMapLoader.h"
#include "tools/level_checker/LevelPreviewRenderer.h"

// level_preview <map.json> <sprite folder> <out.png> [--game-view] [--cell PIXELS]
int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr
            << "usage: level_preview <map.json> <sprite folder> <out.png> [--game-view] [--cell PIXELS]\n";
        return EXIT_FAILURE;
    }
    level_checker::LevelPreviewDef def;
    def.spriteFolder = argv[2];
    for (int index = 4; index < argc; ++index) {
        const std::string_view option = argv[index];
        if (option == "--game-view") {
            def.gameView = true;
        } else if (option == "--cell" && index + 1 < argc) {
            // The increment consumes the value, so the loop does not read it as an option. Text
            // that is not a number gives 0, which the check below refuses.
            def.cellPixels = std::atoi(argv[++index]);
        }
    }
    if (def.cellPixels <= 0) {
        std::cerr << "level_preview: --cell needs a positive number of pixels\n";
        return EXIT_FAILURE;
    }
    const engine::TiledMapLoader::Result loaded = engine::TiledMapLoader().LoadFile(argv[1]);
    if (!loaded.map) {
        std::cerr << loaded.error << "\n";
        return EXIT_FAILURE;
    }
    level_checker::LevelPreviewRenderer renderer(def);
    std::string error;
    if (!renderer.Render(*loaded.map, argv[3], error)) {
        std::cerr << argv[3] << ": " << error << "\n";
        return EXIT_FAILURE;
    }
    for (const std::string& stem : renderer.MissingSprites()) {
        std::cerr << "no sprite " << stem << ".svg in " << def.spriteFolder.string() << "\n";
    }
    return renderer.MissingSprites().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
