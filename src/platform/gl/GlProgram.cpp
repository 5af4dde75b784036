/*
 * Builds a program by compiling two shader bodies behind a common header and linking them. A
 * shader that did not compile makes the link fail, so one check after linking covers both stages,
 * and the compile logs are kept until then for the message.
 */
#include "platform/gl/GlProgram.h"

#include <array>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

namespace zarvo {
namespace {

// Returns what the compiler has to say.
std::string Attach(GLuint program, GLenum stage, std::string_view prelude, std::string_view body) {
  // GLSL wants the version before all else, so the prelude can only follow it.
  const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", prelude, body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  std::array<char, 2048> log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  glAttachShader(program, shader);
  // This only marks the shader: it lives on while it is attached to the program.
  glDeleteShader(shader);
  return log.data();
}

}  // namespace

GlProgram::GlProgram(std::string_view vertex, std::string_view fragment, std::string_view prelude)
    : name_(glCreateProgram()) {
  const std::string vertexLog = Attach(name_, GL_VERTEX_SHADER, prelude, vertex);
  const std::string fragmentLog = Attach(name_, GL_FRAGMENT_SHADER, prelude, fragment);
  glLinkProgram(name_);
  GLint linked = 0;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  if (linked) return;

  std::array<char, 2048> log{};
  glGetProgramInfoLog(name_, log.size(), nullptr, log.data());
  // The destructor does not run when the constructor throws, so the name is freed here.
  glDeleteProgram(name_);
  throw std::runtime_error(
      fmt::format("a shader does not build: {}{}{}", vertexLog, fragmentLog, log.data()));
}

}  // namespace zarvo
