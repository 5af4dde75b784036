#pragma once

#include <string_view>

#include "platform/gl/GlObject.h"

namespace zarvo {

// A linked pair of shaders. Both sources are put after "#version 300 es", the default precision and
// `prelude`. Throws std::runtime_error with the compiler's complaint.
class GlProgram {
 public:
  GlProgram(std::string_view vertex, std::string_view fragment, std::string_view prelude = "");
  ~GlProgram() { glDeleteProgram(name_); }
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use() const { glUseProgram(name_); }
  // This searches; keep the result.
  GLint Uniform(const char* name) const { return glGetUniformLocation(name_, name); }

 private:
  GLuint name_;
};

}  // namespace zarvo
