#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/assets/parameters.h"

namespace lark {

// Holds the entries of the asset files as they were written, and works out `base`, `with` and `each`.
class Expander {
 public:
  void addEntries(const Data& file);

  bool has(std::string_view path) const { return entries_.contains(path); }
  std::vector<std::string> paths() const;

  // `path` is a name written in an asset or given by the code.
  Data expanded(const Data& path);

 private:
  struct Entry {
    Data key, body;
    Parameters row;
    Data expanded{};
  };
  struct Repeat {
    Data key;
    Parameters row;
  };

  Entry& entryAt(const Data& path);
  Data expandEntry(const Data& path, const Parameters& arguments);
  Data expand(const Data& node, const Parameters& scope, const Parameters& arguments = {});
  Data expandList(const Data& node, const Parameters& scope);
  Data expandMap(const Data& node, Parameters scope, Parameters arguments);
  Data expandRow(const Data& node, const Parameters& scope, const Parameters& row);
  std::vector<Parameters> rowsOf(const Data& node, const Parameters& scope);
  std::vector<Repeat> repeatsOf(const Data::Entry& entry, const Parameters& scope);
  Data merged(const Data& base, const Data& own) const;
  std::vector<std::string> parameterNames(const Data& bases);

  std::map<std::string, Entry, std::less<>> entries_;
  std::vector<std::string> inProgress_;
  // Maps that named a base of their own. They replace what they override, where other maps merge with it.
  std::unordered_map<const void*, Data> whole_;
};

}  // namespace lark
