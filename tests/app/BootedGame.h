#pragma once

#include <gtest/gtest.h>

#include "app/demos/PlayScript.h"
#include "support/BootedSession.h"

namespace hushvale {
class BaseCharactor;
class GameData;
}  // namespace hushvale

// The game from its boot as a person plays it, through the same input a window feeds, over a
// save in memory.
class BootedGame : public ::testing::Test, protected hushvale::test::BootedSession {
protected:
    BootedGame();

    hushvale::GameData& Save();
    hushvale::BaseCharactor& Me();

    hushvale::PlayScript script{driver};
};
