#pragma once
// Pictures of shapes that repeat (DrawCommand::shapeKey), for SDL's software renderer:
// a shape seen a second time (later in the frame, or in the next one) is drawn once into
// a picture, and from then on copied to its place, which costs a fraction of drawing its
// triangles. Pictures unused for a while are dropped.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "base/math_types.h"
#include "render/sdl_triangles.h"

namespace rf {

class SdlShapeCache {
 public:
  // format: 32-bit pixels with alpha in the top byte (ARGB8888 or ABGR8888).
  SdlShapeCache(SDL_Renderer* renderer, SdlTriangles& triangles, Uint32 format);
  ~SdlShapeCache();
  SdlShapeCache(const SdlShapeCache&) = delete;
  SdlShapeCache& operator=(const SdlShapeCache&) = delete;

  // Draws the shape of that key whose triangles are given (output pixels, placed at
  // origin) from its picture, making the picture when the shape has been seen before.
  // False when the caller is to draw the triangles itself.
  bool Draw(uint64_t key, Vector2 origin, const SDL_Vertex* vertices, const int* indices, int indexCount);
  void EndFrame();
  // Drops every picture (the output's scale changed).
  void Clear();
  size_t PictureCount() const { return _pictures.size(); }

 private:
  struct Picture {
    SDL_Texture* texture = nullptr;  // none: the shape is not worth a picture
    SDL_Rect rect{0, 0, 0, 0};       // relative to the whole pixel of the origin it was made at
    Vector2 phase{0, 0};             // where in that pixel the origin was
    long long lastUsed = 0;
  };
  Picture Make(Vector2 origin, const SDL_Vertex* vertices, const int* indices, int indexCount);

  SDL_Renderer* _renderer;
  SdlTriangles& _triangles;
  Uint32 _format;
  long long _frame = 0;
  std::unordered_map<uint64_t, Picture> _pictures;
  std::unordered_map<uint64_t, long long> _seen;  // frame a key was last drawn without a picture
  std::vector<SDL_Vertex> _local;
  std::vector<int> _order;
  std::vector<Uint32> _pixels;
};

}  // namespace rf
