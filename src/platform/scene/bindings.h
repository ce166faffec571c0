#pragma once

#include <vector>

#include "platform/scene/field_types.h"

namespace lark {

struct Method;

// A call written in an asset: "PATH Component.method ARGUMENT...". Without a PATH it goes to the nearest component
// of that type or, from a template that has none, to the start scene's. `Object` offers show, hide and destroy.
class Binding {
 public:
  void read(const Data& line, Reader& reader);
  Data write() const { return line_; }
  void visitRefs(const RefVisitor& visit);

  void run() const;

 private:
  Data line_;
  ObjectRef owner_, target_;
  TypeKey type_ = nullptr;
  const Method* method_ = nullptr;
  std::vector<Data> arguments_;
  bool inStartScene_ = false;
};

// One binding or a list of them, run in order.
class Bindings {
 public:
  void read(const Data& lines, Reader& reader);
  Data write() const;
  void visitRefs(const RefVisitor& visit);

  void run() const;
  bool empty() const { return calls_.empty(); }

 private:
  std::vector<Binding> calls_;
};

// The methods that bindings and scripts can call on an object itself.
const Schema& objectSchema();

// Throws an AssetError, placed at `where`, unless the arguments suit the method.
void checkArguments(const Method& method, std::span<const Data> arguments, const Data& where, Reader& reader);

}  // namespace lark
