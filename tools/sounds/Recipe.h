#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo::sounds {

// One line of a recipe: a kind and its settings, "name=value". A setting is taken out when it is read, so
// that one which nothing reads can be refused.
class Layer {
 public:
  Layer(std::string_view line, std::string where);

  const std::string& Kind() const { return kind_; }

  std::string Text(const std::string& name);
  double Number(const std::string& name);
  double Number(const std::string& name, double usual);
  std::vector<double> Numbers(const std::string& name);

  void CheckAllRead() const;
  [[noreturn]] void Fail(std::string_view what) const;

 private:
  std::string where_;
  std::string kind_;
  std::map<std::string, std::string> settings_;
};

struct Recipe {
  std::string name;
  Layer whole;  // the settings of the "sound" line
  std::vector<Layer> layers;
};

std::vector<Recipe> ReadRecipes(std::string_view text, std::string_view file);

}  // namespace zarvo::sounds
