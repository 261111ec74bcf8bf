// Draws the game's SVG icon as a square PNG of the given size, for the
// hicolor icon theme: taptail_icon ICON.svg SIZE OUT.png
#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: taptail_icon ICON.svg SIZE OUT.png\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string svg = text.str();
    const int size = std::stoi(argv[2]);
    if (!in || svg.empty() || size <= 0 || size > 1024) {
        std::cerr << "taptail_icon: cannot read " << argv[1] << " or bad size " << argv[2] << "\n";
        return 2;
    }
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* picture = source ? IMG_LoadSizedSVG_RW(source, size, size) : nullptr;
    if (source) SDL_RWclose(source);
    const bool saved = picture && IMG_SavePNG(picture, argv[3]) == 0;
    if (picture) SDL_FreeSurface(picture);
    if (!saved) {
        std::cerr << "taptail_icon: cannot write " << argv[3] << ": " << IMG_GetError() << "\n";
        return 1;
    }
    return 0;
}
