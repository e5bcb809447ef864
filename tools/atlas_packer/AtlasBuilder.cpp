/*
 * Turns a folder of SVG sprites into page images and a JSON index. Build checks the settings,
 * rasterises the sources, packs their sizes, composes each page and stages the files, then commits
 * them together. Sprites, pack rects and placements are matched by position alone, so every step
 * has to keep the order of the sources. Old surplus pages are removed only after the commit.
 */
#include "tools/atlas_packer/AtlasBuilder.h"

#include "tools/atlas_packer/AtlasError.h"
#include "tools/atlas_packer/AtlasIndexWriter.h"
#include "tools/atlas_packer/PageCompositor.h"
#include "tools/atlas_packer/SpriteRasteriser.h"
#include "tools/atlas_packer/SpriteSource.h"
#include "tools/atlas_packer/StagedOutput.h"
#include "tools/atlas_packer/Utf8Path.h"

namespace atlas {

namespace {

std::vector<RasterSprite> RasteriseAll(const std::vector<SpriteSource>& sources,
                                       const SpriteRasteriser& rasteriser) {
    std::vector<RasterSprite> sprites;
    sprites.reserve(sources.size());
    for (const SpriteSource& source : sources) {
        sprites.push_back(rasteriser.Rasterise(source));
    }
    return sprites;
}

std::vector<PackRect> ToPackRects(const std::vector<RasterSprite>& sprites) {
    std::vector<PackRect> rects;
    rects.reserve(sprites.size());
    for (const RasterSprite& sprite : sprites) {
        rects.push_back({sprite.name, sprite.image.Width(), sprite.image.Height()});
    }
    return rects;
}

// Needs one placement per sprite in the same order. The recorded size is that of the sprite
// without its padding, matching placements that point inside the padding.
std::vector<IndexedSprite> ToIndexedSprites(const std::vector<RasterSprite>& sprites,
                                            const std::vector<Placement>& placements) {
    std::vector<IndexedSprite> indexed;
    indexed.reserve(sprites.size());
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const RasterSprite& sprite = sprites[i];
        indexed.push_back({sprite.name, placements[i].page, placements[i].x, placements[i].y,
                           sprite.image.Width(), sprite.image.Height(), sprite.metadata});
    }
    return indexed;
}

}  // namespace

AtlasBuilder::AtlasBuilder(AtlasBuildSettings settings) : m_settings(std::move(settings)) {}

void AtlasBuilder::CheckSettings() const {
    const std::string& name = m_settings.atlasName;
    // The name becomes part of file names in the output folder, so a separator such as in
    // "ui/main" would lead into another folder.
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos) {
        throw AtlasError("the atlas name \"" + name + "\" must be a plain file name");
    }
    if (m_settings.pixelsPerUnit <= 0) {
        throw AtlasError("pixels per unit must be positive, not " + std::to_string(m_settings.pixelsPerUnit));
    }
}

// Atlas "ui" and page 0 give "ui_0.png". Build and RemovePagesFrom share this, so clean-up looks
// for the same names that were written.
std::string AtlasBuilder::PageFileName(int page) const {
    return m_settings.atlasName + "_" + std::to_string(page) + ".png";
}

AtlasBuildSummary AtlasBuilder::Build() const {
    CheckSettings();
    const std::vector<SpriteSource> sources = ListSpriteSources(m_settings.spriteFolder);
    if (sources.empty()) {
        throw AtlasError(ToUtf8(m_settings.spriteFolder) + ": the folder holds no .svg sprites");
    }
    // The cast avoids integer division: 50 pixels per unit must give 0.5, not 0.
    const double scale = static_cast<double>(m_settings.pixelsPerUnit) / kAuthoredPixelsPerUnit;
    // The limit equals the room the packer allows per side: 2048 - 2 * 2 = 2044 px with the
    // default settings.
    const SpriteRasteriser rasteriser(scale, m_settings.pack.maxPageSize - 2 * m_settings.pack.padding);
    const std::vector<RasterSprite> sprites = RasteriseAll(sources, rasteriser);
    const PackResult packed = AtlasPacker(m_settings.pack).Pack(ToPackRects(sprites));

    AtlasIndex index{m_settings.pixelsPerUnit, {}, ToIndexedSprites(sprites, packed.placements)};
    const PageCompositor compositor(m_settings.pack.padding);
    StagedOutput output(m_settings.outputFolder);
    for (int page = 0; page < static_cast<int>(packed.pages.size()); ++page) {
        // Pages are added in number order, so a sprite's page number is also its position in the
        // index's page list.
        index.pageFiles.push_back(PageFileName(page));
        output.WritePng(index.pageFiles.back(),
                        compositor.Compose(page, packed.pages[page], sprites, packed.placements));
    }
    output.WriteText(m_settings.atlasName + ".json", AtlasIndexWriter::ToJson(index));
    output.Commit();

    const int pageCount = static_cast<int>(packed.pages.size());
    // Runs after the commit, so a build that fails earlier still has all its old pages.
    RemovePagesFrom(pageCount);
    return {static_cast<int>(sprites.size()), pageCount};
}

void AtlasBuilder::RemovePagesFrom(int firstUnused) const {
    for (int page = firstUnused;; ++page) {
        std::error_code error;
        // Removal returns false for a file that does not exist, which ends the loop: going from
        // four pages to two deletes _2 and _3 and stops at _4. The error code keeps a failed
        // removal from throwing.
        if (!std::filesystem::remove(m_settings.outputFolder / Utf8Path(PageFileName(page)), error)) {
            return;
        }
    }
}

}  // namespace atlas
