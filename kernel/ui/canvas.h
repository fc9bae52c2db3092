#pragma once
// The root of an interface layer: it covers the design area, and the interface
// elements on its object and its descendants are drawn on top of the world. An overlay
// canvas draws over everything; a camera canvas draws through its rendering camera,
// after that camera's world and below every overlay canvas. Among canvases of one kind
// a higher sorting order is in front.
#include "base/object.h"
#include "kernel/component.h"

namespace rf {

class Camera;

enum class CanvasMode { Overlay = 0, Camera = 1 };

class Canvas : public Component {
  RF_CLASS(Canvas, Component)

 public:
  CanvasMode Mode() const { return _renderMode; }
  void SetMode(CanvasMode mode) { _renderMode = mode; }
  // The rendering camera of a camera canvas; setting one makes the canvas a camera canvas.
  Camera* WorldCamera() const { return _camera.Get(); }
  void SetWorldCamera(Camera* camera);
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }

 private:
  CanvasMode _renderMode = CanvasMode::Overlay;
  Ref<Camera> _camera;
  int _sortingOrder = 0;
};

}  // namespace rf
