#pragma once
// What the browser host asks of the game beside a window's needs (hosts/hosted_game.h):
// word of each scene load for the page, the device's reduced-motion wish, and the sounds
// made from their recipes a little at a time between frames. The app implements it
// (app/engine_page.h).
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

namespace rf {

class PageGame {
 public:
  virtual ~PageGame() = default;

  // Called after each scene load with its build index (-1 outside the list) and path.
  virtual void OnSceneLoaded(std::function<void(int, const std::string&)> callback) = 0;
  virtual void SetDeviceReducedMotion(bool reduced) = 0;
  // Whether sounds wait to be made; false when there are no recipes to make them from.
  virtual bool SoundsLeft() const = 0;
  // Makes sounds for about `budget`; false once every sound is made.
  virtual bool MakeSounds(std::chrono::steady_clock::duration budget) = 0;
  virtual size_t SoundsMade() const = 0;
};

}  // namespace rf
