// The SDL libraries are opened on first use (engine/core/LibraryOnDemand.h):
// the headless commands (replay, validate, demo) never touch SDL and so never
// pay for loading SDL and the eighty libraries behind it.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include "engine/core/LibraryOnDemand.h"

namespace {

// The names in this block are versioned Linux sonames, the form under which a runtime installation
// provides a shared library. The unversioned libSDL2.so link usually comes only with development
// packages, so shortening a name can work on a build machine and fail on a player's. The 2.0 is
// part of the SDL2 binary interface name and not the installed release, so a newer SDL2 still
// answers to it. With no slash in the name, finding the file is left to the dynamic loader's
// search path. A constant must name the library that really exports the functions listed with it,
// because a symbol is looked up by name at run time.
constexpr char kCore[] = "libSDL2-2.0.so.0";
// Objects cross between this library and the core one. A stream from SDL_RWFromConstMem goes into
// IMG_Load_RW or IMG_LoadSizedSVG_RW, and the surface that comes back is released with
// SDL_FreeSurface, which is listed under kCore. Both sides must therefore use the same loaded
// SDL2, so this soname has to stay in the same major family as kCore. With a nonzero freesrc,
// IMG_Load_RW closes the stream itself, even when loading fails, and a further SDL_RWclose would
// close it twice. IMG_LoadSizedSVG_RW has no such flag and leaves the stream to its caller.
// IMG_GetError needs no entry, as the SDL2 header defines it as SDL_GetError.
constexpr char kImage[] = "libSDL2_image-2.0.so.0";
// TTF_Init has to succeed before TTF_OpenFont, and each font has to be closed before the last
// TTF_Quit, since a font still open then refers to a shut down font engine. TTF_RenderUTF8_Blended
// hands back a new surface owned by the caller and released through the core library's
// SDL_FreeSurface. It returns null on failure, which includes text of zero width, so an empty
// string needs handling before the result becomes a texture. TTF_SizeUTF8 measures without
// drawing, returns 0 on success, and accepts null for a dimension that is not wanted.
constexpr char kFonts[] = "libSDL2_ttf-2.0.so.0";
// Mix_OpenAudio comes before Mix_LoadWAV_RW, because loading converts the samples to the format of
// the opened device. Chunks belong to the caller and are given back with Mix_FreeChunk before
// Mix_CloseAudio. Mix_GetChunk only lends the pointer last used on a channel, which may already
// have been freed. Passing -1 as the channel means the first free unreserved one to
// Mix_PlayChannel, but all channels to Mix_HaltChannel, Mix_Volume and Mix_ExpireChannel. Loops
// count the repeats after the first pass, so 0 plays a sound once and 2 plays it three times.
constexpr char kMixer[] = "libSDL2_mixer-2.0.so.0";

}  // namespace

// A plain alias: the name is replaced first, and the parenthesised list after it then becomes the
// arguments of TAPTAIL_FORWARD_ON_DEMAND. Each entry gives library, return type, function,
// parameter list and argument list. The last two keep their own parentheses so that their commas
// do not split them into further macro arguments, and a function without parameters passes ()
// twice. For SDL_Delay they are (Uint32 ms) and (ms). Types must match the SDL header included
// above, and arguments must keep the parameter order, since swapping two ints such as width and
// height would still compile. A call that SDL defines as a macro is listed under the function it
// expands to: SDL_BlitSurface would need SDL_UpperBlit.
#define TAPTAIL_SDL_FORWARD TAPTAIL_FORWARD_ON_DEMAND

// SDL itself
TAPTAIL_SDL_FORWARD(kCore, SDL_Surface*, SDL_ConvertSurfaceFormat,
                    (SDL_Surface * src, Uint32 pixel_format, Uint32 flags),
                    (src, pixel_format, flags))
TAPTAIL_SDL_FORWARD(kCore, SDL_Surface*, SDL_CreateRGBSurfaceWithFormat,
                    (Uint32 flags, int width, int height, int depth, Uint32 format),
                    (flags, width, height, depth, format))
TAPTAIL_SDL_FORWARD(kCore, SDL_Surface*, SDL_CreateRGBSurfaceWithFormatFrom,
                    (void* pixels, int width, int height, int depth, int pitch, Uint32 format),
                    (pixels, width, height, depth, pitch, format))
TAPTAIL_SDL_FORWARD(kCore, SDL_Renderer*, SDL_CreateRenderer,
                    (SDL_Window * window, int index, Uint32 flags), (window, index, flags))
TAPTAIL_SDL_FORWARD(kCore, SDL_Renderer*, SDL_CreateSoftwareRenderer, (SDL_Surface * surface),
                    (surface))
TAPTAIL_SDL_FORWARD(kCore, SDL_Texture*, SDL_CreateTexture,
                    (SDL_Renderer * renderer, Uint32 format, int access, int w, int h),
                    (renderer, format, access, w, h))
TAPTAIL_SDL_FORWARD(kCore, SDL_Texture*, SDL_CreateTextureFromSurface,
                    (SDL_Renderer * renderer, SDL_Surface* surface), (renderer, surface))
TAPTAIL_SDL_FORWARD(kCore, SDL_Window*, SDL_CreateWindow,
                    (const char* title, int x, int y, int w, int h, Uint32 flags),
                    (title, x, y, w, h, flags))
TAPTAIL_SDL_FORWARD(kCore, void, SDL_Delay, (Uint32 ms), (ms))
TAPTAIL_SDL_FORWARD(kCore, void, SDL_DestroyRenderer, (SDL_Renderer * renderer), (renderer))
TAPTAIL_SDL_FORWARD(kCore, void, SDL_DestroyTexture, (SDL_Texture * texture), (texture))
TAPTAIL_SDL_FORWARD(kCore, void, SDL_DestroyWindow, (SDL_Window * window), (window))
TAPTAIL_SDL_FORWARD(kCore, void, SDL_FreeSurface, (SDL_Surface * surface), (surface))
TAPTAIL_SDL_FORWARD(kCore, const char*, SDL_GetCurrentVideoDriver, (), ())
TAPTAIL_SDL_FORWARD(kCore, int, SDL_GetDisplayBounds, (int displayIndex, SDL_Rect* rect),
                    (displayIndex, rect))
TAPTAIL_SDL_FORWARD(kCore, int, SDL_GetDisplayUsableBounds, (int displayIndex, SDL_Rect* rect),
                    (displayIndex, rect))
TAPTAIL_SDL_FORWARD(kCore, const char*, SDL_GetError, (), ())
TAPTAIL_SDL_FORWARD(kCore, Uint64, SDL_GetPerformanceCounter, (), ())
TAPTAIL_SDL_FORWARD(kCore, Uint64, SDL_GetPerformanceFrequency, (), ())
TAPTAIL_SDL_FORWARD(kCore, int, SDL_GetRendererInfo,
                    (SDL_Renderer * renderer, SDL_RendererInfo* info), (renderer, info))
TAPTAIL_SDL_FORWARD(kCore, SDL_Texture*, SDL_GetRenderTarget, (SDL_Renderer * renderer),
                    (renderer))
TAPTAIL_SDL_FORWARD(kCore, int, SDL_GetRendererOutputSize,
                    (SDL_Renderer * renderer, int* w, int* h), (renderer, w, h))
TAPTAIL_SDL_FORWARD(kCore, int, SDL_GetWindowDisplayIndex, (SDL_Window * window), (window))
TAPTAIL_SDL_FORWARD(kCore, Uint32, SDL_GetWindowFlags, (SDL_Window * window), (window))
TAPTAIL_SDL_FORWARD(kCore, void, SDL_GetWindowSize, (SDL_Window * window, int* w, int* h),
                    (window, w, h))
TAPTAIL_SDL_FORWARD(kCore, SDL_Surface*, SDL_GetWindowSurface, (SDL_Window * window), (window))
TAPTAIL_SDL_FORWARD(kCore, int, SDL_InitSubSystem, (Uint32 flags), (flags))
TAPTAIL_SDL_FORWARD(kCore, SDL_bool, SDL_IntersectRect,
                    (const SDL_Rect* a, const SDL_Rect* b, SDL_Rect* result), (a, b, result))
TAPTAIL_SDL_FORWARD(kCore, int, SDL_LockSurface, (SDL_Surface * surface), (surface))
TAPTAIL_SDL_FORWARD(kCore, int, SDL_PollEvent, (SDL_Event * event), (event))
TAPTAIL_SDL_FORWARD(kCore, int, SDL_QueryTexture,
                    (SDL_Texture * texture, Uint32* format, int* access, int* w, int* h),
                    (texture, format, access, w, h))
TAPTAIL_SDL_FORWARD(kCore, void, SDL_QuitSubSystem, (Uint32 flags), (flags))
TAPTAIL_SDL_FORWARD(kCore, SDL_RWops*, SDL_RWFromConstMem, (const void* mem, int size), (mem, size))
TAPTAIL_SDL_FORWARD(kCore, int, SDL_RWclose, (SDL_RWops * context), (context))
TAPTAIL_SDL_FORWARD(kCore, int, SDL_RenderClear, (SDL_Renderer * renderer), (renderer))
TAPTAIL_SDL_FORWARD(kCore, int, SDL_RenderSetClipRect,
                    (SDL_Renderer * renderer, const SDL_Rect* rect), (renderer, rect))
TAPTAIL_SDL_FORWARD(kCore, int, SDL_RenderCopyExF,
                    (SDL_Renderer * renderer, SDL_Texture* texture, const SDL_Rect* srcrect,
                     const SDL_FRect* dstrect, const double angle, const SDL_FPoint* center,
                     const SDL_RendererFlip flip),
                    (renderer, texture, srcrect, dstrect, angle, center, flip))
TAPTAIL_SDL_FORWARD(kCore, int, SDL_RenderCopyF,
                    (SDL_Renderer * renderer, SDL_Texture* texture, const SDL_Rect* srcrect,
                     const SDL_FRect* dstrect),
                    (renderer, texture, srcrect, dstrect))
TAPTAIL_SDL_FORWARD(kCore, int, SDL_RenderDrawRect, (SDL_Renderer * renderer, const SDL_Rect* rect),
                    (renderer, rect))
TAPTAIL_SDL_FORWARD(kCore, int, SDL_RenderFillRect, (SDL_Renderer * renderer, const SDL_Rect* rect),
                    (renderer, rect))
TAPTAIL_SDL_FORWARD(kCore, int, SDL_RenderFlush, (SDL_Renderer * renderer), (renderer))
TAPTAIL_SDL_FORWARD(kCore, int, SDL_RenderGeometry,
                    (SDL_Renderer * renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                     int num_vertices, const int* indices, int num_indices),
                    (renderer, texture, vertices, num_vertices, indices, num_indices))
TAPTAIL_SDL_FORWARD(kCore, void, SDL_RenderPresent, (SDL_Renderer * renderer), (renderer))
TAPTAIL_SDL_FORWARD(kCore, int, SDL_RenderReadPixels,
                    (SDL_Renderer * renderer, const SDL_Rect* rect, Uint32 format, void* pixels,
                     int pitch),
                    (renderer, rect, format, pixels, pitch))
TAPTAIL_SDL_FORWARD(kCore, int, SDL_SetRenderTarget,
                    (SDL_Renderer * renderer, SDL_Texture* texture), (renderer, texture))
TAPTAIL_SDL_FORWARD(kCore, SDL_bool, SDL_SetHint, (const char* name, const char* value),
                    (name, value))
TAPTAIL_SDL_FORWARD(kCore, int, SDL_SetRenderDrawBlendMode,
                    (SDL_Renderer * renderer, SDL_BlendMode blendMode), (renderer, blendMode))
TAPTAIL_SDL_FORWARD(kCore, int, SDL_SetRenderDrawColor,
                    (SDL_Renderer * renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a),
                    (renderer, r, g, b, a))
TAPTAIL_SDL_FORWARD(kCore, int, SDL_SetTextureAlphaMod, (SDL_Texture * texture, Uint8 alpha),
                    (texture, alpha))
TAPTAIL_SDL_FORWARD(kCore, int, SDL_SetTextureBlendMode,
                    (SDL_Texture * texture, SDL_BlendMode blendMode), (texture, blendMode))
TAPTAIL_SDL_FORWARD(kCore, int, SDL_SetTextureColorMod,
                    (SDL_Texture * texture, Uint8 r, Uint8 g, Uint8 b), (texture, r, g, b))
TAPTAIL_SDL_FORWARD(kCore, int, SDL_SetWindowFullscreen, (SDL_Window * window, Uint32 flags),
                    (window, flags))
TAPTAIL_SDL_FORWARD(kCore, void, SDL_SetWindowTitle, (SDL_Window * window, const char* title),
                    (window, title))
TAPTAIL_SDL_FORWARD(kCore, void, SDL_UnlockSurface, (SDL_Surface * surface), (surface))
TAPTAIL_SDL_FORWARD(kCore, int, SDL_UpdateTexture,
                    (SDL_Texture * texture, const SDL_Rect* rect, const void* pixels, int pitch),
                    (texture, rect, pixels, pitch))
TAPTAIL_SDL_FORWARD(kCore, char*, SDL_getenv, (const char* name), (name))
TAPTAIL_SDL_FORWARD(kCore, void*, SDL_realloc, (void* mem, size_t size), (mem, size))
TAPTAIL_SDL_FORWARD(kCore, int, SDL_setenv, (const char* name, const char* value, int overwrite),
                    (name, value, overwrite))

// SDL_image
TAPTAIL_SDL_FORWARD(kImage, SDL_Surface*, IMG_Load, (const char* file), (file))
TAPTAIL_SDL_FORWARD(kImage, SDL_Surface*, IMG_Load_RW, (SDL_RWops * src, int freesrc),
                    (src, freesrc))
TAPTAIL_SDL_FORWARD(kImage, SDL_Surface*, IMG_LoadSizedSVG_RW,
                    (SDL_RWops * src, int width, int height), (src, width, height))
TAPTAIL_SDL_FORWARD(kImage, int, IMG_SavePNG, (SDL_Surface * surface, const char* file),
                    (surface, file))

// SDL_ttf
TAPTAIL_SDL_FORWARD(kFonts, void, TTF_CloseFont, (TTF_Font * font), (font))
TAPTAIL_SDL_FORWARD(kFonts, int, TTF_Init, (), ())
TAPTAIL_SDL_FORWARD(kFonts, TTF_Font*, TTF_OpenFont, (const char* file, int ptsize), (file, ptsize))
TAPTAIL_SDL_FORWARD(kFonts, void, TTF_Quit, (), ())
TAPTAIL_SDL_FORWARD(kFonts, SDL_Surface*, TTF_RenderUTF8_Blended,
                    (TTF_Font * font, const char* text, SDL_Color fg), (font, text, fg))
TAPTAIL_SDL_FORWARD(kFonts, int, TTF_SizeUTF8, (TTF_Font * font, const char* text, int* w, int* h),
                    (font, text, w, h))

// SDL_mixer
TAPTAIL_SDL_FORWARD(kMixer, int, Mix_AllocateChannels, (int numchans), (numchans))
TAPTAIL_SDL_FORWARD(kMixer, void, Mix_CloseAudio, (), ())
TAPTAIL_SDL_FORWARD(kMixer, int, Mix_ExpireChannel, (int channel, int ticks), (channel, ticks))
TAPTAIL_SDL_FORWARD(kMixer, void, Mix_FreeChunk, (Mix_Chunk * chunk), (chunk))
TAPTAIL_SDL_FORWARD(kMixer, Mix_Chunk*, Mix_GetChunk, (int channel), (channel))
TAPTAIL_SDL_FORWARD(kMixer, int, Mix_HaltChannel, (int channel), (channel))
TAPTAIL_SDL_FORWARD(kMixer, int, Mix_Init, (int flags), (flags))
TAPTAIL_SDL_FORWARD(kMixer, Mix_Chunk*, Mix_LoadWAV_RW, (SDL_RWops * src, int freesrc),
                    (src, freesrc))
TAPTAIL_SDL_FORWARD(kMixer, int, Mix_OpenAudio,
                    (int frequency, Uint16 format, int channels, int chunksize),
                    (frequency, format, channels, chunksize))
TAPTAIL_SDL_FORWARD(kMixer, int, Mix_PlayChannel, (int channel, Mix_Chunk* chunk, int loops),
                    (channel, chunk, loops))
TAPTAIL_SDL_FORWARD(kMixer, int, Mix_Playing, (int channel), (channel))
TAPTAIL_SDL_FORWARD(kMixer, void, Mix_Quit, (), ())
TAPTAIL_SDL_FORWARD(kMixer, int, Mix_ReserveChannels, (int num), (num))
TAPTAIL_SDL_FORWARD(kMixer, int, Mix_Volume, (int channel, int volume), (channel, volume))
