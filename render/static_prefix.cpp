#include "render/static_prefix.h"

#include <algorithm>

#include "render/hash64.h"

namespace rf {

uint64_t StaticPrefix::HashOf(const DrawList& list, const DrawCommand& command) {
  Hash64 h;
  h.Add(static_cast<int>(command.kind)).Add(command.texture);
  if (command.kind == DrawCommand::Kind::Text) {
    const TextRun& t = list.texts[static_cast<size_t>(command.text)];
    h.Add(t.text).Add(t.fontSize).Add(t.color.r).Add(t.color.g).Add(t.color.b).Add(t.color.a);
    h.Add(t.rectMin.x).Add(t.rectMin.y).Add(t.rectMax.x).Add(t.rectMax.y);
    h.Add(static_cast<int>(t.horizontal)).Add(static_cast<int>(t.vertical));
    for (int c = 0; c < 3; ++c) {
      for (int r = 0; r < 3; ++r) h.Add(t.toScreen[c][r]);
    }
    return h.Value();
  }
  for (int i = command.firstIndex; i < command.firstIndex + command.indexCount; ++i) {
    const DrawVertex& v = list.vertices[static_cast<size_t>(list.indices[static_cast<size_t>(i)])];
    h.Add(v.position.x).Add(v.position.y).Add(v.color.r).Add(v.color.g).Add(v.color.b).Add(v.color.a);
    h.Add(v.uv.x).Add(v.uv.y);
  }
  return h.Value();
}

StaticPrefix::Plan StaticPrefix::Next(const DrawList& list, uint64_t outputKey) {
  if (outputKey != _outputKey) {
    _outputKey = outputKey;
    _last.clear();
    _kept = 0;
  }
  // Hash up to the first command that differs from the frame before; the rest cannot be
  // still this frame, and the next frame compares with what is stored here.
  int stable = 0;
  size_t count = list.commands.size();
  std::vector<uint64_t> hashes;
  hashes.reserve(std::min(count, _last.size() + 1));
  for (size_t i = 0; i < count; ++i) {
    uint64_t h = HashOf(list, list.commands[i]);
    hashes.push_back(h);
    if (i >= _last.size() || _last[i] != h) break;
    ++stable;
  }
  _last = std::move(hashes);

  Plan plan;
  if (_kept > stable) {
    // Something the picture shows has changed; what came before it has held still all along.
    _kept = stable;
    plan.redraw = stable > 0;
  } else if (stable > _kept && stable == _lastStable) {
    _kept = stable;  // held still for two frames: remake the picture with all of it
    plan.redraw = true;
  }
  plan.reuse = _kept;
  _lastStable = stable;
  return plan;
}

}  // namespace rf
