/*
 * Recipe text is read line by line: a "sound" line opens a recipe, and the lines after it become
 * its layers. A Layer splits its line into a kind and a map of settings, and the number readers
 * all go through Text, which removes what it returns. So a setting can be read once, and
 * CheckAllRead must come after the last read. Errors carry the file and line number.
 */
#include "sounds/Recipe.h"

#include "platform/base/Error.h"
#include "platform/base/Strings.h"

namespace zarvo::sounds {

Layer::Layer(std::string_view line, std::string where) : where_(std::move(where)) {
  for (const std::string_view word : Split(line, ' ')) {
    // The first '=' divides, so "a=b=c" gives "a" the value "b=c".
    const std::size_t equals = word.find('=');
    if (equals != word.npos) {
      settings_.emplace(word.substr(0, equals), word.substr(equals + 1));
    } else if (kind_.empty()) {
      kind_ = word;
    } else if (!word.empty()) {
      Fail(fmt::format("\"{}\" is not name=value", word));
    }
  }
}

std::string Layer::Text(const std::string& name) {
  auto setting = settings_.extract(name);
  if (!setting) Fail(fmt::format("\"{}\" is missing", name));
  return std::move(setting.mapped());
}

std::vector<double> Layer::Numbers(const std::string& name) {
  const std::string text = Text(name);
  std::vector<double> numbers;
  // The pieces are views into `text`, which therefore has to outlive the loop.
  for (const std::string_view piece : Split(text, ',')) {
    const std::optional<double> number = ParseNumber<double>(piece);
    if (!number) Fail(fmt::format("\"{}\" is not a number", piece));
    numbers.push_back(*number);
  }
  return numbers;
}

double Layer::Number(const std::string& name) { return Numbers(name).front(); }

double Layer::Number(const std::string& name, double usual) {
  return settings_.contains(name) ? Number(name) : usual;
}

void Layer::CheckAllRead() const {
  if (!settings_.empty()) Fail(fmt::format("\"{}\" means nothing here", settings_.begin()->first));
}

void Layer::Fail(std::string_view what) const { throw ContentError(where_, what); }

std::vector<Recipe> ReadRecipes(std::string_view text, std::string_view file) {
  constexpr std::string_view kHeading = "sound ";
  std::vector<Recipe> recipes;
  int number = 0;
  for (const std::string_view written : Split(text, '\n')) {
    const std::string where = fmt::format("{}:{}", file, ++number);
    // Without a '#', find gives npos and substr keeps the whole line.
    const std::string_view line = Trim(written.substr(0, written.find('#')));
    if (line.starts_with(kHeading)) {
      const Layer whole(line.substr(kHeading.size()), where);
      // The heading is read like a layer: "sound bell for=2" gives the name "bell" and the setting
      // "for".
      recipes.push_back({whole.Kind(), whole, {}});
    } else if (!line.empty()) {
      if (recipes.empty()) throw ContentError(where, "a layer stands under its \"sound\" line");
      recipes.back().layers.emplace_back(line, where);
    }
  }
  return recipes;
}

}  // namespace zarvo::sounds
