#pragma once

#include <string_view>

namespace plat {

// Whether a GL_RENDERER string names a CPU rasteriser (Mesa's llvmpipe and softpipe,
// SwiftShader...). Multisampling there costs several times the frame, so surfaces draw
// single-sampled on them.
bool isSoftwareRenderer(std::string_view glRenderer);

}  // namespace plat
