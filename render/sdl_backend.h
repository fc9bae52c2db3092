#pragma once
// The SDL2 backend: draws a draw list with SDL's renderer, either into a window (the
// window host makes it) or into an offscreen surface of its own, which needs no display.
// The design area is scaled to fit the output whole and centred; the bars left over are
// black. Soft edges and text are made at the output's own resolution.
#include <memory>
#include <string>

#include "render/letterbox.h"
#include "render/render_backend.h"

struct SDL_Window;

namespace rf {

class SdlBackend : public RenderBackend {
 public:
  // Throws std::runtime_error when SDL cannot make the surface or its renderer.
  static std::unique_ptr<SdlBackend> Offscreen(int width = 540, int height = 960);
  // Draws into the window; falls back to SDL's software renderer when no other works.
  static std::unique_ptr<SdlBackend> ForWindow(SDL_Window* window, bool vsync);
  ~SdlBackend() override;

  const char* Name() const override;
  const char* Describe() const override;
  float PixelScale(Vector2 designSize) const override;
  void Render(const DrawList& list) override;
  void Present() override;
  bool ReadPixels(Bitmap& out, std::string& error) override;

  Vector2 OutputSize() const;
  Letterbox Fit(Vector2 designSize) const { return Letterbox::Fit(designSize, OutputSize()); }
  bool Vsync() const;
  // Turns presenting in step with the display on or off, where the driver allows it.
  void SetVsync(bool on);

 private:
  struct Impl;
  explicit SdlBackend(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> _impl;
};

}  // namespace rf
