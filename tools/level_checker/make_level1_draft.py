#!/usr/bin/env python3
"""Writes the first draft of "LevelRes/Level1" from the plan below.

A developer aid, kept for the record: the committed Level1.json is the source of truth
and designers edit it in Tiled. Running this again overwrites their edits.

    python3 tools/level_checker/make_level1_draft.py
    tiled --export-map json assets/Resources/LevelRes/Level1.json assets/Resources/LevelRes/Level1.json

(the second step lets Tiled write the file in its own layout, so later saves diff cleanly).
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
LEVEL_DIR = ROOT / "assets/Resources/LevelRes"
CELL_PIXELS = 100

# Tiled rows from the top. Legend:
#   # wall   w wall with window   l wall with lamp   d door "门1" (in the wall line)
#   . room floor   , corridor floor   : lobby carpet   o corridor ghost circle (a ghost spawn point)
#   W wardrobe  D desk  P plant  L lamp  B bookshelf
#   < door way "左开门"   ^ door way "上开门"   m doorway "门口"   b bed "床03"   s bed side "床旁边"
#   + build place "升级位"   1-9 build place carrying ghost path point N
PLAN = [
    "###w##w###w###w###w##w#",
    "#W.+.bP#B.+bs+D#Pbs+.W#",
    "#+.2.s.#+..2..+#+.2..+#",
    "#.1..+.#...1...#..1.L.#",
    "#+....+#P+...+.#+....+#",
    "###<d##l###<d##l##<d###",
    "#,,m,,,,,,,m,,,,,,m,,,#",
    "#o,,,,,,,,,,,,,,m,,,,o#",
    "##########,,,###<d#####",
    "#Wbs+..+B#,,,#+.1..+.W#",
    "#+.2..1..^m,,#...2...P#",
    "#D......+d,,,#B+...3+.#",
    "#P+....+L#,,,#P.....sb#",
    "##########,,,##########",
    "#Bbs.+..W#,,,#P+...+bs#",
    "#..2...+.#,,m^1..2..3.#",
    "#+..1...P#,,,d+.....+D#",
    "#D+....+L#,,,#B..+...W#",
    "####<d####,,,####l#####",
    "#,,,m,,,,,,,,,,,,,,,,o#",
    "#o,,,,m,,,,,,,,,,,,,,,#",
    "######<d##,,,##########",
    "#W....1..#,,,#P+...+.W#",
    "#+.+..2.+#,,m^1.2.....#",
    "#+....s.L#,,,d+..3..sb#",
    "#B+...b.W#,,,#B...+..D#",
    "###l######,,,######l###",
    "#P:::::::::::::::::::P#",
    "#:::::::::::::::::::::#",
    "#L:::::::::::::::::::L#",
    "#:::::::::::::::::::::#",
    "#P::B:::::::::::::B::P#",
    "#######################",
]

# Room interiors as (first column, first row, last column, last row), in room id order.
ROOMS = [
    (1, 1, 6, 4), (8, 1, 14, 4), (16, 1, 21, 4),
    (1, 9, 8, 12), (14, 9, 21, 12),
    (1, 14, 8, 17), (14, 14, 21, 17),
    (1, 22, 8, 25), (14, 22, 21, 25),
]

BORN = (11, 28)
GRAVES = [("North", (11, 7)), ("South", (11, 31)), ("West", (3, 20)), ("East", (19, 20))]

FLOORS = {".": "FloorWood", ",": "CorridorTile", ":": "Carpet", "o": "GhostCircle"}
MOONLIT_FLOOR = "FloorMoonlight"
WALL_FACES = {"w": "WallWindow", "l": "WallLamp"}
FURNITURE = {"W": "Wardrobe", "D": "Desk", "P": "Plant", "L": "Lamp", "B": "Bookshelf"}
MARKERS = {"<": "左开门", "^": "上开门", "m": "门口", "b": "床03", "s": "床旁边", "+": "升级位", "d": "门1"}
PATH_DIGITS = "123456789"

TILE_NAMES = (list(FLOORS.values()) + [MOONLIT_FLOOR, "Wall", "WallTop"] + list(WALL_FACES.values()) +
              list(FURNITURE.values()) + list(dict.fromkeys(MARKERS.values())) + list(PATH_DIGITS))
GID = {name: index + 1 for index, name in enumerate(TILE_NAMES)}

WIDTH = len(PLAN[0])
HEIGHT = len(PLAN)
assert all(len(row) == WIDTH for row in PLAN), "every plan row needs the same width"


def at(column, row):
    if 0 <= row < HEIGHT and 0 <= column < WIDTH:
        return PLAN[row][column]
    return None


def is_wall(char):
    return char in "#wld"


def in_room(column, row):
    return any(c0 <= column <= c1 and r0 <= row <= r1 for c0, r0, c1, r1 in ROOMS)


def floor_tile(column, row):
    char = at(column, row)
    if is_wall(char):
        return None
    if in_room(column, row):
        return MOONLIT_FLOOR if at(column, row - 1) == "w" else "FloorWood"
    if char in FLOORS:
        return FLOORS[char]
    if char in "<^":
        return "FloorWood"
    return "CorridorTile" if char == "m" else "Carpet"


def wall_tile(column, row):
    char = at(column, row)
    if char in WALL_FACES:
        return WALL_FACES[char]
    if not is_wall(char):
        return None
    below = at(column, row + 1)
    return "Wall" if below is not None and not is_wall(below) else "WallTop"


def furniture_tile(column, row):
    return FURNITURE.get(at(column, row))


def layer_data(tile_at):
    return [GID[name] if (name := tile_at(c, r)) else 0 for r in range(HEIGHT) for c in range(WIDTH)]


class Ids:
    def __init__(self):
        self.layer = 0
        self.object = 0

    def next_layer(self):
        self.layer += 1
        return self.layer

    def next_object(self):
        self.object += 1
        return self.object


def tile_layer(ids, name, tile_at):
    return {"data": layer_data(tile_at), "height": HEIGHT, "id": ids.next_layer(), "name": name,
            "opacity": 1, "type": "tilelayer", "visible": True, "width": WIDTH, "x": 0, "y": 0}


def object_layer(ids, name, objects):
    return {"draworder": "topdown", "id": ids.next_layer(), "name": name, "objects": objects,
            "opacity": 1, "type": "objectgroup", "visible": True, "x": 0, "y": 0}


def point(ids, name, cell):
    column, row = cell
    return {"height": 0, "id": ids.next_object(), "name": name, "point": True, "rotation": 0, "type": "",
            "visible": True, "width": 0, "x": column * CELL_PIXELS + CELL_PIXELS / 2,
            "y": row * CELL_PIXELS + CELL_PIXELS / 2}


def room_cells(room):
    """The room's interior plus the wall ring around it, where its door way and door sit."""
    c0, r0, c1, r1 = room
    ring = {(c, r) for c in range(c0 - 1, c1 + 2) for r in range(r0 - 1, r1 + 2)}
    door_way = next(cell for cell in ring if at(*cell) in "<^")
    neighbours = {(door_way[0] + dc, door_way[1] + dr) for dc, dr in ((1, 0), (-1, 0), (0, 1), (0, -1))}
    doorway = next(cell for cell in neighbours if at(*cell) == "m")
    interior = {(c, r) for c in range(c0, c1 + 1) for r in range(r0, r1 + 1)}
    door = next(cell for cell in neighbours if at(*cell) == "d")
    return interior | {door_way, doorway, door}


def room_group(ids, index, room):
    cells = room_cells(room)

    def marker(column, row):
        char = at(column, row)
        if (column, row) not in cells:
            return None
        return "升级位" if char in PATH_DIGITS else MARKERS.get(char)

    def path(column, row):
        char = at(column, row)
        return char if (column, row) in cells and char in PATH_DIGITS else None

    c0, r0, c1, r1 = room
    inner = {"height": (r1 - r0 + 1) * CELL_PIXELS, "id": ids.next_object(), "name": "RoomInner",
             "rotation": 0, "type": "", "visible": True, "width": (c1 - c0 + 1) * CELL_PIXELS,
             "x": c0 * CELL_PIXELS, "y": r0 * CELL_PIXELS}
    group_id = ids.next_layer()
    return {"id": group_id, "name": f"Room{index + 1}", "opacity": 1, "type": "group", "visible": True,
            "x": 0, "y": 0,
            "layers": [tile_layer(ids, "RoomMap", marker), tile_layer(ids, "AttackPath", path),
                       object_layer(ids, "RoomInner", [inner])]}


def level():
    ids = Ids()
    layers = [tile_layer(ids, "Floor", floor_tile), tile_layer(ids, "Walls", wall_tile),
              tile_layer(ids, "Furniture", furniture_tile)]
    layers += [room_group(ids, index, room) for index, room in enumerate(ROOMS)]
    layers.append(object_layer(ids, "bornPos", [point(ids, "bornPos", BORN)]))
    spawns = [(c, r) for r in range(HEIGHT) for c in range(WIDTH) if at(c, r) == "o"]
    layers.append(object_layer(ids, "ghostPosList",
                               [point(ids, f"GhostSpawn{n + 1}", cell) for n, cell in enumerate(spawns)]))
    layers.append(object_layer(ids, "ghostPropPosList", [point(ids, name, cell) for name, cell in GRAVES]))
    return {"compressionlevel": -1, "height": HEIGHT, "infinite": False, "layers": layers,
            "nextlayerid": ids.layer + 1, "nextobjectid": ids.object + 1, "orientation": "orthogonal",
            "renderorder": "right-down", "tiledversion": "1.8.2", "tileheight": CELL_PIXELS,
            "tilesets": [{"firstgid": 1, "source": "LevelTiles.json"}], "tilewidth": CELL_PIXELS,
            "type": "map", "version": "1.8", "width": WIDTH}


def tileset():
    tiles = [{"id": GID[name] - 1, "image": f"../../sprites/LevelTiles/{name}.svg",
              "imageheight": CELL_PIXELS, "imagewidth": CELL_PIXELS} for name in TILE_NAMES]
    return {"columns": 0, "grid": {"height": 1, "orientation": "orthogonal", "width": 1}, "margin": 0,
            "name": "LevelTiles", "spacing": 0, "tilecount": len(tiles), "tiledversion": "1.8.2",
            "tileheight": CELL_PIXELS, "tiles": tiles, "tilewidth": CELL_PIXELS, "type": "tileset",
            "version": "1.8"}


def main():
    (LEVEL_DIR / "LevelTiles.json").write_text(json.dumps(tileset(), ensure_ascii=False, indent=1) + "\n")
    (LEVEL_DIR / "Level1.json").write_text(json.dumps(level(), ensure_ascii=False, indent=1) + "\n")


if __name__ == "__main__":
    main()
