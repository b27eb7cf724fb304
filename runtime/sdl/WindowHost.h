#pragma once
// The game in a window: the stage drawn to fit the screen, input from mouse, touch and keys, and
// the virtual clock following the wall clock. When nothing moves the loop sleeps until the next
// timer is due, so an idle game costs next to no battery.
#include <string>

#include "runtime/Runtime.h"

struct SDL_Renderer;
struct SDL_Window;

namespace tr {

struct WindowOptions {
  bool windowed = false;           // stay in a window when the game asks for full screen (desktops)
  int width = 1280, height = 720;  // the window's size in points before any full-screen request
  std::string title = "Twelve Rooms";
};

// Runs until the game exits (its lifecycle's exit, or the back key not kept) or the window is
// closed, then returns 0; returns 2 with a message on standard error when no window can be made.
int runWindow(Runtime& rt, const WindowOptions& options);

// The window's renderer: accelerated where there is a GPU. Where the OpenGL found rasterises in
// software, SDL's own software renderer draws the same picture at less cost (the OpenGL one
// compiles a shader for each kind of drawing the first frame holds, which alone delays that frame
// by tens of milliseconds). A renderer asked for by name (SDL_RENDER_DRIVER) is kept.
SDL_Renderer* makeWindowRenderer(SDL_Window* window);

// With video started: false when SDL chose a driver that shows nothing (no display found),
// unless that driver was asked for by name. runWindow opens no window then.
bool windowShowable();

}  // namespace tr
