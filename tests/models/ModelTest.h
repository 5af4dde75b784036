/*
 * Turns model source into glb bytes and loads those bytes again, so that tests see what survives
 * the file format.
 */
#pragma once

#include "models/Interpreter.h"
#include "models/output/Glb.h"
#include "platform/render/Model.h"
#include "support/EngineTest.h"

namespace zarvo {

MATCHER_P(IsAt, point, "") { return glm::distance(arg, point) < 2e-3f; }

// Bakes sources and reads them as the game does.
class ModelTest : public EngineTest {
 protected:
  static std::string Glb(std::string_view source) {
    // New for each call, so definitions in one source cannot reach the next.
    models::Interpreter interpreter;
    interpreter.RunSource(source, "Test.model");
    return models::ToGlb(interpreter.design);
  }

  static std::shared_ptr<Model> Bake(std::string_view source) {
    return Model::Load({"Test.glb", Glb(source)});
  }
  // Gives the first node's mesh and ignores other nodes.
  static Asset<Mesh> BakeMesh(std::string_view source) { return Bake(source)->nodes.at(0).mesh; }
};

}  // namespace zarvo
