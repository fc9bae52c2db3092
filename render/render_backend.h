#pragma once
// What turns a draw list into pixels. Two kinds: SdlBackend (a window, or an offscreen
// surface for screenshots) and NoneBackend (draws nothing; tests and headless runs).
#include <string>

#include "render/bitmap.h"
#include "render/draw_list.h"

namespace rf {

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual const char* Name() const = 0;
  // What draws, for the debug overlay: the name and, where there is one, the device's.
  virtual const char* Describe() const { return Name(); }
  // Output pixels per design pixel for a design area of this size.
  virtual float PixelScale(Vector2 designSize) const = 0;
  // Draws the list, letterboxed in the output; Present shows it.
  virtual void Render(const DrawList& list) = 0;
  virtual void Present() {}
  // The frame drawn last (before it is presented), top row first.
  virtual bool ReadPixels(Bitmap& out, std::string& error) = 0;
};

class NoneBackend : public RenderBackend {
 public:
  const char* Name() const override { return "none"; }
  float PixelScale(Vector2) const override { return 1; }
  void Render(const DrawList&) override {}
  bool ReadPixels(Bitmap&, std::string& error) override {
    error = "the none backend keeps no pixels";
    return false;
  }
};

}  // namespace rf
