#pragma once

#include <chrono>
#include <iosfwd>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace lark {

class Devices;
class Engine;
struct Resolution;

// For measuring: after each frame, a line of the seconds since `since` and the milliseconds that the frame's work
// took, sleep aside. The first line tells how long the launch took.
struct FrameLog {
  std::ostream* out = nullptr;
  std::chrono::steady_clock::time_point since;
};

// The desktop window, and the loop that runs a game in it.
class Window {
 public:
  // Throws a std::runtime_error if there is no display.
  explicit Window(const std::string& title);

  // Launches the engine. Returns when the game quits, the window is closed or the process is asked to end.
  void run(Engine& engine, FrameLog log = {});

 private:
  struct Video {
    Video();
    ~Video();
  };

  void readEvents(Devices& devices);
  void measure();
  void followScreen();
  void setResolution(const Resolution& resolution);
  bool isSeen() const;
  std::chrono::duration<double> shortestFrame() const;

  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> output_;
};

}  // namespace lark
