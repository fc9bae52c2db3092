#pragma once
// Fills a component's marked fields and subscribes its marked handlers, reading the
// class description tables (the same tables the level loader reads).
#include <vector>

#include "base/class_info.h"
#include "base/object.h"

namespace rf {

class Component;
class SignalBus;

class GeneralInstaller {
 public:
  // Walks the fields of to's class, then of each base up to the root, in declaration order:
  //  In       the first entry of injection whose run-time class is exactly the field's type,
  //           or implements it when that type is an interface; no match leaves the field;
  //  Get      components of to's own object;
  //  GetChild the object, then its descendants depth first (a single field also looks in
  //           inactive ones, an array does not);
  //  Find     active components of the loaded scenes.
  // Get, GetChild and Find assign what they find, empty included; they refuse list fields.
  void Inject(Component& to, const std::vector<Ref<Object>>& injection) const;

  // Subscribes (or withdraws) every Sub handler of to's class and its bases, own class first.
  void SubscribeSignals(SignalBus& signalBus, Object& to) const;
  void UnSubscribeSignals(SignalBus& signalBus, const Object& to) const;

 private:
  static void InjectIn(Component& to, const FieldInfo& field, const std::vector<Ref<Object>>& injection);
  static void InjectSearch(Component& to, const FieldInfo& field);
};

}  // namespace rf
