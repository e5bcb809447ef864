# Sprites of the atlas "LevelTiles", one SVG a line, relative to this folder (see docs/art.md).
# One cell (100 x 100 px) each. The marker and path-number tiles are editor-only: the game
# erases them when it builds a room.
set(ATLAS_SPRITES
  1.svg
  2.svg
  3.svg
  4.svg
  5.svg
  6.svg
  7.svg
  8.svg
  9.svg
  Bookshelf.svg
  Carpet.svg
  CorridorTile.svg
  Desk.svg
  FloorMoonlight.svg
  FloorWood.svg
  GhostCircle.svg
  Lamp.svg
  Plant.svg
  Wall.svg
  WallLamp.svg
  WallTop.svg
  WallWindow.svg
  Wardrobe.svg
  上开门.svg
  升级位.svg
  左开门.svg
  床03.svg
  床旁边.svg
  门1.svg
  门口.svg
)
