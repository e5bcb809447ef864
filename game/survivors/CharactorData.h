#pragma once

namespace hushvale {

// A look or pet the player owns, as the save data keeps it.
struct CharactorData {
    int id = 0;
};

}  // namespace hushvale
