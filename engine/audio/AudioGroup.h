#pragma once

namespace engine {

// Which set of mixing channels a source plays on. Music has channels of its own, so
// a burst of sounds never takes the channel of a track that is fading.
enum class AudioGroup { Effects, Music };
constexpr int kAudioGroupCount = 2;

}  // namespace engine
