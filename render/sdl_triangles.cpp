/*
 * Draws indexed triangles through SDL, choosing the route by the renderer found at construction.
 * Other renderers get a single blended call; the software one gets a call for each run of
 * triangles that are alike in opacity.
 */
#include "render/sdl_triangles.h"

#include <cstring>

namespace rf {

SdlTriangles::SdlTriangles(SDL_Renderer* renderer) : _renderer(renderer) {
  SDL_RendererInfo info;
  _software = SDL_GetRendererInfo(renderer, &info) == 0 && std::strcmp(info.name, "software") == 0;
  if (!_software) return;
  _white = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
  if (_white) {
    Uint32 pixel = 0xFFFFFFFFu;
    SDL_UpdateTexture(_white, nullptr, &pixel, 4);
    // With a texture, SDL takes the blend mode from the texture and not from the draw state, so it
    // is set here once.
    SDL_SetTextureBlendMode(_white, SDL_BLENDMODE_BLEND);
  }
}

SdlTriangles::~SdlTriangles() {
  if (_white) SDL_DestroyTexture(_white);
}

void SdlTriangles::Draw(const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount) {
  if (!_software) {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(_renderer, nullptr, vertices, vertexCount, indices, indexCount);
    return;
  }
  // A triangle counts as opaque only when all three corners have alpha 255.
  auto opaque = [&](int i) {
    return vertices[indices[i]].color.a == 255 && vertices[indices[i + 1]].color.a == 255 &&
           vertices[indices[i + 2]].color.a == 255;
  };
  // Runs of opaque and of see-through triangles, in their order.
  for (int start = 0; start + 2 < indexCount;) {
    bool solid = opaque(start);
    // Runs keep the drawing order, which overlapping see-through triangles depend on: opaque,
    // opaque, clear, opaque makes three calls.
    int end = start + 3;
    while (end + 2 < indexCount && opaque(end) == solid) end += 3;
    if (solid || !_white) {
      SDL_SetRenderDrawBlendMode(_renderer, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_RenderGeometry(_renderer, nullptr, vertices, vertexCount, indices + start, end - start);
    } else {
      SDL_RenderGeometry(_renderer, _white, vertices, vertexCount, indices + start, end - start);
    }
    start = end;
  }
}

}  // namespace rf
