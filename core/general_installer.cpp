/*
 * Turns the marks in the class tables into assignments and subscriptions. Inject walks from the
 * component's own class to the root and sends each field to InjectIn, which picks from the given
 * candidates, or to InjectSearch, which looks through objects and scenes. The two signal methods
 * walk the same chain over the handler tables, so each Sub has a matching UnSub. The class keeps
 * no state; what it needs comes in as arguments.
 */
#include "core/general_installer.h"

#include <fmt/format.h>

#include "base/log.h"
#include "core/signals/signal_bus.h"
#include "kernel/engine.h"
#include "kernel/scene_object.h"

namespace rf {

namespace {

// A field described with several marks has one entry per mark; only the first rule in
// the order In, Get, GetChild, Find fills it.
bool OutrankedByAnotherMark(const ClassInfo& c, const FieldInfo& field) {
  // With both In and Find on one field, the Find entry is outranked and skipped, even if In then
  // finds no match. The comparison relies on the enumerators of FieldMark being declared in rule
  // order.
  for (const FieldInfo& other : c.fields) {
    if (&other != &field && other.name == field.name && other.mark != FieldMark::Data && other.mark < field.mark)
      return true;
  }
  return false;
}

}  // namespace

void GeneralInstaller::Inject(Component& to, const std::vector<Ref<Object>>& injection) const {
  for (const ClassInfo* c = &to.Class(); c; c = c->base) {
    for (const FieldInfo& field : c->fields) {
      // Outranking is judged within one class, so a base's field of the same name is handled on
      // its own.
      if (field.mark != FieldMark::Data && OutrankedByAnotherMark(*c, field)) continue;
      switch (field.mark) {
        case FieldMark::Data: break;
        case FieldMark::In: InjectIn(to, field, injection); break;
        case FieldMark::Get:
        case FieldMark::GetChild:
        case FieldMark::Find:
          if (to.IsAlive()) InjectSearch(to, field);
          break;
      }
    }
  }
}

void GeneralInstaller::InjectIn(Component& to, const FieldInfo& field, const std::vector<Ref<Object>>& injection) {
  if (field.shape != FieldShape::Single) {
    Log::Error(fmt::format("The In field {} of {} must hold one reference; arrays and lists are not injected.",
                           field.name, to.Class().name));
    return;
  }
  // The first match wins, so the order of the candidates decides between several; references that
  // yield null are passed over.
  for (const Ref<Object>& entry : injection) {
    Object* candidate = entry.Get();
    if (candidate && field.isExactOrImplements(*candidate)) {
      field.assign(to, candidate);
      return;
    }
  }
}

// A single field with no match is assigned null, and an array an empty list, so an earlier value
// does not survive the search.
void GeneralInstaller::InjectSearch(Component& to, const FieldInfo& field) {
  if (field.shape == FieldShape::List) {
    Log::Error(field.mark == FieldMark::GetChild ? "Not support for list" : "No support for list");
    return;
  }
  auto match = [&field](const Component& c) { return field.isKind(c); };
  const SceneObject& object = to.GetObject();
  std::vector<Component*> found;
  bool single = field.shape == FieldShape::Single;
  switch (field.mark) {
    case FieldMark::Get:
      if (single) {
        field.assign(to, object.FindComponent(match));
        return;
      }
      found = object.FindComponents(match);
      break;
    case FieldMark::GetChild:
      if (single) {
        field.assign(to, object.FindInChildren(match, true));
        return;
      }
      found = object.FindAllInChildren(match, false);
      break;
    case FieldMark::Find:
      found = to.GetEngine().FindActive(match);
      if (single) {
        field.assign(to, found.empty() ? nullptr : found.front());
        return;
      }
      break;
    default: return;
  }
  // assignAll takes plain Object pointers, hence the copy into a vector of the base type.
  field.assignAll(to, std::vector<Object*>(found.begin(), found.end()));
}

void GeneralInstaller::SubscribeSignals(SignalBus& signalBus, Object& to) const {
  for (const ClassInfo* c = &to.Class(); c; c = c->base) {
    for (const HandlerInfo& handler : c->handlers) signalBus.Sub(handler.signalType, to, handler);
  }
}

void GeneralInstaller::UnSubscribeSignals(SignalBus& signalBus, const Object& to) const {
  for (const ClassInfo* c = &to.Class(); c; c = c->base) {
    for (const HandlerInfo& handler : c->handlers) signalBus.UnSub(handler.signalType, to, handler);
  }
}

}  // namespace rf
