#pragma once
// Flat-coloured triangles through SDL's renderer, drawn the cheap way for it. Opaque
// triangles are laid down without blending. SDL's software renderer blends an untextured
// triangle through a temporary surface of its own (one allocation each), but blends a
// textured one in place: there, see-through triangles are drawn with a white texture,
// which leaves their colours as they are. Other renderers blend everything in one call.
#include <SDL.h>

namespace rf {

class SdlTriangles {
 public:
  explicit SdlTriangles(SDL_Renderer* renderer);
  ~SdlTriangles();
  SdlTriangles(const SdlTriangles&) = delete;
  SdlTriangles& operator=(const SdlTriangles&) = delete;

  bool Software() const { return _software; }
  // indexCount indices from `indices`, three a triangle, into `vertices`.
  void Draw(const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount);

 private:
  SDL_Renderer* _renderer;
  bool _software = false;
  SDL_Texture* _white = nullptr;
};

}  // namespace rf
