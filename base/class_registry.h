#pragma once
// Level files name classes; the registry finds their description tables by name.
#include <map>
#include <stdexcept>
#include <string>

#include "base/class_info.h"

namespace rf {

// Two different classes under one name: level files could not tell them apart.
class DuplicateClassError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class ClassRegistry {
 public:
  template <class T>
  void Add() {
    Add(T::StaticClass());
  }
  // Adding the same class again changes nothing; another class under a name already
  // taken throws DuplicateClassError and leaves the registry as it was.
  void Add(const ClassInfo& info);
  const ClassInfo* Find(const std::string& name) const;

 private:
  std::map<std::string, const ClassInfo*> _byName;
};

}  // namespace rf
