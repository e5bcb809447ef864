/*
 * Switches a finish-screen item between its survivor and ghost halves. SetItem shows one half,
 * hides the other and puts the head picture on the visible one. No side is stored: ShowsMan reads
 * it back from whether the survivor head is active, and ShownHead builds on that.
 */
#include "game/menus/Identify_finishItem.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "game/presentation/SetShown.h"

namespace hushvale {
namespace {

// The heads are held as images but shown and hidden as whole objects; a missing image gives null.
engine::GameObject* ObjectOf(const engine::Handle<engine::Image>& image) {
    return image ? &image->gameObject() : nullptr;
}

}  // namespace

void Identify_finishItem::Register(engine::ComponentRegistry& registry) {
    // The strings must match the field names in the saved layout exactly, including the lower-case
    // start of `ghostMvp`.
    registry.Register<Identify_finishItem>("Identify_finishItem")
        .Field("ManHead", &Identify_finishItem::ManHead)
        .Field("GhostHead", &Identify_finishItem::GhostHead)
        .Field("ManImg", &Identify_finishItem::ManImg)
        .Field("GhostImg", &Identify_finishItem::GhostImg)
        .Field("ManTitle", &Identify_finishItem::ManTitle)
        .Field("GhostTitle", &Identify_finishItem::GhostTitle)
        .Field("ManMvp", &Identify_finishItem::ManMvp)
        .Field("ghostMvp", &Identify_finishItem::ghostMvp);
}

// The last argument is ignored. Both halves are set on each call, so an item can be reused for the
// other side.
void Identify_finishItem::SetItem(engine::SpritePtr head, bool isMan, bool) {
    SetShown(ObjectOf(ManHead), isMan);
    SetShown(ManTitle.Get(), isMan);
    SetShown(ManImg.Get(), isMan);
    SetShown(ObjectOf(GhostHead), !isMan);
    SetShown(GhostTitle.Get(), !isMan);
    SetShown(GhostImg.Get(), !isMan);
    if (engine::Image* shown = (isMan ? ManHead : GhostHead).Get()) {
        shown->SetSprite(std::move(head));
        // Comes after the sprite, because the native size is taken from the picture.
        shown->SetNativeSize();
    }
}

// Reads the object's own active flag, so the answer holds even under a hidden parent. Without a
// survivor head it is false, and ShownHead then returns the ghost head.
bool Identify_finishItem::ShowsMan() const {
    const engine::GameObject* man = ObjectOf(ManHead);
    return man && man->activeSelf();
}

engine::Image* Identify_finishItem::ShownHead() const {
    return (ShowsMan() ? ManHead : GhostHead).Get();
}

}  // namespace hushvale
