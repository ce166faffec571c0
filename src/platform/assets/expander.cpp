/*
 * Keeps entries as they were written and works them out on demand; results that depend on no
 * arguments are kept for the next call. A body runs through expand, which goes down maps and lists
 * and substitutes scalars. A map with a `base` comes back to expandEntry for each base and is laid
 * over what that gives. `scope` is what a formula may name, while `arguments` is what goes on to
 * the bases. A node that comes out the same is returned itself, so its identity holds and things
 * made from it can be shared.
 */
#include "platform/assets/expander.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/system/strings.h"

namespace lark {
namespace {

constexpr int kMostRows = 10000;

bool repeats(const Data& node) { return node.isMap() && node["each"]; }

std::span<const Data> oneOrMany(const Data& node) {
  return node.isList() || !node ? node.items() : std::span(&node, 1);
}

// The second list wins over the first, because findParameter searches from the back.
Parameters joined(Parameters first, const Parameters& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// A row's values need not all be used, unlike those of a `with`.
std::shared_ptr<Parameter> column(const Data& name, const Data& value) {
  return std::make_shared<Parameter>(Parameter{name, value, true});
}

}  // namespace

void Expander::addEntries(const Data& file) {
  for (const Data::Entry& entry : file.entries()) {
    for (Repeat& repeat : repeatsOf(entry, {})) {
      const std::string& path = repeat.key.asText();
      const auto [at, added] = entries_.try_emplace(path, Entry{repeat.key, entry.value, std::move(repeat.row)});
      if (added) continue;
      const Data::Origin first = at->second.key.origin();
      entry.key.fail(fmt::format("'{}' is already defined at {}:{}", path, *first.file, first.line));
    }
  }
}

std::vector<std::string> Expander::paths() const {
  std::vector<std::string> paths;
  for (const auto& [path, entry] : entries_) paths.push_back(path);
  return paths;
}

Data Expander::expanded(const Data& path) {
  // An expansion that threw left its names here, and they would look like a circle to the next
  // one.
  inProgress_.clear();
  return expandEntry(path, {});
}

Expander::Entry& Expander::entryAt(const Data& path) {
  const auto found = entries_.find(path.asText());
  if (found == entries_.end()) path.failUnknown("path", paths());
  return found->second;
}

Data Expander::expandEntry(const Data& path, const Parameters& arguments) {
  Entry& entry = entryAt(path);
  // Arguments change the result, so it is kept only without them. Working a base out anew also
  // marks the arguments that it uses.
  if (arguments.empty() && entry.expanded) return entry.expanded;

  // Looked up before the path is added, so that the message can show the closed circle: a -> b ->
  // a.
  const bool circular = std::ranges::count(inProgress_, path.asText()) > 0;
  inProgress_.push_back(path.asText());
  if (circular) path.fail(fmt::format("a circle of bases: {}", fmt::join(inProgress_, " -> ")));
  const Parameters all = joined(entry.row, arguments);
  const Data result = expand(entry.body, all, all);
  inProgress_.pop_back();

  if (arguments.empty()) entry.expanded = result;
  return result;
}

Data Expander::expand(const Data& node, const Parameters& scope, const Parameters& arguments) {
  if (node.isMap()) return expandMap(node, scope, arguments);
  return node.isList() ? expandList(node, scope) : substitute(node, scope);
}

Data Expander::expandList(const Data& node, const Parameters& scope) {
  std::vector<Data> items;
  for (const Data& item : node.items()) {
    if (!repeats(item)) {
      items.push_back(expand(item, scope));
      continue;
    }
    for (const Parameters& row : rowsOf(item, scope)) items.push_back(expandRow(item, scope, row));
  }
  const bool unchanged = std::ranges::equal(items, node.items(), {}, &Data::identity, &Data::identity);
  return unchanged ? node : Data::ofList(std::move(items), node.origin());
}

// `arguments` come from the entry that builds on this map. They hold over its own `with` and pass on to its bases.
Data Expander::expandMap(const Data& node, Parameters scope, Parameters arguments) {
  Parameters declared;
  // A `with` gives defaults: an argument of the same name wins, and is in the scope already. Each
  // value sees those before it, so {w: 10, h: $w} gives h the value 10.
  for (const auto& [name, value] : node["with"].entries()) {
    if (findParameter(arguments, name.asText())) continue;
    declared.push_back(std::make_shared<Parameter>(Parameter{name, expand(value, scope)}));
    scope.push_back(declared.back());
    arguments.push_back(declared.back());
  }

  std::vector<Data::Entry> own;
  for (const Data::Entry& entry : node.entries()) {
    const std::string& key = entry.key.asText();
    if (key == "base" || key == "with" || key == "each") continue;
    for (const Repeat& repeat : repeatsOf(entry, scope)) {
      own.push_back({repeat.key, expandRow(entry.value, scope, repeat.row)});
    }
  }
  const bool unchanged = std::ranges::equal(own, node.entries(), [](const Data::Entry& a, const Data::Entry& b) {
    return a.key.identity() == b.key.identity() && a.value.identity() == b.value.identity();
  });
  Data result = unchanged ? node : Data::ofMap(std::move(own), node.origin());

  // The scope holds the `with` by now, so a parameter may name the base.
  const Data bases = expand(node["base"], scope);
  if (bases) {
    Data inherited;
    // Later bases win over earlier ones, and the map's own entries win over them all.
    for (const Data& path : oneOrMany(bases)) inherited = merged(inherited, expandEntry(path, arguments));
    result = merged(inherited, result);
    // The copy keeps the node alive. Otherwise a later map could get its address and be taken for
    // a whole one.
    whole_.try_emplace(result.identity(), result);
  }

  // Only now have the body and the bases marked the parameters they use. The error offers the
  // names that the bases declare.
  for (const auto& parameter : declared) {
    if (!parameter->used) parameter->name.failUnknown("parameter", parameterNames(bases));
  }
  return result;
}

Data Expander::expandRow(const Data& node, const Parameters& scope, const Parameters& row) {
  if (row.empty()) return expand(node, scope);
  // The row's columns reach the base as arguments. Its `index`, the first, does not: the base may count rows too.
  return expandMap(node, joined(scope, row), Parameters(row.begin() + 1, row.end()));
}

// `each` is a count, a list of maps, or a table whose first row names the columns. A short row leaves its last
// columns to their defaults.
std::vector<Parameters> Expander::rowsOf(const Data& node, const Parameters& scope) {
  const Data each = expand(node["each"], scope);
  std::vector<Parameters> rows;
  const auto addRow = [&]() -> Parameters& {
    // Counts from 0, while the numbered keys of repeatsOf count from 1: dot_1 has index 0.
    const Data index = Data::ofNumber(static_cast<double>(rows.size()), each.origin());
    return rows.emplace_back(Parameters{column(Data::ofText("index"), index)});
  };

  if (each.isNumber()) {
    if (each.asInt() > kMostRows) each.fail(fmt::format("more than {} rows", kMostRows));
    for (int i = 0; i < each.asInt(); ++i) addRow();
  } else if (!each.items().empty() && each.items().front().isList()) {
    const std::span<const Data> names = each.items().front().items();
    for (const Data& values : each.items().subspan(1)) {
      if (values.items().size() > names.size()) values.fail(fmt::format("the table has {} columns", names.size()));
      Parameters& row = addRow();
      // The row already holds `index`, so at size 1 the first value gets names[0].
      for (const Data& value : values.items()) row.push_back(column(names[row.size() - 1], value));
    }
  } else {
    for (const Data& values : each.items()) {
      Parameters& row = addRow();
      for (const auto& [name, value] : values.entries()) row.push_back(column(name, value));
    }
  }
  return rows;
}

// One repeat with no row for a plain entry. A repeated key that names no parameter is numbered: name_1, name_2.
std::vector<Expander::Repeat> Expander::repeatsOf(const Data::Entry& entry, const Parameters& scope) {
  if (!repeats(entry.value)) return {{substitute(entry.key, scope), {}}};
  std::vector<Repeat> result;
  const std::string& pattern = entry.key.asText();
  for (Parameters& row : rowsOf(entry.value, scope)) {
    // The key `lamp_$color` becomes lamp_red in a row whose color is red. It has to be worked out
    // before the row is moved away below.
    const std::string key = pattern.find('$') == std::string::npos ? fmt::format("{}_{}", pattern, result.size() + 1)
                                                                   : substitute(entry.key, joined(scope, row)).asText();
    result.push_back({Data::ofWord(key, entry.key.origin()), std::move(row)});
  }
  return result;
}

// Inherited entries keep their place and new ones follow. Maps merge key by key: {size: {w: 5}}
// over {size: {w: 1, h: 2}} gives w 5 and h 2. Other values, lists among them, replace what they
// override.
Data Expander::merged(const Data& base, const Data& own) const {
  if (!base) return own;
  if (own.entries().empty()) return base;
  std::vector<Data::Entry> entries(base.entries().begin(), base.entries().end());
  // Own entries are compared with the inherited ones only. `end` is worked out anew each time, as
  // push_back may move the entries.
  const std::size_t inherited = entries.size();
  for (const Data::Entry& entry : own.entries()) {
    const auto end = entries.begin() + inherited;
    const auto same = std::find_if(entries.begin(), end, [&](auto& e) { return e.key.asText() == entry.key.asText(); });
    if (same == end) {
      entries.push_back(entry);
    } else if (same->value.isMap() && entry.value.isMap() && !whole_.contains(entry.value.identity())) {
      same->value = merged(same->value, entry.value);
    } else {
      *same = entry;
    }
  }
  return Data::ofMap(std::move(entries), own.origin());
}

std::vector<std::string> Expander::parameterNames(const Data& bases) {
  std::vector<std::string> names;
  for (const Data& path : oneOrMany(bases)) {
    // The bodies are read as written, so a deeper base that is named by a parameter is not found
    // and gets skipped.
    if (!has(path.asText())) continue;
    const Data& body = entryAt(path).body;
    std::ranges::move(body["with"].keys(), std::back_inserter(names));
    std::ranges::move(parameterNames(body["base"]), std::back_inserter(names));
  }
  return names;
}

}  // namespace lark
