/*
 * Draws a list through an SDL renderer, into a window or an offscreen surface. Render fits the
 * design area to the output, converts the vertices, asks the static prefix how many leading
 * commands can come from the layer texture, and draws the remaining ones in order. Draw sends
 * texts through SdlText, textured triangles straight to SDL, and flat ones to the shape cache or
 * SdlTriangles. The renderer must exist before the constructor runs, because the helpers are built
 * on it.
 */
#include "render/sdl_backend.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <vector>

#include <SDL.h>

#include "base/log.h"
#include "render/hash64.h"
#include "render/sdl_shape_cache.h"
#include "render/sdl_text.h"
#include "render/sdl_triangles.h"
#include "render/static_prefix.h"

namespace rf {

namespace {

// Values outside 0 to 1 are clamped first, since the cast would otherwise wrap them. Rounding
// makes 0.5 come out as 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(const Color& c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

}  // namespace

struct SdlBackend::Impl {
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;  // offscreen only
  SDL_Renderer* renderer = nullptr;
  bool vsync = false;
  std::string rendererName;                  // SDL's name for the renderer in use, such as "software"
  Uint32 format = SDL_PIXELFORMAT_ARGB8888;  // of the pictures made here
  std::unique_ptr<SdlText> text;
  std::unique_ptr<SdlTriangles> triangles;
  std::unique_ptr<SdlShapeCache> shapes;       // software renderer only
  float shapeScale = 0;                        // the output scale the shape pictures were made at
  std::map<std::string, SDL_Texture*> images;  // none for a file that failed to load
  std::vector<SDL_Vertex> vertices;
  StaticPrefix prefix;
  SDL_Texture* layer = nullptr;  // the leading commands that hold still, drawn
  int layerW = 0, layerH = 0;

  // The order matters: whatever holds textures goes before the renderer, shapes goes before the
  // triangles it was built from, and the surface goes last because the software renderer draws
  // into it. The window is not destroyed here; it stays with the caller.
  ~Impl() {
    text.reset();
    shapes.reset();
    triangles.reset();
    if (layer) SDL_DestroyTexture(layer);
    for (auto& [path, t] : images) {
      if (t) SDL_DestroyTexture(t);
    }
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }

  SDL_Texture* Image(const std::string& path) {
    auto it = images.find(path);
    if (it != images.end()) return it->second;
    Bitmap bitmap;
    std::string error;
    SDL_Texture* texture = nullptr;
    if (!ReadImage(path, bitmap, error)) {
      Log::Error("The image " + path + " cannot be read: " + error);
    } else {
      texture =
          SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
      if (texture) {
        SDL_UpdateTexture(texture, nullptr, bitmap.rgba.data(), bitmap.width * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
      } else {
        Log::Error("The image " + path + " cannot be made a texture: " + SDL_GetError());
      }
    }
    // Failures are stored as null too, so a bad file is read and logged once and not every frame.
    // SDL draws geometry without a texture in its vertex colours, so such triangles still appear,
    // untextured.
    images[path] = texture;
    return texture;
  }

  void DrawText(const TextRun& run, const Letterbox& box);
  void Clear(const DrawList& list, const Letterbox& box);
  void Draw(const DrawList& list, const DrawCommand& cmd, const Letterbox& box);
  bool DrawLayer(const DrawList& list, const Letterbox& box, int count);
};

void SdlBackend::Impl::Clear(const DrawList& list, const Letterbox& box) {
  // The bars and the background are opaque: no blending needed to lay them down.
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_Color clear = ToSdl(list.clearColor);
  // A bar thinner than half a pixel is not worth a second fill, so the whole output is cleared in
  // the background colour. Otherwise the output is cleared to black and the design area is filled
  // on top.
  bool bars = box.offset.x >= 0.5f || box.offset.y >= 0.5f;
  SDL_SetRenderDrawColor(renderer, bars ? 0 : clear.r, bars ? 0 : clear.g, bars ? 0 : clear.b, 255);
  SDL_RenderClear(renderer);
  if (bars) {
    SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, 255);
    SDL_FRect area{box.offset.x, box.offset.y, list.size.x * box.scale, list.size.y * box.scale};
    SDL_RenderFillRectF(renderer, &area);
  }
}

void SdlBackend::Impl::Draw(const DrawList& list, const DrawCommand& cmd, const Letterbox& box) {
  if (cmd.kind == DrawCommand::Kind::Text) {
    DrawText(list.texts[static_cast<size_t>(cmd.text)], box);
    return;
  }
  if (cmd.indexCount == 0) return;
  const int* indices = list.indices.data() + cmd.firstIndex;
  // The indices refer to the whole list's vertices, not to this command's, so the full converted
  // array is passed along.
  int count = static_cast<int>(vertices.size());
  if (!cmd.texture.empty()) {
    SDL_RenderGeometry(renderer, Image(cmd.texture), vertices.data(), count, indices, cmd.indexCount);
    return;
  }
  // The shape cache may decline by returning false, and the triangles are then drawn directly. The
  // shape's origin is converted to output pixels to match the vertices.
  if (shapes && cmd.shapeKey != 0 &&
      shapes->Draw(cmd.shapeKey, box.ToOutput(cmd.shapeOrigin), vertices.data(), indices, cmd.indexCount)) {
    return;
  }
  triangles->Draw(vertices.data(), count, indices, cmd.indexCount);
}

// Paints the first count commands into the layer, background and bars included, so Render can copy
// it in place of Clear. Returns false when the texture cannot be made or drawn into; Render then
// draws the whole list directly.
bool SdlBackend::Impl::DrawLayer(const DrawList& list, const Letterbox& box, int count) {
  int w = static_cast<int>(box.output.x), h = static_cast<int>(box.output.y);
  if (!layer || layerW != w || layerH != h) {
    if (layer) SDL_DestroyTexture(layer);
    layer = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, w, h);
    layerW = w;
    layerH = h;
    if (!layer) return false;
    // The layer covers the whole output and is opaque, so copying it replaces what was there
    // without blending.
    SDL_SetTextureBlendMode(layer, SDL_BLENDMODE_NONE);
  }
  if (SDL_SetRenderTarget(renderer, layer) != 0) return false;
  Clear(list, box);
  for (int i = 0; i < count; ++i) Draw(list, list.commands[static_cast<size_t>(i)], box);
  // Drawing must go back to the real output before Render copies the layer, as a texture cannot be
  // copied onto itself.
  SDL_SetRenderTarget(renderer, nullptr);
  return true;
}

void SdlBackend::Impl::DrawText(const TextRun& run, const Letterbox& box) {
  // Only the output scale enters here: size 36 at scale 1.125 is 40.5, rounded to 41. Any scale in
  // toScreen stretches the finished texture instead.
  int pixelSize = static_cast<int>(std::lround(run.fontSize * box.scale));
  int align = static_cast<int>(run.horizontal);
  int wrap = static_cast<int>(std::floor((run.rectMax.x - run.rectMin.x) * box.scale));
  // FontSet takes a wrap width of 0 to mean no wrapping at spaces, so a box with no width asks for
  // 1 pixel instead.
  const SdlText::Texture* t = text->Get(run.text, run.language, pixelSize, std::max(wrap, 1), align);
  if (!t) return;
  // Own-space size of the texture: one own unit is one design pixel before the element's scale.
  float w = static_cast<float>(t->width) / box.scale, h = static_cast<float>(t->height) / box.scale;
  float x0 = run.horizontal == TextAlign::Start ? run.rectMin.x
             : run.horizontal == TextAlign::End ? run.rectMax.x - w
                                                : 0.5f * (run.rectMin.x + run.rectMax.x) - 0.5f * w;
  // Local y points up, so top is the larger value and the text hangs down from it. A box from 0 to
  // 100 with a text 40 high, centred, gives top 70 and bottom 30.
  float top = run.vertical == TextAlign::Start ? run.rectMax.y
              : run.vertical == TextAlign::End ? run.rectMin.y + h
                                               : 0.5f * (run.rectMin.y + run.rectMax.y) + 0.5f * h;
  Vector2 corners[4] = {{x0, top}, {x0 + w, top}, {x0 + w, top - h}, {x0, top - h}};
  Vector2 out[4];
  for (int i = 0; i < 4; ++i) out[i] = box.ToOutput(Apply(run.toScreen, corners[i]));
  // An upright label at its own size lands on whole pixels, so its glyphs stay sharp.
  bool upright = std::fabs(run.toScreen[0][1]) < 1e-4f && std::fabs(run.toScreen[1][0]) < 1e-4f &&
                 std::fabs(run.toScreen[0][0] - 1) < 1e-3f && std::fabs(run.toScreen[1][1] - 1) < 1e-3f;
  if (upright) {
    Vector2 origin(std::round(out[0].x), std::round(out[0].y));
    // Taking the size in texture pixels makes one texel cover exactly one output pixel; going
    // through the transform could leave a fraction.
    Vector2 size(static_cast<float>(t->width), static_cast<float>(t->height));
    out[0] = origin;
    out[1] = origin + Vector2(size.x, 0);
    out[2] = origin + size;
    out[3] = origin + Vector2(0, size.y);
  }
  SDL_Color color = ToSdl(run.color);
  SDL_Vertex v[4];
  const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int i = 0; i < 4; ++i) v[i] = {{out[i].x, out[i].y}, color, {uv[i][0], uv[i][1]}};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer, t->texture, v, 4, indices, 6);
}

// Expects an Impl whose renderer and format are already set, as both factory functions leave it.
SdlBackend::SdlBackend(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {
  SDL_SetRenderDrawBlendMode(_impl->renderer, SDL_BLENDMODE_BLEND);
  _impl->text = std::make_unique<SdlText>(_impl->renderer);
  _impl->triangles = std::make_unique<SdlTriangles>(_impl->renderer);
  // Copying pictures is what software drawing does fastest; a graphics card draws the
  // triangles themselves as fast, and at any turn and place exactly.
  if (_impl->triangles->Software()) {
    _impl->shapes = std::make_unique<SdlShapeCache>(_impl->renderer, *_impl->triangles, _impl->format);
  }
}

SdlBackend::~SdlBackend() = default;

std::unique_ptr<SdlBackend> SdlBackend::Offscreen(int width, int height) {
  auto impl = std::make_unique<Impl>();
  // Pictures in the surface's own format are copied onto it without a conversion.
  impl->format = SDL_PIXELFORMAT_RGBA32;
  impl->surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, impl->format);
  if (!impl->surface) throw std::runtime_error(std::string("cannot make an offscreen surface: ") + SDL_GetError());
  impl->renderer = SDL_CreateSoftwareRenderer(impl->surface);
  if (!impl->renderer)
    throw std::runtime_error(std::string("cannot draw into an offscreen surface: ") + SDL_GetError());
  return std::unique_ptr<SdlBackend>(new SdlBackend(std::move(impl)));
}

std::unique_ptr<SdlBackend> SdlBackend::ForWindow(SDL_Window* window, bool vsync) {
  auto impl = std::make_unique<Impl>();
  impl->window = window;
  // SDL reads this hint when a texture is created, so it is set before any texture exists. The
  // value "1" asks for linear filtering.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  impl->renderer = SDL_CreateRenderer(window, -1, flags);
  // No accelerated renderer may be available, so software is the second choice. It is requested
  // without the vsync flag, which is why vsync is read back from the renderer's info below and not
  // copied from the argument.
  if (!impl->renderer) impl->renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!impl->renderer) throw std::runtime_error(std::string("cannot draw into the window: ") + SDL_GetError());
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(impl->renderer, &info) == 0) {
    impl->vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    impl->rendererName = std::string("sdl-window ") + info.name;
  }
  return std::unique_ptr<SdlBackend>(new SdlBackend(std::move(impl)));
}

const char* SdlBackend::Name() const { return _impl->window ? "sdl-window" : "sdl-offscreen"; }

// The pointer leads into rendererName or to a literal, so callers must not keep it beyond the
// backend's life.
const char* SdlBackend::Describe() const {
  return _impl->window && !_impl->rendererName.empty() ? _impl->rendererName.c_str() : Name();
}

Vector2 SdlBackend::OutputSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(_impl->renderer, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

float SdlBackend::PixelScale(Vector2 designSize) const { return Fit(designSize).scale; }

bool SdlBackend::Vsync() const { return _impl->vsync; }

void SdlBackend::SetVsync(bool on) {
  // The stored flag changes only when SDL accepts the request, so Vsync reports the last setting
  // known to hold.
  if (SDL_RenderSetVSync(_impl->renderer, on ? 1 : 0) == 0) _impl->vsync = on;
}

void SdlBackend::Render(const DrawList& list) {
  Impl& d = *_impl;
  Letterbox box = Fit(list.size);
  // Cached shape pictures are in output pixels and fit one scale only, so a resize that changes
  // the scale drops them all.
  if (d.shapes && box.scale != d.shapeScale) {
    d.shapes->Clear();
    d.shapeScale = box.scale;
  }
  d.vertices.resize(list.vertices.size());
  for (size_t i = 0; i < list.vertices.size(); ++i) {
    const DrawVertex& v = list.vertices[i];
    Vector2 p = box.ToOutput(v.position);
    d.vertices[i] = {{p.x, p.y}, ToSdl(v.color), {v.uv.x, v.uv.y}};
  }
  // Covers what shapes the layer apart from the list's own commands: output size, placement and
  // background. The background's alpha is left out because Clear paints it as 255 regardless.
  Hash64 output;
  output.Add(box.output.x).Add(box.output.y).Add(box.scale).Add(box.offset.x).Add(box.offset.y);
  output.Add(list.clearColor.r).Add(list.clearColor.g).Add(list.clearColor.b);
  StaticPrefix::Plan plan = d.prefix.Next(list, output.Value());
  // A redraw plan paints the layer now; any other plan relies on the one painted earlier, which
  // must still exist.
  bool layered = plan.reuse > 0 && (plan.redraw ? d.DrawLayer(list, box, plan.reuse) : d.layer != nullptr);
  // The layer the plan counted on is not there, so the prefix has to forget it; otherwise a later
  // frame could reuse a picture that was not painted.
  if (plan.reuse > 0 && !layered) d.prefix.Forget();
  size_t first = 0;
  if (layered) {
    SDL_RenderCopy(d.renderer, d.layer, nullptr, nullptr);
    // With 40 of 50 commands in the layer, the loop below draws 40 to 49 over it.
    first = static_cast<size_t>(plan.reuse);
  } else {
    d.Clear(list, box);
  }
  for (size_t i = first; i < list.commands.size(); ++i) d.Draw(list, list.commands[i], box);
  d.text->EndFrame();
  if (d.shapes) d.shapes->EndFrame();
}

void SdlBackend::Present() {
  // Offscreen drawing has nothing to show; ReadPixels takes its pixels from the surface.
  if (_impl->window) SDL_RenderPresent(_impl->renderer);
}

bool SdlBackend::ReadPixels(Bitmap& out, std::string& error) {
  Vector2 size = OutputSize();
  out.width = static_cast<int>(size.x);
  out.height = static_cast<int>(size.y);
  out.rgba.assign(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4, 0);
  if (_impl->surface) {
    SDL_Surface* s = _impl->surface;
    SDL_LockSurface(s);
    // Rows are copied one by one because the surface's pitch may be larger than width * 4. No
    // conversion is needed, as Offscreen makes the surface in the same RGBA byte order as Bitmap.
    for (int y = 0; y < out.height; ++y) {
      const auto* row = static_cast<const Uint8*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch);
      std::copy(row, row + out.width * 4, out.rgba.begin() + static_cast<std::ptrdiff_t>(y) * out.width * 4);
    }
    SDL_UnlockSurface(s);
  } else if (SDL_RenderReadPixels(_impl->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), out.width * 4) !=
             0) {
    // On this path the bitmap already has its new size, so callers must go by the return value and
    // not by whether it is empty.
    error = std::string("cannot read the window's pixels: ") + SDL_GetError();
    return false;
  }
  for (size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;  // a screenshot is opaque
  return true;
}

}  // namespace rf
