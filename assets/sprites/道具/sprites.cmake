# Sprites of the atlas "道具", one SVG a line, relative to this folder (see docs/art.md).
set(ATLAS_SPRITES
  1铜矿.svg
  选中3.svg
  选中4.svg
)
