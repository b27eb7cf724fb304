// The floor for the game's start: a bare SDL program doing what the game's first frame needs.
//   bare_sdl_start text    SDL_ttf started, a Noto font opened, a line rendered into a software
//                          surface (the headless start).
//   bare_sdl_start window  a window opened and one frame cleared and shown (the window's start);
//                          "first frame shown" on standard error once it is.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "window") == 0) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return 2;
    SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
    SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, 0) : nullptr;
    if (!r) return 2;
    SDL_SetRenderDrawColor(r, 214, 202, 180, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    std::fputs("first frame shown\n", stderr);
    std::fflush(stderr);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
  }
  if (TTF_Init() != 0) return 2;
  TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", 24);
  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(screen);
  SDL_Surface* text = font ? TTF_RenderUTF8_Blended(font, "Twelve Rooms", SDL_Color{20, 20, 20, 255}) : nullptr;
  if (!text || !r) return 2;
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, text);
  SDL_RenderClear(r);
  SDL_RenderCopy(r, t, nullptr, nullptr);
  SDL_RenderPresent(r);
  return 0;
}
