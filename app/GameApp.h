#pragma once

#include "app/CommandLine.h"
#include "engine/core/Connection.h"

namespace engine {
class Engine;
class TextRasterizer;
}  // namespace engine

namespace hushvale {

// Runs the game the way the command line asks: in a window, headless on the fixed
// clock, or off-screen into a screenshot; optionally with a demo scene instead; or the
// simulator's whole matches.
class GameApp final {
public:
    // What joins the UI to a run, for as long as it is kept.
    struct UiLink {
        engine::Connection pointers;
        engine::Connection pointerOverUi;
        engine::Connection drawing;
        engine::Connection language;
    };

    explicit GameApp(const CommandLine& line) : m_line(line) {}

    int Run();

    // Each frame, after input is sampled, the pointers go to the UI's event system (the
    // mouse as pointer 0, touches as their fingers); Input asks the event system whether
    // a pointer is over the UI; the UI draws as an overlay pass of the run's render
    // system with `rasterizer` (none: texts draw nothing), in the face of the current
    // language. The run must have its render system already.
    static UiLink LinkUi(engine::Engine& engine, engine::TextRasterizer* rasterizer);

private:
    int RunWindowed();
    int RunHeadless();
    // Boots headless until the main menu is drawn and says how long after the process's start.
    int RunToMenu(engine::Engine& engine) const;
    int RunScreenshot();
    // Whole matches headless; a run that cannot be set up (a stage the table lacks) answers 2.
    int RunSim();
    // Checks the demo's name before anything opens; a bad one is reported.
    bool DemoIsKnown() const;
    // The game from its boot, or the demo asked for.
    void StartScene(engine::Engine& engine) const;

    const CommandLine& m_line;
};

}  // namespace hushvale
