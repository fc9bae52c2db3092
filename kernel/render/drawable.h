#pragma once
// The base of the world's renderers (sprites, lines, trails, particles): a shared
// material with a per-renderer instance, a sorting order, and the drawing step that
// the Renderer calls once a frame for every active, enabled one.
#include "base/math_types.h"
#include "kernel/component.h"
#include "kernel/render/material.h"
#include "kernel/tween.h"
#include "render/draw_list.h"

namespace rf {

struct Bounds {
  Vector3 min{0, 0, 0};
  Vector3 max{0, 0, 0};
  Vector3 Center() const { return (min + max) * 0.5f; }
  void Add(Vector3 p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  // Wider by r on both sides in x and y, for lines and dots of radius r.
  void Pad(float r) {
    min -= Vector3(r, r, 0);
    max += Vector3(r, r, 0);
  }
  // Around start and the position (a member pointer) of every item, padded by r: a
  // trail's points or a cloud of particles, with the object's own place.
  template <class Items, class Position>
  static Bounds Around(Vector3 start, const Items& items, Position position, float r) {
    Bounds b{start, start};
    for (const auto& item : items) b.Add(item.*position);
    b.Pad(r);
    return b;
  }
};

// What a renderer draws into.
struct DrawContext {
  DrawList& list;
  Affine2 worldToScreen{1.0f};                            // world units to design pixels (the main camera)
  float feather = 1;                                      // width of soft edges, design pixels
  float Scale() const { return ScaleOf(worldToScreen); }  // pixels per world unit
};

// The 2D part of a transform's world matrix.
Affine2 Affine2D(const glm::mat4& world);

class Drawable : public Component {
  RF_CLASS(Drawable, Component)

 public:
  const MaterialRef& SharedMaterial() const { return _material; }
  // Replaces the shared material; a material instance made before is dropped.
  void SetSharedMaterial(MaterialRef material);
  // This renderer's own copy of the shared material, made on first use: changes to it
  // show on this renderer only and leave the shared material as it is.
  Material& GetMaterial();
  bool HasMaterialInstance() const { return _instance != nullptr; }
  // The material this renderer draws with: its instance, else the shared one (may be none).
  const Material* DrawMaterial() const { return _instance ? _instance.get() : _material.get(); }

  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }
  int RenderQueue() const;

  // A colour tween of the instance's main colour, in scaled time.
  TweenHandle TweenMaterialColor(Color to, float duration);

  virtual void Draw(DrawContext& ctx) const = 0;
  virtual Bounds WorldBounds() const = 0;
  // Farther (larger z) draws first among renderers of one queue and sorting order.
  virtual float SortDepth() const { return WorldBounds().Center().z; }

 protected:
  Color MaterialColor() const;

 private:
  MaterialRef _material;
  MaterialRef _instance;
  int _sortingOrder = 0;
};

}  // namespace rf
