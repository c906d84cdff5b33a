/*
 * Ties SDL's start, stop and destroy calls to C++ lifetimes, and turns its error text into
 * exceptions.
 */
#include "engine/draw/sdl.hpp"

#include <SDL.h>

namespace engine {

// SDL keeps only its latest error, so construct this before calling it again.
SdlError::SdlError(const std::string& doing) : runtime_error(doing + ": " + SDL_GetError()) {}

SdlSubsystem::SdlSubsystem(std::uint32_t flags) : flags(flags) {
    // Throwing here skips the destructor, so a failed start is not paired with a quit.
    if (SDL_InitSubSystem(flags) != 0) throw SdlError("cannot start SDL");
}

SdlSubsystem::~SdlSubsystem() {
    SDL_QuitSubSystem(flags);
}

void SdlDeleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void SdlDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void SdlDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

void SdlDeleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

}  // namespace engine
