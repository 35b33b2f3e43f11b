#pragma once

#include <string>

namespace plat {

// The renderer's GLSL, written once in the subset shared by "#version 300 es" and
// "#version 330 core"; the header line and defines are put in front when compiling.
struct ShaderSources {
  static const char* const kMeshVertex;
  static const char* const kMeshFragment;
  static const char* const kSkyVertex;
  static const char* const kSkyFragment;
  // The full source for a context: version line, precision, then `defines`, then `body`.
  static std::string assemble(bool gles, const std::string& defines, const char* body);
};

}  // namespace plat
