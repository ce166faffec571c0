#include "platform/system/window.h"

#include <SDL.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <thread>

#include "platform/engine.h"
#include "platform/input/devices.h"
#include "platform/render/renderer.h"
#include "platform/system/screen.h"

namespace lark {
namespace {

constexpr Resolution kFirstSize{1280, 720, false};
constexpr Resolution kSmallestSize{480, 270, false};
constexpr int kUsualRefreshRate = 60;

[[noreturn]] void failToOpen() { throw std::runtime_error(std::string("can't open a window: ") + SDL_GetError()); }

}  // namespace

// SDL also turns SIGINT and SIGTERM into a quit event from here on.
Window::Video::Video() {
  // Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen. Wayland complains
  // aloud if it is tried outside a desktop. The environment's SDL_VIDEODRIVER still holds over this.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) < 0) {
    throw std::runtime_error(std::string("there is no display to open a window on (") + SDL_GetError() + ")");
  }
  // Nothing is ever typed, and an input method would swallow the letter keys.
  SDL_StopTextInput();
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const std::string& title) : window_(nullptr, SDL_DestroyWindow), output_(nullptr, SDL_DestroyRenderer) {
  window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kFirstSize.width,
                                 kFirstSize.height,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
  if (!window_) failToOpen();
  output_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC));
  if (!output_) failToOpen();
  SDL_SetWindowMinimumSize(window_.get(), kSmallestSize.width, kSmallestSize.height);
}

void Window::run(Engine& engine, FrameLog log) {
  using Time = std::chrono::steady_clock;
  Devices devices;
  Renderer renderer(output_.get());
  SDL_ShowWindow(window_.get());
  measure();
  engine.launch();

  Time::time_point lastFrame = Time::now();
  while (!screen().quitRequested()) {
    const Time::time_point now = Time::now();
    readEvents(devices);
    measure();
    engine.frame(std::chrono::duration<float>(now - lastFrame).count());
    lastFrame = now;
    if (isSeen()) {
      renderer.draw();
      SDL_RenderPresent(output_.get());
    }
    followScreen();
    if (log.out) {
      const Time::time_point done = Time::now();
      *log.out << std::chrono::duration<double>(done - log.since).count() << ' '
               << std::chrono::duration<double, std::milli>(done - now).count() << '\n';
    }
    std::this_thread::sleep_until(now + shortestFrame());
  }
}

void Window::readEvents(Devices& devices) {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) screen().requestQuit();
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    devices.handle(event, {width, height});
  }
}

void Window::measure() {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(output_.get(), &width, &height);
  screen().setSize(width, height);
}

// SDL ignores each of these when it changes nothing.
void Window::followScreen() {
  SDL_ShowCursor(screen().cursorVisible ? SDL_ENABLE : SDL_DISABLE);
  screen().neverSleeps ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  if (const std::optional<Resolution> resolution = screen().takeResolutionRequest()) setResolution(*resolution);
}

// Full screen keeps the desktop's mode: the picture is sharp at any size, and other windows stay where they are.
void Window::setResolution(const Resolution& resolution) {
  SDL_SetWindowFullscreen(window_.get(), resolution.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  if (resolution.fullScreen) return;
  const int centred = SDL_WINDOWPOS_CENTERED_DISPLAY(std::max(0, SDL_GetWindowDisplayIndex(window_.get())));
  SDL_RestoreWindow(window_.get());
  SDL_SetWindowSize(window_.get(), resolution.width, resolution.height);
  SDL_SetWindowPosition(window_.get(), centred, centred);
}

bool Window::isSeen() const {
  return !(SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

// Presenting normally waits for the display, and leaves nothing to sleep. Where it doesn't, this keeps the loop from
// spinning; it is a little short of a refresh, so as never to miss one.
std::chrono::duration<double> Window::shortestFrame() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
  const double refresh = 0.95 / (mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate);
  const int target = screen().targetFrameRate;
  return std::chrono::duration<double>(target > 0 ? std::max(refresh, 1.0 / target) : refresh);
}

}  // namespace lark
