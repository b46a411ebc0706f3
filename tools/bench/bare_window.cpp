// oona-bare-window: shows one empty picture and ends. It is a program of its own so that it loads
// none of the game's libraries.

#include "bench/bare_window.h"

#include <SDL.h>

#include <cstdlib>

int main() {
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("", 0, 0, oona::kWindowWidth, oona::kWindowHeight, 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) return 1;
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  oona::AwaitDrawing(renderer);
  oona::TellFirstPicture();
  std::_Exit(0);
}
