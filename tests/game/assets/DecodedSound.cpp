/*
 * Loads a sound through SDL_mixer, which converts it to the open device's format, and keeps the
 * first 16-bit sample of each frame as a float.
 */
#include "DecodedSound.h"

#include <engine/FileSystem.h>

#include <SDL_mixer.h>

#include <cstdint>
#include <cstring>

namespace sound_test {

Decoded decode(const std::string& file) {
    Decoded out;
    const std::string path = engine::FileSystem::instance().fullPath(file);
    Mix_Chunk* chunk = path.empty() ? nullptr : Mix_LoadWAV(path.c_str());
    int channels = 0;
    Uint16 format = 0;
    if (chunk && Mix_QuerySpec(&out.rate, &format, &channels) != 0 && format == AUDIO_S16SYS) {
        // Bytes per frame: 4 in stereo. The loop drops an incomplete last frame, and -32768
        // becomes -1.
        const std::size_t stride = 2u * static_cast<unsigned>(channels);
        for (std::size_t at = 0; at + stride <= chunk->alen; at += stride) {
            std::int16_t s = 0;
            std::memcpy(&s, chunk->abuf + at, 2);
            out.samples.push_back(static_cast<float>(s) / 32768.0f);
        }
    }
    if (chunk) Mix_FreeChunk(chunk);
    return out;
}

}  // namespace sound_test
