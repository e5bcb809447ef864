#pragma once

namespace framework {

// A moving part of a UI effect (a particle emitter, a frame animation): a component
// under the effect that Qir_AUIEffect plays, pauses and stops with the rest.
class Qir_IEffectPart {
public:
    virtual ~Qir_IEffectPart() = default;
    virtual void PlayPart() = 0;
    virtual void PausePart() = 0;
    // Stops and clears what it had emitted.
    virtual void StopPart() = 0;
    // Still showing something (a paused part counts as alive).
    virtual bool IsPartAlive() const = 0;
};

}  // namespace framework
