/*
 * Turns the text of a YAML document into Data in one pass over the parser's events. `DataBuilder`
 * keeps a stack of open collections: a start event pushes one, a finished value goes into the one
 * on top, and an end event pops it and adds the whole to the one below. `parseYaml` runs the
 * parser, takes the value left at the bottom and turns syntax errors into AssetErrors with file
 * and line.
 */
#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <sstream>
#include <unordered_set>

#include "platform/assets/data.h"

namespace lark {
namespace {

// Builds Data straight from the parser's events, which skips the library's own, much heavier, tree.
class DataBuilder : public YAML::EventHandler {
 public:
  explicit DataBuilder(const std::string& file) : file_(std::make_shared<const std::string>(file)) {}

  // An empty text leaves the bottom collection without values and gives a null Data.
  Data result() const { return open_.front().values.empty() ? Data() : open_.front().values.front(); }

  void OnDocumentStart(const YAML::Mark&) override {}
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark&, YAML::anchor_t) override { add({}); }

  void OnAlias(const YAML::Mark& mark, YAML::anchor_t) override {
    // The empty text is there to carry the alias's file and line into the error.
    Data::ofText("", originOf(mark)).fail("aliases are not supported; use `base`");
  }

  void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t, const std::string& text) override {
    // yaml-cpp tags quoted scalars with `!`, so "12" in quotes stays text while a bare 12 goes to
    // `ofWord`.
    const bool quoted = tag == "!";
    add(quoted ? Data::ofText(text, originOf(mark)) : Data::ofWord(text, originOf(mark)));
  }

  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {
    open_.push_back({originOf(mark), {}});
  }

  void OnSequenceEnd() override {
    Collection list = close();
    add(Data::ofList(std::move(list.values), list.origin));
  }

  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {
    open_.push_back({originOf(mark), {}});
  }

  void OnMapEnd() override {
    const Collection map = close();
    std::vector<Data::Entry> entries;
    std::unordered_set<std::string_view> seen;
    // Keys and values arrive in turn: a, 1, b, 2 become the entries (a, 1) and (b, 2).
    for (std::size_t i = 0; i + 1 < map.values.size(); i += 2) {
      const Data& key = map.values[i];
      if (!key) Data::ofText("", map.origin).fail("a key is missing");
      if (!seen.insert(key.asText()).second) key.fail(fmt::format("'{}' is given twice", key.asText()));
      entries.push_back({key, map.values[i + 1]});
    }
    add(Data::ofMap(std::move(entries), map.origin));
  }

 private:
  struct Collection {
    Data::Origin origin;
    std::vector<Data> values;
  };

  // Marks count lines from 0, people from 1.
  Data::Origin originOf(const YAML::Mark& mark) const { return {file_, mark.line + 1}; }
  void add(Data value) { open_.back().values.push_back(std::move(value)); }

  Collection close() {
    Collection top = std::move(open_.back());
    open_.pop_back();
    return top;
  }

  std::shared_ptr<const std::string> file_;
  // One collection is open from the start, so `add` has a place for the document's outermost
  // value.
  std::vector<Collection> open_{1};
};

}  // namespace

Data parseYaml(const std::string& text, const std::string& file) {
  std::istringstream stream(text);
  DataBuilder builder(file);
  try {
    // Reads the first document in the text and no further.
    YAML::Parser(stream).HandleNextDocument(builder);
  } catch (const YAML::Exception& error) {
    throw AssetError(fmt::format("{}:{}: broken YAML: {}", file, error.mark.line + 1, error.msg));
  }
  return builder.result();
}

}  // namespace lark
