#pragma once
// One frame's drawing, independent of the backend: coloured (optionally textured)
// triangles and text runs, in design-area pixels with the origin at the bottom left.
// The scene is turned into a draw list; a backend turns the list into pixels.
#include <cstdint>
#include <string>
#include <vector>

#include "base/math_types.h"

namespace rf {

// A 2D affine map (homogeneous 3x3), from a shape's local space to design pixels.
using Affine2 = glm::mat3;

inline Vector2 Apply(const Affine2& m, Vector2 p) {
  glm::vec3 r = m * glm::vec3(p, 1.0f);
  return {r.x, r.y};
}
// The map's length scale: how many pixels one local unit covers, on average.
float ScaleOf(const Affine2& m);

struct DrawVertex {
  Vector2 position;
  Color color;
  Vector2 uv{0, 0};  // texture coordinates; row 0 of an image is v = 0
};

enum class TextAlign { Start = 0, Center = 1, End = 2 };

struct TextRun {
  std::string text;
  std::string language;  // the player's language, for the face of scripts DejaVu lacks
  float fontSize = 36;   // design pixels, before the element's own scale
  Color color{1, 1, 1, 1};
  Vector2 rectMin{0, 0};  // the box the text is laid out in, in local units
  Vector2 rectMax{0, 0};
  TextAlign horizontal = TextAlign::Center;
  TextAlign vertical = TextAlign::Center;  // Start is the top
  Affine2 toScreen{1.0f};                  // local units to design pixels
};

struct DrawCommand {
  enum class Kind { Triangles, Text } kind = Kind::Triangles;
  std::string texture;  // full path of an image file; empty for flat colour
  int firstIndex = 0;
  int indexCount = 0;
  int text = -1;  // index into texts for Kind::Text
  // Non-zero: the triangles are one shape, and every command of the same key holds the
  // same triangles moved by the difference of their origins (design pixels). A backend
  // may draw such a shape from a picture it made of it before.
  uint64_t shapeKey = 0;
  Vector2 shapeOrigin{0, 0};
};

class DrawList {
 public:
  Vector2 size{540, 960};  // the design area
  Color clearColor{0, 0, 0, 1};
  std::vector<DrawVertex> vertices;
  std::vector<int> indices;
  std::vector<DrawCommand> commands;  // in drawing order
  std::vector<TextRun> texts;

  void Clear();
  // Following triangles use this texture (empty: flat colour).
  void UseTexture(const std::string& texture);
  int AddVertex(Vector2 position, Color color, Vector2 uv = {0, 0});
  void AddTriangle(int a, int b, int c);
  void AddQuad(int a, int b, int c, int d) {  // a b c d around the quad
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
  }
  void AddText(TextRun run);
  // The triangles added until EndShape are one shape of that key, placed at origin
  // (see DrawCommand::shapeKey). A key of 0 marks nothing.
  void BeginShape(uint64_t key, Vector2 origin);
  void EndShape();
  // A straight stroke of the given width in pixels, for overlays.
  void AddLine(Vector2 a, Vector2 b, float width, Color color);
  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }

 private:
  DrawCommand& Current();
  std::string _texture;
  uint64_t _shapeKey = 0;
  Vector2 _shapeOrigin{0, 0};
  bool _shapeStarted = false;  // the open shape has a command of its own
};

Color operator*(const Color& a, const Color& b);
Color Lerp(const Color& a, const Color& b, float t);
inline Color WithAlpha(Color c, float a) {
  c.a = a;
  return c;
}

}  // namespace rf
