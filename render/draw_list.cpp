/*
 * Collects one frame's vertices, indices and texts and cuts the index list into commands.
 * AddTriangle extends the command that Current returns, and Current compares the texture and shape
 * key in force with the last command's, so changing either costs nothing until a triangle follows.
 * Clear empties the lists for the next frame but leaves size and clearColor as they are.
 */
#include "render/draw_list.h"

#include <cmath>

namespace rf {

// The determinant is the factor by which the map grows areas, so its root is a mean length scale:
// stretching x by 4 and y by 1 gives 2. A mirroring map has a negative determinant, hence the
// absolute value.
float ScaleOf(const Affine2& m) {
  float det = m[0][0] * m[1][1] - m[0][1] * m[1][0];
  return std::sqrt(std::fabs(det));
}

Color operator*(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Color Lerp(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

void DrawList::Clear() {
  vertices.clear();
  indices.clear();
  commands.clear();
  texts.clear();
  _texture.clear();
  _shapeKey = 0;
  _shapeStarted = false;
}

void DrawList::UseTexture(const std::string& texture) { _texture = texture; }

void DrawList::BeginShape(uint64_t key, Vector2 origin) {
  _shapeKey = key;
  _shapeOrigin = origin;
  _shapeStarted = false;
}

void DrawList::EndShape() {
  _shapeKey = 0;
  _shapeStarted = false;
}

DrawCommand& DrawList::Current() {
  // Consecutive triangles of one texture form one command, so a backend draws them at
  // once; a marked shape always has a command of its own.
  bool fresh = commands.empty() || commands.back().kind != DrawCommand::Kind::Triangles ||
               commands.back().texture != _texture || commands.back().shapeKey != _shapeKey ||
               (_shapeKey != 0 && !_shapeStarted);
  if (fresh) {
    DrawCommand c;
    c.texture = _texture;
    c.firstIndex = static_cast<int>(indices.size());
    c.shapeKey = _shapeKey;
    c.shapeOrigin = _shapeOrigin;
    commands.push_back(std::move(c));
    // Lets the shape's later triangles join this command; with the flag still false, each of them
    // would open another.
    _shapeStarted = _shapeKey != 0;
  }
  return commands.back();
}

int DrawList::AddVertex(Vector2 position, Color color, Vector2 uv) {
  vertices.push_back({position, color, uv});
  return static_cast<int>(vertices.size()) - 1;
}

void DrawList::AddTriangle(int a, int b, int c) {
  // Must come before the pushes, since a new command takes its firstIndex from the list's present
  // length.
  DrawCommand& cmd = Current();
  indices.push_back(a);
  indices.push_back(b);
  indices.push_back(c);
  cmd.indexCount += 3;
}

void DrawList::AddText(TextRun run) {
  DrawCommand c;
  c.kind = DrawCommand::Kind::Text;
  c.text = static_cast<int>(texts.size());
  c.firstIndex = static_cast<int>(indices.size());
  texts.push_back(std::move(run));
  commands.push_back(std::move(c));
}

void DrawList::AddLine(Vector2 a, Vector2 b, float width, Color color) {
  Vector2 d = b - a;
  float len = std::sqrt(d.x * d.x + d.y * d.y);
  if (len < 1e-6f) return;
  Vector2 n = Vector2(-d.y, d.x) * (width * 0.5f / len);
  std::string saved = _texture;
  UseTexture({});
  int i0 = AddVertex(a + n, color), i1 = AddVertex(b + n, color), i2 = AddVertex(b - n, color),
      i3 = AddVertex(a - n, color);
  AddQuad(i0, i1, i2, i3);
  UseTexture(saved);
}

}  // namespace rf
