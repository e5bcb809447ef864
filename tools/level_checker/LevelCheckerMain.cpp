/*
 * Loads the map named on the command line, runs the level check and turns the outcome into an exit
 * code a build can act on. Problems go to the error stream, each led by the map path, and the room
 * count goes to the output stream.
 */
#include <cstdlib>
#include <iostream>

#include "engine/tilemap/TiledMapLoader.h"
#include "tools/level_checker/LevelChecker.h"

// level_checker <map.json>: prints every problem of the level and fails when there is one.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: level_checker <map.json>\n";
        return EXIT_FAILURE;
    }
    const engine::TiledMapLoader::Result loaded = engine::TiledMapLoader().LoadFile(argv[1]);
    // A map that did not load ends the run here, since the check needs the map itself.
    if (!loaded.map) {
        std::cerr << loaded.error << "\n";
        return EXIT_FAILURE;
    }
    const std::vector<std::string> problems = level_checker::LevelChecker::Check(*loaded.map);
    for (const std::string& problem : problems) {
        std::cerr << argv[1] << ": " << problem << "\n";
    }
    if (!problems.empty()) {
        std::cerr << problems.size() << " problem(s) found\n";
        return EXIT_FAILURE;
    }
    std::cout << argv[1] << ": " << loaded.map->root.groups.size() << " rooms, no problems\n";
    return EXIT_SUCCESS;
}
