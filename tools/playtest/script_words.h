#pragma once

#include <string>
#include <string_view>

#include "platform/assets/data.h"

namespace lark {

// Takes a script line apart from the left. Spaces within quotes or brackets don't end a word. `what` names the word
// in the UsageError for one that is missing or wrong.
class ScriptWords {
 public:
  explicit ScriptWords(std::string_view line);

  bool atEnd() const { return left_.empty(); }
  void expectEnd() const;

  // Without its quotes.
  std::string name(std::string_view what);
  Data value(std::string_view what);
  double number(std::string_view what);
  // All that is left, as it stands.
  std::string_view rest();
  // All that is left, for a name that may hold spaces even without quotes.
  std::string lastName(std::string_view what);

 private:
  std::string_view next(std::string_view what);

  std::string_view left_;
};

}  // namespace lark
