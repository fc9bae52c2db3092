#pragma once
// Level files name classes; the registry finds their description tables by name.
#include <map>
#include <string>

#include "base/class_info.h"

namespace rf {

class ClassRegistry {
 public:
  template <class T>
  void Add() {
    Add(T::StaticClass());
  }
  void Add(const ClassInfo& info);
  const ClassInfo* Find(const std::string& name) const;

 private:
  std::map<std::string, const ClassInfo*> _byName;
};

}  // namespace rf
