/*
 * Puts parameter values into scalars: `$name` stands for a value, `$(...)` for a formula.
 * Substitution reads the text once from front to back, each method taking what it understands off
 * the start of rest_. Formulas go down from sum through product and factor to operand, which lets
 * * / % bind tighter than + and -, and a parenthesis starts again at sum. What is malformed in the
 * text is reported at the scalar's own place.
 */
#include "platform/assets/parameters.h"

#include <fmt/core.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>

#include "platform/system/strings.h"

namespace lark {
namespace {

struct Function {
  std::string_view name;
  double (*apply)(double);
};

constexpr double kDegree = std::numbers::pi / 180;
// Keeps a long run of parentheses or minus signs from using up the call stack.
constexpr int kDeepestNesting = 64;
constexpr Function kFunctions[] = {
    {"sin", [](double degrees) { return std::sin(degrees * kDegree); }},
    {"cos", [](double degrees) { return std::cos(degrees * kDegree); }},
    {"abs", [](double x) { return std::abs(x); }},
    {"floor", [](double x) { return std::floor(x); }},
};

// Good for one run, since that uses up rest_. The scalar and the parameters are held by reference
// and must outlive it.
class Substitution {
 public:
  Substitution(const Data& scalar, const Parameters& parameters)
      : scalar_(scalar), parameters_(parameters), rest_(scalar.asText()) {}

  Data run() {
    std::string text;
    for (std::size_t dollar; (dollar = rest_.find('$')) != std::string_view::npos;) {
      text += rest_.substr(0, dollar);
      rest_.remove_prefix(dollar + 1);
      const Data value = rest_.starts_with('(') ? factor() : valueOf(name());
      // A parameter that is the whole text keeps its type, so it may be a list, a map or Null.
      // Anything longer is joined as text and read again as a word: with n = 4, `1$n` is the
      // number 14.
      if (text.empty() && rest_.empty()) return value;
      if (!value) scalar_.fail(fmt::format("a parameter of '{}' has no value", scalar_.asText()));
      text += value.asText();
    }
    return Data::ofWord(text.append(rest_), scalar_.origin());
  }

 private:
  // Works from left to right: 10 - 4 - 3 is 3. Without a sign the value passes through as it is,
  // whatever its type.
  Data sum() {
    Data value = product();
    for (char sign; (sign = take("+-"));) {
      const double right = numberIn(product());
      value = number(numberIn(value) + (sign == '+' ? right : -right));
    }
    return value;
  }

  Data product() {
    Data value = factor();
    for (char sign; (sign = take("*/%"));) {
      const double left = numberIn(value);
      const double right = numberIn(factor());
      // The result of % takes the sign of the left side: -7 % 3 is -1. Division by 0 is caught in
      // number().
      value = number(sign == '*' ? left * right : sign == '/' ? left / right : std::fmod(left, right));
    }
    return value;
  }

  Data factor() {
    if (++depth_ > kDeepestNesting) scalar_.fail("the formula is nested too deeply");
    const Data value = operand();
    --depth_;
    return value;
  }

  Data operand() {
    // Each take also skips spaces, so the tests below see the first character of the operand.
    if (take("-")) return number(-numberIn(factor()));
    if (take("(")) {
      const Data value = sum();
      if (!take(")")) malformed();
      return value;
    }
    if (!rest_.empty() && std::isdigit(static_cast<unsigned char>(rest_.front()))) {
      double literal = 0;
      rest_.remove_prefix(std::from_chars(rest_.begin(), rest_.end(), literal).ptr - rest_.begin());
      return number(literal);
    }
    const std::string_view word = name();
    for (const Function& function : kFunctions) {
      // Only a parenthesis right after the name makes a call, and factor reads it with its
      // argument. Otherwise `sin` is a parameter like any other.
      if (word == function.name && rest_.starts_with('(')) return number(function.apply(numberIn(factor())));
    }
    return valueOf(word);
  }

  char take(std::string_view signs) {
    while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    if (rest_.empty() || signs.find(rest_.front()) == std::string_view::npos) return 0;
    const char sign = rest_.front();
    rest_.remove_prefix(1);
    return sign;
  }

  // Takes as much as it can: `$n_1` is the parameter n_1, while `$(n)_1` is n followed by _1.
  std::string_view name() {
    std::size_t end = 0;
    while (end < rest_.size() && (std::isalnum(static_cast<unsigned char>(rest_[end])) || rest_[end] == '_')) ++end;
    if (end == 0) malformed();
    const std::string_view word = rest_.substr(0, end);
    rest_.remove_prefix(end);
    return word;
  }

  Data valueOf(std::string_view name) const {
    if (const auto parameter = findParameter(parameters_, name)) {
      // Expander::expandMap fails for a `with` parameter that was never marked.
      parameter->used = true;
      return parameter->value;
    }
    std::vector<std::string> known;
    for (const auto& parameter : parameters_) known.push_back(parameter->name.asText());
    scalar_.fail(unknownName("parameter", name, known));
  }

  double numberIn(const Data& value) const {
    if (!value) scalar_.fail(fmt::format("a parameter of '{}' has no value", scalar_.asText()));
    return value.asNumber();
  }

  Data number(double value) const {
    if (!std::isfinite(value)) scalar_.fail(fmt::format("'{}' does not come to a number", scalar_.asText()));
    return Data::ofNumber(value + 0.0, scalar_.origin());  // Adding 0 turns -0 into 0.
  }

  [[noreturn]] void malformed() const { scalar_.fail(fmt::format("can't make sense of '{}'", scalar_.asText())); }

  const Data& scalar_;
  const Parameters& parameters_;
  std::string_view rest_;
  int depth_ = 0;
};

}  // namespace

std::shared_ptr<Parameter> findParameter(const Parameters& parameters, std::string_view name) {
  for (auto it = parameters.rbegin(); it != parameters.rend(); ++it) {
    if ((*it)->name.asText() == name) return *it;
  }
  return nullptr;
}

Data substitute(const Data& scalar, const Parameters& parameters) {
  // Returning the scalar itself keeps its identity, by which the expander sees that nothing
  // changed.
  if (scalar.kind() != Data::Kind::Text || scalar.asText().find('$') == std::string::npos) return scalar;
  return Substitution(scalar, parameters).run();
}

}  // namespace lark
