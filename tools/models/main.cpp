/*
 * Runs a source file through the interpreter, writes the resulting design as glTF, and on request
 * prints triangle counts and writes a dependency rule for the build. Errors end in a message on
 * stderr and exit code 1.
 */
#include <CLI/CLI.hpp>

#include "models/Interpreter.h"
#include "models/output/Glb.h"
#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "platform/base/Strings.h"

namespace {

using namespace zarvo;

// Spaces separate the files in a dependency rule, so one inside a path needs a backslash.
std::string Escaped(const std::filesystem::path& path) { return ReplaceAll(path.string(), " ", "\\ "); }

void PrintSizes(const models::Design& design) {
  std::map<std::string, std::size_t> triangles;
  for (const models::Face& face : design.faces) {
    // A face of n corners makes n - 2 triangles, so five corners add 3. Faces that share both node
    // name and material name are summed.
    triangles[design.nodes[face.style.node].name + " (" + design.materials[face.style.material].name + ")"] +=
        face.corners.size() - 2;
  }
  for (const auto& [name, count] : triangles) fmt::print("{:7} triangles in {}\n", count, name);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Bakes a model's source into a glTF file; see docs/content/models.md.");
  std::string source, output, library, depfile;
  bool sizes = false;
  app.add_option("source", source)->required();
  app.add_option("output", output)->required();
  app.add_option("--library", library, "Where `use` looks after the source's own folder");
  app.add_option("--depfile", depfile, "Lists the files that were read, for the build");
  app.add_flag("--sizes", sizes, "Prints the triangles of each draw call");
  CLI11_PARSE(app, argc, argv);

  try {
    models::Interpreter interpreter(library);
    interpreter.RunFile(source);
    WriteFile(output, models::ToGlb(interpreter.design));
    if (sizes) PrintSizes(interpreter.design);
    std::string rule = Escaped(output) + ":";
    for (const std::filesystem::path& file : interpreter.filesRead) rule += " " + Escaped(file);
    if (!depfile.empty()) WriteFile(depfile, rule + "\n");
    return 0;
  } catch (const models::Mistake& mistake) {
    // Mistake derives from std::exception, so its handler has to come first to put the source's
    // name before the message.
    fmt::print(stderr, "{}: {}\n", source, mistake.what());
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
  }
  return 1;
}
