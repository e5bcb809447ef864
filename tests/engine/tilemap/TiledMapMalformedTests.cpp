/*
 * Damages a good map in one way at a time and checks that the loader refuses it with a message
 * that says where the fault is. Each table entry edits the parsed fixture documents; LoadMutated
 * turns them back into text and feeds them to the loader from memory, so no broken files are kept
 * on disk. A refusal means an empty map together with an error text. The last tests bypass the
 * table for input that is no JSON object at all and for a map file that does not exist.
 */
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/tilemap/TiledMapLoader.h"

namespace engine {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;

const std::string kFixtures = HV_TILEMAP_FIXTURES;
// Built from kFixtures, so it must stay below it: globals in one source file are initialized in
// the order they are written.
const std::string kMapPath = kFixtures + "/SmallMap.json";
const std::string kTilesetPath = kFixtures + "/ExternalTiles.json";

// An unreadable file gives an empty stream, on which the parser throws, so a missing fixture fails
// the test at once.
json ReadFixture(const std::string& path) {
    std::ifstream file(path);
    return json::parse(file);
}

// Loads SmallMap.json and its external tileset after both went through `mutate`.
TiledMapLoader::Result LoadMutated(const std::function<void(json& map, json& tileset)>& mutate) {
    // Both files are read again on each call, so one case's damage can't leak into the next.
    json map = ReadFixture(kMapPath);
    json tileset = ReadFixture(kTilesetPath);
    mutate(map, tileset);
    const std::string tilesetText = tileset.dump();
    // Takes the place of disk access for the tileset. It captures the text by reference, which is
    // fine because the loader does not outlive this function.
    const TiledMapLoader loader([&](const std::filesystem::path& path) -> std::optional<std::string> {
        // Paths compare element by element without touching the disk, so the loader has to ask for
        // the tileset in the same folder spelling as kMapPath.
        if (path == kTilesetPath) {
            return tilesetText;
        }
        // Any other path counts as unreadable, which is what the MissingTilesetFile case relies
        // on.
        return std::nullopt;
    });
    // The map itself comes from the given text. The path supplies the file name for messages and
    // the folder in which the tileset is looked up.
    return loader.LoadBytes(map.dump(), kMapPath);
}

// Builds a tile layer of the kind an infinite map needs, with "chunks" in place of one "data"
// array.
json ChunkedLayer(json chunks) {
    return {{"name", "Far"}, {"type", "tilelayer"}, {"chunks", std::move(chunks)}};
}

// Builds from the inside out: the innermost group has no layers, and each turn wraps the result
// once more. A depth of 40 means 39 wraps around the inner group, 40 levels in all, beyond the
// limit of 32. A depth of 1 or less gives the inner group alone.
json NestedGroups(int depth) {
    json group = {{"name", "Inner"}, {"type", "group"}, {"layers", json::array()}};
    for (int level = 1; level < depth; ++level) {
        group = {{"name", "Outer"}, {"type", "group"}, {"layers", json::array({group})}};
    }
    return group;
}

struct MalformedCase {
    const char* name;
    // Gets both documents by reference and edits them in place; most cases touch just the map.
    std::function<void(json& map, json& tileset)> mutate;
    const char* expectedError;
};

// GoogleTest finds this through the namespace of MalformedCase and prints the name for a failed
// case, where it would otherwise dump the raw bytes of the struct.
void PrintTo(const MalformedCase& malformed, std::ostream* out) {
    *out << malformed.name;
}

class TiledMapMalformedTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(TiledMapMalformedTest, IsRefusedWithAMessageNamingTheFileAndTheField) {
    const CapturingLogSink log;  // keeps the fixture's skipped-ellipse warning off stderr
    const TiledMapLoader::Result result = LoadMutated(GetParam().mutate);
    EXPECT_FALSE(result.map);
    // A substring is enough, so an entry may leave out the file name or the tail of the message.
    EXPECT_THAT(result.error, HasSubstr(GetParam().expectedError));
}

// These helpers return references into the document, so assigning through them changes the map
// that gets loaded. They depend on the layer order of SmallMap.json: the tile layer first, then
// the group, then the points. A changed order would make the cases damage the wrong element.
json& Ground(json& map) {
    return map["layers"][0];
}
// Two levels down: the third layer inside the group, and its first object.
json& InnerObject(json& map) {
    return map["layers"][1]["layers"][2]["objects"][0];
}
json& BornObject(json& map) {
    return map["layers"][2]["objects"][0];
}

// Each entry should break one thing only, since the loader reports a single error and another
// fault met earlier would hide the intended one. Entries of "data" run row by row, so in a layer 4
// wide data[5] is column 5 % 4 = 1, row 5 / 4 = 1. Gids are reported with the flip flags removed:
// 0x80000000 + 50 is named as gid 50.
const MalformedCase kMalformedCases[] = {
    // The header.
    {"NotAMap", [](json& m, json&) { m["type"] = "tileset"; }, "SmallMap.json: type: expected a Tiled map"},
    {"Isometric", [](json& m, json&) { m["orientation"] = "isometric"; },
     "SmallMap.json: orientation: only orthogonal maps are supported, found \"isometric\""},
    {"MissingWidth", [](json& m, json&) { m.erase("width"); }, "SmallMap.json: missing field \"width\""},
    {"NegativeHeight", [](json& m, json&) { m["height"] = -3; },
     "SmallMap.json: height: -3 is outside 1..4096"},
    {"HugeWidth", [](json& m, json&) { m["width"] = 100000; }, "width: 100000 is outside 1..4096"},
    {"WidthAsText", [](json& m, json&) { m["width"] = "4"; }, "width: expected an integer, found string"},
    {"ZeroTileWidth", [](json& m, json&) { m["tilewidth"] = 0; }, "tilewidth: 0 is outside 1..4096"},
    {"LayersNotAnArray", [](json& m, json&) { m["layers"] = json::object(); },
     "SmallMap.json: layers: expected an array, found object"},
    // Tile layers.
    {"DataTooShort", [](json& m, json&) { Ground(m)["data"].erase(11); },
     "SmallMap.json: layers[0] \"Ground\".data: has 11 entries, expected width 4 x height 3 = 12"},
    {"DataMissing", [](json& m, json&) { Ground(m).erase("data"); },
     "layers[0] \"Ground\": missing field \"data\""},
    {"GidOfNoTileset", [](json& m, json&) { Ground(m)["data"][1] = 99; },
     "layers[0] \"Ground\".data[1]: gid 99 at column 1, row 0 matches no tile of any tileset"},
    {"GidInAGapOfTheTileIds", [](json& m, json&) { Ground(m)["data"][5] = 2; },
     "data[5]: gid 2 at column 1, row 1 matches no tile"},
    {"FlippedGidOfNoTileset", [](json& m, json&) { Ground(m)["data"][1] = 0x80000000u + 50; },
     "gid 50 at column 1, row 0 matches no tile"},
    {"NegativeGid", [](json& m, json&) { Ground(m)["data"][0] = -1; },
     "data[0]: -1 is outside 0..4294967295"},
    {"GidBeyond32Bits", [](json& m, json&) { Ground(m)["data"][0] = 4294967296LL; },
     "data[0]: 4294967296 is outside 0..4294967295"},
    {"GidAsText", [](json& m, json&) { Ground(m)["data"][0] = "1"; },
     "data[0]: expected an integer, found string"},
    {"FractionalGid", [](json& m, json&) { Ground(m)["data"][0] = 1.5; },
     "data[0]: expected an integer, found number"},
    {"HugeLayer",
     [](json& m, json&) {
         // Each side is within the limit of 4096, but the product, 16777216, is over the limit on
         // cells. "data" still has 12 entries, so the area has to be checked before the entry
         // count for this message to appear.
         Ground(m)["width"] = 4096;
         Ground(m)["height"] = 4096;
     },
     "layers[0] \"Ground\": 4096 x 4096 cells are more than 1048576"},
    {"NegativeLayerWidth", [](json& m, json&) { Ground(m)["width"] = -1; },
     "layers[0] \"Ground\".width: -1 is outside 0..4096"},
    {"UnknownLayerType", [](json& m, json&) { Ground(m)["type"] = "hexlayer"; },
     "layers[0] \"Ground\".type: unknown layer type \"hexlayer\""},
    {"Base64Data", [](json& m, json&) { Ground(m)["encoding"] = "base64"; },
     "only CSV tile data is supported"},
    {"InfiniteWithoutChunks", [](json& m, json&) { m["infinite"] = true; },
     "layers[0] \"Ground\": missing field \"chunks\""},
    {"ChunkDataTooLong",
     [](json& m, json&) {
         // An infinite map needs chunks in its tile layers, so the fixture's own layers are
         // replaced. Otherwise the missing chunks of "Ground" would be reported first.
         m["infinite"] = true;
         m["layers"] = {ChunkedLayer({{{"x", 0}, {"y", 0}, {"width", 1}, {"height", 1}, {"data", {1, 1}}}})};
     },
     "layers[0] \"Far\".chunks[0].data: has 2 entries, expected width 1 x height 1 = 1"},
    {"ChunksFarApart",
     [](json& m, json&) {
         // Just two cells are filled, but the limit applies to the box around the chunks: columns
         // -1000000 to 1000000 are 2000001 cells in one row. This stops a tiny file from asking
         // for a huge grid.
         m["infinite"] = true;
         m["layers"] = {
             ChunkedLayer({{{"x", -1000000}, {"y", 0}, {"width", 1}, {"height", 1}, {"data", {1}}},
                           {{"x", 1000000}, {"y", 0}, {"width", 1}, {"height", 1}, {"data", {1}}}})};
     },
     "layers[0] \"Far\".chunks: the chunks span 2000001 x 1 cells, more than 1048576"},
    // Groups.
    {"GroupWithoutLayers", [](json& m, json&) { m["layers"][1].erase("layers"); },
     "layers[1] \"Room1\": missing field \"layers\""},
    {"GroupsNestedTooDeep", [](json& m, json&) { m["layers"].push_back(NestedGroups(40)); },
     "groups are nested deeper than 32"},
    // Tilesets.
    {"MissingTilesetFile", [](json& m, json&) { m["tilesets"][1]["source"] = "Missing.json"; },
     "SmallMap.json: tilesets[1].source: cannot read the tileset file"},
    {"AbsoluteTilesetSource", [](json& m, json&) { m["tilesets"][1]["source"] = "/etc/tiles.json"; },
     "tilesets[1].source: the tileset source must be a relative file name"},
    {"TilesetSourceOutsideTheFolder",
     [](json& m, json&) { m["tilesets"][1]["source"] = "../ExternalTiles.json"; },
     "tilesets[1].source: the tileset source must stay inside the map's folder"},
    {"DuplicateFirstGid", [](json& m, json&) { m["tilesets"][1]["firstgid"] = 1; },
     "tilesets[1].firstgid: another tileset already starts at gid 1"},
    {"ZeroFirstGid", [](json& m, json&) { m["tilesets"][0]["firstgid"] = 0; },
     "tilesets[0].firstgid: 0 is outside 1..268435455"},
    {"AtlasTileset", [](json& m, json&) { m["tilesets"][0]["image"] = "atlas.png"; },
     "tilesets[0].image: image atlas tilesets are not supported"},
    {"TileWithoutNameOrImage", [](json& m, json&) { m["tilesets"][0]["tiles"][0].erase("image"); },
     "tilesets[0].tiles[0]: the tile has neither a \"name\" property nor an image"},
    {"DuplicateTileId", [](json& m, json&) { m["tilesets"][0]["tiles"][1]["id"] = 0; },
     "tilesets[0].tiles[1].id: tile id 0 appears twice"},
    {"TileNameNotText",
     [](json& m, json&) {
         // The value fits its declared type, so the entry is a valid property. It fails because a
         // tile's "name" has to be text.
         m["tilesets"][0]["tiles"][1]["properties"][0] = {{"name", "name"}, {"type", "int"}, {"value", 3}};
     },
     "the \"name\" property must be a string"},
    {"ExternalTilesetTilesNotAnArray", [](json&, json& t) { t["tiles"] = 5; },
     "ExternalTiles.json: tiles: expected an array, found number"},
    {"ExternalTilesetWithoutName", [](json&, json& t) { t.erase("name"); },
     "ExternalTiles.json: missing field \"name\""},
    // Objects.
    {"NegativeObjectWidth", [](json& m, json&) { InnerObject(m)["width"] = -64; },
     "layers[1] \"Room1\".layers[2] \"Inner\".objects[0].width: a size may not be negative"},
    {"ObjectXAsText", [](json& m, json&) { BornObject(m)["x"] = "48"; },
     "layers[2] \"Points\".objects[0].x: expected a number, found string"},
    {"ObjectWithoutY", [](json& m, json&) { BornObject(m).erase("y"); },
     "layers[2] \"Points\".objects[0]: missing field \"y\""},
    {"ObjectFarAway", [](json& m, json&) { BornObject(m)["x"] = 1e300; }, "objects[0].x: 1e+300 is outside"},
    {"ObjectsMissing", [](json& m, json&) { m["layers"][2].erase("objects"); },
     "layers[2] \"Points\": missing field \"objects\""},
    // Properties.
    {"ClassProperty",
     [](json& m, json&) {
         // The type is refused whatever the value holds, so the message points at ".type".
         m["properties"][0] = {{"name", "title"}, {"type", "class"}, {"value", json::object()}};
     },
     "SmallMap.json: properties[0] \"title\".type: property type \"class\" is not supported"},
    {"IntPropertyHoldingText",
     [](json& m, json&) {
         // Text made of digits is not converted to a number.
         m["properties"][0] = {{"name", "title"}, {"type", "int"}, {"value", "2"}};
     },
     "properties[0] \"title\".value: expected an integer, found string"},
    {"PropertyWithoutName", [](json& m, json&) { m["properties"][0].erase("name"); },
     "SmallMap.json: properties[0]: missing field \"name\""},
};

// The case name becomes part of the test name, so it has to be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Cases, TiledMapMalformedTest, ::testing::ValuesIn(kMalformedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TiledMapBytesTest, TextThatIsNoJsonObjectIsRefused) {
    const struct {
        const char* bytes;
        const char* expectedError;
    } cases[] = {
        {"", "SmallMap.json: not valid JSON"},
        {"{\"width\": 4", "SmallMap.json: not valid JSON"},
        {"[1, 2]", "SmallMap.json: expected a JSON object, found array"},
        // Found by the fuzzer: the JSON reader throws a different exception for overflow.
        {"{\"width\": 3e462202}", "SmallMap.json: not valid JSON"},
    };
    for (const auto& testCase : cases) {
        // The path names a real, valid map, so a refusal shows that the given bytes were parsed
        // and not the file.
        const TiledMapLoader::Result result = TiledMapLoader().LoadBytes(testCase.bytes, kMapPath);
        EXPECT_FALSE(result.map) << testCase.bytes;
        EXPECT_THAT(result.error, HasSubstr(testCase.expectedError)) << testCase.bytes;
    }
}

TEST(TiledMapBytesTest, AMissingMapFileIsNamed) {
    const TiledMapLoader::Result result = TiledMapLoader().LoadFile(kFixtures + "/NoSuchMap.json");
    EXPECT_FALSE(result.map);
    EXPECT_THAT(result.error, HasSubstr("NoSuchMap.json: cannot read the file"));
}

}  // namespace
}  // namespace engine
